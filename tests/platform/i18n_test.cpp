// Localisation: the shipped translations are complete, tokens are filled,
// missing terms show themselves and are reported once, and localised texts
// follow the language.
#include "platform/i18n/localized_text.h"
#include "platform/log.h"
#include "platform/ui/ui_factory.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

// The term list must be checked for emptiness first, since with no terms loaded the loops below
// would pass without testing a single translation.
TEST(I18nDataTest, EveryTermHasAllFourLanguages) {
  Localization& l10n = Localization::Instance();
  l10n.Load(Assets::Path("i18n"));
  ASSERT_FALSE(l10n.Terms().empty());
  for (const std::string& term : l10n.Terms()) {
    std::vector<std::string> have = l10n.LanguagesOf(term);
    for (const std::string& lang : Localization::Languages())
      EXPECT_NE(std::find(have.begin(), have.end(), lang), have.end()) << "\"" << term << "\" lacks " << lang;
  }
}

// A brace counts as a token only when a known name and a closing brace follow. In "{ {GOLD}" the
// lone first brace stays as text and does not swallow the token after it, giving "{ 30", while the
// unclosed "{GOLD" is left as it is.
TEST(I18nTokensTest, FillsNamedTokensAndLeavesTheRest) {
  const TokenValues values{{"GOLD", "30"}, {"N", "2"}};
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"花费 {GOLD} 金币", "花费 30 金币"},
      {"{N}/{N} done", "2/2 done"},
      {"{UNKNOWN} stays", "{UNKNOWN} stays"},
      {"{ {GOLD}", "{ 30"},
      {"open {GOLD", "open {GOLD"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillTokens(c.text, values), c.expected) << c.text;
}

// Only the language code decides, so zh_CN and zh_TW both give Chinese and a bare "ko" is enough.
// The code must match whole: "jaa" begins with "ja" but still gives English.
TEST(I18nSystemLanguageTest, OfferedLocalesPickTheirLanguageAndAnyOtherPicksEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "Chinese"}, {"zh_TW", "Chinese"},    {"ja_JP.UTF-8", "Japanese"}, {"ko_KR.eucKR", "Korean"},
      {"ko", "Korean"},           {"en_GB.UTF-8", "English"}, {"C.UTF-8", "English"},      {"C", "English"},
      {"POSIX", "English"},       {"fr_FR.UTF-8", "English"}, {"de_DE@euro", "English"},  {"", "English"},
      {"jaa", "English"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

class LocalizedTextTest : public WorldTest {
 protected:
  LocalizedTextTest() {
    l10n.Clear();
    l10n.SetTerm("升级", {{"English", "Upgrade"}, {"Chinese", "升级"}, {"Japanese", "アップグレード"}, {"Korean", "업그레이드"}});
    l10n.SetTerm("cost", {{"English", "Costs {V} gold"}, {"Chinese", "花费 {V} 金币"}, {"Japanese", "{V} ゴールド"},
                          {"Korean", "{V} 골드"}});
    l10n.CurrentLanguage("English");
  }
  // The Localization instance is shared by the whole process, so without this restore later tests
  // would find only the two terms set above.
  ~LocalizedTextTest() override {
    l10n.Load(Assets::Path("i18n"));  // back to the shipped data
    l10n.CurrentLanguage("Chinese");
  }
  // This initializer runs before the constructor's body, which already uses the reference.
  Localization& l10n = Localization::Instance();
};

TEST_F(LocalizedTextTest, FollowsTheLanguageAndTheTokens) {
  Text* label = ui::CreateText(nullptr, "label", "");
  auto* loc = label->gameObject()->AddComponent<LocalizedText>("升级");
  EXPECT_EQ(label->text(), "Upgrade");
  ASSERT_TRUE(l10n.CurrentLanguage("Korean"));
  EXPECT_EQ(label->text(), "업그레이드");

  // A token component among the text's children fills the {V} token.
  Text* price = ui::CreateText(label->transform(), "price", "");
  // The text is localised before its token component exists, so the later Set must refresh a text
  // already on show.
  price->gameObject()->AddComponent<LocalizedText>("cost");
  auto* tokens = price->gameObject()->AddComponent<TextTokens>();
  tokens->Set("V", "30");
  EXPECT_EQ(price->text(), "30 골드");
  l10n.CurrentLanguage("Chinese");
  EXPECT_EQ(price->text(), "花费 30 金币");
  tokens->Set("V", "45");
  EXPECT_EQ(price->text(), "花费 45 金币");
  loc->term("cost");  // the token component among its children fills it
  EXPECT_EQ(label->text(), "花费 45 金币");
}

TEST_F(LocalizedTextTest, UnknownLanguageIsRefusedAndMissingTermsShowThemselvesOnce) {
  LogCapture log;
  EXPECT_FALSE(l10n.CurrentLanguage("Klingon"));
  EXPECT_EQ(l10n.CurrentLanguage(), "English");
  EXPECT_EQ(l10n.Translate("装备"), "装备");
  // The second lookup is there for the count below: two misses of one term in one language give
  // one report.
  EXPECT_EQ(l10n.Translate("装备"), "装备");
  EXPECT_EQ(log.Count("missing translation: \"装备\" (English)"), 1);
  // A term lacking one language is missing only there.
  l10n.SetTerm("half", {{"English", "Half"}});
  EXPECT_EQ(l10n.Translate("half"), "Half");
  l10n.CurrentLanguage("Japanese");
  // The lower-case result is the term itself, not the English "Half": a gap in one language does
  // not fall back to another.
  EXPECT_EQ(l10n.Translate("half"), "half");
  EXPECT_TRUE(log.Has("missing translation: \"half\" (Japanese)"));
}

}  // namespace
}  // namespace rift::testing
