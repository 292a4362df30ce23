#pragma once
// The calendar the daily missions read. By default it is the device's local
// date; the command line (--date) and tests set a fixed day, so days can be
// tried without waiting for them.
#include <functional>
#include <optional>
#include <string_view>

#include "frame/date_time.h"

namespace rift {

// Today at local midnight, with the local offset from UTC.
DateTime MissionToday();

// Replaces the clock; an empty function goes back to the device's clock.
void SetMissionClock(std::function<DateTime()> clock);

// Midnight of `year-month-day` with the device's current local offset.
DateTime LocalMidnight(int year, int month, int day);

// "YYYY-MM-DD" as local midnight; none for anything else or a date that does
// not exist.
std::optional<DateTime> ParseCalendarDay(std::string_view text);

// True when `a` falls on a later calendar day than `b` (times and offsets
// are ignored: a day is the date the player saw on the device).
bool IsLaterDay(const DateTime& a, const DateTime& b);
// Calendar days from `b` to `a` (negative when `a` is the earlier day).
long DaysBetween(const DateTime& a, const DateTime& b);

}  // namespace rift
