/*
 * Turns floats into the short texts the interface shows; both strength methods round first and
 * test the rounded value, so 0.004 counts as below 0.01 while 0.006 shows as 0.01.
 */
#include "ui/NumberFormat.h"

#include <cmath>

#include "platform/FloatText.h"

namespace mf {

std::string NumberFormat::Decimal(float value) {
  std::string text = FloatText::General(value, 7);
  // Without this a negative zero would show its sign.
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
