#include "platform/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

namespace mf {
namespace {

std::string ToChars(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string ToChars(float value, int digits) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

TEST(FloatText, ShortestMatchesTheStandardLibrary) {
  const float fixedCases[] = {0.0f,    -0.0f,   2.5f,     3000.0f, 1e20f,   1e-7f,  0.1f,
                              123456.7f, 1e7f,  1.5e-45f, 3.4028235e38f, -0.3f, 100.0f, 1e21f};
  for (float value : fixedCases) EXPECT_EQ(FloatText::Shortest(value), ToChars(value)) << value;
  std::mt19937 bits(7);
  for (int i = 0; i < 20000; ++i) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FloatText::Shortest(value), ToChars(value)) << std::bit_cast<std::uint32_t>(value);
  }
}

TEST(FloatText, GeneralMatchesTheStandardLibrary) {
  const float cases[] = {0.0f, 1.0f / 3, 2.5f, 1e10f, 12345678.0f, -0.000123456789f, 99.999999f};
  for (float value : cases)
    for (int digits : {1, 3, 7}) EXPECT_EQ(FloatText::General(value, digits), ToChars(value, digits)) << value;
}

TEST(FloatText, NonFiniteValuesHaveTheirNames) {
  EXPECT_EQ(FloatText::Shortest(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(FloatText::Shortest(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(FloatText::Shortest(std::numeric_limits<float>::quiet_NaN()), "nan");
  EXPECT_EQ(FloatText::General(-std::numeric_limits<float>::infinity(), 7), "-inf");
}

}  // namespace
}  // namespace mf
