/*
 * Keeps a table from term to language to text and answers lookups in the current language, falling
 * back to the term itself. Translate and TranslateIn load the default folder on first use; the
 * const queries see only what is already there. Loading builds a fresh table file by file and
 * swaps it in at the end. Views of a translation point into that table, so they must not be kept
 * across Load, Clear or SetTerm.
 */
#include "platform/i18n/localization.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/json_read.h"
#include "platform/log.h"

namespace rift {

Localization& Localization::Instance() {
  static Localization instance;
  return instance;
}

const std::vector<std::string>& Localization::Languages() {
  static const std::vector<std::string> names{"English", "Chinese", "Japanese", "Korean"};
  return names;
}

std::string LanguageOfLocale(std::string_view locale) {
  // Cuts at the first separator, so "ja_JP.UTF-8" gives "ja"; with none, as in "C", substr takes
  // the whole name.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code == "zh") return "Chinese";
  if (code == "ja") return "Japanese";
  if (code == "ko") return "Korean";
  return "English";
}

namespace {
using Translations = std::map<std::string, std::string, std::less<>>;
using TermTable = std::map<std::string, Translations, std::less<>>;  // as Localization::terms_

// The terms of one file; throws std::runtime_error naming the file and the
// place of the first problem. `known` holds the terms of earlier files.
TermTable ReadTranslationFile(const std::filesystem::path& file, const TermTable& known) {
  const std::string label = "i18n/" + file.filename().string();
  nlohmann::json doc;
  try {
    doc = ParseJson(ReadTextFile(file));
  } catch (const JsonReadError& e) {
    throw std::runtime_error(label + ": " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error(label + ": must be an object of terms");
  TermTable terms;
  for (auto& [term, langs] : doc.items()) {
    const std::string shown = "\"" + ShortText(term, 60) + "\"";
    if (!langs.is_object()) throw std::runtime_error(label + ": term " + shown + " must map languages to texts");
    // A clash with an earlier file throws, so the later file loses all its texts, not just this
    // term.
    if (known.count(term)) throw std::runtime_error(label + ": term " + shown + " is defined twice");
    Translations& t = terms[term];
    for (auto& [lang, text] : langs.items()) {
      if (!text.is_string())
        throw std::runtime_error(label + ": term " + shown + ", " + ShortText(lang, 20) + " must be a text");
      t[lang] = text.get<std::string>();
    }
  }
  return terms;
}
}  // namespace

std::vector<std::string> Localization::Load(const std::filesystem::path& folder) {
  TermTable loaded;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A folder that fails to open gives an end iterator, so the loop is skipped and this throws
  // before terms_ is touched.
  if (ec) throw std::runtime_error("i18n: cannot read the folder " + folder.filename().string() + ": " + ec.message());
  std::sort(files.begin(), files.end());  // a fixed order, so a duplicate term resolves the same way every run
  // A bad file costs only its own texts: the others still load.
  std::vector<std::string> problems;
  for (const auto& file : files) {
    try {
      // The file is read completely before the merge, so one that throws halfway adds nothing.
      loaded.merge(ReadTranslationFile(file, loaded));
    } catch (const std::exception& e) {
      problems.push_back(std::string(e.what()) + "; its texts are not used");
      Log::Error(problems.back());
    }
  }
  terms_ = std::move(loaded);
  reported_.clear();
  loaded_ = true;
  return problems;
}

void Localization::EnsureLoaded() {
  if (loaded_) return;
  // Set before the attempt, so a folder that fails is logged once instead of being tried again at
  // every Translate.
  loaded_ = true;
  try {
    Load(Assets::Path("i18n"));
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void Localization::SetTerm(const std::string& term, std::map<std::string, std::string, std::less<>> byLanguage) {
  // Leaves loaded_ alone: if nothing was loaded or cleared before, the first Translate still loads
  // the folder, and that replaces terms set here.
  terms_[term] = std::move(byLanguage);
}

void Localization::Clear() {
  terms_.clear();
  reported_.clear();
  loaded_ = true;  // stays empty until something is loaded or set
}

bool Localization::CurrentLanguage(std::string_view name) {
  const auto& known = Languages();
  if (std::find(known.begin(), known.end(), name) == known.end()) {
    Log::Warning("unknown language: " + std::string(name));
    return false;
  }
  if (language_ == name) return true;
  // Changed before the raise, so handlers that translate again get the new language.
  language_ = std::string(name);
  onLanguageChanged.Raise();
  return true;
}

bool Localization::HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }

std::string_view Localization::Translate(std::string_view term) {
  EnsureLoaded();
  // An empty translation counts as found and is returned as it is.
  if (auto it = terms_.find(term); it != terms_.end())
    if (auto t = it->second.find(language_); t != it->second.end()) return t->second;
  // Shown as the term itself; said once, so a missing text is noticed
  // without flooding the log every frame.
  if (!term.empty() && reported_.emplace(std::string(term), language_).second)
    Log::Warning("missing translation: \"" + std::string(term) + "\" (" + language_ + ")");
  // This is the caller's own view, valid only as long as the text behind it.
  return term;
}

std::string_view Localization::TranslateIn(std::string_view term, std::string_view language) {
  EnsureLoaded();
  if (auto it = terms_.find(term); it != terms_.end())
    if (auto t = it->second.find(language); t != it->second.end()) return t->second;
  return term;
}

std::vector<std::string> Localization::Terms() const {
  std::vector<std::string> out;
  for (const auto& [term, _] : terms_) out.push_back(term);
  return out;
}

std::vector<std::string> Localization::LanguagesOf(std::string_view term) const {
  std::vector<std::string> out;
  if (auto it = terms_.find(term); it != terms_.end())
    for (const auto& [lang, text] : it->second)
      if (!text.empty()) out.push_back(lang);
  return out;
}

std::string FillTokens(std::string_view text, const TokenValues& values) {
  std::string out;
  FillTokensInto(out, text, values);
  return out;
}

// Copies text up to each brace pair, then either the value or the brace itself. With HP = 5,
// "{x{HP}" first yields the unknown name "x{HP", so only "{" is copied and the scan resumes at
// "x"; it then finds {HP} and the result is "{x5". `text` must not view `out`, which is cleared
// first.
void FillTokensInto(std::string& out, std::string_view text, const TokenValues& values) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    std::size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view name = text.substr(open + 1, close - open - 1);
    auto hit = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
    out.append(text.substr(i, open - i));
    if (hit != values.end()) {
      // The scan goes on in `text`, so braces inside a value are never filled in turn.
      out.append(hit->second);
      i = close + 1;
    } else {
      out.push_back('{');  // not a token we know: keep the brace and go on after it
      i = open + 1;
    }
  }
  // Copies what follows the last token, including an opening brace that is never closed.
  out.append(text.substr(i));
}

}  // namespace rift
