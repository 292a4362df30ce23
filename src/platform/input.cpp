#include "platform/input.h"

#include <algorithm>

#include "platform/world.h"

namespace rift {

void InputState::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  typed_.clear();
  focusLost_ = background_ = false;
  // Touches that ended last frame are gone; the rest stand still until moved.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : touches_) t.phase = Touch::Phase::Stationary;
  frame_.swap(queued_);
  queued_.clear();
  for (const auto& e : frame_) Apply(e);
}

void InputState::Apply(const InputEvent& e) {
  auto findTouch = [&](std::int64_t id) {
    return std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
  };
  switch (e.type) {
    case InputEventType::KeyDown:
      if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
      held_[Index(e.key)] = true;
      break;
    case InputEventType::KeyUp:
      held_[Index(e.key)] = false;
      up_[Index(e.key)] = true;
      break;
    case InputEventType::MouseMove: mouse_ = e.position; break;
    case InputEventType::MouseDown:
      mouse_ = e.position;
      if (e.button >= 0 && e.button < 3) mouseHeld_[e.button] = mouseDown_[e.button] = true;
      break;
    case InputEventType::MouseUp:
      mouse_ = e.position;
      if (e.button >= 0 && e.button < 3) {
        mouseHeld_[e.button] = false;
        mouseUp_[e.button] = true;
      }
      break;
    case InputEventType::TouchDown: touches_.push_back({e.pointerId, e.position, Touch::Phase::Began}); break;
    case InputEventType::TouchMove:
      if (auto it = findTouch(e.pointerId); it != touches_.end()) {
        it->position = e.position;
        if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
      }
      break;
    case InputEventType::TouchUp:
      if (auto it = findTouch(e.pointerId); it != touches_.end()) {
        it->position = e.position;
        it->phase = Touch::Phase::Ended;
      }
      break;
    case InputEventType::TextInput: typed_ += e.text; break;
    case InputEventType::FocusLost:
      focusLost_ = true;
      held_.fill(false);  // keys released while unfocused never report up
      mouseHeld_.fill(false);
      break;
    case InputEventType::WillEnterBackground: background_ = true; break;
    case InputEventType::Quit: quit_ = true; break;
    case InputEventType::MouseWheel:
    case InputEventType::FocusGained:
    case InputEventType::Resized: break;
  }
}

float InputState::GetAxisRaw(std::string_view axis) const {
  auto held = [&](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal")
    return (held(KeyCode::D, KeyCode::RightArrow) ? 1.f : 0.f) - (held(KeyCode::A, KeyCode::LeftArrow) ? 1.f : 0.f);
  if (axis == "Vertical")
    return (held(KeyCode::W, KeyCode::UpArrow) ? 1.f : 0.f) - (held(KeyCode::S, KeyCode::DownArrow) ? 1.f : 0.f);
  return 0.f;
}

namespace {
InputState& Current() { return World::Current().input(); }
}  // namespace

bool Input::GetKey(KeyCode k) { return Current().GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return Current().GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return Current().GetKeyUp(k); }
float Input::GetAxis(std::string_view axis) { return Current().GetAxis(axis); }
float Input::GetAxisRaw(std::string_view axis) { return Current().GetAxisRaw(axis); }
Vector2 Input::mousePosition() { return Current().mousePosition(); }
bool Input::GetMouseButton(int b) { return Current().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return Current().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return Current().GetMouseButtonUp(b); }
int Input::touchCount() { return Current().touchCount(); }
const std::vector<Touch>& Input::touches() { return Current().touches(); }
bool Input::touchSupported() { return Current().touchSupported(); }

}  // namespace rift
