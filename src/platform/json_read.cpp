#include "platform/json_read.h"

#include <fstream>
#include <sstream>

namespace rift {
namespace {

struct TooDeep {};

template <class Json>
Json Parse(std::string_view text) {
  // The parser itself keeps its own stack; the callback stops it before a
  // value grows deeper than the rest of the program can walk.
  auto limitDepth = [](int depth, typename Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limitDepth);
  } catch (const TooDeep&) {
    throw JsonReadError("nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  } catch (const typename Json::parse_error& e) {
    throw JsonReadError("not valid JSON: " + ShortText(e.what()));
  } catch (const typename Json::out_of_range& e) {
    throw JsonReadError("holds a number out of range: " + ShortText(e.what()));
  } catch (const typename Json::exception& e) {
    throw JsonReadError("cannot be read as JSON: " + ShortText(e.what()));
  }
}

// Appends a bounded rendering of `v`. Every level adds at least one
// character before going deeper, so the budget also bounds the recursion.
template <class Json>
void Render(const Json& v, std::string& out, std::size_t budget) {
  if (out.size() >= budget) return;
  auto text = [&](const std::string& s) {
    out += Json(std::string(Utf8Prefix(s, budget))).dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  if (v.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() < budget; ++it, first = false) {
      if (!first) out += ", ";
      text(it.key());
      out += ": ";
      Render(it.value(), out, budget);
    }
    out += '}';
  } else if (v.is_array()) {
    out += '[';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() < budget; ++it, first = false) {
      if (!first) out += ", ";
      Render(*it, out, budget);
    }
    out += ']';
  } else if (v.is_string()) {
    text(v.template get_ref<const std::string&>());
  } else {
    out += v.dump();
  }
}

template <class Json>
std::string Excerpt(const Json& v, std::size_t maxBytes) {
  std::string out;
  Render(v, out, maxBytes + 1);
  if (out.size() <= maxBytes) return out;
  return std::string(Utf8Prefix(out, maxBytes)) + "...";
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }
nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

std::string ReadTextFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw JsonReadError("is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw JsonReadError("cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw JsonReadError("cannot be read");
  return std::move(text).str();
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxBytes) { return Excerpt(value, maxBytes); }
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxBytes) { return Excerpt(value, maxBytes); }

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the
  // character that the cut would split, and cut before it.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string ShortText(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  return std::string(Utf8Prefix(text, maxBytes)) + "...";
}

}  // namespace rift
