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
// How far the open rectangles reach past each other.
constexpr float kOverlap = 0.05f;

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
  // A hole inside another (a building's body on its pavement) adds nothing but grid lines.
  auto within = [](const Rect& inner, const Rect& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.z0 >= outer.z0 &&
           inner.z1 <= outer.z1;
  };
  std::vector<Rect> kept;
  for (size_t i = 0; i < holes.size(); ++i) {
    bool inner = false;
    for (size_t j = 0; j < holes.size() && !inner; ++j)
      inner = j != i && within(holes[i], holes[j]) && (!(holes[i] == holes[j]) || j < i);
    if (!inner) kept.push_back(holes[i]);
  }
  return kept;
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
  const std::vector<float> gridXs = Lines(ground.x0, ground.x1, cells, {});
  const std::vector<float> gridZs = Lines(ground.z0, ground.z1, cells, {});
  auto onGrid = [](const std::vector<float>& grid, float v) {
    return std::binary_search(grid.begin(), grid.end(), v);
  };
  std::vector<Rect> open;
  std::vector<size_t> lastRow, thisRow;  // the open rectangles that reach the current row
  for (size_t j = 0; j + 1 < zs.size(); ++j) {
    const float zMid = (zs[j] + zs[j + 1]) / 2;
    auto covered = [&](size_t i) {
      float xMid = (xs[i] + xs[i + 1]) / 2;
      return std::any_of(holes.begin(), holes.end(),
                         [&](const Rect& h) { return Inside(xMid, zMid, h); });
    };
    thisRow.clear();
    for (size_t i = 0; i + 1 < xs.size();) {
      if (covered(i)) {
        ++i;
        continue;
      }
      // A run of open cells along x, ended by a hole or a grid line; it carries on the rectangle
      // of the row before that spans the same stretch, unless a grid line lies between them.
      size_t end = i + 1;
      while (end + 1 < xs.size() && !onGrid(gridXs, xs[end]) && !covered(end)) ++end;
      const Rect run{xs[i], zs[j], xs[end], zs[j + 1]};
      auto same = [&](size_t k) { return open[k].x0 == run.x0 && open[k].x1 == run.x1; };
      auto above = std::find_if(lastRow.begin(), lastRow.end(), same);
      if (above != lastRow.end() && !onGrid(gridZs, zs[j])) {
        open[*above].z1 = run.z1;
        thisRow.push_back(*above);
      } else {
        thisRow.push_back(open.size());
        open.push_back(run);
      }
      i = end;
    }
    std::swap(lastRow, thisRow);
  }
  // Each rectangle reaches a little past its neighbours: where one meets another along part of
  // an edge, the rasteriser could leave a pixel between them; overlapping, it cannot.
  for (Rect& r : open)
    r = {std::max(r.x0 - kOverlap, ground.x0), std::max(r.z0 - kOverlap, ground.z0),
         std::min(r.x1 + kOverlap, ground.x1), std::min(r.z1 + kOverlap, ground.z1)};
  return open;
}

}  // namespace mf
