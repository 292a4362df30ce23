/*
 * Keeps an index into a list of option texts and builds the open list on demand under the
 * outermost canvas. Show creates a blocker and then the list with one button per option; Hide
 * destroys both and resets their handles, which is what IsExpanded reads. A chosen entry goes
 * through Set, which clamps it, updates the caption and then raises onValueChanged. The open list
 * is a snapshot, so a changed choice shows in it only after Hide and Show.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_metrics.h"
#include "platform/world.h"

namespace rift {
namespace {
// Swallows a click outside the open list and closes it.
class DropdownBlocker : public UiBehaviour {
 public:
  explicit DropdownBlocker(Dropdown* owner) : owner_(owner) {}
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override {
    if (Dropdown* d = owner_.get()) d->Hide();
  }

 private:
  Handle<Dropdown> owner_;
};

// Goes on to the top instead of stopping at the first canvas, so the outermost one wins; null when
// there is none.
Canvas* RootCanvas(GameObject* go) {
  Canvas* found = nullptr;
  for (Transform* t = go->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}
}  // namespace

void Dropdown::options(std::vector<std::string> o) {
  options_ = std::move(o);
  // The old index is clamped to the new options without notifying: 4 becomes 2 when three options
  // are left.
  Set(value_, false);
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& o) {
  options_.insert(options_.end(), o.begin(), o.end());
  RefreshCaption();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshCaption();
}

void Dropdown::Set(int v, bool notify) {
  int last = static_cast<int>(options_.size()) - 1;
  // Without options the index is 0, as Clamp would have no valid range.
  v = last < 0 ? 0 : Mathf::Clamp(v, 0, last);
  if (v == value_) {
    // The same index may now stand for another text, so the caption is refreshed even though no
    // event is raised.
    RefreshCaption();
    return;
  }
  value_ = v;
  RefreshCaption();
  // Raised last, so listeners already read the new value and caption.
  if (notify) onValueChanged.Raise(value_);
}

void Dropdown::RefreshCaption() {
  if (Text* t = caption_.get())
    t->text(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!Usable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::OnSubmit() {
  if (!Usable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

bool Dropdown::OnNavigate(int dx, int dy) {
  if (!IsExpanded() || dy == 0) return false;
  const int before = value_;
  value(value_ - dy);  // the list runs downwards
  // At either end the clamp leaves the index alone and the list need not be rebuilt. Otherwise
  // Hide must come first, because Show returns at once while expanded.
  if (value_ != before) {
    Hide();
    Show();
  }
  return true;
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty()) return;
  Canvas* canvas = RootCanvas(gameObject());
  if (!canvas) return;
  World& w = world();
  Transform* root = canvas->transform();

  // Created before the list, so that the list is the later sibling, drawn over the blocker and hit
  // first.
  GameObject* blocker = w.CreateGameObject("Dropdown Blocker", root);
  blocker->AddComponent<RectTransform>()->Stretch();
  // Invisible, yet still a raycast target by default, which gives the blocker a surface to be
  // clicked on.
  blocker->AddComponent<Image>()->color(Color::clear());
  blocker->AddComponent<DropdownBlocker>(this);
  blocker_ = blocker;

  // The list opens below the field, or above it when the canvas ends first.
  const Rect r = rectTransform()->worldRect();
  const float pad = 8.f;
  // Entries a thumb can choose: a target's height and a gap apart at least.
  const UiMetrics m = UiMetrics::For(*canvas, w);
  const float gap = std::max(6.f, m.Points(kMinGapPoints + 2.f));
  const float entry = std::max(itemHeight - 6.f, m.Points(kMinTargetPoints + 4.f));
  const float step = entry + gap;
  // The last entry has no gap after it: three entries of 58 with gaps of 6 and padding 8 make 3 *
  // 64 - 6 + 16 = 202.
  const float height = static_cast<float>(options_.size()) * step - gap + 2 * pad;
  bool below = r.y - height - 4.f >= 0.f;
  // A list longer than the room on either side slides to stay on the canvas.
  const float canvasTop = canvas->rectTransform()->worldRect().yMax();
  float bottom = below ? r.y - 4.f - height : r.yMax() + 4.f;
  // The lower bound is applied last, so a list taller than the canvas starts at 0 and runs over
  // the top.
  bottom = std::max(0.f, std::min(bottom, canvasTop - height));
  GameObject* list = w.CreateGameObject("Dropdown List", root);
  auto* rt = list->AddComponent<RectTransform>();
  rt->Place({0.f, 0.f}, {0.f, 0.f}, {r.x, bottom}, {r.w, height});
  auto* bg = list->AddComponent<Image>();
  bg->color(listColor);
  bg->cornerRadius(14.f);
  bg->outline({1.f, 1.f, 1.f, 0.12f}, 2.f);
  list_ = list;

  Handle<Dropdown> self(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    float top = pad + static_cast<float>(i) * step;
    Button* item = ui::CreateButton(list->transform(), "Item " + std::to_string(i), options_[i], itemFontSize);
    auto* irt = item->rectTransform();
    irt->anchorMin({0.f, 1.f});
    irt->anchorMax({1.f, 1.f});
    irt->pivot({0.5f, 1.f});
    irt->sizeDelta({-2 * pad, entry});
    // Entries hang from the list's top edge, hence the minus: with a step of 64, entry 2 sits at
    // -(8 + 128) = -136.
    irt->anchoredPosition({0.f, -top});
    if (auto* img = dynamic_cast<Image*>(item->targetGraphic())) {
      Color c = static_cast<int>(i) == value_ ? chosenColor : itemColor;
      img->color(c);
      img->gradientBottom({c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a});
      img->outline({1.f, 1.f, 1.f, static_cast<int>(i) == value_ ? 0.35f : 0.06f}, 2.f);
    }
    int index = static_cast<int>(i);
    item->onClick.Add([self, index] {
      if (Dropdown* d = self.get()) {
        // Closing first means that listeners of the new value find the dropdown closed and may
        // open it again.
        d->Hide();
        d->value(index);
      }
    });
  }
}

// Does nothing when already closed, so the disable and destroy paths call it without checking.
void Dropdown::Hide() {
  for (Handle<GameObject>* h : {&list_, &blocker_})
    if (GameObject* go = h->get()) {
      go->SetActive(false);
      world().Destroy(go);
      h->reset();
    }
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list and blocker hang under the root canvas, not under this object, so they would stay
  // open without this.
  Hide();
}

void Dropdown::OnDestroy() {
  Hide();
  Selectable::OnDestroy();
}

}  // namespace rift
