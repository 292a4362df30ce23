#pragma once
// Reading JSON that comes from outside the program (authored data, saved
// records) without letting its shape hurt the program:
//   - nesting is refused beyond kMaxJsonDepth at parse time, so nothing that
//     walks a value recursively (copies, dumps, comparisons) can exhaust the
//     stack;
//   - a number out of the double range is a plain error, not an exception of
//     another kind;
//   - messages show at most a short excerpt of a value, cut on a character
//     boundary, so a huge value never becomes a huge message.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rift {

// Deeper than any file the game writes or ships (the deepest is 4 levels).
constexpr int kMaxJsonDepth = 64;

// Why a text could not be taken as JSON; the message says what, not where
// (the caller adds the file).
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses `text`, throwing JsonReadError for bad JSON, nesting deeper than
// kMaxJsonDepth and numbers out of range.
nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

// The whole file as bytes; JsonReadError when it cannot be opened or read.
std::string ReadTextFile(const std::filesystem::path& file);

// A one-line rendering of `value` of at most about `maxBytes` bytes, ending
// in "..." when cut.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxBytes = 40);
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxBytes = 40);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);
// `text` itself when short enough, else its UTF-8-safe prefix plus "...".
std::string ShortText(std::string_view text, std::size_t maxBytes = 200);

}  // namespace rift
