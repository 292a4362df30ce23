// The bindings model: lookup, rebinding kept through the save store,
// conflicts, restoring the defaults, and an unreadable record.
#include "platform/settings/input_bindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/temp_folder.h"

namespace rift::testing {
namespace {

namespace fs = std::filesystem;

// The order matters to the tests: Conflicts lists actions as they are declared here, not in the
// order they were rebound. "up" starts without a button and "fire" without a key, which exercises
// the unbound values.
std::vector<BindingDefault> Defaults() {
  return {{"up", KeyCode::W, kNoPadButton},
          {"fire", KeyCode::None, PadButton::RightTrigger},
          {"bomb", KeyCode::Space, PadButton::RightShoulder},
          {"pause", KeyCode::P, PadButton::Start}};
}

// Matches part of a line, so the caller need not know the file name that the message also
// contains.
int WarningsAbout(const LogCapture& log, std::string_view words) {
  int n = 0;
  for (const std::string& line : log.Texts(LogLevel::Warning))
    if (line.find(words) != std::string::npos) ++n;
  return n;
}

class InputBindingsTest : public ::testing::Test {
 protected:
  InputBindingsTest() : folder(MakeUniqueTempFolder("riftshot-bindings")), store(folder) {}
  ~InputBindingsTest() override { fs::remove_all(folder); }
  // Declared ahead of store because members are built in declaration order and store is
  // constructed from this path.
  fs::path folder;
  SaveStore store;
};

TEST_F(InputBindingsTest, DefaultsAnswerLookupsAndUnknownActionsHaveNothing) {
  InputBindings b(Defaults(), &store);
  EXPECT_EQ(b.Key("up"), KeyCode::W);
  EXPECT_EQ(b.Pad("bomb"), PadButton::RightShoulder);
  EXPECT_EQ(b.Key("fire"), KeyCode::None);
  EXPECT_EQ(b.Key("jump"), KeyCode::None);
  EXPECT_EQ(b.Pad("jump"), kNoPadButton);
  EXPECT_FALSE(b.SetKey("jump", KeyCode::J)) << "an undeclared action is refused";
  EXPECT_TRUE(b.Conflicts().empty());
  EXPECT_FALSE(store.Exists(InputBindings::kRoot)) << "nothing is written until something changes";
}

TEST_F(InputBindingsTest, ARebindingIsWrittenAtOnceAndReadBackByTheNextStart) {
  {
    // The inner scope ends this object before the next one is built, so the second can learn of
    // the changes only through the store.
    InputBindings b(Defaults(), &store);
    ASSERT_TRUE(b.SetKey("up", KeyCode::I));
    ASSERT_TRUE(b.SetPad("fire", PadButton::A));
    EXPECT_FALSE(b.KeyIsDefault("up"));
    EXPECT_TRUE(b.KeyIsDefault("bomb"));
  }
  InputBindings again(Defaults(), &store);
  EXPECT_EQ(again.Key("up"), KeyCode::I);
  EXPECT_EQ(again.Pad("fire"), PadButton::A);
  EXPECT_EQ(again.Key("bomb"), KeyCode::Space) << "untouched actions keep their defaults";
  // Looks at the record itself: the key is stored under its name, "I", not as a number.
  const SaveJson stored = store.OpenForReading(InputBindings::kRoot).Read("up");
  EXPECT_EQ(stored["key"], "I");
}

TEST_F(InputBindingsTest, TwoActionsOnOneKeyOrButtonAreBothMarkedUntilOneMoves) {
  InputBindings b(Defaults(), &store);
  b.SetKey("pause", KeyCode::Space);
  EXPECT_EQ(b.Conflicts(), (std::vector<std::string>{"bomb", "pause"}));
  // Moving pause back to P frees bomb as well. The next clash is on a button, Start, and is found
  // although the two actions' keys differ.
  b.SetKey("pause", KeyCode::P);
  b.SetPad("up", PadButton::Start);
  EXPECT_EQ(b.Conflicts(), (std::vector<std::string>{"up", "pause"}));
  EXPECT_TRUE(b.HasConflict("up"));
  EXPECT_FALSE(b.HasConflict("fire"));
  // Leaves "up" and "fire" both on KeyCode::None; equal unbound values must not count as a shared
  // key.
  b.SetKey("up", KeyCode::None);
  b.SetKey("fire", KeyCode::None);
  b.SetPad("up", kNoPadButton);
  EXPECT_TRUE(b.Conflicts().empty()) << "two unbound actions do not clash";
}

TEST_F(InputBindingsTest, RestoringTheDefaultsUndoesEveryChangeAndIsKept) {
  {
    InputBindings b(Defaults(), &store);
    b.SetKey("up", KeyCode::I);
    b.SetPad("pause", PadButton::Back);
    ASSERT_TRUE(b.RestoreDefaults());
    EXPECT_EQ(b.Key("up"), KeyCode::W);
    EXPECT_EQ(b.Pad("pause"), PadButton::Start);
  }
  InputBindings again(Defaults(), &store);
  EXPECT_EQ(again.Key("up"), KeyCode::W);
  EXPECT_EQ(again.Pad("pause"), PadButton::Start);
}

TEST_F(InputBindingsTest, AnUnreadableRecordGivesTheDefaultsIsKeptAsideAndSaysSoOnce) {
  {
    // Truncated JSON. The stream is a temporary, so it is flushed and closed at the end of this
    // statement, before the bindings read the file.
    std::ofstream(store.FileOf(InputBindings::kRoot)) << "{\"up\": {\"key\": ";
  }
  LogCapture log;
  InputBindings b(Defaults(), &store);
  EXPECT_EQ(b.Key("up"), KeyCode::W);
  EXPECT_EQ(WarningsAbout(log, "bindings could not be read"), 1);
  // Counts lines of all levels, so a second message of another kind would fail here even though
  // the warning count above is right.
  EXPECT_EQ(log.Lines().size(), 1u) << "one line, naming where the file went";
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(store.folder()))
    if (entry.path().filename().string().rfind("Bindings.json.unreadable-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);

  // The next start finds nothing stored and says nothing more.
  log.Clear();
  InputBindings next(Defaults(), &store);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(InputBindingsTest, StoredNamesThisBuildDoesNotKnowKeepTheDefault) {
  {
    std::ofstream(store.FileOf(InputBindings::kRoot))
        << R"({"up": {"key": "Hyper", "pad": "Paddle9"}, "bomb": {"key": "None", "pad": "X"}, "fire": 7})";
  }
  // "Hyper" and "Paddle9" name nothing, so "up" keeps W and no button. The 7 stored for "fire" is
  // not a record with key and pad, and that action keeps its defaults too, without spoiling what
  // is read for "bomb".
  InputBindings b(Defaults(), &store);
  EXPECT_EQ(b.Key("up"), KeyCode::W);
  EXPECT_EQ(b.Pad("up"), kNoPadButton);
  EXPECT_EQ(b.Key("bomb"), KeyCode::None) << "None is a choice the player may make";
  EXPECT_EQ(b.Pad("bomb"), PadButton::X);
  EXPECT_EQ(b.Pad("fire"), PadButton::RightTrigger);
}

// Bindings are stored by name, so a name that did not read back would lose the player's choice at
// the next start. The button loop includes Count itself, which must survive the round trip as
// well.
TEST(InputBindingNamesTest, EveryKeyAndButtonReadsBackFromItsName) {
  for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
    EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k)) << k;
  for (int p = 0; p <= static_cast<int>(PadButton::Count); ++p)
    EXPECT_EQ(PadButtonFromName(PadButtonName(static_cast<PadButton>(p))), static_cast<PadButton>(p)) << p;
}

}  // namespace
}  // namespace rift::testing
