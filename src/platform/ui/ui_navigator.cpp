/*
 * Turns key, pad and pointer input into focus moves among the widgets of one screen at a time.
 * Update finds the top screen, hands the focus over when that screen has changed, then takes the
 * frame's events in order and passes each menu key to the focused widget, to Step or to Back. The
 * candidates come from a fresh walk of the screen's hierarchy, so no widget list has to be kept
 * current. Registered screens are raw pointers and must be unregistered before they die; the focus
 * and the remembered widgets are held through handles.
 */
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
  // Dropping the old entry first keeps one entry per screen, and entries whose screen is gone
  // leave with it. A null `focus` thus makes the screen forgotten.
  std::erase_if(remembered_, [screen](const Remembered& r) { return !r.screen || r.screen.get() == screen; });
  if (screen && focus) remembered_.push_back({screen, focus});
}

Selectable* UiNavigator::Recall(UiScreen* screen) const {
  for (const Remembered& r : remembered_)
    if (r.screen.get() == screen) return r.focus.get();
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
    const float ya = ra.y + ra.h * 0.5f, yb = rb.y + rb.h * 0.5f;
    if (std::fabs(ya - yb) > std::min(ra.h, rb.h) * 0.5f) return ya > yb;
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
  ringVisible_ = false;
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
    // A remembered widget counts only if it can still be reached; it may have been hidden or
    // disabled meanwhile.
    if (!back || std::find(list.begin(), list.end(), back) == list.end()) back = list.empty() ? nullptr : list.front();
    Focus(back, ringVisible_);
  }
  bool shift = false;
  for (const InputEvent& e : events) {
    if (e.type == InputEventType::KeyDown && (e.key == KeyCode::LeftShift || e.key == KeyCode::RightShift)) shift = true;
    if (e.type == InputEventType::KeyUp && (e.key == KeyCode::LeftShift || e.key == KeyCode::RightShift)) shift = false;
    if (e.type == InputEventType::MouseMove) ringVisible_ = false;
    // A pad's D-pad, A and B stand for the arrows, Enter and Escape.
    const KeyCode key = e.type == InputEventType::KeyDown ? e.key : MenuKeyOf(e);
    if (key == KeyCode::None || textEditing) continue;
    // The screen may change inside a handler (Escape closing a dialog).
    top = TopScreen();
    // A screen that keeps the keyboard to itself hears only Escape, even
    // with a widget still focused from before.
    if (top && !top->navigable() && key != KeyCode::Escape) continue;
    // Read anew for each event, since an earlier one may have moved the focus. A focus outside the
    // top screen is dropped, so an arrow or Return then enters the screen through Step.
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
        // Down and Right step forward, Up and Left back: Down has dy = -1, so the sum is 1.
        Step(top, dx + (-dy) > 0 ? 1 : -1);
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
