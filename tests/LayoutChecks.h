#pragma once
// Checks the interface layout tests share: whether a placed rectangle lies inside the window and
// whether two overlap, both with half a pixel of slack for rounding.

#include "platform/Math.h"

namespace mf::testing {

constexpr float kLayoutSlack = 0.5f;

inline bool InsideWindow(const Rect& r, Vec2 screen) {
  return r.x >= -kLayoutSlack && r.y >= -kLayoutSlack && r.x + r.width <= screen.x + kLayoutSlack &&
         r.y + r.height <= screen.y + kLayoutSlack;
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x + kLayoutSlack < b.x + b.width && b.x + kLayoutSlack < a.x + a.width &&
         a.y + kLayoutSlack < b.y + b.height && b.y + kLayoutSlack < a.y + a.height;
}

}  // namespace mf::testing
