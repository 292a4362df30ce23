#pragma once
// A calendar date and time as stored in saved records: ISO 8601 text such as
// "0001-01-01T00:00:00", "2024-05-01T08:30:00.5Z" or
// "2024-05-01T00:00:00+08:00". A value keeps whether it had no zone, was UTC
// or had an offset, so it is written back as it was read.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rift {

struct DateTime {
  enum class Zone : std::uint8_t { Unspecified, Utc, Offset };

  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int ticks = 0;          // fraction of the second in 100 ns units, 0 to 9,999,999
  Zone zone = Zone::Unspecified;
  int offsetMinutes = 0;  // east of UTC, when zone is Offset

  // Year 1, January 1, 00:00:00, no zone.
  static DateTime MinValue() { return {}; }
  // Strict ISO 8601 extended form; none for anything else or an invalid date.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToIso8601() const;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace rift
