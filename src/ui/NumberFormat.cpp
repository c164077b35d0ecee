#include "ui/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace mf {

std::string NumberFormat::Decimal(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  if (text == "-0") text = "0";
  return text;
}

float NumberFormat::RoundToHundredths(float value) {
  return std::nearbyint(value * 100.0f) / 100.0f;
}

std::string NumberFormat::Strength(float value) {
  float rounded = RoundToHundredths(value);
  return rounded < 0.01f ? "<0.01" : Decimal(rounded);
}

std::string NumberFormat::TotalStrength(float value) {
  float rounded = RoundToHundredths(value);
  return rounded < 0.01f ? "0" : Decimal(rounded);
}

}  // namespace mf
