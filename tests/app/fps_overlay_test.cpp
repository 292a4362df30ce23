// The --fps overlay: the median frame time of the last second, written into
// the frame's draw list with the live bullet count.
#include <gtest/gtest.h>

#include "app/fps_overlay.h"
#include "platform/draw_list.h"
#include "platform/render/painter.h"
#include "platform/world.h"

namespace rift::testing {
namespace {

TEST(FpsOverlay, ShowsTheMedianGapOfTheLastSecond) {
  struct {
    double now = 0.0;
  } clock;  // turned by hand
  FpsOverlay overlay([&clock] { return clock.now; });
  World world;
  DrawList list;
  Painter painter(list);
  // A slow second long ago, then a second of 10 ms frames with one hitch.
  for (int i = 0; i < 20; ++i, clock.now += 0.1) overlay.PaintLayer(painter, world);
  for (int i = 0; i < 100; ++i, clock.now += (i == 50 ? 0.2 : 0.01)) overlay.PaintLayer(painter, world);
  EXPECT_NEAR(overlay.MedianGap(), 0.01, 1e-4);
  bool shown = false;
  for (const DrawCommand& c : list.commands)
    if (c.kind == DrawCommand::Kind::Text) shown = list.text(c.textIndex).text.find("ms  0 bullets") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace rift::testing
