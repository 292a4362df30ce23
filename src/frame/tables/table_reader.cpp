/*
 * Opens and parses table files, and builds the error messages that the table readers share.
 * TableFile supplies the file label, and RowReader adds the row's place and, once known, its id.
 */
#include "frame/tables/table_reader.h"

#include "platform/json_read.h"

namespace rift {
TableFile TableFile::Open(const std::filesystem::path& path) {
  std::string label = path.string();
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a path that cannot be queried is
  // reported like a missing file.
  if (!std::filesystem::exists(path, ec)) throw DataError(label + ": file is missing or cannot be opened");
  nlohmann::json root;
  try {
    root = ParseJson(ReadTextFile(path));
  } catch (const JsonReadError& e) {
    throw DataError(label + ": " + e.what());
  }
  if (!root.is_object()) throw DataError(label + ": the top level must be a JSON object");
  return TableFile(std::move(label), std::move(root));
}

const nlohmann::json& TableFile::List(std::string_view name) const {
  auto it = root_.find(name);
  // Fail never returns, so the iterator is not dereferenced at the end.
  if (it == root_.end()) Fail(name, "is missing (an empty table is [])");
  if (!it->is_array()) Fail(name, "must be a list");
  return *it;
}

void TableFile::Fail(std::string_view where, std::string_view what) const {
  throw DataError(label_ + ": " + std::string(where) + " " + std::string(what));
}

// Keeps a reference to the file, which must outlive the reader.
RowReader::RowReader(const TableFile& file, std::string where, const nlohmann::json& row)
    : EnumFields(row), file_(file), where_(std::move(where)) {
  if (!row.is_object()) file_.Fail(where_, "must be a JSON object");
}

void RowReader::Identify(std::string_view what, long long value) {
  // Appends on every call, so a second call would add a second pair of brackets.
  where_ += " (" + std::string(what) + " " + std::to_string(value) + ")";
}

int RowReader::UniqueId(std::string_view field, std::set<int>& seen) {
  const int id = Int(field);
  // Done before the duplicate test so that its message already shows the id, as in "row 7 (id
  // 12)".
  Identify(field, id);
  if (!seen.insert(id).second) Fail(field, "is used by an earlier row");
  return id;
}

}  // namespace rift
