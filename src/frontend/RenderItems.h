#pragma once
// What the scene collector hands the drawers: plain data, no GL. Mesh instances in drawing order
// with the runs that share a pass and a shape (one instanced draw each), far figures as one point
// each, and the sort key that puts the instances in that order.

#include <cstddef>
#include <cstdint>

#include "platform/Math.h"
#include "platform/Renderers.h"

namespace mf {

// Toward the sun, unit length, and its colour: the light every mesh and far figure is lit by, and
// the direction shadows fall away from.
inline const Vec3 kSunDirection = Vec3{0.35f, 0.85f, 0.4f}.Normalized();
constexpr Color kSunColor{0.75f, 0.72f, 0.66f};

// Where the camera looks from, as a homogeneous point: its position (w 1) for a perspective
// camera, the direction back toward it (w 0) for an orthographic one. A face shows its front when
// its outward normal points toward it.
struct Viewpoint {
  Vec3 at;
  float w = 1;
  Vec3 From(Vec3 p) const { return at - p * w; }
};

// One drawn copy of a shape, as the mesh vertex shader reads it.
struct Instance {
  float row0[4], row1[4], row2[4];  // the world placement's rows
  float color[4];
  float emission[4];
  float params[4];  // window pattern, walking, attacking, animation seed
};
static_assert(sizeof(Instance) == 96);

// A far walking figure, as the far-figure vertex shader reads it.
struct FarFigureVertex {
  float base[3];
  float height;
  float color[3];
  float anim[3];  // walking, attacking, animation seed
};

// Passes in the order they are drawn: opaque meshes near first (far figures follow them), the
// shadows blended onto the ground, then the translucent meshes far first.
enum class RenderPass : uint8_t { Opaque = 0, Shadow = 1, Transparent = 2 };

// Consecutive instances of one pass, one shape and one window pattern: each pattern takes a
// program of its own, so that no pixel pays for another pattern's windows (nor the meshes without
// windows for any).
struct DrawRun {
  RenderPass pass;
  MeshShape shape;
  size_t first, count;
  uint8_t windows = 0;  // the window pattern's number (Instance::params[0]), 0 for none
};
constexpr int kWindowPatternCount = 4;  // none, lit, dark, zombie

// The 64-bit sort key of a mesh instance, ascending in drawing order:
//   bits 62..63  pass
//   bits 58..61  group: opaque instances with windows (the buildings' floors, the big occluders)
//                first, one group per pattern, then the others by shape, boxes first and the
//                ground planes last; shadows by shape; translucent ones all in group 0
//   bits 43..57  depth: opaque the distance, near first, so that each run hides as much as it can
//                of what comes after it; shadows 0; translucent far first
//   bits 40..42  shape
//   bits 38..39  window pattern
//   bits  0..31  the instance's number in scene order, which keeps the sort stable
namespace sortkey {
constexpr int kPassShift = 62, kGroupShift = 58, kDepthShift = 43, kShapeShift = 40,
              kWindowsShift = 38;
constexpr uint64_t kGroupMask = 0xF, kDepthMask = 0x7FFF, kShapeMask = 0x7, kWindowsMask = 0x3,
                   kIndexMask = 0xFFFFFFFFull;
static_assert(kGroupShift + 4 == kPassShift, "the group runs up to the pass");
static_assert(kDepthShift + 15 == kGroupShift, "the depth runs up to the group");
static_assert(kShapeShift + 3 == kDepthShift, "the shape runs up to the depth");
static_assert(kWindowsShift + 2 == kShapeShift, "the window pattern runs up to the shape");
static_assert(kWindowsShift >= 32, "the index fits below the window pattern");
static_assert(int(MeshShape::Roof) <= int(kShapeMask), "every shape fits its field");
static_assert(kWindowPatternCount <= int(kWindowsMask) + 1, "every pattern fits its field");

constexpr uint64_t Make(RenderPass pass, uint32_t group, uint32_t depth, MeshShape shape,
                        uint8_t windows, uint32_t index) {
  return uint64_t(pass) << kPassShift | (uint64_t(group) & kGroupMask) << kGroupShift |
         (uint64_t(depth) & kDepthMask) << kDepthShift |
         (uint64_t(shape) & kShapeMask) << kShapeShift |
         (uint64_t(windows) & kWindowsMask) << kWindowsShift | (uint64_t(index) & kIndexMask);
}
constexpr RenderPass PassOf(uint64_t key) { return RenderPass(key >> kPassShift); }
constexpr MeshShape ShapeOf(uint64_t key) { return MeshShape((key >> kShapeShift) & kShapeMask); }
constexpr uint8_t WindowsOf(uint64_t key) { return uint8_t((key >> kWindowsShift) & kWindowsMask); }
constexpr uint32_t IndexOf(uint64_t key) { return uint32_t(key & kIndexMask); }
}  // namespace sortkey

}  // namespace mf
