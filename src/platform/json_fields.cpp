/*
 * Reads named fields of a JSON object as checked C++ values and throws a DataError at the first
 * problem. A getter fetches the value through Field, tests its JSON type, then its range. The
 * narrower number getters build on Int or Float and look the field up again only to quote it in
 * the message. Both Fail overloads throw, so nothing after a failed test runs.
 */
#include "platform/json_fields.h"

#include <cmath>
#include <limits>

#include "platform/json_read.h"

namespace rift {

const nlohmann::json& JsonFields::Field(std::string_view field) const {
  // A value that is not an object fails like an absent key; a present null passes here and fails
  // the getter's type test.
  if (!object_.is_object()) Fail(field, "is missing");
  auto it = object_.find(field);
  if (it == object_.end()) Fail(field, "is missing");
  return *it;
}

namespace {
std::string NumberText(double d) {
  std::string t = std::to_string(d);
  // to_string gives six decimals: 2.500000 becomes 2.5, and 100000000.000000 is cut back to its
  // point, which shields the zeros before it and is then dropped.
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}
std::string Range(double lo, double hi) { return "must be within [" + NumberText(lo) + ", " + NumberText(hi) + "]"; }
}  // namespace

int JsonFields::Int(std::string_view field) const {
  const int n = WholeNumber(field);
  if (n < -kLimit || n > kLimit) Fail(field, Range(-kLimit, kLimit), Field(field));
  return n;
}

int JsonFields::IntIn(std::string_view field, int lo, int hi) const {
  const int n = Int(field);
  if (n < lo || n > hi) Fail(field, Range(lo, hi), Field(field));
  return n;
}

int JsonFields::WholeNumber(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // is_number_integer is also true for unsigned values; those go to their own branch, since a huge
  // one read as long long could turn negative.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    auto n = v.get<long long>();
    if (n >= kMin && n <= kMax) return static_cast<int>(n);
  } else if (v.is_number_unsigned()) {
    auto n = v.get<unsigned long long>();
    if (n <= static_cast<unsigned long long>(kMax)) return static_cast<int>(n);
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    // The range test must precede the cast, which is undefined for a double no int can hold. 5.0
    // gives 5; 5.5 fails the trunc test.
    if (std::trunc(d) == d && d >= kMin && d <= kMax) return static_cast<int>(d);
  }
  Fail(field, "must be a whole number", v);
}

int JsonFields::NonNegativeInt(std::string_view field) const {
  int n = Int(field);
  if (n < 0) Fail(field, "must be a whole number >= 0", Field(field));
  return n;
}

int JsonFields::PositiveInt(std::string_view field) const {
  int n = Int(field);
  if (n <= 0) Fail(field, "must be a positive integer", Field(field));
  return n;
}

float JsonFields::Float(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_number()) Fail(field, "must be a number", v);
  double d = v.get<double>();
  if (!std::isfinite(static_cast<float>(d))) Fail(field, "is out of range", v);
  if (d < -kLimit || d > kLimit) Fail(field, Range(-kLimit, kLimit), v);
  return static_cast<float>(d);
}

float JsonFields::FloatIn(std::string_view field, float lo, float hi) const {
  const float f = Float(field);
  // Both sides are floats, so an authored 0.1 meets a bound of 0.1f; as a double it would fall
  // just below it.
  if (f < lo || f > hi) Fail(field, Range(lo, hi), Field(field));
  return f;
}

float JsonFields::PositiveFloatIn(std::string_view field, float hi) const {
  const float f = PositiveFloat(field);
  if (f > hi) Fail(field, "must be a number > 0 and <= " + NumberText(hi), Field(field));
  return f;
}

float JsonFields::NonNegativeFloat(std::string_view field) const {
  float f = Float(field);
  if (f < 0.f) Fail(field, "must be a number >= 0", Field(field));
  return f;
}

float JsonFields::PositiveFloat(std::string_view field) const {
  float f = Float(field);
  // Tested after narrowing to float, so 1e-50, which rounds to zero, is refused too.
  if (f <= 0.f) Fail(field, "must be a number > 0", Field(field));
  return f;
}

bool JsonFields::Bool(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_boolean()) Fail(field, "must be true or false", v);
  return v.get<bool>();
}

std::string JsonFields::String(std::string_view field) const {
  const nlohmann::json& v = Field(field);
  if (!v.is_string()) Fail(field, "must be a text", v);
  return v.get<std::string>();
}

void JsonFields::Fail(std::string_view field, std::string_view what) const {
  throw DataError(Place() + ": " + std::string(field) + " " + std::string(what));
}

void JsonFields::Fail(std::string_view field, std::string_view what, const nlohmann::json& got) const {
  throw DataError(Place() + ": " + std::string(field) + " " + std::string(what) + " (got " + JsonExcerpt(got) + ")");
}

}  // namespace rift
