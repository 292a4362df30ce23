// The player record: its stored form and its resets.
#include <gtest/gtest.h>

#include "frame/date_time.h"
#include "frame/player_data.h"
#include "frame/player_data_json.h"
#include "platform/log.h"

namespace rift::testing {
namespace {

// Checks how the player record travels between memory and JSON, how unusable stored values are
// mended, what the two resets touch, and how date-time text is parsed. The helpers below hand out
// pointers to the record's integer and float members, so that tests can fill and compare them in
// bulk. The round trip writes with PlayerDataToJson, goes through text and reads with
// ReadPlayerData. This list fixes the keys and their order in the file; a member added to the
// record needs an entry here and a place in the matching helper to be covered.
const std::vector<std::string> kStoredOrder = {
    "isAgreeYinSi",           "isShowXinShouYinD",       "TimePlayToday",
    "GoldOnFeiJiToday",       "GoldOnWormholeToday",     "diamond",
    "PlayerBasicExtraHP",     "PlayerBasicExtraATK",     "PlayerBasicExtraEP",
    "PlayerBasicGold",        "LastPlayTime",            "NextHPUpgradeLevel",
    "NextEPUpgradeLevel",     "NextATKUpgradeLevel",     "NextGoldUpgradeLevel",
    "DiamondByMissionToday",  "GoldToday",               "AnyMainWeaponOutputToday",
    "JiQiangOutputToday",     "MissleWeaponOutputToday", "UseAnyWormholeWeaponCountToday",
    "RaoDongWeaponCountToday", "YanMieWeaponCountToday", "ShunYiWeaponCountToday",
    "FanTanWeaponCountToday", "AnyFinWeaponOutputToday", "JuJiWeaponOutputToday",
    "BombWeaponOutputToday",  "AutoJiQiangWeaponOutputToday"};

// The pointers lead into d, so the list must not outlive it. Its 23 entries, the 3 floats, the 2
// flags and LastPlayTime make up the 29 stored keys. The order matters to the round-trip test,
// which numbers the members by position: diamond comes first and gets 1037.
std::vector<BindableProperty<int>*> IntMembers(PlayerData& d) {
  return {&d.diamond, &d.PlayerBasicExtraHP, &d.PlayerBasicExtraATK, &d.PlayerBasicExtraEP, &d.PlayerBasicGold,
          &d.NextHPUpgradeLevel, &d.NextEPUpgradeLevel, &d.NextATKUpgradeLevel, &d.NextGoldUpgradeLevel,
          &d.DiamondByMissionToday, &d.GoldToday, &d.AnyMainWeaponOutputToday, &d.JiQiangOutputToday,
          &d.MissleWeaponOutputToday, &d.UseAnyWormholeWeaponCountToday, &d.RaoDongWeaponCountToday,
          &d.YanMieWeaponCountToday, &d.ShunYiWeaponCountToday, &d.FanTanWeaponCountToday,
          &d.AnyFinWeaponOutputToday, &d.JuJiWeaponOutputToday, &d.BombWeaponOutputToday,
          &d.AutoJiQiangWeaponOutputToday};
}
// GoldOnFeiJiToday is second here, which is why the round-trip test expects 0.2 for it.
std::vector<BindableProperty<float>*> FloatMembers(PlayerData& d) {
  return {&d.TimePlayToday, &d.GoldOnFeiJiToday, &d.GoldOnWormholeToday};
}

TEST(PlayerDataJson, EveryMemberIsStoredInOrderInItsFormAndReadBack) {
  PlayerData a;
  a.isAgreeYinSi = true;
  int n = 0;
  // Each integer gets its own value, from 1037 for the first to 1851 for the 23rd, so two members
  // swapped in writing or reading would show up.
  for (auto* p : IntMembers(a)) p->Value(1000 + 37 * ++n);
  float f = 0.f;
  for (auto* p : FloatMembers(a)) p->Value(f += 0.1f);
  a.LastPlayTime.Value(*DateTime::Parse("2024-02-29T23:59:58.25+08:00"));

  SaveJson stored = PlayerDataToJson(a);
  std::vector<std::string> keys;
  // Comparing the keys as a list catches a moved key as well as a missing or an extra one.
  for (const auto& [key, value] : stored.items()) keys.push_back(key);
  EXPECT_EQ(keys, kStoredOrder);
  EXPECT_EQ(stored["isAgreeYinSi"], true);
  EXPECT_EQ(stored["isShowXinShouYinD"], false);
  EXPECT_EQ(stored["diamond"], (SaveJson{{"Value", 1037}}));
  // The float nearest to 0.2 becomes about 0.200000003 when widened to double, so writing it
  // without shortening would put those extra digits into the file.
  EXPECT_EQ(stored["GoldOnFeiJiToday"].dump(), R"({"Value":0.2})") << "floats are written as short decimals";
  EXPECT_EQ(stored["LastPlayTime"], (SaveJson{{"Value", "2024-02-29T23:59:58.25+08:00"}}));

  PlayerData b;
  // Going through dump and parse makes the text form part of the test. The shortened decimals must
  // lead back to exactly the same floats, since the comparison below allows no tolerance.
  ReadPlayerData(SaveJson::parse(stored.dump()), b);
  EXPECT_EQ(b.isAgreeYinSi, a.isAgreeYinSi);
  EXPECT_EQ(b.isShowXinShouYinD, a.isShowXinShouYinD);
  auto ai = IntMembers(a), bi = IntMembers(b);
  for (std::size_t i = 0; i < ai.size(); ++i) EXPECT_EQ(bi[i]->Value(), ai[i]->Value()) << "int member " << i;
  auto af = FloatMembers(a), bf = FloatMembers(b);
  for (std::size_t i = 0; i < af.size(); ++i) EXPECT_EQ(bf[i]->Value(), af[i]->Value()) << "float member " << i;
  EXPECT_EQ(b.LastPlayTime.Value(), a.LastPlayTime.Value());
}

TEST(PlayerDataJson, AnOlderRecordKeepsDefaultsForWhatItLacksAndUnknownMembersAreIgnored) {
  PlayerData d;
  int heard = 0;
  // The listener is registered before reading, so the change of diamond from 0 to 250 would be
  // counted if ReadPlayerData notified.
  d.diamond.Register([&](int) { ++heard; });
  ReadPlayerData(SaveJson::parse(R"({
      "diamond": {"Value": 250.0},
      "TimePlayToday": {"Value": 3},
      "NextHPUpgradeLevel": {},
      "isShowXinShouYinD": true,
      "SomethingFromTheFuture": {"Value": "x"}
  })"),
                 d);
  EXPECT_EQ(d.diamond.Value(), 250) << "0.0 and 0 are both numbers to read";
  EXPECT_EQ(d.TimePlayToday.Value(), 3.f);
  EXPECT_TRUE(d.isShowXinShouYinD);
  // The member is present but its object has no Value, which counts as lacking it: the default of
  // 1 stays.
  EXPECT_EQ(d.NextHPUpgradeLevel.Value(), 1);
  EXPECT_EQ(d.AnyFinWeaponOutputToday.Value(), 0);
  EXPECT_EQ(d.LastPlayTime.Value(), DateTime::MinValue());
  EXPECT_EQ(heard, 0) << "reading notifies nobody";
}

// One member that cannot be used as stored costs only itself: it is brought
// into range or keeps its default, with a warning, and the rest of the
// profile stays.
TEST(PlayerDataJson, AMemberThatCannotBeUsedIsMendedAloneAndTheRestKept) {
  // Each member is a piece of JSON spliced into a record that is otherwise good. Fractions are
  // cut, so 1.5 becomes 1, and integers too large for int stop at 2147483647. For TimePlayToday,
  // 1e39 is beyond what a float can hold and is brought down to 1000000000. A value of the wrong
  // kind is not converted, not even the text "12"; the member keeps its default.
  struct Case {
    const char* member;  // beside a stored diamond balance of 5
    const char* warned;
  } cases[] = {
      {R"("GoldToday": {"Value": "12"})", "GoldToday must hold a number"},
      {R"("GoldToday": {"Value": 1.5})", "GoldToday 1.5 -> 1"},
      {R"("GoldToday": {"Value": 3000000000})", "GoldToday 3000000000 -> 2147483647"},
      {R"("GoldToday": {"Value": 1e300})", "GoldToday 1.0000000000000001e+300 -> 2147483647"},
      {R"("GoldToday": 12)", "GoldToday must be an object"},
      {R"("isAgreeYinSi": 1)", "isAgreeYinSi must be true or false"},
      {R"("LastPlayTime": {"Value": "yesterday"})", "LastPlayTime must hold an ISO 8601 date-time"},
      {R"("TimePlayToday": {"Value": null})", "TimePlayToday must hold a number"},
      {R"("TimePlayToday": {"Value": 1e39})", "TimePlayToday 9.9999999999999994e+38 -> 1000000000"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the count of one warning from including those of earlier
    // cases.
    LogCapture log;
    PlayerData d;
    ReadPlayerData(SaveJson::parse(std::string(R"({"diamond": {"Value": 5}, "NextHPUpgradeLevel": {"Value": 3}, )") +
                                   c.member + "}"),
                   d);
    // 5 and 3 differ from the defaults 0 and 1, so a record that was reset as a whole could not
    // pass.
    EXPECT_EQ(d.diamond.Value(), 5) << c.member;
    EXPECT_EQ(d.NextHPUpgradeLevel.Value(), 3) << c.member;
    const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << c.member;
    EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
  }
  PlayerData d;
  // Mending stops at the outermost level: a document that is not an object has no members to save,
  // so it throws instead of warning.
  EXPECT_THROW(ReadPlayerData(SaveJson::parse("[1, 2]"), d), RecordFormatError);
  // A diamond balance beyond its range is clamped, not a fresh profile.
  ReadPlayerData(SaveJson::parse(R"({"diamond": {"Value": 2147483648}})"), d);
  // 2147483648 is one more than int can hold, yet the result is the balance's own limit of one
  // billion and not the largest int.
  EXPECT_EQ(d.diamond.Value(), 1'000'000'000);
}

TEST(PlayerDataJson, OutOfRangeNumbersAreBroughtIntoRangeAndReportedInOneLine) {
  LogCapture log;
  PlayerData d;
  ReadPlayerData(SaveJson::parse(R"({"PlayerBasicExtraHP": {"Value": 2147483647},
      "PlayerBasicExtraATK": {"Value": 2147483647}, "PlayerBasicExtraEP": {"Value": -5},
      "NextGoldUpgradeLevel": {"Value": 0}, "diamond": {"Value": 7}, "TimePlayToday": {"Value": -1.5}})"),
                 d);
  EXPECT_EQ(d.PlayerBasicExtraHP.Value(), 1'000'000);
  EXPECT_EQ(d.PlayerBasicExtraATK.Value(), 1'000'000);
  EXPECT_EQ(d.PlayerBasicExtraEP.Value(), 0);
  EXPECT_EQ(d.NextGoldUpgradeLevel.Value(), 1);
  EXPECT_EQ(d.TimePlayToday.Value(), 0.f);
  EXPECT_EQ(d.diamond.Value(), 7);
  // The ship's values built from the extras stay far from overflowing.
  EXPECT_LT(static_cast<long long>(PlayerData::standardHP) + d.PlayerBasicExtraHP.Value(), 2'000'000);
  std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
  // Five members are mended here, the two large extras, the negative one, the level 0 and the
  // negative play time, and they share a single warning. diamond is in range and stays 7.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("PlayerBasicExtraHP 2147483647 -> 1000000"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("NextGoldUpgradeLevel 0 -> 1"), std::string::npos) << warnings[0];
}

TEST(PlayerDataJson, AHugeRecordThatIsNotAnObjectMakesAShortMessage) {
  SaveJson big = SaveJson::array();
  // The array comes to about 3.6 MB of text, so a message that quoted the offending value would
  // far exceed the limit checked below.
  for (int i = 0; i < 200000; ++i) big.push_back("飞机飞机飞机");
  PlayerData d;
  try {
    ReadPlayerData(big, d);
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    FAIL();
  } catch (const RecordFormatError& e) {
    EXPECT_LT(std::string(e.what()).size(), 200u);
  }
}

TEST(PlayerData, ResetTodayClearsTheDailyCountersOnly) {
  PlayerData d;
  for (auto* p : IntMembers(d)) p->Value(9);
  for (auto* p : FloatMembers(d)) p->Value(9.f);
  DateTime when = *DateTime::Parse("2024-05-01T10:00:00");
  d.LastPlayTime.Value(when);
  int heard = 0;
  // Only calls with the value 0 are counted, so the final count of 1 means that GoldToday
  // announced its reset exactly once.
  d.GoldToday.Register([&](int v) { heard += v == 0; });

  d.ResetTodayData();
  for (auto* p : {&d.DiamondByMissionToday, &d.GoldToday, &d.AnyMainWeaponOutputToday,
                  &d.UseAnyWormholeWeaponCountToday, &d.RaoDongWeaponCountToday, &d.YanMieWeaponCountToday,
                  &d.ShunYiWeaponCountToday, &d.FanTanWeaponCountToday, &d.AnyFinWeaponOutputToday})
    EXPECT_EQ(p->Value(), 0);
  for (auto* p : FloatMembers(d)) EXPECT_EQ(p->Value(), 0.f);
  // Five weapon counters keep their 9 although their names end in Today. ResetTodayData does not
  // touch them, so the name alone does not tell whether a member is cleared daily.
  for (auto* p : {&d.JiQiangOutputToday, &d.MissleWeaponOutputToday, &d.JuJiWeaponOutputToday,
                  &d.BombWeaponOutputToday, &d.AutoJiQiangWeaponOutputToday, &d.diamond, &d.NextHPUpgradeLevel})
    EXPECT_EQ(p->Value(), 9);
  EXPECT_EQ(d.LastPlayTime.Value(), when);
  EXPECT_EQ(heard, 1) << "the missions hear the reset";
}

TEST(PlayerData, ResetOtherReturnsThePermanentProgressToAFreshStart) {
  PlayerData d;
  for (auto* p : IntMembers(d)) p->Value(9);
  d.isAgreeYinSi = d.isShowXinShouYinD = true;
  d.ResetOtherData();
  for (auto* p : {&d.diamond, &d.PlayerBasicExtraATK, &d.PlayerBasicExtraHP, &d.PlayerBasicExtraEP, &d.PlayerBasicGold})
    EXPECT_EQ(p->Value(), 0);
  // Upgrade levels start at 1 and not at 0, the same lower bound that reading a stored record
  // enforces.
  for (auto* p : {&d.NextHPUpgradeLevel, &d.NextEPUpgradeLevel, &d.NextATKUpgradeLevel, &d.NextGoldUpgradeLevel})
    EXPECT_EQ(p->Value(), 1);
  EXPECT_FALSE(d.isAgreeYinSi);
  EXPECT_FALSE(d.isShowXinShouYinD);
  // The daily gold is left to ResetTodayData; this reset alone does not clear it.
  EXPECT_EQ(d.GoldToday.Value(), 9);
}

TEST(DateTime, Iso8601TextIsReadStrictlyAndWrittenBackAsItWas) {
  // The samples cover no zone, Z and offsets on both sides, with fractions of one and seven
  // digits. A failed parse falls back to a default DateTime, whose text then shows in the failure
  // message, instead of dereferencing an empty optional.
  for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59Z", "2024-05-01T00:00:00+08:00",
                           "1999-12-31T12:30:00.1234567-05:30", "2024-05-01T08:00:00.5"})
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime{}).ToIso8601(), text);
  // ticks holds the part below the second in steps of 100 nanoseconds. Nine digits are two too
  // many, and they are cut: rounding would have given 1234568.
  EXPECT_EQ(DateTime::Parse("2024-05-01T08:00:00.123456789Z")->ticks, 1234567) << "finer digits are dropped";
  // Among the refusals are a leap day in a common year, hour 24, missing seconds, a one-digit
  // offset, a point without digits, year 0 and text after a complete value.
  for (const char* bad : {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-05-01 08:00:00",
                          "2024-05-01T24:00:00", "2024-05-01T08:00", "2024-05-01T08:00:00+8", "2024-05-01T08:00:00.",
                          "0000-01-01T00:00:00", "2024-05-01T08:00:00Zjunk"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

}  // namespace
}  // namespace rift::testing
