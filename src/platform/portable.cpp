#include "platform/portable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rift {
namespace {

// The digits and the decimal exponent of the shortest "d.ddd" × 10^exp that
// reads back as `v` (v finite, not negative). The correctly rounded p-digit
// form is the nearest of all p-digit forms, so the first p that reads back wins.
void ShortestDigits(float v, std::string& digits, int& exponent) {
  char buf[32];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  const char* e = std::strchr(buf, 'e');
  exponent = std::atoi(e + 1);
  digits.clear();
  for (const char* c = buf; c != e; ++c)
    if (*c != '.') digits += *c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Plain(float v, const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (n - 1 <= exponent) {
    // A whole number: as long as the digits padded with zeros, and of all
    // such the nearest, which is its exact value.
    char whole[48];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(v));
    return whole;
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

}  // namespace

char* ShortestFloatChars(char* first, char* last, float v) {
  std::string text;
  if (std::isnan(v)) {
    text = "nan";
  } else {
    if (std::signbit(v)) text = "-";
    const float magnitude = std::fabs(v);
    if (std::isinf(magnitude)) {
      text += "inf";
    } else {
      std::string digits;
      int exponent = 0;
      ShortestDigits(magnitude, digits, exponent);
      std::string plain = Plain(magnitude, digits, exponent), scientific = Scientific(digits, exponent);
      text += plain.size() <= scientific.size() ? plain : scientific;
    }
  }
  const std::size_t room = static_cast<std::size_t>(std::max<std::ptrdiff_t>(last - first, 0));
  const std::size_t n = std::min(text.size(), room);
  std::memcpy(first, text.data(), n);
  return first + n;
}

}  // namespace rift
