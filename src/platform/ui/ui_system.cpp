/*
 * Lays out the canvases, paints them and turns input into widget events. Each layout rebuilds a
 * flat list of nodes, parents before children and lower sorting orders first; painting walks it
 * forwards and raycasts walk it backwards, so what is drawn last is hit first. A frame begins with
 * a layout, replays the pointer events in order, then gives the keys to the selected widget and
 * the navigator. Painting lays out again, so it shows what changed in between.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"

namespace rift {
namespace {
bool Live(UiBehaviour* b) { return b && b->isActiveAndEnabled(); }

bool HasCanvasAbove(const Canvas* c) {
  for (Transform* t = c->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return true;
  return false;
}
}  // namespace

// Without a render system nothing calls the painting, but the frame's input can still be handled.
UiSystem::UiSystem(RenderSystem* render) : render_(render) {
  if (render_) render_->AddLayer(this);
}

UiSystem::~UiSystem() {
  if (render_) render_->RemoveLayer(this);
}

UiSystem* UiSystem::Of(World& world) { return world.GetModule<UiSystem>(); }

void UiSystem::RegisterCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

// ---- layout --------------------------------------------------------------

void UiSystem::Layout(World& world) {
  screen_ = world.screenSize();
  nodes_.clear();
  // Insertion sort: stable, allocation-free, and there are only a few canvases.
  sorted_.assign(canvases_.begin(), canvases_.end());
  // The strict comparison leaves canvases of equal order as registered, so the later one is drawn
  // on top.
  for (std::size_t i = 1; i < sorted_.size(); ++i)
    for (std::size_t j = i; j > 0 && sorted_[j - 1]->sortingOrder() > sorted_[j]->sortingOrder(); --j)
      std::swap(sorted_[j - 1], sorted_[j]);
  for (Canvas* canvas : sorted_) {
    // A nested canvas is reached through the tree of the one above it; visiting it here too would
    // list its nodes twice.
    if (!canvas->isActiveAndEnabled() || HasCanvasAbove(canvas)) continue;
    float scale = canvas->ScaleFactor(screen_);
    // A 1920 by 1080 window at scale 1.5 gives a root of 1280 by 720 units.
    Rect root{0.f, 0.f, screen_.x / scale, screen_.y / scale};
    Visit(canvas->rectTransform(), root, {1.f, 1.f}, {0.f, 0.f}, 1.f, true, true, scale, true);
  }
}

// Maps a point q of the parent's unscaled space to canvas units as o + s * q. The inherited values
// are passed by copy, so what one child does to them never reaches its siblings.
void UiSystem::Visit(RectTransform* rt, const Rect& parentLocal, Vector2 s, Vector2 o, float alpha,
                     bool interactable, bool blocks, float scale, bool root) {
  Rect local = root ? parentLocal : rt->ComputeLocalRect(parentLocal);
  if (!root) {
    // Scale about the pivot: q -> P + k (q - P), composed onto the parent's map.
    Vector2 k = rt->transform()->localScale();
    Vector2 pivot{local.x + rt->pivot().x * local.w, local.y + rt->pivot().y * local.h};
    // Keeps the pivot in place. With s = 1, o = 0, a pivot at 100 and k = 2, o becomes 100 - 200 =
    // -100 and s becomes 2, so 100 still maps to -100 + 200 = 100.
    o = o + Vector2::Scale(s, pivot - Vector2::Scale(k, pivot));
    s = Vector2::Scale(s, k);
  }
  // Effects add up down the tree: a part at alpha 0.5 under another at 0.5 gives 0.25, and one
  // part that refuses interaction or raycasts refuses it for the whole subtree.
  for (UiBehaviour* part : rt->parts()) {
    if (!part->isActiveAndEnabled()) continue;
    alpha *= part->SubtreeAlpha();
    interactable = interactable && part->SubtreeInteractable();
    blocks = blocks && part->SubtreeBlocksRaycasts();
  }
  rt->localRect_ = local;
  rt->worldRect_ = {o.x + s.x * local.x, o.y + s.y * local.y, s.x * local.w, s.y * local.h};
  rt->layoutScale_ = s;
  rt->layoutAlpha_ = alpha;
  rt->layoutInteractable_ = interactable;
  rt->laidOut_ = true;
  nodes_.push_back({rt, scale, blocks});
  // Runs after the results are stored, so a handler reads this pass's rectangle, and before the
  // children's rectangles are computed, so changes it makes to them count at once.
  for (std::size_t i = 0; i < rt->parts().size(); ++i)
    if (UiBehaviour* part = rt->parts()[i]; part->isActiveAndEnabled()) part->OnLayout(*rt);

  const auto& kids = rt->transform()->children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    GameObject* child = kids[i]->gameObject();
    if (!child->activeSelf() || child->destroyPending()) continue;
    // A child without a RectTransform is skipped together with everything below it.
    if (auto* crt = child->GetComponent<RectTransform>())
      Visit(crt, local, s, o, alpha, interactable, blocks, scale, false);
  }
}

// ---- painting ------------------------------------------------------------

void UiSystem::PaintLayer(Painter& painter, World& world) {
  Layout(world);
  float viewScale = -1.f;
  for (const Node& n : nodes_) {
    if (n.rect->layoutAlpha() <= 0.f) continue;
    if (n.scale != viewScale) {
      viewScale = n.scale;
      // Canvas y runs up and pixel y runs down, hence the negative scale and the offset. At scale
      // 2 on a screen 1080 pixels high, y = 100 lands on pixel 880.
      painter.SetView({viewScale, 0, 0, -viewScale, 0, screen_.y});
    }
    for (UiBehaviour* part : n.rect->parts())
      if (part->isActiveAndEnabled()) part->PaintUi(painter, *n.rect);
  }
  // The keyboard focus wears a ring, so a player without a mouse sees it.
  if (navigator_.ringVisible()) {
    const RectTransform* focus = navigator_.focus()->rectTransform();
    for (const Node& n : nodes_)
      if (n.rect == focus && focus->layoutAlpha() > 0.f) {
        // The view left by the loop above may belong to a canvas of another scale, so the ring
        // sets its own.
        painter.SetView({n.scale, 0, 0, -n.scale, 0, screen_.y});
        Rect r = focus->worldRect();
        const float pad = 9.f;
        r = {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
        painter.RoundedRectOutline(r, 20.f, 5.f, {1.f, 0.86f, 0.35f, 0.95f});
      }
  }
  // An input field being edited asks for the keyboard.
  if (auto* field = dynamic_cast<InputField*>(selected()); field && field->isFocused()) {
    const Rect& r = field->rectTransform()->worldRect();
    float k = 1.f;
    for (const Node& n : nodes_)
      if (n.rect == field->rectTransform()) k = n.scale;
    // Given in pixels from the top, so the field's upper edge supplies y: with k = 2, a height of
    // 1080 and yMax = 300, y is 480.
    painter.list().textInput = {true, r.x * k, screen_.y - r.yMax() * k, r.w * k, r.h * k};
  }
}

// ---- pointers ------------------------------------------------------------

UiSystem::Hit UiSystem::Raycast(Vector2 screen) const {
  Hit hit;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (!it->blocks) continue;
    Vector2 p = screen / it->scale;
    if (!it->rect->worldRect().Contains(p)) continue;
    bool target = false;
    for (UiBehaviour* part : it->rect->parts())
      if (part->isActiveAndEnabled() && part->IsRaycastTarget()) target = true;
    // A node with no raycast target lets the pointer through to whatever lies beneath.
    if (!target) continue;
    hit.overUi = true;
    hit.scale = it->scale;
    // The press goes to the nearest widget that handles pointers, from the
    // graphic that was hit up through its parents.
    for (Transform* t = it->rect->transform(); t && !hit.handler; t = t->parent()) {
      auto* rt = t->gameObject()->GetComponent<RectTransform>();
      if (!rt) break;
      for (UiBehaviour* part : rt->parts())
        if (part->isActiveAndEnabled() && part->HandlesPointer()) {
          hit.handler = part;
          break;
        }
    }
    // The topmost target ends the search even without a handler, so a plain panel shields the
    // buttons under it.
    return hit;
  }
  return hit;
}

bool UiSystem::IsOverUi(Vector2 screen) const { return Raycast(screen).overUi; }
UiBehaviour* UiSystem::HandlerAt(Vector2 screen) const { return Raycast(screen).handler; }

bool UiSystem::IsPointerOverUi(std::int64_t id) const {
  // A held widget keeps its pointer counted as over the UI even when a drag has left every widget.
  for (const Pointer& p : pointers_)
    if (p.id == id) return p.overUi || p.pressed.get() != nullptr;
  return false;
}

UiSystem::Pointer& UiSystem::PointerFor(std::int64_t id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return p;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

PointerEvent UiSystem::MakeEvent(const Pointer& p, Vector2 screen, float scale) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.position = screen / scale;
  e.pressPosition = p.pressPosition;
  // Measured from lastPosition, so callers must store the new position only after making the
  // event.
  e.delta = e.position - p.lastPosition;
  return e;
}

void UiSystem::Hover(Pointer& p, UiBehaviour* target, const PointerEvent& e) {
  UiBehaviour* old = p.hovered.get();
  if (old == target) return;
  if (Live(old)) old->OnPointerExit(e);
  p.hovered = target;
  if (Live(target)) target->OnPointerEnter(e);
}

void UiSystem::Select(UiBehaviour* widget) {
  UiBehaviour* old = selected_.get();
  if (old == widget) return;
  // Stored before the callbacks, so a handler that selects the same widget again returns at once
  // instead of recursing.
  selected_ = widget;
  if (old) old->OnDeselect();
  if (widget) widget->OnSelect();
}

void UiSystem::PointerDown(std::int64_t id, Vector2 screen) {
  Pointer& p = PointerFor(id);
  Hit hit = Raycast(screen);
  // A press on a screen that has only just opened reaches nothing (it still
  // counts as over the UI, so the game under it does not take it either).
  if (hit.handler)
    if (const Canvas* canvas = hit.handler->gameObject()->GetComponentInParent<Canvas>();
        canvas && canvas->IsOpening(now_))
      hit.handler = nullptr;
  p.screen = screen;
  p.overUi = hit.overUi;
  p.scale = hit.scale;
  PointerEvent e = MakeEvent(p, screen, hit.scale);
  p.pressPosition = p.lastPosition = e.position;
  // MakeEvent filled these from the pointer's earlier state; a press starts at its own position
  // with no movement.
  e.pressPosition = e.position;
  e.delta = {};
  Hover(p, hit.handler, e);
  p.pressed = hit.handler;
  // A press on anything not selectable, or on nothing, clears the selection, which is how an input
  // field loses it.
  Select(hit.handler && hit.handler->IsSelectable() ? hit.handler : nullptr);
  if (Live(hit.handler)) hit.handler->OnPointerDown(e);
  navigator_.PointerPressed(dynamic_cast<Selectable*>(hit.handler));
}

void UiSystem::PointerMove(std::int64_t id, Vector2 screen) {
  Pointer& p = PointerFor(id);
  p.screen = screen;
  UiBehaviour* pressed = p.pressed.get();
  Hit hit = Raycast(screen);
  p.overUi = hit.overUi;
  // While a widget is held the scale of the press stays, so drag positions keep to its canvas's
  // units even over a canvas of another scale.
  if (!pressed) p.scale = hit.scale;
  PointerEvent e = MakeEvent(p, screen, p.scale);
  // Touches hover only while down; the mouse always does.
  if (id == kMousePointer || pressed) Hover(p, hit.handler, e);
  if (Live(pressed)) pressed->OnDrag(e);
  p.lastPosition = e.position;
}

void UiSystem::PointerUp(std::int64_t id, Vector2 screen, bool cancelled) {
  Pointer& p = PointerFor(id);
  p.screen = screen;
  PointerEvent e = MakeEvent(p, screen, p.scale);
  e.cancelled = cancelled;
  UiBehaviour* pressed = p.pressed.get();
  p.pressed.reset();
  // Looked up before OnPointerUp, whose handler could switch widgets off and change the answer. A
  // cancelled release hits nothing and so never clicks.
  Hit hit = cancelled ? Hit{} : Raycast(screen);
  if (Live(pressed)) pressed->OnPointerUp(e);
  // A click is a press and a release on the same widget.
  if (!cancelled && Live(pressed) && hit.handler == pressed) pressed->OnPointerClick(e);
  p.overUi = hit.overUi;
  // A lifted touch loses its hover and its entry. The mouse keeps its entry, and its hover too
  // unless the release was cancelled.
  if (id != kMousePointer || cancelled) {
    Hover(p, nullptr, e);
    if (id != kMousePointer) std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
  }
}

void UiSystem::ReleaseAll() {
  for (std::size_t i = 0; i < pointers_.size();) {
    Pointer& p = pointers_[i];
    std::int64_t id = p.id;
    bool wasHeld = p.pressed.get() != nullptr;
    std::size_t before = pointers_.size();
    if (wasHeld) PointerUp(id, p.screen, true);
    // Releasing a touch erases its entry and moves the next one into this index, so the index
    // advances only when nothing was removed.
    if (pointers_.size() == before) ++i;
  }
}

void UiSystem::OnFrameBegin(World& world) {
  now_ = world.time().unscaledTime;
  // Raycasts read the node list, so it must be current before the first event.
  Layout(world);
  const auto& events = world.input().frameEvents();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    switch (e.type) {
      case InputEventType::MouseMove: PointerMove(kMousePointer, e.position); break;
      case InputEventType::MouseDown:
        if (e.button == 0) PointerDown(kMousePointer, e.position);
        break;
      case InputEventType::MouseUp:
        if (e.button == 0) PointerUp(kMousePointer, e.position, false);
        break;
      case InputEventType::TouchDown: PointerDown(e.pointerId, e.position); break;
      case InputEventType::TouchMove: PointerMove(e.pointerId, e.position); break;
      case InputEventType::TouchUp: PointerUp(e.pointerId, e.position, false); break;
      case InputEventType::FocusLost:
      case InputEventType::WillEnterBackground: ReleaseAll(); break;
      default: break;
    }
  }
  // Whether a field was being edited before its keys: the Return that ends
  // an edit must not press the focused widget too.
  const bool editing = IsEditingText();
  UiBehaviour* sel = selected_.get();
  // A widget switched off while selected is deselected and gets none of this frame's keys.
  if (sel && !sel->isActiveAndEnabled()) Select(nullptr);
  else if (sel) sel->OnUpdateSelected(events);
  // Editing is asked again because the field's own update may have just begun it, and that key
  // must not move the focus as well.
  navigator_.Update(events, editing || IsEditingText());
}

bool UiSystem::IsEditingText() const {
  auto* field = dynamic_cast<InputField*>(selected_.get());
  return field && field->isFocused() && field->isActiveAndEnabled();
}

}  // namespace rift
