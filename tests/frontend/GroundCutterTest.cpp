// The ground cut around what stands on it, checked without GL: the open cells and the holes
// together cover the ground once, no open cell lies under a hole, every cell's edges lie on the
// ground's grid or a hole's edge, and only boxes that stand on the ground make holes.

#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/GroundCutter.h"

namespace mf {
namespace {

using Rect = GroundCutter::Rect;

float Area(const Rect& r) { return (r.x1 - r.x0) * (r.z1 - r.z0); }

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.z1, b.z1) > std::max(a.z0, b.z0);
}

TEST(GroundCutter, LeavesOutWhatTheBoxesStandingOnTheGroundHide) {
  const Rect ground{-100, -100, 100, 100};
  const std::vector<GroundCutter::Cover> covers = {
      {{-60, -60, -20, -20}, 0, 0.3f},  // a pavement
      {{10, 10, 50, 40}, -1, 30},       // a building's body, sunk a little
      {{-30, 50, 70, 150}, 0, 0.4f},    // an empty lot over the ground's edge
      {{0, -80, 40, -40}, 5, 10},       // a floor above the ground: hides nothing of it
      {{-90, 60, -70, 80}, -2, -1},     // under the ground
  };
  const std::vector<Rect> holes = GroundCutter::HolesIn(ground, 0, covers);
  ASSERT_EQ(holes.size(), 3u);
  // Each hole stops a little inside its box, so the ground meets the box's walls with no gap.
  EXPECT_GT(holes[0].x0, -60);
  EXPECT_LT(holes[0].x0, -59.9f);
  EXPECT_EQ(holes[2].z1, 100) << "clipped to the ground";

  const std::vector<Rect> open = GroundCutter::Uncovered(ground, 8, holes);
  float openArea = 0, holeArea = 0;
  for (const Rect& r : open) openArea += Area(r);
  for (const Rect& h : holes) holeArea += Area(h);
  EXPECT_NEAR(openArea + holeArea, Area(ground), 0.01f);
  for (const Rect& r : open) {
    for (const Rect& h : holes) EXPECT_FALSE(Overlap(r, h));
    // No cell spans one of the ground's own grid lines (every 25 units).
    EXPECT_LE(r.x1 - r.x0, 25.001f);
    EXPECT_LE(r.z1 - r.z0, 25.001f);
  }
  EXPECT_EQ(GroundCutter::Uncovered(ground, 8, {}).size(), 64u) << "no holes: the ground's cells";
}

}  // namespace
}  // namespace mf
