#include "platform/FloatText.h"

#include <algorithm>
#include <cctype>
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

std::string FloatText::Hex(float value) {
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%a", double(value));
  std::string text(buffer, size_t(std::max(n, 0)));
  // printf's form carries "0x" after the sign; a float promoted to double keeps its digits.
  if (auto at = text.find("0x"); at != std::string::npos) text.erase(at, 2);
  return text;
}

std::optional<float> FloatText::ParseHex(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  // Only hexadecimal digits, one point and one binary exponent: no sign or space in the middle,
  // no "0x" of its own, nothing strtof would read in another form.
  if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits.front()))) {
    if (digits == "inf") return negative ? -HUGE_VALF : HUGE_VALF;
    if (digits == "nan") return std::nanf("");
    return std::nullopt;
  }
  for (char c : digits)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'p' && c != '+' &&
        c != '-')
      return std::nullopt;
  std::string full = std::string(negative ? "-0x" : "0x") + std::string(digits);
  char* end = nullptr;
  float value = std::strtof(full.c_str(), &end);
  if (end != full.c_str() + full.size()) return std::nullopt;
  return value;
}

}  // namespace mf
