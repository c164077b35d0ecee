#include "frontend/GroundCutter.h"

#include <algorithm>

namespace mf {

namespace {

using Rect = GroundCutter::Rect;

// How far above a ground a box's bottom may float and still stand on it.
constexpr float kStandsOn = 1e-3f;
// The ground reaches this far under a box's edge: the box's walls meet it there with corners of
// their own, and a joint without this overlap can leave a pixel between them uncovered.
constexpr float kUnderEdge = 0.05f;

// The sorted, distinct lines across one axis: the grid's and the holes' edges within the ground.
std::vector<float> Lines(float from, float to, int cells, const std::vector<float>& edges) {
  std::vector<float> lines;
  for (int i = 0; i <= cells; ++i) lines.push_back(from + (to - from) * float(i) / float(cells));
  for (float e : edges)
    if (e > from && e < to) lines.push_back(e);
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

bool Inside(float x, float z, const Rect& r) {
  return x > r.x0 && x < r.x1 && z > r.z0 && z < r.z1;
}

}  // namespace

std::vector<Rect> GroundCutter::HolesIn(const Rect& ground, float y,
                                        const std::vector<Cover>& covers) {
  std::vector<Rect> holes;
  for (const Cover& c : covers) {
    if (c.bottom > y + kStandsOn || c.top <= y + kStandsOn) continue;
    Rect r{std::max(c.footprint.x0 + kUnderEdge, ground.x0),
           std::max(c.footprint.z0 + kUnderEdge, ground.z0),
           std::min(c.footprint.x1 - kUnderEdge, ground.x1),
           std::min(c.footprint.z1 - kUnderEdge, ground.z1)};
    if (r.x0 < r.x1 && r.z0 < r.z1) holes.push_back(r);
  }
  return holes;
}

std::vector<Rect> GroundCutter::Uncovered(const Rect& ground, int cells,
                                          const std::vector<Rect>& holes) {
  std::vector<float> xEdges, zEdges;
  for (const Rect& h : holes) {
    xEdges.insert(xEdges.end(), {h.x0, h.x1});
    zEdges.insert(zEdges.end(), {h.z0, h.z1});
  }
  const std::vector<float> xs = Lines(ground.x0, ground.x1, cells, xEdges);
  const std::vector<float> zs = Lines(ground.z0, ground.z1, cells, zEdges);
  // Every open cell of the grid by itself: merged runs would end inside a neighbour's edge, and
  // such a joint can leave a pixel uncovered.
  std::vector<Rect> open;
  for (size_t j = 0; j + 1 < zs.size(); ++j) {
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      float xMid = (xs[i] + xs[i + 1]) / 2, zMid = (zs[j] + zs[j + 1]) / 2;
      bool covered = std::any_of(holes.begin(), holes.end(),
                                 [&](const Rect& h) { return Inside(xMid, zMid, h); });
      if (!covered) open.push_back({xs[i], zs[j], xs[i + 1], zs[j + 1]});
    }
  }
  return open;
}

}  // namespace mf
