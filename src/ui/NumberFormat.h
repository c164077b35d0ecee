#pragma once
// How the interface writes numbers: floats in short decimal form (7 significant digits at most,
// no trailing zeros: 0.5, 1.25, 12, 0.15 rather than the float noise 0.14999999), counts in plain
// decimal, and strengths rounded to hundredths with halves going to the even neighbour.

#include <string>

namespace mf {

class NumberFormat {
 public:
  static std::string Decimal(float value);
  // value × 100 rounded to the nearest integer (halves to even), divided by 100.
  static float RoundToHundredths(float value);
  // A per-unit strength: rounded to hundredths, "<0.01" when that is below 0.01.
  static std::string Strength(float value);
  // A total strength: rounded to hundredths, "0" when below 0.01.
  static std::string TotalStrength(float value);
};

}  // namespace mf
