#include "platform/ui/phone_flow.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace rift {
namespace {

bool TopAnchored(const RectTransform& rt) { return rt.anchorMin().y == 1.f && rt.anchorMax().y == 1.f; }
bool Target(const GameObject& go) { return go.GetComponent<Selectable>() != nullptr; }

// One band of height and the children in it, in the panel's units (y down
// from the panel's top edge).
struct Row {
  std::vector<RectTransform*> items;
  float top = 0, bottom = 0;  // as built
  float height = 0;           // as arranged
  bool target = false;
};

}  // namespace

void PhoneFlow::Save(RectTransform* rect) {
  if (Original(rect)) return;
  rects_.push_back({rect, rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->anchoredPosition(),
                    rect->sizeDelta()});
}

void PhoneFlow::SaveTexts(Transform* t, int depth, bool inTarget) {
  inTarget = inTarget || Target(*t->gameObject());
  // The panel's own labels and the targets' captions grow; text inside a
  // composed block keeps the block's own layout.
  if (Text* text = t->gameObject()->GetComponent<Text>(); text && (depth <= 1 || inTarget)) {
    bool known = false;
    for (const SavedText& s : texts_) known = known || s.text == text;
    if (!known) texts_.push_back({text, text->fontSize()});
  }
  for (Transform* child : t->children()) SaveTexts(child, depth + 1, inTarget);
}

const PhoneFlow::SavedRect* PhoneFlow::Original(const RectTransform* rect) const {
  for (const SavedRect& s : rects_)
    if (s.rect == rect) return &s;
  return nullptr;
}

void PhoneFlow::Restore() {
  for (const SavedRect& s : rects_)
    if (RectTransform* rt = s.rect.get()) {
      rt->anchorMin(s.anchorMin);
      rt->anchorMax(s.anchorMax);
      rt->pivot(s.pivot);
      rt->sizeDelta(s.size);
      rt->anchoredPosition(s.position);
    }
  for (const SavedText& s : texts_)
    if (Text* t = s.text.get()) t->fontSize(s.fontSize);
}

void PhoneFlow::Forget() {
  if (arranged_) Restore();
  rects_.clear();
  texts_.clear();
  arranged_ = known_ = false;
}

void PhoneFlow::Apply() {
  const Canvas* canvas = canvas_.get();
  if (!canvas || !gameObject()->GetComponent<RectTransform>()) return;
  const UiMetrics m = UiMetrics::For(*canvas, world());
  // Which rows show, compared in place: nothing is allocated while nothing changes.
  const auto& children = transform()->children();
  bool same = known_ && m == applied_ && shown_.size() == children.size();
  for (std::size_t i = 0; same && i < children.size(); ++i) same = shown_[i] == children[i]->gameObject()->activeSelf();
  if (same) return;
  known_ = true;
  applied_ = m;
  shown_.clear();
  for (Transform* child : children) shown_.push_back(child->gameObject()->activeSelf());
  if (arranged_) Restore();
  if (options_.reshape) {
    // The blocks change shape: what was built is read afresh after them.
    rects_.clear();
    texts_.clear();
    options_.reshape(m);
  }
  // Upright, or sideways on a phone (a short window, where targets built for
  // a desktop would come out smaller than a thumb).
  arranged_ = m.portrait || m.size.y < m.Points(kSidewaysPhonePoints);
  if (arranged_) Arrange(m);
}

void PhoneFlow::Arrange(const UiMetrics& m) {
  auto* panel = gameObject()->GetComponent<RectTransform>();
  Save(panel);
  SaveTexts(transform(), 0, false);
  const Vector2 builtSize = panel->sizeDelta();

  // The rows as built, top to bottom.
  std::vector<RectTransform*> items;
  for (Transform* child : transform()->children()) {
    auto* rt = child->gameObject()->GetComponent<RectTransform>();
    if (!rt || !child->gameObject()->activeSelf() || !TopAnchored(*rt)) continue;
    Save(rt);
    items.push_back(rt);
  }
  auto topOf = [](const RectTransform* rt) { return -(rt->anchoredPosition().y + (1.f - rt->pivot().y) * rt->sizeDelta().y); };
  std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) { return topOf(a) < topOf(b); });
  std::vector<Row> rows;
  for (RectTransform* rt : items) {
    const float top = topOf(rt), bottom = top + rt->sizeDelta().y;
    if (rows.empty() || top >= rows.back().bottom) rows.push_back({{}, top, bottom});
    Row& row = rows.back();
    row.items.push_back(rt);
    row.bottom = std::max(row.bottom, bottom);
    row.target = row.target || Target(*rt->gameObject());
  }
  if (rows.empty()) return;

  // Type first, then each row's height: a target at least a thumb's size,
  // a text box as much taller as its type grew.
  const float minText = m.Points(options_.textPoints), minTarget = m.Points(options_.targetPoints);
  for (const SavedText& s : texts_)
    if (Text* t = s.text.get()) t->fontSize(std::max(s.fontSize, minText));
  auto grownHeight = [&](RectTransform* rt) {
    float h = rt->sizeDelta().y;
    if (Text* t = rt->gameObject()->GetComponent<Text>())
      for (const SavedText& s : texts_)
        if (s.text == t && s.fontSize > 0.f) h *= t->fontSize() / s.fontSize;
    if (Target(*rt->gameObject())) h = std::max(h, minTarget);
    return h;
  };
  // Items keep their centres' offsets from their row's centre, so a caption
  // stays level with its control as both grow.
  auto offsetOf = [&](const Row& r, RectTransform* rt) {
    return topOf(rt) + rt->sizeDelta().y * 0.5f - (r.top + r.bottom) * 0.5f;
  };
  for (Row& r : rows) {
    r.height = 0.f;
    for (RectTransform* rt : r.items)
      r.height = std::max(r.height, grownHeight(rt) + 2.f * std::abs(offsetOf(r, rt)));
  }

  // Sideways on a phone the rows after the heading stand in two columns.
  const bool wide = !m.portrait;
  std::size_t header = 0;
  if (wide)
    while (header < rows.size() && !rows[header].target) ++header;
  // Sideways, a panel whose targets sit inside blocks of their own keeps its
  // own layout: there are no rows to share out.
  if (wide && header == rows.size()) {
    Restore();
    return;
  }
  const std::size_t split = wide ? header + (rows.size() - header + 1) / 2 : rows.size();

  // The panel's place: the safe area less a margin, as wide as built (or as
  // two columns of that width).
  const SafeArea* safeParent =
      transform()->parent() ? transform()->parent()->gameObject()->GetComponent<SafeArea>() : nullptr;
  Rect area = safeParent ? Rect{0.f, 0.f, m.safe.w, m.safe.h} : m.safe;
  const float margin = m.Points(options_.marginPoints);
  const float footer = wide ? 0.f : m.Points(options_.footerPoints);
  area = {area.x + margin, area.y + margin + footer, std::max(area.w - 2 * margin, 0.f),
          std::max(area.h - 2 * margin - footer, 0.f)};
  const float columnGap = m.Points(options_.gapPoints * 2.f);
  const float width = std::min(wide ? 2.f * builtSize.x + columnGap : builtSize.x, area.w);
  const float columnWidth = wide ? (width - columnGap) * 0.5f : width;
  const float squeeze = builtSize.x > 0.f ? std::min(1.f, columnWidth / builtSize.x) : 1.f;
  const float shift = wide ? (columnWidth + columnGap) * 0.5f : 0.f;
  panel->Place({0.f, 0.f}, {0.5f, 0.5f}, area.center(), {width, area.h});

  // Gaps (after each row): as built, and at least the smallest gap beside a target.
  const float topPad = std::max(rows.front().top, 0.f);
  const float bottomPad = std::max(builtSize.y - rows.back().bottom, 0.f);
  std::vector<float> gaps(rows.size(), 0.f);
  int targets = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    targets += rows[i].target ? 1 : 0;
    if (i + 1 < rows.size()) {
      gaps[i] = std::max(rows[i + 1].top - rows[i].bottom, 0.f);
      if (rows[i].target || rows[i + 1].target) gaps[i] = std::max(gaps[i], m.Points(options_.gapPoints));
    }
  }
  std::vector<float> growth(rows.size(), 0.f);
  auto span = [&](std::size_t a, std::size_t b) {  // rows [a, b) and the gaps between them
    float h = 0.f;
    for (std::size_t i = a; i < b; ++i) h += rows[i].height + growth[i] + (i + 1 < b ? gaps[i] : 0.f);
    return h;
  };
  auto used = [&] {
    const float heading = header > 0 ? span(0, header) + gaps[header - 1] : 0.f;
    return topPad + bottomPad + heading + std::max(span(header, split), span(split, rows.size()));
  };
  // What is left of an upright phone's height: roomier targets, wider gaps,
  // then margins; sideways it centres the columns.
  float spare = area.h - used();
  if (!wide && spare > 0.f && targets > 0) {
    const float share = spare * 0.5f / static_cast<float>(targets);
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].target) growth[i] = std::clamp(m.Points(options_.roomyTargetPoints) - rows[i].height, 0.f, share);
    spare = area.h - used();
  }
  if (!wide && spare > 0.f && rows.size() > 1) {
    const float widen =
        std::min(m.Points(options_.gapGrowthPoints), spare / static_cast<float>(rows.size() - 1));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) gaps[i] += widen;
    spare = area.h - used();
  }

  auto place = [&](std::size_t i, float y, float dx, float k) {
    const Row& r = rows[i];
    const float rowHeight = r.height + growth[i];
    for (RectTransform* rt : r.items) {
      const float h = grownHeight(rt);
      // Targets and the boxes as tall as their row take the row's growth.
      const bool full = Target(*rt->gameObject()) || h >= 0.6f * r.height;
      const float newH = full ? h + growth[i] : h;
      const float top = y + rowHeight * 0.5f + offsetOf(r, rt) - newH * 0.5f;
      // A copy: saving a slider's parts below may move the saved rects.
      const SavedRect built = *Original(rt);
      if (rt->gameObject()->GetComponent<Slider>()) {
        // The whole band takes a touch; the track keeps its thickness.
        for (Transform* part : rt->transform()->children())
          if (auto* prt = part->gameObject()->GetComponent<RectTransform>();
              prt && prt->anchorMin().y == 0.f && prt->anchorMax().y == 1.f) {
            Save(prt);
            const SavedRect* was = Original(prt);
            prt->sizeDelta({was->size.x, was->size.y - (newH - built.size.y)});
          }
      }
      rt->sizeDelta({built.size.x * k, newH});
      rt->anchoredPosition({built.position.x * k + dx, -top - (1.f - built.pivot.y) * newH});
    }
    SpaceApart(r.items, m.Points(options_.gapPoints));
    return rowHeight + gaps[i];
  };
  float y = topPad + std::max(spare, 0.f) * 0.5f;
  for (std::size_t i = 0; i < header; ++i) y += place(i, y, 0.f, 1.f);
  const float body = y;
  for (std::size_t i = header; i < split; ++i) y += place(i, y, -shift, squeeze);
  y = body;
  for (std::size_t i = split; i < rows.size(); ++i) y += place(i, y, shift, squeeze);
}

void PhoneFlow::SpaceApart(std::vector<RectTransform*> items, float gap) {
  std::erase_if(items, [](RectTransform* rt) { return !Target(*rt->gameObject()); });
  auto left = [](const RectTransform* rt) { return rt->anchoredPosition().x - rt->pivot().x * rt->sizeDelta().x; };
  std::sort(items.begin(), items.end(), [&](auto* a, auto* b) { return left(a) < left(b); });
  for (std::size_t i = 1; i < items.size(); ++i) {
    RectTransform *a = items[i - 1], *b = items[i];
    const float between = left(b) - (left(a) + a->sizeDelta().x);
    if (between >= gap) continue;
    // Each gives up half of what is missing on the side they share.
    const float d = (gap - between) * 0.5f;
    a->sizeDelta({a->sizeDelta().x - d, a->sizeDelta().y});
    a->anchoredPosition({a->anchoredPosition().x - a->pivot().x * d, a->anchoredPosition().y});
    b->sizeDelta({b->sizeDelta().x - d, b->sizeDelta().y});
    b->anchoredPosition({b->anchoredPosition().x + (1.f - b->pivot().x) * d, b->anchoredPosition().y});
  }
}

}  // namespace rift
