/*
 * Draws every icon once, in the constructor, into a single RGBA atlas. A shape is a function
 * giving the signed distance from a point, and IconCanvas turns that distance into coverage per
 * pixel to paint or erase with, so later calls lie over earlier ones. The icon tables pair each
 * name with a drawing function. The constructor gives each entry a fresh canvas, copies it into
 * its own cell and records the cell's texture coordinates under the name. Aliases come last
 * because they copy regions that must already be recorded.
 */
#include "frontend/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Math.h"

namespace mf {

namespace {

// Signed distance to a shape in icon units (the icon spans -1..1 on both axes, y down); negative
// inside.
using Shape = std::function<float(Vec2)>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Shape Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return Distance(p, c) - r; };
}
// The band reaches `halfThickness` to both sides of `r`: 0.62 with 0.13 covers distances 0.49 to
// 0.75 from the centre.
Shape Ring(Vec2 c, float r, float halfThickness) {
  return [=](Vec2 p) { return std::fabs(Distance(p, c) - r) - halfThickness; };
}
// `half` includes the rounding: the box is first shrunk by `radius` and the distance then lowered
// by it, which rounds the corners without making the shape larger.
Shape Box(Vec2 c, Vec2 half, float radius = 0) {
  return [=](Vec2 p) {
    float qx = std::fabs(p.x - c.x) - half.x + radius, qy = std::fabs(p.y - c.y) - half.y + radius;
    // Outside the shrunk box this is the distance to its nearest side or corner. Inside it is 0,
    // and the min term below supplies the negative distance to the nearest side.
    float outside = Vec2{std::max(qx, 0.f), std::max(qy, 0.f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
  };
}
// A stroke with round ends.
Shape Segment(Vec2 a, Vec2 b, float halfThickness) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // Position of the nearest point along the stroke. Holding it to 0..1 measures from the end
    // points beyond either end, which makes the ends round. `a` and `b` must differ, since their
    // squared distance is the divisor.
    float h = Clamp(Dot(pa, ba) / Dot(ba, ba), 0, 1);
    return (pa - ba * h).Length() - halfThickness;
  };
}
// Any simple polygon, convex or not.
Shape Polygon(std::vector<Vec2> v) {
  // Corners may run in either direction, and the last joins the first by itself. Neighbouring
  // corners must differ, because the squared edge length is a divisor.
  return [v = std::move(v)](Vec2 p) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    // `j` trails `i` by one, so the first pass handles the closing edge from the last corner to
    // the first.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      // From the edge's nearest point to `p`. Squared lengths are compared, so one square root at
      // the end is enough.
      Vec2 b = w - e * Clamp(Dot(w, e) / Dot(e, e), 0, 1);
      d = std::min(d, Dot(b, b));
      // Tests whether a ray from `p` towards +x crosses this edge, all three true for one
      // direction of the edge and all false for the other. The lower end counts and the upper does
      // not, so a ray through a corner shared by a rising pair of edges flips the sign once, and
      // level edges never count.
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;  // crossed an edge: inside flips
    }
    return s * std::sqrt(d);
  };
}
Shape Star(Vec2 c, float outer, float inner) {
  std::vector<Vec2> v;
  // Ten corners 36 degrees apart alternate between the two radii. The first, k = 0, is (c.x, c.y -
  // outer), straight up because y points down.
  for (int k = 0; k < 10; ++k) {
    float a = kPi * k / 5, r = k % 2 ? inner : outer;
    v.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  return Polygon(std::move(v));
}

// Paints shapes into one icon cell with anti-aliased edges, compositing in premultiplied alpha.
class IconCanvas {
 public:
  static constexpr int kMargin = 4;  // transparent border against bleeding under mipmapping
  IconCanvas() : px_(std::size_t(Sprites::kCell) * Sprites::kCell * 4, 0.f) {}

  void Fill(const Shape& shape, Color c) {
    Apply(shape, [&](float* d, float cov) {
      float a = c.a * cov;
      // What is already there is premultiplied, so only the new colour is multiplied by its alpha.
      // Opaque white at coverage 0.5 on an empty pixel leaves 0.5 in all four channels.
      d[0] = c.r * a + d[0] * (1 - a);
      d[1] = c.g * a + d[1] * (1 - a);
      d[2] = c.b * a + d[2] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    });
  }
  // Cuts a hole, leaving what is under the icon to show through.
  void Erase(const Shape& shape) {
    Apply(shape, [](float* d, float cov) {
      // Colour must shrink along with alpha to stay premultiplied; lowering alpha alone would
      // leave a glowing edge.
      for (int k = 0; k < 4; ++k) d[k] *= 1 - cov;
    });
  }

  // `cellX` and `cellY` are the cell's top left pixel, not its column and row. The atlas must
  // already have its full size, as nothing is grown here.
  void CopyTo(std::vector<uint8_t>& atlas, int atlasWidth, int cellX, int cellY) const {
    for (int y = 0; y < Sprites::kCell; ++y)
      for (int x = 0; x < Sprites::kCell; ++x)
        for (int k = 0; k < 4; ++k) {
          float v = Clamp(px_[(y * Sprites::kCell + x) * 4 + k], 0, 1);
          size_t at = (static_cast<size_t>(cellY + y) * atlasWidth + cellX + x) * 4 + k;
          // Rounds to the nearest step rather than down: 0.5 * 255 = 127.5 is stored as 128.
          atlas[at] = static_cast<uint8_t>(std::lround(v * 255));
        }
  }

 private:
  // Calls `op` with the four floats and the coverage of each pixel the shape touches. Pixels in
  // the margin are never visited, so parts of a shape beyond -1..1 are cut off.
  template <class Op>
  void Apply(const Shape& shape, Op op) {
    // (128 - 8) / 2 = 60.
    constexpr float half = (Sprites::kCell - 2 * kMargin) / 2.f;  // pixels per icon unit
    for (int y = kMargin; y < Sprites::kCell - kMargin; ++y)
      for (int x = kMargin; x < Sprites::kCell - kMargin; ++x) {
        // Measures at the pixel's centre: the first column, x = 4, gives (4.5 - 64) / 60, about
        // -0.99, and the last, x = 123, gives 0.99.
        Vec2 p{(x + 0.5f - Sprites::kCell / 2.f) / half, (y + 0.5f - Sprites::kCell / 2.f) / half};
        // The distance in pixels becomes a ramp one pixel wide: a centre on the outline is half
        // covered, one half a pixel outside gets 0 and one half a pixel inside gets 1.
        float coverage = Clamp(0.5f - shape(p) * half, 0, 1);
        if (coverage > 0) op(&px_[std::size_t(y * Sprites::kCell + x) * 4], coverage);
      }
  }
  std::vector<float> px_;
};

constexpr Color kWhite{1, 1, 1}, kDark{0.12f, 0.12f, 0.14f}, kGold{1, 0.8f, 0.15f},
    kDarkGold{0.72f, 0.5f, 0.05f}, kRed{0.86f, 0.16f, 0.16f}, kBlue{0.22f, 0.52f, 1},
    kSkin{0.96f, 0.8f, 0.64f}, kGrey{0.62f, 0.64f, 0.68f}, kGreen{0.25f, 0.75f, 0.3f},
    kPoliceBlue{0.16f, 0.3f, 0.78f}, kArmy{0.33f, 0.45f, 0.2f}, kZombie{0.45f, 0.66f, 0.32f},
    kBrown{0.55f, 0.35f, 0.18f}, kYellow{1, 0.85f, 0.1f};

// A standing figure: head and shoulders.
void Person(IconCanvas& c, Color body, Color head) {
  c.Fill(Box({0, 0.5f}, {0.55f, 0.45f}, 0.35f), body);
  // The head ends at y -0.08 and the body starts at 0.05, so a gap keeps them apart even when both
  // have similar colours.
  c.Fill(Circle({0, -0.42f}, 0.34f), head);
}

// The arrow is laid out pointing right and its corners are turned before the shapes are built.
// With y down a positive angle turns clockwise: the tip (0.9, 0) at 90 degrees lands on (0, 0.9),
// pointing down.
void Arrow(IconCanvas& c, float angleDegrees) {
  float a = angleDegrees * kDegToRad;
  auto turn = [&](Vec2 p) {
    return Vec2{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
  };
  c.Fill(Polygon({turn({0.9f, 0}), turn({0.05f, -0.75f}), turn({0.05f, 0.75f})}), kWhite);
  c.Fill(Segment(turn({-0.8f, 0}), turn({0.2f, 0}), 0.2f), kWhite);
}

// A three-quarter circle with an arrowhead; `clockwise` picks the direction it points.
void RotateArrow(IconCanvas& c, bool clockwise) {
  // Mirrors the gap and the arrowhead; the ring is symmetric and needs no mirroring.
  float s = clockwise ? 1.f : -1.f;
  c.Fill(Ring({0, 0.1f}, 0.62f, 0.13f), kWhite);
  // Opens the ring with a wedge from its centre. This must precede the arrowhead, which lies
  // partly in the same wedge and would be cut too.
  c.Erase(Polygon({{0, 0.1f}, {s * 1.1f, -1.0f}, {s * 0.05f, -1.1f}}));
  c.Fill(Polygon({{s * 0.1f, -0.95f}, {s * 0.1f, -0.1f}, {s * 0.75f, -0.52f}}), kWhite);
}

void Magnifier(IconCanvas& c, bool plus) {
  c.Fill(Ring({-0.15f, -0.15f}, 0.55f, 0.12f), kWhite);
  c.Fill(Segment({0.3f, 0.3f}, {0.8f, 0.8f}, 0.16f), kWhite);
  c.Fill(Segment({-0.42f, -0.15f}, {0.12f, -0.15f}, 0.08f), kWhite);
  // Both strokes are centred on the lens at (-0.15, -0.15), so the upright one turns the minus
  // into a plus.
  if (plus) c.Fill(Segment({-0.15f, -0.42f}, {-0.15f, 0.12f}, 0.08f), kWhite);
}

void Speaker(IconCanvas& c) {
  c.Fill(Box({-0.62f, 0}, {0.2f, 0.25f}, 0.04f), kWhite);
  c.Fill(Polygon({{-0.6f, -0.25f}, {-0.05f, -0.7f}, {-0.05f, 0.7f}, {-0.6f, 0.25f}}), kWhite);
}

struct IconDef {
  // A bare pointer, so the text must live as long as the tables, as string literals do.
  const char* name;
  std::function<void(IconCanvas&)> draw;
};

// Built on the first call and then kept. The order only decides which atlas cell an icon gets,
// since lookups go by name. Names must be unique: a repeated one would take a second cell, and the
// later entry would replace the earlier region.
const std::vector<IconDef>& Icons() {
  static const std::vector<IconDef> icons = {
      {"coin",
       [](IconCanvas& c) {
         // Largest first, because each disc covers the middle of the one before; the rim left
         // showing runs from 0.76 to 0.92.
         c.Fill(Circle({0, 0}, 0.92f), kDarkGold);
         c.Fill(Circle({0, 0}, 0.76f), kGold);
         c.Fill(Ring({0, 0}, 0.52f, 0.06f), kDarkGold);
         c.Fill(Box({0, 0}, {0.08f, 0.3f}, 0.06f), kDarkGold);
       }},
      {"potion",
       [](IconCanvas& c) {
         c.Fill(Box({0, -0.5f}, {0.2f, 0.3f}, 0.05f), Color{0.85f, 0.85f, 0.9f});
         c.Fill(Circle({0, 0.3f}, 0.62f), kRed);
         c.Fill(Box({0, -0.82f}, {0.27f, 0.12f}, 0.05f), kBrown);
         // At alpha 0.7 the highlight mixes with the red below it: green and blue rise from 0.16
         // to 0.7 + 0.3 * 0.16, about 0.75.
         c.Fill(Circle({-0.22f, 0.1f}, 0.13f), Color{1, 1, 1, 0.7f});
       }},
      {"elixir",
       [](IconCanvas& c) {
         c.Fill(Polygon({{0, -0.95f}, {-0.54f, 0.1f}, {0.54f, 0.1f}}), kBlue);
         // At y 0.1 the circle is 0.57 wide to each side, just more than the triangle's base of
         // 0.54, so the two join into a drop without corners sticking out.
         c.Fill(Circle({0, 0.3f}, 0.6f), kBlue);
         c.Fill(Circle({-0.22f, 0.2f}, 0.13f), Color{1, 1, 1, 0.7f});
       }},
      {"citizen",
       [](IconCanvas& c) {
         Person(c, Color{0.85f, 0.86f, 0.88f}, kSkin);
       }},
      {"police",
       [](IconCanvas& c) {
         Person(c, kPoliceBlue, kSkin);
         c.Fill(Box({0, -0.74f}, {0.4f, 0.12f}, 0.05f), Color{0.08f, 0.14f, 0.4f});
         c.Fill(Star({0, 0.4f}, 0.2f, 0.09f), kGold);
       }},
      {"military",
       [](IconCanvas& c) {
         Person(c, kArmy, kSkin);
         // A radius equal to the half height gives fully round ends.
         c.Fill(Box({0, -0.66f}, {0.42f, 0.2f}, 0.2f), Color{0.24f, 0.34f, 0.14f});
       }},
      {"infected",
       [](IconCanvas& c) {
         Person(c, kGrey, Color{0.85f, 0.86f, 0.5f});
         c.Fill(Circle({0.16f, -0.48f}, 0.08f), kRed);
         c.Fill(Circle({-0.2f, 0.5f}, 0.1f), kRed);
       }},
      {"zombie",
       [](IconCanvas& c) {
         Person(c, Color{0.42f, 0.22f, 0.2f}, kZombie);
         c.Fill(Segment({0.3f, 0.2f}, {0.9f, 0.15f}, 0.12f), kZombie);
         c.Fill(Circle({-0.13f, -0.45f}, 0.07f), kRed);
         c.Fill(Circle({0.13f, -0.45f}, 0.07f), kRed);
       }},
      {"heart",
       [](IconCanvas& c) {
         c.Fill(Circle({-0.4f, -0.3f}, 0.45f), kRed);
         c.Fill(Circle({0.4f, -0.3f}, 0.45f), kRed);
         // The upper corners lie almost on the outer rims of the two circles, so the outline runs
         // on without a step.
         c.Fill(Polygon({{-0.83f, -0.15f}, {0.83f, -0.15f}, {0, 0.85f}}), kRed);
       }},
      // Signs over the buildings, each on a round plate: a hospital's cross, a police badge, a
      // soldier's chevrons, a lab's flask and a survival centre's tent (a bank shows its coin).
      {"sign-cross",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), kWhite);
         c.Fill(Box({0, 0}, {0.6f, 0.2f}), kRed);
         c.Fill(Box({0, 0}, {0.2f, 0.6f}), kRed);
       }},
      {"sign-badge",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), kPoliceBlue);
         // A star reaches 0.7 above its centre but only 0.7 * cos(36°), about 0.57, below it; the
         // shift down evens out the space on the plate.
         c.Fill(Star({0, 0.04f}, 0.7f, 0.32f), kGold);
       }},
      {"sign-chevrons",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), kArmy);
         // Each chevron is two strokes meeting at its peak: y = -0.25 puts the feet at 0 and the
         // peak at -0.45.
         for (float y : {-0.25f, 0.2f}) {
           c.Fill(Segment({-0.5f, y + 0.25f}, {0, y - 0.2f}, 0.12f), kWhite);
           c.Fill(Segment({0, y - 0.2f}, {0.5f, y + 0.25f}, 0.12f), kWhite);
         }
       }},
      {"sign-flask",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), Color{0.15f, 0.55f, 0.55f});
         c.Fill(Box({0, -0.45f}, {0.13f, 0.22f}), kWhite);
         c.Fill(Polygon({{-0.13f, -0.25f}, {0.13f, -0.25f}, {0.5f, 0.55f}, {-0.5f, 0.55f}}),
                kWhite);
       }},
      {"sign-tent",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), Color{0.9f, 0.5f, 0.12f});
         c.Fill(Polygon({{0, -0.6f}, {-0.62f, 0.5f}, {0.62f, 0.5f}}), kWhite);
         // Cuts through the plate as well as the tent, so the background shows in the opening.
         c.Erase(Polygon({{0, 0.0f}, {-0.2f, 0.5f}, {0.2f, 0.5f}}));
       }},
      {"skull",
       [](IconCanvas& c) {
         c.Fill(Circle({0, -0.18f}, 0.72f), kWhite);
         c.Fill(Box({0, 0.5f}, {0.4f, 0.32f}, 0.1f), kWhite);
         // Holes follow both white parts, as a later Fill would close them again.
         c.Erase(Circle({-0.3f, -0.12f}, 0.18f));
         c.Erase(Circle({0.3f, -0.12f}, 0.18f));
         c.Erase(Polygon({{0, 0.12f}, {-0.1f, 0.32f}, {0.1f, 0.32f}}));
         c.Erase(Box({0, 0.7f}, {0.03f, 0.14f}));
       }},
      {"star",
       [](IconCanvas& c) {
         c.Fill(Star({0, 0.06f}, 0.98f, 0.42f), kYellow);
       }},
      {"lock",
       [](IconCanvas& c) {
         c.Fill(Ring({0, -0.3f}, 0.4f, 0.11f), kGrey);
         // Starts at y -0.15 and hides the lower part of the ring, leaving an arch above.
         c.Fill(Box({0, 0.35f}, {0.62f, 0.5f}, 0.1f), kGold);
         c.Erase(Circle({0, 0.25f}, 0.12f));
         c.Erase(Box({0, 0.45f}, {0.05f, 0.18f}));
       }},
      {"check",
       [](IconCanvas& c) {
         c.Fill(Segment({-0.7f, 0.05f}, {-0.2f, 0.55f}, 0.15f), kGreen);
         // Starts where the first stroke ends, so their round ends merge into a smooth corner.
         c.Fill(Segment({-0.2f, 0.55f}, {0.75f, -0.55f}, 0.15f), kGreen);
       }},
      {"close",
       [](IconCanvas& c) {
         c.Fill(Segment({-0.65f, -0.65f}, {0.65f, 0.65f}, 0.15f), kWhite);
         c.Fill(Segment({-0.65f, 0.65f}, {0.65f, -0.65f}, 0.15f), kWhite);
       }},
      {"plus",
       [](IconCanvas& c) {
         c.Fill(Segment({-0.7f, 0}, {0.7f, 0}, 0.16f), kWhite);
         c.Fill(Segment({0, -0.7f}, {0, 0.7f}, 0.16f), kWhite);
       }},
      {"minus",
       [](IconCanvas& c) {
         c.Fill(Segment({-0.7f, 0}, {0.7f, 0}, 0.16f), kWhite);
       }},
      {"arrow_right", [](IconCanvas& c) { Arrow(c, 0); }},
      {"arrow_down", [](IconCanvas& c) { Arrow(c, 90); }},
      {"arrow_left", [](IconCanvas& c) { Arrow(c, 180); }},
      {"arrow_up", [](IconCanvas& c) { Arrow(c, 270); }},
      {"rotate_left", [](IconCanvas& c) { RotateArrow(c, false); }},
      {"rotate_right", [](IconCanvas& c) { RotateArrow(c, true); }},
      {"zoom_in", [](IconCanvas& c) { Magnifier(c, true); }},
      {"zoom_out", [](IconCanvas& c) { Magnifier(c, false); }},
      {"home",
       [](IconCanvas& c) {
         c.Fill(Polygon({{0, -0.9f}, {-0.9f, -0.05f}, {0.9f, -0.05f}}), kWhite);
         c.Fill(Box({0, 0.4f}, {0.6f, 0.5f}), kWhite);
         // Reaches y 0.91, just past the wall's foot at 0.9, which leaves the doorway open below.
         c.Erase(Box({0, 0.55f}, {0.16f, 0.36f}, 0.04f));
       }},
      {"pause",
       [](IconCanvas& c) {
         c.Fill(Box({-0.35f, 0}, {0.18f, 0.7f}, 0.06f), kWhite);
         c.Fill(Box({0.35f, 0}, {0.18f, 0.7f}, 0.06f), kWhite);
       }},
      {"play",
       [](IconCanvas& c) {
         c.Fill(Polygon({{-0.55f, -0.75f}, {0.75f, 0}, {-0.55f, 0.75f}}), kWhite);
       }},
      {"sound_on",
       [](IconCanvas& c) {
         Speaker(c);
         c.Fill(Ring({-0.05f, 0}, 0.4f, 0.07f), kWhite);
         c.Fill(Ring({-0.05f, 0}, 0.72f, 0.07f), kWhite);
         // Removes everything left of x -0.05, the rings' centre, so only their right halves
         // remain as waves.
         c.Erase(Box({-0.55f, 0}, {0.5f, 1}));
         // The cut also took the speaker's area, so the speaker has to be painted after it.
         Speaker(c);
       }},
      {"sound_off",
       [](IconCanvas& c) {
         Speaker(c);
         c.Fill(Segment({0.25f, -0.3f}, {0.85f, 0.3f}, 0.09f), kWhite);
         c.Fill(Segment({0.25f, 0.3f}, {0.85f, -0.3f}, 0.09f), kWhite);
       }},
      {"warning",
       [](IconCanvas& c) {
         c.Fill(Polygon({{0, -0.9f}, {-0.95f, 0.8f}, {0.95f, 0.8f}}), kYellow);
         c.Fill(Segment({0, -0.35f}, {0, 0.25f}, 0.09f), kDark);
         c.Fill(Circle({0, 0.55f}, 0.1f), kDark);
       }},
      {"video",
       [](IconCanvas& c) {
         c.Fill(Box({-0.2f, 0}, {0.55f, 0.42f}, 0.1f), kWhite);
         c.Fill(Polygon({{0.3f, 0}, {0.9f, -0.42f}, {0.9f, 0.42f}}), kWhite);
       }},
      {"bomb",
       [](IconCanvas& c) {
         c.Fill(Circle({-0.1f, 0.2f}, 0.65f), kDark);
         c.Fill(Segment({0.3f, -0.3f}, {0.62f, -0.68f}, 0.08f), kBrown);
         c.Fill(Star({0.7f, -0.76f}, 0.26f, 0.1f), Color{1, 0.55f, 0.1f});
         c.Fill(Circle({-0.3f, 0}, 0.12f), Color{1, 1, 1, 0.5f});
       }},
      {"trophy",
       [](IconCanvas& c) {
         c.Fill(Ring({-0.55f, -0.35f}, 0.25f, 0.07f), kGold);
         c.Fill(Ring({0.55f, -0.35f}, 0.25f, 0.07f), kGold);
         // Painted over the rings, so only their outer parts show as handles.
         c.Fill(Box({0, -0.3f}, {0.5f, 0.45f}, 0.3f), kGold);
         c.Fill(Box({0, 0.35f}, {0.1f, 0.3f}), kDarkGold);
         c.Fill(Box({0, 0.75f}, {0.42f, 0.12f}, 0.04f), kDarkGold);
       }},
      {"gear",
       [](IconCanvas& c) {
         // Eight teeth, 45 degrees apart, reach 0.8 + 0.15 = 0.95 from the centre. Their inner
         // ends vanish under the disc of radius 0.6.
         for (int k = 0; k < 8; ++k) {
           float a = kPi * k / 4;
           c.Fill(Segment({0.45f * std::cos(a), 0.45f * std::sin(a)},
                          {0.8f * std::cos(a), 0.8f * std::sin(a)}, 0.15f),
                  kGrey);
         }
         c.Fill(Circle({0, 0}, 0.6f), kGrey);
         c.Erase(Circle({0, 0}, 0.24f));
       }},
      {"tower",
       [](IconCanvas& c) {
         c.Fill(Polygon({{-0.45f, 0.9f}, {-0.32f, -0.45f}, {0.32f, -0.45f}, {0.45f, 0.9f}}), kGrey);
         c.Fill(Box({0, -0.55f}, {0.5f, 0.14f}), kGrey);
         // The blocks end at y -0.66 and the ledge begins at -0.69, an overlap that leaves no
         // seam.
         for (float x : {-0.4f, 0.f, 0.4f}) c.Fill(Box({x, -0.78f}, {0.1f, 0.12f}), kGrey);
         c.Fill(Box({0, 0.1f}, {0.08f, 0.16f}, 0.04f), kDark);
       }},
      {"barricade",
       [](IconCanvas& c) {
         c.Fill(Segment({-0.8f, 0.7f}, {0.8f, -0.3f}, 0.14f), kBrown);
         c.Fill(Segment({-0.8f, -0.3f}, {0.8f, 0.7f}, 0.14f), kBrown);
         c.Fill(Box({0, -0.45f}, {0.9f, 0.14f}, 0.04f), Color{0.68f, 0.46f, 0.24f});
       }},
      {"view_2d",
       [](IconCanvas& c) {
         c.Fill(Box({0, 0}, {0.75f, 0.75f}, 0.06f), kWhite);
         // Four holes leave a rim from 0.65 to 0.75 and a middle bar from -0.09 to 0.09.
         c.Erase(Box({-0.37f, -0.37f}, {0.28f, 0.28f}));
         c.Erase(Box({0.37f, -0.37f}, {0.28f, 0.28f}));
         c.Erase(Box({-0.37f, 0.37f}, {0.28f, 0.28f}));
         c.Erase(Box({0.37f, 0.37f}, {0.28f, 0.28f}));
       }},
      {"view_3d",
       [](IconCanvas& c) {
         c.Fill(Polygon({{0, -0.85f}, {0.78f, -0.42f}, {0, 0}, {-0.78f, -0.42f}}), kWhite);
         c.Fill(Polygon({{-0.78f, -0.42f}, {0, 0}, {0, 0.9f}, {-0.78f, 0.45f}}),
                Color{0.75f, 0.75f, 0.78f});
         c.Fill(Polygon({{0.78f, -0.42f}, {0.78f, 0.45f}, {0, 0.9f}, {0, 0}}),
                Color{0.52f, 0.52f, 0.56f});
       }},
      {"circle",
       [](IconCanvas& c) {
         c.Fill(Circle({0, 0}, 0.95f), kWhite);
       }},
  };
  return icons;
}

// Difficulty 1 to 5: five rising bars, as many of them lit.
void DifficultyBars(IconCanvas& c, int level) {
  for (int k = 0; k < 5; ++k) {
    // `height` is half the bar's height, and centring the bar that far above 0.85 stands all bars
    // on one line: the first runs from 0.25 to 0.85.
    float height = 0.3f + 0.16f * k, x = -0.72f + 0.36f * k;
    // The colour belongs to the bar, not the level: level 3 shows two green bars, one orange and
    // two unlit.
    Color lit = k < 2 ? kGreen : k < 4 ? Color{1, 0.6f, 0.1f} : kRed;
    c.Fill(Box({x, 0.85f - height}, {0.13f, height}, 0.05f),
           k < level ? lit : Color{0.45f, 0.45f, 0.5f, 0.6f});
  }
}

// Copies the base table and appends the difficulty icons, each drawing function holding its own
// level by value. Also built only once.
const std::vector<IconDef>& AllIcons() {
  static const std::vector<IconDef> all = [] {
    std::vector<IconDef> icons = Icons();
    static const char* const kDifficulty[] = {"difficulty_1", "difficulty_2", "difficulty_3",
                                              "difficulty_4", "difficulty_5"};
    for (int level = 1; level <= 5; ++level)
      icons.push_back(
          {kDifficulty[level - 1], [level](IconCanvas& c) { DifficultyBars(c, level); }});
    return icons;
  }();
  return all;
}

// Names the game's data may use for the resource icons.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"gold", "coin"}, {"cure", "potion"}, {"blue", "elixir"}};

}  // namespace

Sprites::Sprites() {
  const auto& icons = AllIcons();
  // Rounds up so a part-filled last row counts: 49 icons in 8 columns take (49 + 7) / 8 = 7 rows.
  int rows = (static_cast<int>(icons.size()) + kColumns - 1) / kColumns;
  width_ = kColumns * kCell;
  height_ = rows * kCell;
  // Zero is fully transparent, which is what unused cells of the last row keep.
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  for (size_t i = 0; i < icons.size(); ++i) {
    int cellX = static_cast<int>(i % kColumns) * kCell,
        cellY = static_cast<int>(i / kColumns) * kCell;
    IconCanvas canvas;
    icons[i].draw(canvas);
    canvas.CopyTo(pixels_, width_, cellX, cellY);
    // The region spans the whole cell, margin included. Icon 9 sits in column 1, row 1, so its u
    // runs from 128 / 1024 = 0.125 to 0.25.
    regions_[icons[i].name] = {
        static_cast<float>(cellX) / width_, static_cast<float>(cellY) / height_,
        static_cast<float>(cellX + kCell) / width_, static_cast<float>(cellY + kCell) / height_};
  }
  // `at` throws if an alias points to a name that has no icon, so a mistake in the table shows at
  // start-up.
  for (auto [alias, name] : kAliases) regions_[alias] = regions_.at(name);
}

// The map's transparent comparison lets it search by string_view without building a string. The
// regions change only in the constructor, so the pointer holds as long as this object does.
const Sprites::Region* Sprites::Find(std::string_view name) const {
  auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : &it->second;
}

// Names come in the map's sorted order, aliases included.
std::vector<std::string> Sprites::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, region] : regions_) names.push_back(name);
  return names;
}

}  // namespace mf
