/*
 * Checks how floats are turned into text, both in the shortest form that reads back exactly and in
 * a form with a given number of significant digits. Tables pin chosen values, and a run of random
 * bit patterns tests the two properties that define the shortest form: it reads back to the same
 * float, and one digit fewer does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "platform/FloatText.h"

namespace mf {
namespace {

// Expected texts are what std::to_chars writes for the same values.
TEST(FloatText, ShortestIsTheStandardLibrarysShortestForm) {
  // Plain notation wins unless the scientific form is shorter: 3000 stays since 3e+03 is longer,
  // 1e7 turns into 1e+07, and 0.000123 ties with 1.23e-04 at eight characters and stays plain.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {2.5f, "2.5"},
      {3000.0f, "3000"},
      {100.0f, "100"},
      {1e20f, "1e+20"},
      {1e-7f, "1e-07"},
      {0.1f, "0.1"},
      {-0.3f, "-0.3"},
      {123456.7f, "123456.7"},
      {1e7f, "1e+07"},
      {1.4e-45f, "1e-45"},
      {3.4028235e38f, "3.4028235e+38"},
      {90282311680.0f, "90282311680"},
      {1e15f, "1e+15"},
      {1.234567e16f, "1.234567e+16"},
      {0.000123f, "0.000123"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText::Shortest(c.value), c.text) << c.text;
}

TEST(FloatText, ShortestReadsBackExactlyAndNoShorterTextDoes) {
  // A fixed seed draws the same values on every run, so a failure can be repeated.
  std::mt19937 draw(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits, unlike random numbers from a range, reach every size of float, denormals and
    // both signs included.
    std::uint32_t bits = static_cast<std::uint32_t>(draw());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // NaN compares unequal even to itself, so it would fail the round trip below.
    if (!std::isfinite(value)) continue;
    std::string text = FloatText::Shortest(value);
    ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    // One significant digit fewer never reads back as the same value (whole numbers are written
    // out in full, so only fractions and scientific forms are shortest by their digits).
    if (text.find_first_of(".e") == std::string::npos) continue;
    char shorter[64];
    int digits = 0;  // significant ones: from the first that is not zero
    // Cutting at the e keeps the exponent's digits out of the count; 0.000123 counts three.
    for (char c : text.substr(0, text.find('e')))
      if ((c >= '1' && c <= '9') || (digits > 0 && c == '0')) ++digits;
    // A single digit cannot be shortened, and the precision below would be negative, which printf
    // takes as not given.
    if (digits < 2) continue;
    // This format puts one digit before the point, so a precision of digits - 2 prints digits - 1
    // in all: 123456.7 has seven and is tried as 1.23457e+05.
    std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, double(value));
    ASSERT_NE(std::strtof(shorter, nullptr), value) << text << " vs " << shorter;
  }
}

TEST(FloatText, GeneralIsPrintfsSignificantDigitsForm) {
  // 2.5 at one digit gives 2 because an exact half rounds to the even digit. Scientific form
  // starts once the exponent reaches the digit count, as for 100 at one digit.
  const struct {
    float value;
    int digits;
    const char* text;
  } cases[] = {
      {1.0f / 3, 1, "0.3"},
      {1.0f / 3, 7, "0.3333333"},
      {2.5f, 1, "2"},
      {2.5f, 7, "2.5"},
      {1e10f, 7, "1e+10"},
      {12345678.0f, 3, "1.23e+07"},
      {12345678.0f, 7, "1.234568e+07"},
      {-0.00012345679f, 7, "-0.0001234568"},
      {100.0f, 1, "1e+02"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText::General(c.value, c.digits), c.text) << c.text;
}

TEST(FloatText, NonFiniteValuesHaveTheirNames) {
  EXPECT_EQ(FloatText::Shortest(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(FloatText::Shortest(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(FloatText::Shortest(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(FloatText::General(-std::numeric_limits<float>::infinity(), 7), "-inf");
}

}  // namespace
}  // namespace mf
