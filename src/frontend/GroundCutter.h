#pragma once
// Works out which parts of a flat, level ground can show: the ground minus the footprints of the
// opaque boxes that stand on it (the city's pavements cover most of its asphalt). What is left is
// a few rectangles, none of them across the ground's own grid lines, so that the light and fog
// the vertex shader works out at their corners blend as they did over the whole ground's cells.
// Pure computation: no GL.

#include <vector>

namespace mf {

class GroundCutter {
 public:
  // An axis-aligned rectangle of the ground, in world x and z.
  struct Rect {
    float x0, z0, x1, z1;
    bool operator==(const Rect&) const = default;
  };
  // A box standing on level ground: its footprint and the heights of its bottom and top.
  struct Cover {
    Rect footprint;
    float bottom, top;
    bool operator==(const Cover&) const = default;
  };

  // The footprints among `covers` that hide part of a ground at height `y` within `ground`: boxes
  // whose bottom is at or below it and whose top is above it, clipped to the ground.
  static std::vector<Rect> HolesIn(const Rect& ground, float y, const std::vector<Cover>& covers);
  // Rectangles that together cover `ground` outside every hole, each within one cell of the
  // ground's `cells` x `cells` grid, each reaching a little past its neighbours (and into the
  // holes) so that no pixel falls between two of them.
  static std::vector<Rect> Uncovered(const Rect& ground, int cells, const std::vector<Rect>& holes);
};

}  // namespace mf
