#include "platform/ui/ui_navigator.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_screen.h"

namespace rift {
namespace {

// With equal canvas orders, a dialog at depth 3 beats a menu at depth 2 even if the menu was
// enabled later.
bool Above(const UiScreen* a, const UiScreen* b) {
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
  if (a->depth() != b->depth()) return a->depth() > b->depth();
  return a->enabledAt() > b->enabledAt();
}

bool SameRow(Selectable* a, Selectable* b) {
  const Rect& ra = a->rectTransform()->worldRect();
  const Rect& rb = b->rectTransform()->worldRect();
  return std::fabs(ra.y + ra.h * 0.5f - (rb.y + rb.h * 0.5f)) <= std::min(ra.h, rb.h) * 0.5f;
}

// Whether `t` lies under `screen` and under no other active screen between.
bool BelongsTo(Transform* t, const UiScreen* screen) {
  // The nearest active screen decides; a disabled one on the way up is passed over. A null
  // `screen` gives false for every widget.
  for (; t; t = t->parent()) {
    auto* s = t->gameObject()->GetComponent<UiScreen>();
    if (s && s->isActiveAndEnabled()) return s == screen;
  }
  return false;
}

void Collect(Transform* t, const UiScreen* screen, std::vector<Selectable*>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || go->destroyPending()) return;
  auto* s = go->GetComponent<UiScreen>();
  if (s && s != screen && s->isActiveAndEnabled()) return;  // a screen of its own
  // Relies on the results of UiSystem::Visit: a widget not laid out yet, fully faded or in a
  // non-interactable group is left out.
  for (const auto& c : go->components())
    if (auto* sel = dynamic_cast<Selectable*>(c.get());
        sel && sel->isActiveAndEnabled() && sel->IsNavigable() && sel->interactable() && sel->rectTransform()->laidOut() &&
        sel->rectTransform()->layoutInteractable() && sel->rectTransform()->layoutAlpha() > 0.f)
      out.push_back(sel);
  for (Transform* child : t->children()) Collect(child, screen, out);
}

}  // namespace

void UiNavigator::RegisterScreen(UiScreen* screen) {
  if (std::find(screens_.begin(), screens_.end(), screen) == screens_.end()) screens_.push_back(screen);
}

void UiNavigator::UnregisterScreen(UiScreen* screen) { std::erase(screens_, screen); }

void UiNavigator::Remember(UiScreen* screen, Selectable* focus) {
  std::erase_if(remembered_, [screen](const Remembered& r) { return !r.screen || r.screen.get() == screen; });
  if (screen && focus) remembered_.push_back({screen, focus, screen->enabledAt()});
}

Selectable* UiNavigator::Recall(UiScreen* screen) const {
  // Only while the screen stayed open: one closed and opened again starts
  // afresh at its first widget.
  for (const Remembered& r : remembered_)
    if (r.screen.get() == screen && r.enabledAt == screen->enabledAt()) return r.focus.get();
  return nullptr;
}

UiScreen* UiNavigator::TopScreen() const {
  UiScreen* top = nullptr;
  for (UiScreen* s : screens_)
    if (s->isActiveAndEnabled() && (!top || Above(s, top))) top = s;
  return top;
}

std::vector<Selectable*> UiNavigator::Reachable(UiScreen* screen) const {
  std::vector<Selectable*> out;
  if (!screen || !screen->navigable()) return out;
  Collect(screen->transform(), screen, out);
  // Reading order: a widget whose middle is level with another's box is on
  // its row.
  std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
    const Rect& ra = a->rectTransform()->worldRect();
    const Rect& rb = b->rectTransform()->worldRect();
    if (!SameRow(a, b)) return ra.y + ra.h * 0.5f > rb.y + rb.h * 0.5f;
    return ra.x < rb.x;
  });
  return out;
}

void UiNavigator::Focus(Selectable* widget, bool showRing) {
  Selectable* old = focus_.get();
  // The old widget hears of its loss before `focus_` changes, the new one of its gain after.
  // Focusing the same widget again only updates the ring.
  if (old && old != widget) old->OnNavigationFocus(false);
  focus_ = widget;
  ringVisible_ = widget && showRing;
  if (widget && widget != old) widget->OnNavigationFocus(true);
}

void UiNavigator::PointerPressed(Selectable* widget) {
  PointerMoved();
  UiScreen* top = TopScreen();
  if (widget && top && BelongsTo(widget->transform(), top)) Focus(widget, false);
}

void UiNavigator::Step(UiScreen* screen, int direction) {
  std::vector<Selectable*> list = Reachable(screen);
  if (list.empty()) return;
  auto at = std::find(list.begin(), list.end(), focus_.get());
  int n = static_cast<int>(list.size());
  // With no current focus in the list, forward starts at the first widget and backward at the
  // last. Otherwise the index wraps; the added n is needed because % keeps the sign: going back
  // from 0 of 3, -1 % 3 is -1, and plus 3 gives 2.
  int i = at == list.end() ? (direction > 0 ? 0 : n - 1)
                           : ((static_cast<int>(at - list.begin()) + direction) % n + n) % n;
  Focus(list[static_cast<std::size_t>(i)]);
}

void UiNavigator::StepRow(UiScreen* screen, int rows) {
  std::vector<Selectable*> list = Reachable(screen);
  if (list.empty()) return;
  // Rows of the reading order: a widget joins the row of the one before it
  // when their middles are level.
  std::vector<int> rowOf(list.size(), 0);
  for (std::size_t i = 1; i < list.size(); ++i)
    rowOf[i] = rowOf[i - 1] + (SameRow(list[i - 1], list[i]) ? 0 : 1);
  const int rowCount = rowOf.back() + 1;
  auto at = std::find(list.begin(), list.end(), focus_.get());
  if (at == list.end()) {
    Focus(rows > 0 ? list.front() : list.back());
    return;
  }
  const int target = ((rowOf[static_cast<std::size_t>(at - list.begin())] + rows) % rowCount + rowCount) % rowCount;
  // In the row above or below, the widget nearest across.
  const Rect& from = (*at)->rectTransform()->worldRect();
  const float x = from.x + from.w * 0.5f;
  Selectable* best = nullptr;
  float bestDistance = 0.f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (rowOf[i] != target) continue;
    const Rect& r = list[i]->rectTransform()->worldRect();
    const float d = std::fabs(r.x + r.w * 0.5f - x);
    if (!best || d < bestDistance) {
      best = list[i];
      bestDistance = d;
    }
  }
  Focus(best);
}

void UiNavigator::Back(UiScreen* screen) {
  // An open drop-down takes the Escape itself, so that press closes the list without leaving the
  // screen.
  if (auto* dd = dynamic_cast<Dropdown*>(focus_.get()); dd && dd->IsExpanded()) {
    dd->Hide();
    return;
  }
  if (screen) screen->onBack.Raise();
}

void UiNavigator::Update(const std::vector<InputEvent>& events, bool textEditing) {
  UiScreen* top = TopScreen();
  if (top != lastTop_.get()) {
    if (UiScreen* old = lastTop_.get()) Remember(old, focus_.get());
    lastTop_ = top;
    std::vector<Selectable*> list = Reachable(top);
    Selectable* back = Recall(top);
    if (!back || std::find(list.begin(), list.end(), back) == list.end()) back = list.empty() ? nullptr : list.front();
    // A screen that comes up shows where its focus is, unless the player is
    // using the pointer.
    Focus(back, !pointerInUse_);
  } else if (Selectable* f = focus_.get(); top && (!f || !f->isActiveAndEnabled() || !f->interactable())) {
    // The focused widget went grey or out of sight, or the screen had none
    // yet (it was fading in): the focus moves to one that can be used.
    std::vector<Selectable*> list = Reachable(top);
    Focus(list.empty() ? nullptr : list.front(), f ? ringVisible_ : !pointerInUse_);
  }
  bool shift = false;
  for (const InputEvent& e : events) {
    if (e.type == InputEventType::KeyDown && (e.key == KeyCode::LeftShift || e.key == KeyCode::RightShift)) shift = true;
    if (e.type == InputEventType::KeyUp && (e.key == KeyCode::LeftShift || e.key == KeyCode::RightShift)) shift = false;
    if (e.type == InputEventType::MouseMove) PointerMoved();
    // A pad's D-pad, A and B stand for the arrows, Enter and Escape.
    const KeyCode key = e.type == InputEventType::KeyDown ? e.key : MenuKeyOf(e);
    if (key == KeyCode::None || textEditing) continue;
    pointerInUse_ = false;
    // The screen may change inside a handler (Escape closing a dialog).
    top = TopScreen();
    // A screen that keeps the keyboard to itself hears only Escape, even
    // with a widget still focused from before.
    if (top && !top->navigable() && key != KeyCode::Escape) continue;
    Selectable* f = focus_.get();
    if (f && (!f->isActiveAndEnabled() || !BelongsTo(f->transform(), top))) {
      Focus(nullptr);
      f = nullptr;
    }
    switch (key) {
      case KeyCode::Escape: Back(top); break;
      case KeyCode::Tab: Step(top, shift ? -1 : 1); break;
      case KeyCode::UpArrow:
      case KeyCode::DownArrow:
      case KeyCode::LeftArrow:
      case KeyCode::RightArrow: {
        const int dx = key == KeyCode::RightArrow ? 1 : key == KeyCode::LeftArrow ? -1 : 0;
        const int dy = key == KeyCode::UpArrow ? 1 : key == KeyCode::DownArrow ? -1 : 0;
        if (f && f->OnNavigate(dx, dy)) {
          ringVisible_ = true;
          break;
        }
        if (dy != 0) StepRow(top, -dy);
        else Step(top, dx);
        break;
      }
      case KeyCode::Return:
        if (f) {
          ringVisible_ = true;
          f->OnSubmit();
        } else {
          Step(top, 1);
        }
        break;
      default: break;
    }
  }
}

}  // namespace rift
