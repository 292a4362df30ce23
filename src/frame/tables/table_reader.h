#pragma once
// Reading authored tables with validation. Every problem is a DataError whose
// message names the file, the row and the field, e.g.
//   .../tables/weapons.json: row 7 (id 12): 子弹数 must be a positive integer
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/enum_fields.h"
#include "platform/template.h"

namespace rift {

// One table file, parsed. A missing file, bad JSON or a top level that is not
// an object is reported when it is opened.
class TableFile {
 public:
  static TableFile Open(const std::filesystem::path& path);

  const std::string& label() const { return label_; }
  // The array member `name` of the top-level object.
  const nlohmann::json& List(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view where, std::string_view what) const;

 private:
  TableFile(std::string label, nlohmann::json root) : label_(std::move(label)), root_(std::move(root)) {}
  std::string label_;
  nlohmann::json root_;
};

// Reads the fields of one row (a JSON object). Every field is required.
class RowReader : public EnumFields {
 public:
  // `where` names the row in messages ("row 3"); a row that is not an object
  // is reported at once.
  RowReader(const TableFile& file, std::string where, const nlohmann::json& row);

  // Once the row's identity is known, messages name it too ("row 3 (id 12)").
  void Identify(std::string_view what, long long value);
  // Reads the row's id from `field`, names the row by it, and refuses an id
  // that `seen` already holds (then adds it).
  int UniqueId(std::string_view field, std::set<int>& seen);

 protected:
  std::string Place() const override { return file_.label() + ": " + where_; }

 private:
  const TableFile& file_;
  std::string where_;
};

// Reads each row of the array member `list` through `read(RowReader&)`; rows
// are named "row 1", "row 2"... in messages, after `prefix` if any.
template <class ReadRow>
void ForEachRow(const TableFile& file, std::string_view list, ReadRow read, std::string_view prefix = {}) {
  const nlohmann::json& rows = file.List(list);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowReader r(file, std::string(prefix) + "row " + std::to_string(i + 1), rows[i]);
    read(r);
  }
}

}  // namespace rift
