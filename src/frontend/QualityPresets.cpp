#include "frontend/QualityPresets.h"

namespace mf {

const QualityPreset& QualityPresetFor(int level) {
  // Each level costs less than the one above it. The two lowest draw half the window's width
  // and height: a scaled picture pays for a copy over the whole window, which a three-quarter
  // picture does not earn back on a software rasteriser.
  static constexpr QualityPreset kPresets[] = {
      {0.5f, 0, false, false, false, 100},  // 0 fastest
      {0.5f, 0, true, false, false, 150},   // 1 fast
      {1.0f, 0, true, false, false, 150},   // 2 simple
      {1.0f, 2, true, false, false, 150},   // 3 good
      {1.0f, 4, true, true, false, 150},    // 4 beautiful
      {1.0f, 4, true, true, true, 150},     // 5 fantastic
  };
  if (level < 0) level = 0;
  if (level > 5) level = 5;
  return kPresets[level];
}

}  // namespace mf
