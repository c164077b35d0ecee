#include "platform/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mf {

namespace {

std::string Printed(const char* format, int precision, double value) {
  char text[64];
  int length = std::snprintf(text, sizeof text, format, precision, value);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string NonFinite(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

// The fewest significant digits whose scientific form reads back as `value`.
int FewestDigits(float value) {
  for (int digits = 1; digits < 9; ++digits)
    if (std::strtof(Printed("%.*e", digits - 1, value).c_str(), nullptr) == value) return digits;
  return 9;
}

// The digits of `scientific` ("-1.25e+03") laid out in fixed notation ("-1250"). A whole number
// too long for those digits is written out exactly, as std::to_chars does.
std::string FixedFrom(const std::string& scientific, float value) {
  std::size_t e = scientific.find('e');
  int exponent = std::atoi(scientific.c_str() + e + 1);
  bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  std::string fixed;
  int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    return Printed("%.*f", 0, value);
  } else {
    fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." +
            digits.substr(static_cast<std::size_t>(point));
  }
  return negative ? "-" + fixed : fixed;
}

}  // namespace

std::string FloatText::Shortest(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string scientific = Printed("%.*e", FewestDigits(value) - 1, value);
  std::string fixed = FixedFrom(scientific, value);
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string FloatText::General(float value, int digits) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Printed("%.*g", digits, value);
}

}  // namespace mf
