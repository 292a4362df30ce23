#pragma once
// Lays a panel out for a phone: down the whole height when upright. The panel
// grows to its canvas's safe area; its rows (its children anchored at its
// top, grouped where their height bands meet) keep their order and their
// places across, while every target grows to a thumb's size, the gaps next
// to targets widen, and small type grows to a readable size, all measured in
// points (UiMetrics). Height left over goes first to the targets, up to a
// roomy size, then between the rows; what is still left centres the column.
// On a phone held sideways the rows after the heading (the rows above the
// first target) share two columns, at the same sizes. In a desktop window
// the panel keeps the placement it was built with.
//
// Screens build their desktop layout as usual and add this to the panel; a
// row is whatever shares a band of height, so a caption beside its control
// moves with it.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_metrics.h"

namespace rift {

class RectTransform;
class Text;

class PhoneFlow : public Component {
 public:
  struct Options {
    float targetPoints = 48.f;       // the smallest target (44 and a margin for rounding)
    float roomyTargetPoints = 60.f;  // targets grow up to this when the height allows
    float gapPoints = 12.f;          // the smallest gap beside a target
    float textPoints = 15.f;         // the smallest type
    float marginPoints = 8.f;        // between the safe area's edge and the panel
    float gapGrowthPoints = 40.f;    // the most a gap widens to fill the height
    float footerPoints = 0.f;        // kept free under the panel (a footer of the screen)
    // Reshapes the panel's composed blocks before each arrangement for the
    // screen `m` describes (upright, a block whose type must grow grows
    // taller with it). It sets every shape it changes, whatever the screen.
    std::function<void(const UiMetrics& m)> reshape;
  };
  PhoneFlow(Canvas* canvas, Options options) : canvas_(canvas), options_(options) {}
  explicit PhoneFlow(Canvas* canvas) : PhoneFlow(canvas, Options{}) {}

  // A window turned sideways and shorter than this (points) is a phone's:
  // its rows stand in two columns under the heading.
  static constexpr float kSidewaysPhonePoints = 500.f;

  // Arranges the panel now for the world's current screen (once per change
  // of screen, density, safe area or shown rows).
  void Apply();
  // Puts back what was built and forgets it, before the panel's owner
  // places its children anew; they are read again at the next arrangement.
  void Forget();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  struct SavedRect {
    Handle<RectTransform> rect;
    Vector2 anchorMin, anchorMax, pivot, position, size;
  };
  struct SavedText {
    Handle<Text> text;
    float fontSize;
  };
  void Save(RectTransform* rect);
  void SaveTexts(Transform* t, int depth, bool inTarget);
  const SavedRect* Original(const RectTransform* rect) const;
  void Restore();
  void Arrange(const UiMetrics& m);
  // Narrows side-by-side targets of one row until `gap` parts them.
  static void SpaceApart(std::vector<RectTransform*> items, float gap);

  Handle<Canvas> canvas_;
  Options options_;
  std::vector<SavedRect> rects_;
  std::vector<SavedText> texts_;
  UiMetrics applied_;
  std::vector<bool> shown_;
  bool arranged_ = false;  // a phone's arrangement is in place
  bool known_ = false;     // applied_ and shown_ are set
};

}  // namespace rift
