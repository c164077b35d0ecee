#pragma once
// What each of the six graphics quality levels (0 fastest .. 5 fantastic) turns on in the front
// end. The game picks the level (menu setting or calibration); the renderer reads this table.

namespace mf {

struct QualityPreset {
  float renderScale;  // share of the window's pixels the 3D pass renders, scaled up after
  int msaaSamples;    // 0: no multisampling
  bool fog;           // scene fog where the scene asks for it
  bool shadows;       // figures and buildings cast shadows on the ground
  bool bloom;         // the camera's bloom effect is drawn where the camera asks for it
  // Walking figures farther than this from the camera are drawn as one point each.
  float farFigureDistance;
};

// The preset of a level; levels outside 0..5 are clamped.
const QualityPreset& QualityPresetFor(int level);

}  // namespace mf
