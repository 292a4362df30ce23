#pragma once
// The two plots of the records screen, drawn with the UI's own boxes so they
// follow the canvas's scale and the screen's layout like any other widget:
// levels cleared per run (one bar a run, the latest on the right) and the
// best run's damage by weapon slot (one horizontal bar a slot).
#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace rift {

class Image;
class RectTransform;
class Text;
class Transform;

class LevelsPlot {
 public:
  static constexpr int kRuns = 50;
  // A framed plot with its caption above, under `parent`.
  LevelsPlot(Transform* parent, const std::string& name);
  // Bars for `levels` (oldest first; at most the last kRuns are shown), the
  // axis's top at the largest value.
  void Show(const std::vector<int>& levels);
  // Places the plot (caption included) at `position` (top centre, below the
  // parent's top edge) with `size`.
  void Place(Vector2 position, Vector2 size);
  // The number at the axis's top (its type follows the screen's).
  Text* axisLabel() const { return top_.get(); }

 private:
  void PlaceBars();
  Handle<RectTransform> frame_, caption_;
  Handle<Text> top_, empty_;
  std::array<Handle<Image>, kRuns> bars_;
  std::vector<int> shown_;
  int axisTop_ = 1;
  Vector2 size_{800.f, 300.f};
};

class DamagePlot {
 public:
  static constexpr int kSlots = 4;  // main, special, wormhole, other
  DamagePlot(Transform* parent, const std::string& name);
  void Show(const std::array<long long, kSlots>& damage);
  void Place(Vector2 position, Vector2 size);

 private:
  void PlaceRows();
  struct Row {
    Handle<Text> label, value;
    Handle<Image> track, bar;
  };
  Handle<RectTransform> frame_, caption_;
  std::array<Row, kSlots> rows_;
  std::array<long long, kSlots> shown_{};
  Vector2 size_{800.f, 260.f};
};

// Shared with the records screen: seconds as m:ss (h:mm:ss from an hour).
std::string ClockText(double seconds);

}  // namespace rift
