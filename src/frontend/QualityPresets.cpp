/*
 * Looks up a quality level in a constant table whose row order is the level number, and returns a
 * reference that stays valid until the program ends.
 */
#include "frontend/QualityPresets.h"

namespace mf {

const QualityPreset& QualityPresetFor(int level) {
  static constexpr QualityPreset kPresets[] = {
      {0.5f, 0, false, false, false},  // 0 fastest
      {0.75f, 0, true, false, false},  // 1 fast
      {1.0f, 0, true, false, false},   // 2 simple
      {1.0f, 2, true, false, false},   // 3 good
      {1.0f, 4, true, true, false},    // 4 beautiful
      {1.0f, 4, true, true, true},     // 5 fantastic
  };
  if (level < 0) level = 0;
  if (level > 5) level = 5;
  return kPresets[level];
}

}  // namespace mf
