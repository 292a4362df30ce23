/*
 * Converts between ISO 8601 text and DateTime. Parsing moves one position through the text, each
 * helper advancing it only on success, then checks that nothing is left over and that the fields
 * form a real date. Writing emits the fraction and the zone only when the value has them.
 */
#include "frame/date_time.h"

#include <cstdio>

namespace rift {
namespace {

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table.
int DaysIn(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, int n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (int i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += n;
  out = v;
  return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  DateTime t;
  std::size_t p = 0;
  bool ok = Digits(s, p, 4, t.year) && Expect(s, p, '-') && Digits(s, p, 2, t.month) && Expect(s, p, '-') &&
            Digits(s, p, 2, t.day) && Expect(s, p, 'T') && Digits(s, p, 2, t.hour) && Expect(s, p, ':') &&
            Digits(s, p, 2, t.minute) && Expect(s, p, ':') && Digits(s, p, 2, t.second);
  if (!ok) return std::nullopt;
  if (p < s.size() && s[p] == '.') {
    ++p;
    int digits = 0, ticks = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      // Digits beyond 100 ns are dropped, as the record keeps no finer time.
      if (digits < 7) ticks = ticks * 10 + (s[p] - '0');
      ++digits;
      ++p;
    }
    if (digits == 0) return std::nullopt;
    // Pads to seven digits: ".5" reads as 5, and six multiplications make it 5,000,000 ticks, half
    // a second.
    for (int d = digits; d < 7; ++d) ticks *= 10;
    t.ticks = ticks;
  }
  if (p < s.size() && s[p] == 'Z') {
    ++p;
    t.zone = Zone::Utc;
  } else if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
    int sign = s[p] == '-' ? -1 : 1;
    ++p;
    int oh = 0, om = 0;
    if (!Digits(s, p, 2, oh) || !Expect(s, p, ':') || !Digits(s, p, 2, om) || oh > 14 || om > 59) return std::nullopt;
    t.zone = Zone::Offset;
    // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
    t.offsetMinutes = sign * (oh * 60 + om);
  }
  if (p != s.size()) return std::nullopt;
  // The month range is tested before DaysIn uses the month as an index; the short circuit depends
  // on this order.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysIn(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

std::string DateTime::ToIso8601() const {
  char text[80];
  int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  std::string out(text, static_cast<std::size_t>(n));
  // Printing seven digits keeps the leading zeros, then the trailing ones are trimmed: 5,000,000
  // ticks become ".5". A non-zero count guarantees a digit at which the trimming stops.
  if (ticks != 0) {
    std::snprintf(text, sizeof text, ".%07d", ticks);
    std::string frac(text);
    while (frac.back() == '0') frac.pop_back();
    out += frac;
  }
  if (zone == Zone::Utc) {
    out += 'Z';
  } else if (zone == Zone::Offset) {
    // Splitting the absolute value keeps both parts positive: -330 is written "-05:30".
    int m = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', m / 60, m % 60);
    out += text;
  }
  return out;
}

}  // namespace rift
