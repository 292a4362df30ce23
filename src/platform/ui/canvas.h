#pragma once
// A canvas is the root of a UI: it covers the window and scales its content
// from a reference resolution, so a layout made for 1920x1080 fits any
// window or phone. By default the window's shorter side shows the
// reference's shorter side (1080 units), whichever way the window is turned:
// a phone held upright is 1080 units wide, one held sideways 1080 tall, so a
// widget keeps its size against the thumb in both and anything placed within
// 1080 units of a corner stays on screen. A canvas may instead match the
// width, the height or a blend of the two. Canvases draw over the scene in
// `sortingOrder`.
//
// A screen's canvas may guard its opening: once enabled it takes no new
// press for its first kOpeningGuardSeconds of real time, so a thumb still
// tapping what was on screen a moment ago does not land on a button that
// just appeared. Presses begun before it opened stay with the widget they
// began on either way.
//
// A canvas group fades and locks a whole subtree.
#include "platform/ui/ui_behaviour.h"

namespace rift {

enum class CanvasScaleMode { MatchShorterSide, MatchWidthOrHeight };

class Canvas : public UiBehaviour {
 public:
  Vector2 referenceResolution() const { return reference_; }
  void referenceResolution(Vector2 r) { reference_ = r; }
  CanvasScaleMode scaleMode() const { return mode_; }
  void scaleMode(CanvasScaleMode m) { mode_ = m; }
  // In MatchWidthOrHeight mode: 0 matches the width, 1 the height, in
  // between a geometric blend. Setting it chooses that mode.
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
    mode_ = CanvasScaleMode::MatchWidthOrHeight;
  }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int o) { sortingOrder_ = o; }

  // Pixels per canvas unit for a window of `screen` pixels.
  float ScaleFactor(Vector2 screen) const;

  static constexpr double kOpeningGuardSeconds = 0.4;
  // Off by default: a surface played on from the moment it shows (the HUD)
  // leaves it off, dialogs turn it on.
  bool guardsOpening() const { return guardsOpening_; }
  void guardsOpening(bool on) { guardsOpening_ = on; }
  // Real time (unscaled seconds) when the canvas last opened.
  double openedAt() const { return openedAt_; }
  // Whether a press at real time `now` comes too soon after opening.
  bool IsOpening(double now) const { return guardsOpening_ && now - openedAt_ < kOpeningGuardSeconds; }
  // A dialog that comes up inside an open screen guards its own opening too.
  void RestartOpeningGuard();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 reference_{1920.f, 1080.f};
  CanvasScaleMode mode_ = CanvasScaleMode::MatchShorterSide;
  float match_ = 0.5f;
  int sortingOrder_ = 0;
  bool guardsOpening_ = false;
  double openedAt_ = -1e9;
};

class CanvasGroup : public UiBehaviour {
 public:
  float alpha() const { return alpha_; }
  void alpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void interactable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void blocksRaycasts(bool on) { blocksRaycasts_ = on; }

  float SubtreeAlpha() const override { return isActiveAndEnabled() ? alpha_ : 1.f; }
  bool SubtreeInteractable() const override { return !isActiveAndEnabled() || interactable_; }
  bool SubtreeBlocksRaycasts() const override { return !isActiveAndEnabled() || blocksRaycasts_; }

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace rift
