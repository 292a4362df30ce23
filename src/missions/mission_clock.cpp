/*
 * Supplies the day the missions count by and compares such days. MissionToday asks the function
 * set through SetMissionClock, or the device when none is set. The comparisons use year, month and
 * day alone, so times and offsets never shift a result.
 */
#include "missions/mission_clock.h"

#include <ctime>
#include <string>
#include <tuple>

namespace rift {
namespace {

std::function<DateTime()>& Clock() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static std::function<DateTime()> clock;
  return clock;
}

int LocalOffsetMinutes(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  // tm_gmtoff is in seconds east of UTC: 28800 becomes 480 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime LocalMidnight(int year, int month, int day) {
  DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.zone = DateTime::Zone::Offset;
  t.offsetMinutes = LocalOffsetMinutes(std::time(nullptr));
  return t;
}

DateTime MissionToday() {
  if (const auto& clock = Clock()) return clock();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return LocalMidnight(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SetMissionClock(std::function<DateTime()> clock) { Clock() = std::move(clock); }

std::optional<DateTime> ParseCalendarDay(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  // The stored-date reader already knows which days exist.
  auto parsed = DateTime::Parse(std::string(text) + "T00:00:00");
  if (!parsed) return std::nullopt;
  return LocalMidnight(parsed->year, parsed->month, parsed->day);
}

bool IsLaterDay(const DateTime& a, const DateTime& b) {
  return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
long DayNumber(const DateTime& d) {
  // Years are counted from March, which puts the leap day last. For 1970-01-01, y is 1969, era 4,
  // yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 584388 + 135080 - 719468 gives 0.
  const long y = d.year - (d.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}
}  // namespace

long DaysBetween(const DateTime& a, const DateTime& b) { return DayNumber(a) - DayNumber(b); }

}  // namespace rift
