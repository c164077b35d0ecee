// The ground cut around what stands on it, checked without GL: the open rectangles and the holes
// together leave no gap, no open rectangle reaches more than its overlap under a box, none spans
// a line of the ground's own grid, and only boxes that stand on the ground make holes.

#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/GroundCutter.h"

namespace mf {
namespace {

using Rect = GroundCutter::Rect;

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
  auto inside = [](float x, float z, const Rect& r, float margin) {
    return x > r.x0 + margin && x < r.x1 - margin && z > r.z0 + margin && z < r.z1 - margin;
  };
  for (float x = -99.63f; x < 100; x += 0.5f) {
    for (float z = -99.71f; z < 100; z += 0.5f) {
      bool inOpen =
          std::any_of(open.begin(), open.end(), [&](const Rect& r) { return inside(x, z, r, 0); });
      bool inHole = std::any_of(holes.begin(), holes.end(),
                                [&](const Rect& h) { return inside(x, z, h, 0); });
      bool deepInHole = std::any_of(holes.begin(), holes.end(),
                                    [&](const Rect& h) { return inside(x, z, h, 0.2f); });
      ASSERT_TRUE(inOpen || inHole) << "a gap at " << x << ", " << z;
      ASSERT_FALSE(inOpen && deepInHole) << "ground under a box at " << x << ", " << z;
    }
  }
  for (const Rect& r : open) {
    // No rectangle spans one of the ground's own grid lines (every 25 units).
    EXPECT_LE(r.x1 - r.x0, 25.2f);
    EXPECT_LE(r.z1 - r.z0, 25.2f);
  }
  EXPECT_LT(open.size(), 100u) << "open cells are merged";
  EXPECT_EQ(GroundCutter::Uncovered(ground, 8, {}).size(), 64u) << "no holes: the ground's cells";
}

}  // namespace
}  // namespace mf
