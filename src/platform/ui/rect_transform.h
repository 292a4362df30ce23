#pragma once
// Where a widget sits inside its parent's rectangle, in canvas units (y up):
// anchors (fractions of the parent), a pivot (fraction of itself), the
// anchored position (the pivot's offset from the anchor point; it is the
// object's local position, so move tweens move widgets too) and the size
// delta (size beyond what the anchors span). The object's local scale
// scales the widget and its children about the pivot.
#include <vector>

#include "platform/component.h"
#include "platform/render/geometry.h"

namespace rift {

class UiBehaviour;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vector2 a) { anchorMin_ = a; }
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vector2 a) { anchorMax_ = a; }
  Vector2 pivot() const { return pivot_; }
  void pivot(Vector2 p) { pivot_ = p; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vector2 s) { sizeDelta_ = s; }
  Vector2 anchoredPosition() const;
  void anchoredPosition(Vector2 p);

  // Shorthands: a fixed-size box anchored at one point of the parent, and a
  // box stretched over the parent with margins (left, bottom, right, top).
  void Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle inside a parent rectangle, in the parent's own units.
  Rect ComputeLocalRect(const Rect& parent) const;

  // Results of the latest layout pass (canvas units, all scales applied).
  const Rect& worldRect() const { return worldRect_; }
  float layoutAlpha() const { return layoutAlpha_; }
  bool layoutInteractable() const { return layoutInteractable_; }
  Vector2 layoutScale() const { return layoutScale_; }
  bool laidOut() const { return laidOut_; }

  const std::vector<UiBehaviour*>& parts() const { return parts_; }

 private:
  friend class UiBehaviour;
  friend class UiSystem;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  std::vector<UiBehaviour*> parts_;  // the widgets on this object

  Rect localRect_;
  Rect worldRect_;
  Vector2 layoutScale_{1.f, 1.f};
  float layoutAlpha_ = 1.f;
  bool layoutInteractable_ = true;
  bool laidOut_ = false;
};

}  // namespace rift
