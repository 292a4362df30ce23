/*
 * Turns queued device events into the input state that game code reads during a frame. BeginFrame
 * clears the one-frame flags, takes the queue and applies it in arrival order through Apply, which
 * hands pad events to ApplyPad. Held keys, buttons, axes and live touches carry over between
 * frames, while down and up flags, typed text and connection changes last for one. The static
 * Input functions at the end forward to the current world's state.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace rift {

void InputState::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  typed_.clear();
  // quit_ is not reset here: once requested, it stays set.
  focusLost_ = background_ = false;
  padDown_.fill(false);
  padUp_.fill(false);
  padConnected_ = padLost_ = false;
  // Touches that ended last frame are gone; the rest stand still until moved.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (auto& t : touches_) t.phase = Touch::Phase::Stationary;
  // The swap reuses both buffers and keeps this frame's events readable through frameEvents().
  // Clearing then drops the previous frame's events, and whatever is pushed from now on waits for
  // the next frame.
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
      padInUse_ = false;
      // Only a change from released to held counts as down, so key repeat raises nothing. A press
      // and release within one frame leaves both down and up set, with held false.
      if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
      held_[Index(e.key)] = true;
      break;
    case InputEventType::KeyUp:
      held_[Index(e.key)] = false;
      up_[Index(e.key)] = true;
      break;
    case InputEventType::MouseMove:
      mouse_ = e.position;
      padInUse_ = false;
      break;
    case InputEventType::MouseDown:
      mouse_ = e.position;
      padInUse_ = false;
      if (e.button >= 0 && e.button < 3) mouseHeld_[e.button] = mouseDown_[e.button] = true;
      break;
    case InputEventType::MouseUp:
      mouse_ = e.position;
      if (e.button >= 0 && e.button < 3) {
        mouseHeld_[e.button] = false;
        mouseUp_[e.button] = true;
      }
      break;
    case InputEventType::TouchDown:
      touches_.push_back({e.pointerId, e.position, Touch::Phase::Began});
      padInUse_ = false;  // a thumb on the screen takes the ship back from the pad
      break;
    case InputEventType::TouchMove:
      if (auto it = findTouch(e.pointerId); it != touches_.end()) {
        it->position = e.position;
        // A touch that began this frame stays Began, so readers do not miss its start.
        if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
      }
      break;
    case InputEventType::TouchUp:
      if (auto it = findTouch(e.pointerId); it != touches_.end()) {
        it->position = e.position;
        // The touch stays in the list for this frame so its end can be seen; the next BeginFrame
        // removes it.
        it->phase = Touch::Phase::Ended;
      }
      break;
    case InputEventType::TextInput: typed_ += e.text; break;
    case InputEventType::FocusLost:
      focusLost_ = true;
      // Keys and mouse buttons raise no up flag here, whereas pad buttons do, through ReleasePad.
      held_.fill(false);  // keys released while unfocused never report up
      mouseHeld_.fill(false);
      ReleasePad();
      break;
    case InputEventType::WillEnterBackground: background_ = true; break;
    case InputEventType::Quit: quit_ = true; break;
    case InputEventType::MouseWheel:
    case InputEventType::FocusGained:
    case InputEventType::Resized: break;
    case InputEventType::PadConnected:
    case InputEventType::PadDisconnected:
    case InputEventType::PadButtonDown:
    case InputEventType::PadButtonUp:
    case InputEventType::PadAxisMoved: ApplyPad(e); break;
  }
}

// Raises down or up only on a real change, so it can be called for every trigger movement without
// repeating a press.
void InputState::SetPadButton(PadButton b, bool held) {
  const std::size_t i = PadIndex(b);
  if (held && !padHeld_[i]) padDown_[i] = true;
  if (!held && padHeld_[i]) padUp_[i] = true;
  padHeld_[i] = held;
}

// All pads share one set of buttons and axes, so it is emptied whenever the driving pad changes;
// otherwise a button held on the old pad would stay held. Going through SetPadButton gives held
// buttons their up flag.
void InputState::ReleasePad() {
  for (std::size_t i = 0; i < kPadButtons; ++i) SetPadButton(static_cast<PadButton>(i), false);
  axes_.fill(0.f);
}

void InputState::ApplyPad(const InputEvent& e) {
  const std::int64_t id = e.pointerId;
  // Worked out before pads_ is edited, because the disconnect case needs to know who was driving
  // until now.
  const bool driving = !pads_.empty() && pads_.back() == id;
  switch (e.type) {
    case InputEventType::PadConnected:
      // A pad plugged in takes over at once, even in the middle of a run.
      std::erase(pads_, id);
      // The id was erased first, so a pad reported twice is listed once, and it now drives from
      // the back.
      pads_.push_back(id);
      ReleasePad();
      padInUse_ = padConnected_ = true;
      return;
    case InputEventType::PadDisconnected:
      if (std::find(pads_.begin(), pads_.end(), id) == pads_.end()) return;
      std::erase(pads_, id);
      // Unplugging an idle pad leaves the driving pad's state alone. When the driver goes, the pad
      // before it in the list takes over with everything released.
      if (!driving) return;
      ReleasePad();
      padLost_ = true;
      return;
    default: break;
  }
  // Events from a pad that has not been reported as connected are dropped.
  if (std::find(pads_.begin(), pads_.end(), id) == pads_.end()) return;
  if (!driving) {
    // Another plugged-in pad is picked up by a press or a real push of a
    // stick, not by the drift of one lying on the table.
    const bool used = e.type == InputEventType::PadButtonDown ||
                      (e.type == InputEventType::PadAxisMoved && std::fabs(e.value) > std::max(deadZone_, 0.5f));
    if (!used) return;
    // The old pad's state is released before the switch. The event is then applied below, so the
    // press that picks up a pad also counts as a press.
    ReleasePad();
    std::erase(pads_, id);
    pads_.push_back(id);
  }
  if (e.type == InputEventType::PadAxisMoved) {
    const auto axis = static_cast<std::size_t>(e.padAxis);
    if (axis >= axes_.size()) return;
    const bool trigger = e.padAxis == PadAxis::LeftTrigger || e.padAxis == PadAxis::RightTrigger;
    axes_[axis] = std::clamp(e.value, trigger ? 0.f : -1.f, 1.f);
    // Small movement still updates the axis but does not take over from the keyboard or mouse:
    // with a dead zone of 0.2, a value of 0.15 is stored and padInUse_ stays as it was. The 0.05
    // floor holds even with a dead zone of 0.
    if (std::fabs(axes_[axis]) > std::max(deadZone_, 0.05f)) padInUse_ = true;
    // A trigger at exactly 0.5 does not count as held.
    if (e.padAxis == PadAxis::LeftTrigger) SetPadButton(PadButton::LeftTrigger, axes_[axis] > 0.5f);
    if (e.padAxis == PadAxis::RightTrigger) SetPadButton(PadButton::RightTrigger, axes_[axis] > 0.5f);
    return;
  }
  if (PadIndex(e.padButton) >= kPadButtons) return;
  SetPadButton(e.padButton, e.type == InputEventType::PadButtonDown);
  if (e.type == InputEventType::PadButtonDown) padInUse_ = true;
}

// The upper limit of 0.9 keeps the divisor 1 - deadZone_ in Stick at 0.1 or more; a value that is
// not finite becomes 0.2.
void InputState::padDeadZone(float zone) { deadZone_ = std::clamp(std::isfinite(zone) ? zone : 0.2f, 0.f, 0.9f); }

// Applies the dead zone to the stick's length, not to each axis, so its direction is kept. With a
// zone of 0.2, (0.6, 0) has length 0.6, which scales to 0.4 / 0.8 = 0.5 and returns (0.5, 0). A
// corner push of (1, 1) is capped at length 1, about (0.71, 0.71).
Vector2 InputState::Stick(PadAxis x, PadAxis y) const {
  const Vector2 raw{GetPadAxisRaw(x), GetPadAxisRaw(y)};
  const float length = raw.magnitude();
  if (length <= deadZone_ || length <= 0.f) return {};
  const float scaled = std::min(1.f, (length - deadZone_) / (1.f - deadZone_));
  return raw * (scaled / length);
}

Vector2 InputState::leftStick() const { return Stick(PadAxis::LeftX, PadAxis::LeftY); }
Vector2 InputState::rightStick() const { return Stick(PadAxis::RightX, PadAxis::RightY); }

// Uses the same pairs as MenuKeyOf, in the other direction; change both together or polled and
// event-driven menus will disagree.
bool InputState::GetMenuKeyDown(KeyCode k) const {
  if (GetKeyDown(k)) return true;
  switch (k) {
    case KeyCode::UpArrow: return GetPadButtonDown(PadButton::DPadUp);
    case KeyCode::DownArrow: return GetPadButtonDown(PadButton::DPadDown);
    case KeyCode::LeftArrow: return GetPadButtonDown(PadButton::DPadLeft);
    case KeyCode::RightArrow: return GetPadButtonDown(PadButton::DPadRight);
    case KeyCode::Return: return GetPadButtonDown(PadButton::A);
    case KeyCode::Escape: return GetPadButtonDown(PadButton::B);
    default: return false;
  }
}

KeyCode MenuKeyOf(const InputEvent& e) {
  if (e.type != InputEventType::PadButtonDown) return KeyCode::None;
  switch (e.padButton) {
    case PadButton::DPadUp: return KeyCode::UpArrow;
    case PadButton::DPadDown: return KeyCode::DownArrow;
    case PadButton::DPadLeft: return KeyCode::LeftArrow;
    case PadButton::DPadRight: return KeyCode::RightArrow;
    case PadButton::A: return KeyCode::Return;
    case PadButton::B: return KeyCode::Escape;
    default: return KeyCode::None;
  }
}

// Opposite keys held together cancel to 0, two keys for one direction still give 1, and an unknown
// axis name gives 0.
float InputState::GetAxisRaw(std::string_view axis) const {
  auto held = [&](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal")
    return (held(KeyCode::D, KeyCode::RightArrow) ? 1.f : 0.f) - (held(KeyCode::A, KeyCode::LeftArrow) ? 1.f : 0.f);
  if (axis == "Vertical")
    return (held(KeyCode::W, KeyCode::UpArrow) ? 1.f : 0.f) - (held(KeyCode::S, KeyCode::DownArrow) ? 1.f : 0.f);
  return 0.f;
}

namespace {
// Looked up on every call, so the functions below follow whichever world is current.
InputState& Current() { return World::Current().input(); }
}  // namespace

bool Input::GetKey(KeyCode k) { return Current().GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return Current().GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return Current().GetKeyUp(k); }
bool Input::GetMenuKeyDown(KeyCode k) { return Current().GetMenuKeyDown(k); }
float Input::GetAxis(std::string_view axis) { return Current().GetAxis(axis); }
float Input::GetAxisRaw(std::string_view axis) { return Current().GetAxisRaw(axis); }
Vector2 Input::mousePosition() { return Current().mousePosition(); }
bool Input::GetMouseButton(int b) { return Current().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return Current().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return Current().GetMouseButtonUp(b); }
int Input::touchCount() { return Current().touchCount(); }
const std::vector<Touch>& Input::touches() { return Current().touches(); }
bool Input::touchSupported() { return Current().touchSupported(); }
bool Input::GetPadButton(PadButton b) { return Current().GetPadButton(b); }
bool Input::GetPadButtonDown(PadButton b) { return Current().GetPadButtonDown(b); }

}  // namespace rift
