#include "frame/tables/table_reader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace rift {
namespace {

// A short rendering of a wrong value for messages.
std::string Shown(const nlohmann::json& v) {
  std::string text = v.dump();
  constexpr std::size_t kMax = 40;
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

}  // namespace

TableFile TableFile::Open(const std::filesystem::path& path) {
  std::string label = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(label + ": file is missing or cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(label + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw DataError(label + ": the top level must be a JSON object");
  return TableFile(std::move(label), std::move(root));
}

const nlohmann::json& TableFile::List(std::string_view name) const {
  auto it = root_.find(name);
  if (it == root_.end()) Fail(name, "is missing (an empty table is [])");
  if (!it->is_array()) Fail(name, "must be a list");
  return *it;
}

void TableFile::Fail(std::string_view where, std::string_view what) const {
  throw DataError(label_ + ": " + std::string(where) + " " + std::string(what));
}

RowReader::RowReader(const TableFile& file, std::string where, const nlohmann::json& row)
    : file_(file), where_(std::move(where)), row_(row) {
  if (!row_.is_object()) file_.Fail(where_, "must be a JSON object");
}

void RowReader::Identify(std::string_view what, long long value) {
  where_ += " (" + std::string(what) + " " + std::to_string(value) + ")";
}

const nlohmann::json& RowReader::Field(std::string_view field) const {
  auto it = row_.find(field);
  if (it == row_.end()) Fail(field, "is missing");
  return *it;
}

int RowReader::Int(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (v.is_number_integer()) {
    auto n = v.get<long long>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
  } else if (v.is_number_unsigned()) {
    // Beyond the range of a signed 64-bit integer: never a 32-bit one.
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
  }
  Fail(field, "must be a whole number", v);
}

int RowReader::NonNegativeInt(std::string_view field) const {
  int n = Int(field);
  if (n < 0) Fail(field, "must be a whole number >= 0", Field(field));
  return n;
}

int RowReader::PositiveInt(std::string_view field) const {
  int n = Int(field);
  if (n <= 0) Fail(field, "must be a positive integer", Field(field));
  return n;
}

float RowReader::Float(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_number()) Fail(field, "must be a number", v);
  double d = v.get<double>();
  if (!std::isfinite(static_cast<float>(d))) Fail(field, "is out of range", v);
  return static_cast<float>(d);
}

float RowReader::NonNegativeFloat(std::string_view field) const {
  float f = Float(field);
  if (f < 0.f) Fail(field, "must be a number >= 0", Field(field));
  return f;
}

std::string RowReader::String(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_string()) Fail(field, "must be a text", v);
  return v.get<std::string>();
}

void RowReader::Fail(std::string_view field, std::string_view what) const {
  throw DataError(file_.label() + ": " + where_ + ": " + std::string(field) + " " + std::string(what));
}

void RowReader::Fail(std::string_view field, std::string_view what, const nlohmann::json& got) const {
  throw DataError(file_.label() + ": " + where_ + ": " + std::string(field) + " " + std::string(what) + " (got " +
                  Shown(got) + ")");
}

}  // namespace rift
