// The first window's place and size on displays of every shape, and when
// last run's window is kept.
#include <gtest/gtest.h>

#ifdef RIFTSHOT_HAVE_SDL
#include "platform/sdl/window_fit.h"

namespace rift::testing {
namespace {

// Checks the geometry of placing a window on a display, with plain rectangles and no real window.
// Table rows go through FitWindow, which centres a 1280x720 window, or 720x1280 on an upright
// display, and shrinks it where the area is too small. RestoreWindow is tested separately for
// accepting or refusing a stored rectangle.
struct FitCase {
  const char* name;
  WindowRect usable;
  WindowBorders borders;
  WindowRect expected;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, FitsTheUsableAreaInItsOrientation) {
  const FitCase& c = GetParam();
  WindowRect r = FitWindow(c.usable, c.borders);
  EXPECT_EQ(r, c.expected);
  // The fitted rectangle excludes the frame, so the borders are added back before checking that
  // everything stays inside the usable area.
  const WindowRect framed{r.x - c.borders.left, r.y - c.borders.top, r.w + c.borders.left + c.borders.right,
                          r.h + c.borders.top + c.borders.bottom};
  EXPECT_TRUE(c.usable.Contains(framed));
}

// With a 30-high title bar the laptop leaves 728 - 30 - 2 = 696 for the height, and x is (1366 -
// 1284) / 2 + 2 = 43.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(
        FitCase{"roomy_desktop_under_a_task_bar", {0, 0, 1920, 1040}, {}, {320, 160, 1280, 720}},
        FitCase{"desktop_of_exactly_the_size", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        FitCase{"small_laptop_with_a_frame", {0, 0, 1366, 728}, {30, 2, 2, 2}, {43, 30, 1280, 696}},
        FitCase{"phone_in_portrait", {0, 0, 390, 844}, {}, {0, 0, 390, 844}},
        FitCase{"tall_monitor_in_portrait", {0, 0, 1080, 1920}, {}, {180, 320, 720, 1280}},
        FitCase{"second_display_to_the_right", {1920, 0, 2560, 1400}, {}, {2560, 340, 1280, 720}}),
    [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST(WindowRestore, KeepsLastRunsWindowOnlyWhileItStillFits) {
  const WindowRect desktop{0, 0, 1920, 1040};
  EXPECT_EQ(RestoreWindow({100, 80, 900, 600}, desktop), (WindowRect{100, 80, 900, 600}));
  // The right edge would be at 1500 + 900 = 2400, past 1920; such a window is refused, not moved.
  EXPECT_FALSE(RestoreWindow({1500, 80, 900, 600}, desktop)) << "hangs off the right";
  EXPECT_FALSE(RestoreWindow({100, 80, 900, 600}, {0, 0, 390, 844})) << "a smaller display now";
  EXPECT_FALSE(RestoreWindow({0, 0, 0, 0}, desktop)) << "nothing stored";
  EXPECT_FALSE(RestoreWindow({0, 0, 900, 600}, desktop, {30, 2, 2, 2})) << "its frame would leave the screen";
}

}  // namespace
}  // namespace rift::testing
#endif
