// The window's exit statistics: the p99 frame gap over a fixed ring of the
// most recent gaps.
#include <gtest/gtest.h>

#ifdef RIFTSHOT_HAVE_SDL
#include "platform/sdl/sdl_backend.h"

namespace rift::testing {
namespace {

TEST(FrameStatsTest, P99IsTheNearestRankOfTheKeptGaps) {
  FrameStats st;
  EXPECT_EQ(st.P99Gap(), 0.0);
  // 98 quick frames and two slow ones: the 99th of 100 is a slow one.
  for (int i = 0; i < 98; ++i) st.AddGap(0.016);
  st.AddGap(0.050);
  st.AddGap(0.040);
  EXPECT_NEAR(st.P99Gap(), 0.040, 1e-6);
  EXPECT_EQ(st.gapsKept, 100u);
}

TEST(FrameStatsTest, TheRingKeepsOnlyTheMostRecentGaps) {
  FrameStats st;
  // An early hitch, then a full ring of steady frames: the hitch has been overwritten.
  for (int i = 0; i < 50; ++i) st.AddGap(0.5);
  for (std::size_t i = 0; i < FrameStats::kRecentGaps; ++i) st.AddGap(0.016);
  EXPECT_EQ(st.gapsKept, FrameStats::kRecentGaps);
  EXPECT_NEAR(st.P99Gap(), 0.016, 1e-6);
}

}  // namespace
}  // namespace rift::testing
#endif
