/*
 * Builds the two bar plots out of plain UI images and texts, and formats seconds as clock text.
 * Each plot creates its widgets once, in its constructor. Show then stores the numbers and Place
 * stores the size, and both finish in the same layout step, which works from the stored state.
 * They can therefore come in either order and be repeated, for new data or a resized screen.
 */
#include "ui/records_plots.h"

#include <algorithm>
#include <cstdio>

#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace rift {
namespace {

constexpr float kCaptionHeight = 48.f;
constexpr float kCaptionFont = 30.f;
constexpr float kPad = 14.f;
const Color kBarColor{0.33f, 0.66f, 1.f, 1.f};
const Color kLatestColor{0.55f, 0.9f, 0.6f, 1.f};
// Indexed by slot, in step with kSlotTerms and the array given to DamagePlot::Show; reorder them
// together.
const Color kSlotColors[DamagePlot::kSlots] = {
    {0.33f, 0.66f, 1.f, 1.f}, {1.f, 0.62f, 0.3f, 1.f}, {0.72f, 0.5f, 1.f, 1.f}, {0.6f, 0.64f, 0.72f, 1.f}};
constexpr const char* kSlotTerms[DamagePlot::kSlots] = {"records.slot.main", "records.slot.special",
                                                        "records.slot.wormhole", "records.slot.other"};

RectTransform* Caption(Transform* parent, const std::string& name, const char* term) {
  Text* t = ui::CreateText(parent, name + "Caption", "", kCaptionFont, ui::DefaultTheme().mutedText, TextAlign::Left);
  t->gameObject()->AddComponent<LocalizedText>(term);
  t->wrap(false);
  return t->rectTransform();
}

Image* Frame(Transform* parent, const std::string& name) {
  Image* f = ui::CreateImage(parent, name, ui::DefaultTheme().field);
  f->outline(ui::DefaultTheme().fieldEdge, 2.f);
  return f;
}

// The caption on top, the framed plot under it.
void PlaceCaptionAndFrame(RectTransform* caption, RectTransform* frame, Vector2 position, Vector2 size) {
  // The frame starts one caption height lower and is that much shorter, so both together fill
  // `size`: a height of 300 gives a 48 caption and a 252 frame.
  if (caption) caption->Place({0.5f, 1.f}, {0.5f, 1.f}, position, {size.x, kCaptionHeight});
  if (frame)
    frame->Place({0.5f, 1.f}, {0.5f, 1.f}, {position.x, position.y - kCaptionHeight}, {size.x, size.y - kCaptionHeight});
}

// A box anchored at the frame's bottom-left corner.
void PutBottomLeft(RectTransform* r, Vector2 at, Vector2 size) { r->Place({0.f, 0.f}, {0.f, 0.f}, at, size); }

}  // namespace

// Fractions are dropped and negative times count as zero: 59.9 gives "0:59", 3725 gives "1:02:05",
// and -3 gives "0:00".
std::string ClockText(double seconds) {
  const long s = static_cast<long>(std::max(0.0, seconds));
  char text[32];
  if (s >= 3600) std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

// ---- levels per run --------------------------------------------------------

LevelsPlot::LevelsPlot(Transform* parent, const std::string& name) {
  caption_ = Caption(parent, name, "records.levels_plot");
  Image* frame = Frame(parent, name);
  frame_ = frame->rectTransform();
  for (int i = 0; i < kRuns; ++i) {
    bars_[i] = ui::CreateImage(frame->transform(), "Bar" + std::to_string(i), kBarColor);
    bars_[i]->gameObject()->SetActive(false);
  }
  top_ = ui::CreateText(frame->transform(), "AxisTop", "", 24.f, ui::DefaultTheme().mutedText, TextAlign::Left);
  empty_ = ui::CreateText(frame->transform(), "Empty", "", 28.f, ui::DefaultTheme().mutedText, TextAlign::Center);
  empty_->gameObject()->AddComponent<LocalizedText>("records.none");
}

void LevelsPlot::Show(const std::vector<int>& levels) {
  // Skips the oldest runs when there are too many: with 53 levels, `from` is 3 and entries 3 to 52
  // stay.
  const std::size_t from = levels.size() > kRuns ? levels.size() - kRuns : 0;
  shown_.assign(levels.begin() + static_cast<std::ptrdiff_t>(from), levels.end());
  // Starts at 1, not 0, because PlaceBars divides by it, and the list can be empty or hold only
  // zeros.
  axisTop_ = 1;
  for (int v : shown_) axisTop_ = std::max(axisTop_, v);
  if (Text* t = top_.get()) t->text(std::to_string(axisTop_));
  if (Text* e = empty_.get()) e->gameObject()->SetActive(shown_.empty());
  PlaceBars();
}

void LevelsPlot::Place(Vector2 position, Vector2 size) {
  size_ = size;
  PlaceCaptionAndFrame(caption_.get(), frame_.get(), position, size);
  PlaceBars();
}

void LevelsPlot::PlaceBars() {
  // The 30 taken off the height is the strip above the tallest bar where the axis number sits. At
  // the default 800 by 300, w is 772 and h is 194.
  const float w = size_.x - 2.f * kPad, h = size_.y - kCaptionHeight - 2.f * kPad - 30.f;
  // The width is split by kRuns, not by the runs present, so bars keep their width and a short
  // history fills the plot from the left.
  const float slot = w / kRuns;
  if (Text* t = top_.get()) PutBottomLeft(t->rectTransform(), {kPad, kPad + h}, {200.f, 30.f});
  if (Text* e = empty_.get()) e->rectTransform()->Stretch();
  for (int i = 0; i < kRuns; ++i) {
    Image* bar = bars_[i].get();
    if (!bar) continue;
    const bool used = i < static_cast<int>(shown_.size());
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    // A run that cleared nothing still shows a sliver, so every run is seen.
    const float height = std::max(3.f, h * static_cast<float>(shown_[i]) / static_cast<float>(axisTop_));
    // The list is oldest first, so the last used bar is the newest run.
    bar->color(i + 1 == static_cast<int>(shown_.size()) ? kLatestColor : kBarColor);
    PutBottomLeft(bar->rectTransform(), {kPad + slot * static_cast<float>(i) + slot * 0.15f, kPad},
                  {slot * 0.7f, height});
  }
}

// ---- damage by slot --------------------------------------------------------

DamagePlot::DamagePlot(Transform* parent, const std::string& name) {
  caption_ = Caption(parent, name, "records.damage_plot");
  Image* frame = Frame(parent, name);
  frame_ = frame->rectTransform();
  const ui::Theme& theme = ui::DefaultTheme();
  for (int i = 0; i < kSlots; ++i) {
    Row& row = rows_[i];
    row.label = ui::CreateText(frame->transform(), "Slot" + std::to_string(i), "", 26.f, theme.text, TextAlign::Left);
    row.label->gameObject()->AddComponent<LocalizedText>(kSlotTerms[i]);
    row.label->wrap(false);
    // The track is created before the bar so that the bar is drawn over it.
    row.track = ui::CreateImage(frame->transform(), "Track" + std::to_string(i), theme.track);
    row.bar = ui::CreateImage(frame->transform(), "Bar" + std::to_string(i), kSlotColors[i]);
    row.value = ui::CreateText(frame->transform(), "Value" + std::to_string(i), "0", 26.f, theme.text, TextAlign::Right);
    row.value->wrap(false);
  }
}

void DamagePlot::Show(const std::array<long long, kSlots>& damage) {
  shown_ = damage;
  for (int i = 0; i < kSlots; ++i)
    if (Text* v = rows_[i].value.get()) v->text(std::to_string(shown_[i]));
  PlaceRows();
}

void DamagePlot::Place(Vector2 position, Vector2 size) {
  size_ = size;
  PlaceCaptionAndFrame(caption_.get(), frame_.get(), position, size);
  PlaceRows();
}

void DamagePlot::PlaceRows() {
  // At least 1, so that the division below holds when no slot did damage.
  long long most = 1;
  for (long long d : shown_) most = std::max(most, d);
  const float inner = size_.y - kCaptionHeight - 2.f * kPad;
  const float rowH = inner / kSlots;
  const float labelW = std::min(200.f, size_.x * 0.28f), valueW = std::min(170.f, size_.x * 0.22f);
  // The track takes what the label and value columns leave, less a gap of 20 before the value. At
  // a width of 800 that is 800 - 28 - 200 - 170 - 20 = 382.
  const float trackW = size_.x - 2.f * kPad - labelW - valueW - 20.f;
  for (int i = 0; i < kSlots; ++i) {
    Row& row = rows_[i];
    // Boxes are placed from the bottom edge, so the index is reversed to put slot 0 on top. With
    // the default height of 260, rows are 46 high, slot 0 sits at y 152 and slot 3 at 14.
    const float y = kPad + rowH * static_cast<float>(kSlots - 1 - i);
    if (Text* l = row.label.get()) PutBottomLeft(l->rectTransform(), {kPad, y}, {labelW, rowH});
    if (Image* t = row.track.get()) PutBottomLeft(t->rectTransform(), {kPad + labelW, y + rowH * 0.2f}, {trackW, rowH * 0.6f});
    // Bars are relative to the strongest slot, not to the total: on a 382 track, 300 damage beside
    // a best of 1200 fills 95.5.
    const float fill = trackW * static_cast<float>(static_cast<double>(shown_[i]) / static_cast<double>(most));
    if (Image* b = row.bar.get()) {
      // A slot without damage shows only its empty track; any damage above zero gets a bar at
      // least 2 wide, however small its share.
      b->gameObject()->SetActive(shown_[i] > 0);
      PutBottomLeft(b->rectTransform(), {kPad + labelW, y + rowH * 0.2f}, {std::max(fill, 2.f), rowH * 0.6f});
    }
    if (Text* v = row.value.get()) PutBottomLeft(v->rectTransform(), {size_.x - kPad - valueW, y}, {valueW, rowH});
  }
}

}  // namespace rift
