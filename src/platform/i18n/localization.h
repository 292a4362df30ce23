#pragma once
// Translations of every player-facing term, read from assets/i18n/*.json:
//
//   { "开始游戏": { "English": "Start", "Chinese": "开始游戏",
//                  "Japanese": "ゲーム開始", "Korean": "게임 시작" } }
//
// The current language is chosen by name. A term without a translation in
// the current language shows the term itself and is logged once. Texts may
// hold named tokens written {NAME}, filled by the text's tokens.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace rift {

class Localization {
 public:
  static Localization& Instance();
  // The languages the game offers, in the order of the settings list.
  static const std::vector<std::string>& Languages();

  // Reads every .json file of `folder`, replacing what was loaded. A file
  // with a problem is left out (its error, naming the file and the term, is
  // logged and returned) and the others still load; a folder that cannot be
  // read throws std::runtime_error.
  std::vector<std::string> Load(const std::filesystem::path& folder);
  // Loads Assets::Path("i18n") unless something was loaded already.
  void EnsureLoaded();
  // Adds or replaces one term (tests, generated texts).
  void SetTerm(const std::string& term, std::map<std::string, std::string, std::less<>> byLanguage);
  // Forgets every term; nothing is loaded again by itself.
  void Clear();

  const std::string& CurrentLanguage() const { return language_; }
  // One of Languages(); any other name is refused (logged) and changes nothing.
  bool CurrentLanguage(std::string_view name);

  bool HasTerm(std::string_view term) const;
  // The translation in the current language, or the term itself.
  std::string_view Translate(std::string_view term);
  // The translation in a given language, or the term itself (not logged).
  std::string_view TranslateIn(std::string_view term, std::string_view language);
  std::vector<std::string> Terms() const;
  // The languages a term has translations for.
  std::vector<std::string> LanguagesOf(std::string_view term) const;

  // Raised after the current language changed.
  Event<> onLanguageChanged;

 private:
  using Translations = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Translations, std::less<>> terms_;
  std::set<std::pair<std::string, std::string>> reported_;  // (term, language) logged as missing
  std::string language_ = "Chinese";
  bool loaded_ = false;
};

// The offered language a POSIX locale name ("ja_JP.UTF-8", "ko", "C") asks
// for, or English for any other locale: English is the one most players who
// read none of the four can get by with.
std::string LanguageOfLocale(std::string_view locale);

// Named values for a text's {NAME} tokens.
using TokenValues = std::vector<std::pair<std::string, std::string>>;

// Replaces each {NAME} whose name has a value; other braces stay as written.
std::string FillTokens(std::string_view text, const TokenValues& values);
// The same into `out`, reusing its storage (a text refreshed every frame
// allocates nothing once its buffer has grown).
void FillTokensInto(std::string& out, std::string_view text, const TokenValues& values);

}  // namespace rift
