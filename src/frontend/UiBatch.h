#pragma once
// Turns a scene's shown interface elements into one list of textured quads for the 2D pass, in
// drawing order: each element's image or slider, then its text. Every quad lies in the element's
// screen rectangle from the UI system (a fill or an icon covers part of it). Icons keep their
// square shape, centred; a plain image is a rectangle, rounded when it names an unknown sprite.
// Buttons that are not interactable are greyed, with everything inside them; the pressed button is
// darkened and drawn a little smaller. No graphics calls, so the result can be checked directly.
//
// Quads are grouped into runs of one mode, each drawn by its own small shader: software renderers
// run every branch of a shader, so one shader doing all three would pay for two texture reads on
// every pixel of every panel. A quad joins the last run of its mode unless something drawn since
// then overlaps it, so the picture is the same as drawing in element order. When a frame's quads
// are the last frame's, the runs are kept as they were.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/TextLayout.h"
#include "platform/Math.h"

namespace mf {

class FontAtlas;
class Scene;
class SceneObject;
class Sprites;
struct Image;
struct Slider;
struct Text;

// Which shader colours a quad. Radial fills have shaders of their own, so that the angle test
// costs nothing elsewhere.
enum class QuadMode { Shape = 0, Sprite = 1, Glyph = 2, RadialShape = 3, RadialSprite = 4 };
constexpr int kQuadModes = 5;

// One corner of a quad. Positions are screen pixels (top-left origin). `local` is the offset from
// the centre of the whole shape (of which a fill may draw only part), `halfSize` and `radius`
// describe the rounded rectangle, `radialFill` below 1 keeps only that share of the turn clockwise
// from the top. Sprite texture coordinates are 0..1; glyph ones are atlas pixels. The shaders read
// halfSize, radius and radialFill as one vec4.
struct UiVertex {
  Vec2 position, uv, local;
  Color color;  // straight alpha
  Vec2 halfSize;
  float radius = 0;
  float radialFill = 1;
  bool operator==(const UiVertex&) const = default;
};

class UiBatch {
 public:
  UiBatch(FontAtlas& fonts, const Sprites& sprites);

  // Rebuilds the quads for a screen of `screenSize` pixels. Corners go top-left, top-right,
  // bottom-right, bottom-left.
  void Build(const Scene& scene, Vec2 screenSize);
  struct Run {
    QuadMode mode;
    size_t firstQuad, quadCount;
    bool operator==(const Run&) const = default;
  };
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<Run>& runs() const { return runs_; }
  size_t quadCount() const { return vertices_.size() / 4; }

 private:
  // How a button's state changes what is drawn inside it.
  struct Look {
    bool greyed = false;
    bool pressed = false;
  };
  struct Quad {
    Rect shape;           // the whole shape
    Rect drawn;           // the part of it covered (a fill), inside `shape`
    Rect uv{0, 0, 1, 1};  // texture rectangle over the whole shape
    Color color;
    QuadMode mode = QuadMode::Shape;
    float radius = 0;
    float radialFill = 1;
  };

  Look LookOf(const SceneObject& element, const SceneObject* pressed) const;
  Color Tinted(Color c, Look look) const;
  void DrawImage(const Image& image, Rect rect, Look look);
  void DrawSlider(const Slider& slider, Rect rect, Look look);
  void DrawText(const Text& text, Rect rect, Look look);
  const LaidOutText& LayoutOf(const Text& text, Vec2 box, float pixelSize);
  void Add(const Quad& q);
  // Sorts this frame's quads into runs and lays the runs out in `vertices_` and `runs_`.
  void MakeRuns();
  // Puts a quad's corners into the earliest run that keeps the drawing order where it matters.
  void Place(QuadMode mode, const UiVertex* corners, Rect bounds);
  // Whether a quad of a run after `run` overlaps the rectangle.
  bool LaterRunOverlaps(Rect bounds, size_t run) const;

  struct Group {
    QuadMode mode;
    std::vector<UiVertex> vertices;
  };
  // A quad as the elements gave it, before it is sorted into a run.
  struct Emitted {
    QuadMode mode;
    std::array<UiVertex, 4> corners;
    Rect bounds;
    bool operator==(const Emitted&) const = default;
  };
  // The quads placed so far are kept by the cells of a coarse grid over the screen that they
  // touch, so an overlap test visits only the quads near the new one.
  static constexpr int kGridCells = 16;  // per side
  struct PlacedQuad {
    Rect bounds;
    size_t group;
  };
  struct CellRange {
    int x0, y0, x1, y1;  // inclusive
  };
  // The cells a rectangle touches; a rectangle off the screen takes the nearest ones.
  CellRange CellsOf(Rect r) const;

  FontAtlas& fonts_;
  const Sprites& sprites_;
  TextLayout layout_;
  float scale_ = 1;  // pixels per reference unit
  Vec2 screen_;
  std::vector<Emitted> emitted_, lastEmitted_;  // this frame's quads, and those of the last build
  Vec2 lastScreen_;
  std::vector<Group> groups_;
  std::array<std::vector<PlacedQuad>, std::size_t{kGridCells} * kGridCells> cells_;
  std::vector<UiVertex> vertices_;
  std::vector<Run> runs_;
  std::unordered_map<std::string, LaidOutText> layoutCache_;
  std::string layoutKey_;  // the key being looked up
};

}  // namespace mf
