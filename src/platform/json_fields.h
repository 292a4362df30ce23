#pragma once
// Typed, validated reads of the fields of one authored JSON object (a table
// row, a template). Every problem is a DataError that names the place, the
// field and the wrong value, e.g.
//   .../tables/weapons.json: row 7 (id 12): 子弹数 must be a positive integer (got 0)
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/template.h"

namespace rift {

class JsonFields {
 public:
  // Every number read here lies within [-kLimit, kLimit], so sums of a few
  // authored values never overflow; fields that drive work (counts of things
  // to make) state tighter ranges with IntIn/FloatIn.
  static constexpr int kLimit = 100'000'000;

  explicit JsonFields(const nlohmann::json& object) : object_(object) {}
  virtual ~JsonFields() = default;

  bool Has(std::string_view field) const { return object_.is_object() && object_.contains(field); }

  int Int(std::string_view field) const;  // whole numbers; 5.0 counts as 5
  int NonNegativeInt(std::string_view field) const;
  int PositiveInt(std::string_view field) const;
  int IntIn(std::string_view field, int lo, int hi) const;
  float Float(std::string_view field) const;
  float NonNegativeFloat(std::string_view field) const;
  float PositiveFloat(std::string_view field) const;
  float FloatIn(std::string_view field, float lo, float hi) const;
  // Above 0 and at most `hi`.
  float PositiveFloatIn(std::string_view field, float hi) const;
  bool Bool(std::string_view field) const;
  std::string String(std::string_view field) const;

  [[noreturn]] void Fail(std::string_view field, std::string_view what) const;
  [[noreturn]] void Fail(std::string_view field, std::string_view what, const nlohmann::json& got) const;

 protected:
  // "file: row 3 (id 12)": computed only when a message needs it.
  virtual std::string Place() const = 0;
  // The field's value; a missing field is a failure.
  const nlohmann::json& Field(std::string_view field) const;
  const nlohmann::json& object() const { return object_; }

 private:
  int WholeNumber(std::string_view field) const;  // any int
  const nlohmann::json& object_;
};

}  // namespace rift
