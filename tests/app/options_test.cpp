// The command line: every option that cannot work stops the program at once
// with one line saying why (main then exits with 2), and the help names the
// scenes that --scene accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "app/scenes.h"
#include "platform/world.h"

namespace rift::testing {
namespace {

// One refused command line. `name` becomes the end of the test's name, so GoogleTest needs it
// unique and made of letters, digits and underscores only. `args` starts after the program name,
// and `error` is the whole message, not a part of it.
struct BadOptions {
  const char* name;
  std::vector<std::string> args;
  std::string error;
};

class BadOptionsTest : public ::testing::TestWithParam<BadOptions> {};

TEST_P(BadOptionsTest, AreRefusedWithOneLine) {
  const BadOptions& c = GetParam();
  ParseResult r = ParseOptions(c.args);
  EXPECT_EQ(r.error, c.error);
  // Equality alone would let a case through whose expected text itself held a line break; this
  // keeps such a case out.
  EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

// The lambda at the end names each test after its case, as in
// CommandLine/BadOptionsTest.AreRefusedWithOneLine/unknown_option. The scene list is spelled out
// in two messages, so a change to the scenes means editing both. The screenshot conflict is tried
// with --headless before and after it, since the order must not matter. The frame cap is 31536000
// seconds times 60, or 1892160000; the refused 9223372036854775807 still fits a signed 64-bit
// integer, so it is the cap that must stop it, not an overflow.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOptionsTest,
    ::testing::Values(
        BadOptions{"unknown_option", {"--fast"}, "unknown option \"--fast\" (see --help)"},
        BadOptions{"missing_value", {"--seed"}, "--seed needs a value"},
        BadOptions{"unknown_scene_lists_the_scenes", {"--scene", "play"},
                   "unknown scene \"play\" (the scenes are menu, endlessGame, missions, outUpgrades, upgrades, wormholes, gallery)"},
        BadOptions{"scene_names_are_exact", {"--scene", "Menu"},
                   "unknown scene \"Menu\" (the scenes are menu, endlessGame, missions, outUpgrades, upgrades, wormholes, gallery)"},
        BadOptions{"screenshot_without_a_window", {"--headless", "--screenshot", "x.png"},
                   "--screenshot needs the window back-end: drop --headless (with no display, run it under "
                   "xvfb-run -a)"},
        BadOptions{"screenshot_without_a_window_either_order", {"--screenshot", "x.png", "--autoplay", "--headless"},
                   "--screenshot needs the window back-end: drop --headless (with no display, run it under "
                   "xvfb-run -a)"},
        BadOptions{"both_control_schemes", {"--touch", "--desktop"}, "--touch and --desktop exclude each other"},
        BadOptions{"fps_without_a_window", {"--fps", "--headless"}, "--fps shows its figures in the window: drop --headless"},
        // An empty folder or file would silently mean the default place, or nothing.
        BadOptions{"empty_data_folder", {"--data-dir", ""}, "--data-dir needs a file or folder name, got \"\""},
        BadOptions{"empty_summary_file", {"--summary", ""}, "--summary needs a file or folder name, got \"\""},
        // One reading of numbers for every option: no spaces, signs or hexadecimal.
        BadOptions{"seconds_with_a_space", {"--seconds", " 5"},
                   "--seconds needs a number from 0 to 31536000 (a year), got \" 5\""},
        BadOptions{"seconds_with_a_plus", {"--seconds", "+5"},
                   "--seconds needs a number from 0 to 31536000 (a year), got \"+5\""},
        BadOptions{"speed_in_hexadecimal", {"--speed", "0x10"},
                   "--speed needs a number from 0.001 to 1000000 or max, got \"0x10\""},
        // One cap: a year of frames, as --seconds has a year of game time.
        BadOptions{"frames_beyond_a_year", {"--frames", "9223372036854775807"},
                   "--frames needs a whole number from 0 to 1892160000 (a year at 60 a second), got "
                   "\"9223372036854775807\""}),
    [](const ::testing::TestParamInfo<BadOptions>& p) { return std::string(p.param.name); });

// Goes from the list of names to the world: a name that the parser accepts but RegisterScenes does
// not register fails here.
TEST(Options, EveryNamedSceneParsesAndIsRegistered) {
  World world;
  RegisterScenes(world, Options{});
  for (std::string_view scene : kSceneNames) {
    ParseResult r = ParseOptions({"--scene", std::string(scene)});
    // The expectations do not stop the loop, so each one prints the scene it failed on.
    EXPECT_EQ(r.error, "") << scene;
    EXPECT_EQ(r.options.scene, scene);
    EXPECT_TRUE(world.HasScene(std::string(scene))) << scene;
  }
}

// The accepted side of the refused screenshot cases: the same option passes once --headless is
// gone, also when mixed with flags and options that take a value.
TEST(Options, VerboseAndAWindowedScreenshotAreAccepted) {
  ParseResult r = ParseOptions({"--verbose", "--autoplay", "--seconds", "20", "--screenshot", "fight.png"});
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(r.options.verbose);
  EXPECT_EQ(r.options.screenshotPath, "fight.png");
}

// An exponent, a fraction and the largest frame count allowed: 1892160000 is the cap itself, so
// the upper bound is inclusive.
TEST(Options, NumbersInEveryPlainFormAreAccepted) {
  ParseResult r = ParseOptions({"--seconds", "2.5e1", "--speed", "0.5", "--frames", "1892160000"});
  EXPECT_EQ(r.error, "");
  // Exact comparison works because 25 and 0.5 have exact binary values.
  EXPECT_EQ(r.options.seconds, 25.0);
  EXPECT_EQ(r.options.speed, 0.5);
  EXPECT_EQ(r.options.frames, 1892160000L);
}

TEST(Options, HelpNamesTheScenesAndHowToQuit) {
  const std::string help = HelpText();
  // Compared with SceneNameList() rather than a copy of the names, so a new scene needs no edit
  // here.
  EXPECT_NE(help.find(SceneNameList()), std::string::npos);
  EXPECT_NE(help.find("To quit, close the window"), std::string::npos);
  EXPECT_NE(help.find("--verbose"), std::string::npos);
}

}  // namespace
}  // namespace rift::testing
