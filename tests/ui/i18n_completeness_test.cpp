// Every text a player sees comes from assets/i18n/ in all four languages:
// each term there has every language, every term a screen shows is defined,
// and every term the code names is defined.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "shell_fixture.h"
#include "ui/seting.h"

namespace rift::testing {
namespace {

const char* const kLanguages[] = {"English", "Chinese", "Japanese", "Korean"};

std::vector<std::filesystem::path> I18nFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(RIFTSHOT_SOURCE_ASSETS) / "i18n"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  return files;
}

TEST(I18nFilesTest, EveryTermHasEveryLanguage) {
  std::vector<std::string> faults;
  for (const auto& file : I18nFiles()) {
    const nlohmann::json terms = nlohmann::json::parse(ReadText(file));
    for (const auto& [term, byLanguage] : terms.items())
      for (const char* lang : kLanguages)
        if (!byLanguage.contains(lang) || !byLanguage[lang].is_string() || byLanguage[lang].get<std::string>().empty())
          faults.push_back(file.filename().string() + ": " + term + " has no " + lang);
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The terms the code names: string literals shaped like a term ("a.b",
// "a.b.c") whose first part is the first part of some defined term.
TEST(I18nFilesTest, EveryTermTheCodeNamesIsDefined) {
  Localization& l10n = Localization::Instance();
  l10n.EnsureLoaded();
  std::set<std::string> prefixes;
  for (const std::string& term : l10n.Terms()) prefixes.insert(term.substr(0, term.find('.')));
  const std::regex literal("\"([a-z_]+(\\.[A-Za-z0-9_]+)+)\"");
  std::vector<std::string> faults;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(RIFTSHOT_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    const std::string text = ReadText(e.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
      const std::string term = (*it)[1];
      const std::size_t at = static_cast<std::size_t>(it->position());
      if (at >= 7 && text.compare(at - 7, 7, "name = ") == 0) continue;
      if (prefixes.count(term.substr(0, term.find('.'))) && !l10n.HasTerm(term))
        faults.push_back(e.path().filename().string() + ": " + term);
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

using I18nScreensTest = ShellTest;

// Every localised text of every screen, shown or hidden, in every language.
TEST_F(I18nScreensTest, EveryTermTheScreensShowIsDefinedInEveryLanguage) {
  std::set<std::string> used;
  auto collect = [&] {
    // A text whose term is filled in later (an upgrade card before its
    // offer) shows nothing yet and names no term.
    for (LocalizedText* t : world.FindObjectsOfType<LocalizedText>(true))
      if (!t->term().empty()) used.insert(t->term());
  };
  Home();  // with the consent view
  Find<HomePanel>()->OpenSettings();
  Frames(1);
  collect();
  Record()->isAgreeYinSi = true;
  StartRun();
  Console::SetOpen(true);
  LevelMgr::Instance()->PauseGame();
  Frames(1);
  collect();
  Time::timeScale(1.f);
  Player::instance->ChangeHP(1e6f);
  Frames(2);
  collect();
  for (const std::string& lang : Localization::Languages()) {
    Localization::Instance().CurrentLanguage(lang);
    Frames(1);
  }

  std::vector<std::string> faults;
  for (const std::string& term : used) {
    const auto langs = Localization::Instance().LanguagesOf(term);
    if (langs.size() != 4) faults.push_back(term + " (" + std::to_string(langs.size()) + " languages)");
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_GT(used.size(), 40u);
  for (const std::string& line : log.Texts(LogLevel::Warning))
    EXPECT_EQ(line.find("missing translation"), std::string::npos) << line;
}

}  // namespace
}  // namespace rift::testing
