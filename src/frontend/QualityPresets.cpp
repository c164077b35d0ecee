#include "frontend/QualityPresets.h"

namespace mf {

const QualityPreset& QualityPresetFor(int level) {
  // Each level costs less than the one above it. The two lowest draw a scaled picture, which pays
  // for a copy over the whole window: a three-quarter picture does not earn that back on a
  // software rasteriser, half of the width and height does. The lowest draws less still, without
  // fog, and its walking figures become points nearer the camera.
  static constexpr QualityPreset kPresets[] = {
      {0.4f, 0, false, false, false, 100},  // 0 fastest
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
