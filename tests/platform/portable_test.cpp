// The stand-ins for library parts the browser build's library lacks.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/portable.h"

namespace rift {
namespace {

std::string Shortest(float v) {
  char text[32];
  // The function returns the end of what it wrote, and the string takes its length from that, not
  // from a terminating zero.
  return std::string(text, ShortestFloatChars(text, text + sizeof text, v));
}

TEST(PortableTest, ShortestFloatTextTable) {
  // The digits are the fewest that read back as the same float, in the shorter of plain and
  // exponent form. 1e+06 beats 1000000 by five characters to seven, while 0.001 and 1e-03 are
  // equally long and the plain form wins.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.f, "0"},          {-0.f, "-0"},         {0.1f, "0.1"},
      {1.5f, "1.5"},       {100.f, "100"},       {123456.7f, "123456.7"},
      {1e6f, "1e+06"},     {0.0001f, "1e-04"},   {0.001f, "0.001"},
      {-2.5e-5f, "-2.5e-05"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"},
      {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::nanf(""), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shortest(c.value), c.text) << c.text;
}

TEST(PortableTest, ShortestFloatTextWritesNothingPastTheEnd) {
  char text[4] = {'x', 'x', 'x', 'x'};
  // 0.125 needs five characters but only three are offered; the fourth is a guard that must stay
  // untouched.
  char* end = ShortestFloatChars(text, text + 3, 0.125f);
  EXPECT_EQ(end, text + 3);
  EXPECT_EQ(text[3], 'x');
}

#if defined(__cpp_lib_to_chars)
// Where the library has it, the stand-in writes exactly what it writes.
TEST(PortableTest, ShortestFloatTextMatchesTheLibrary) {
  // Starts at the smallest positive float and then jumps about the bit patterns, reaching both
  // signs and very different sizes.
  std::uint32_t bits = 0x00000001u;
  for (int i = 0; i < 20000; ++i, bits = bits * 1664525u + 1013904223u) {
    const float v = BitCast<float>(bits);
    // Infinities and NaN are left to the table above.
    if (!std::isfinite(v)) continue;
    char want[32];
    const std::string expected(want, std::to_chars(want, want + sizeof want, v).ptr);
    ASSERT_EQ(Shortest(v), expected) << "bits " << bits;
  }
}
#endif

TEST(PortableTest, BitCastReadsTheBits) {
  // For 1 the sign is 0, the stored exponent is 127 and the fraction is 0, which gives 0x3F800000;
  // for -2 the sign bit is set and the exponent is 128.
  EXPECT_EQ(BitCast<std::uint32_t>(1.f), 0x3F800000u);
  EXPECT_EQ(BitCast<float>(0xC0000000u), -2.f);
}

}  // namespace
}  // namespace rift
