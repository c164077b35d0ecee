#pragma once
// The picture of the prize wheel, made of the interface's own elements. The wheel has eight
// sectors of 45 degrees; sector k holds the prize that the wheel pays when its angle lies in
// [45 k, 45 k + 45): prizes 5, 6, 7, 8, 1, 2, 3, 4. The wheel turns counter-clockwise by its
// angle, so the sector under the arrow at the top is always the one being paid.
//
// Interface images cannot turn, so the sectors are drawn as radial fills of a disc ("circle"
// sprite), which sweep clockwise from the top: a full disc in the colour of the sector across the
// top, then, from the last boundary clockwise to the first, a fill up to each boundary in the
// colour of the sector ending there. Each later fill covers the earlier ones up to its boundary,
// which leaves every sector its own colour. The prize labels and icons are moved to their
// sectors' middles.

#include <vector>

#include "platform/Math.h"

namespace mf {

class Scene;

class WheelPicture {
 public:
  static constexpr int kSectors = 8;
  static constexpr int kLayers = kSectors + 1;
  // "WheelSector1" .. "WheelSector9": the fill layers, children of "WheelImage".
  static constexpr const char* kLayerPrefix = "WheelSector";

  struct Layer {
    int sector;  // 0..7
    float fill;  // share of the turn from the top, clockwise
  };
  // The layers in drawing order for a wheel turned by `angle` degrees.
  static std::vector<Layer> Layers(float angle);
  // The sector of the wheel that holds prize 1..8, and the prize of a sector.
  static int SectorOfPrize(int prizeNumber) { return (prizeNumber + 3) % kSectors; }
  static int PrizeOfSector(int sector) { return (sector + 4) % kSectors + 1; }
  // Where the middle of a sector is drawn, at `radius` from the wheel's centre (x right, y down).
  static Vec2 SectorMiddle(int sector, float angle, float radius);
  static Color SectorColor(int sector);

  // Lays the scene's wheel out for `angle`: the fill layers (shown while "WheelImage" is), the
  // prize labels and icons.
  static void Lay(const Scene& scene, float angle);
};

}  // namespace mf
