/*
 * Turns the elements the UI system shows into quads, then sorts the quads into runs that can be
 * drawn with few shader changes. Build walks the elements in order, and the three Draw methods
 * describe quads that Add expands into four corners each, kept in emitted_. Only when that list or
 * the screen size differs from the previous build does MakeRuns replay it through Place and join
 * the groups into vertices_ and runs_. The Draw methods rely on scale_, and the grid on screen_,
 * so Build sets both before they are used.
 */
#include "frontend/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/FontAtlas.h"
#include "frontend/Sprites.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"

namespace mf {

namespace {

constexpr float kPressedShrink = 0.03f;  // share of the size a pressed button loses on each side
constexpr float kRoundedCorner = 12;     // reference units, for images naming an unknown sprite
constexpr float kSliderCorner = 6;
constexpr size_t kLayoutCacheLimit = 2048;  // laid-out texts kept between frames

Rect Shrunk(Rect r, float share) {
  float dx = r.width * share, dy = r.height * share;
  return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

// The largest centred square inside the rectangle.
Rect CentredSquare(Rect r) {
  float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// Whether two rectangles share any area (touching edges share no pixel).
bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

UiBatch::UiBatch(FontAtlas& fonts, const Sprites& sprites)
    : fonts_(fonts), sprites_(sprites), layout_(fonts) {}

void UiBatch::Build(const Scene& scene, Vec2 screenSize) {
  std::swap(emitted_, lastEmitted_);
  emitted_.clear();
  if (screenSize.x <= 0 || screenSize.y <= 0) {
    // The last quads are dropped as well, so that the next build with a real size is compared with
    // an empty list, which is what vertices_ then holds.
    vertices_.clear();
    runs_.clear();
    lastEmitted_.clear();
    return;
  }
  screen_ = screenSize;
  // Emptied between frames rather than while drawing, because DrawText holds a reference into the
  // cache while it goes through the glyphs.
  if (layoutCache_.size() > kLayoutCacheLimit) layoutCache_.clear();
  const UiSystem& ui = scene.ui();
  for (auto [element, rect, scale] : ui.ShownElements(screenSize)) {
    scale_ = scale;  // pixels per reference unit of this element, smaller in a panel shrunk to fit
    Look look = LookOf(*element, ui.Pressed());
    if (look.pressed) rect = Shrunk(rect, kPressedShrink);
    if (auto* image = element->Get<Image>(); image && image->enabled) DrawImage(*image, rect, look);
    if (auto* slider = element->Get<Slider>(); slider && slider->enabled)
      DrawSlider(*slider, rect, look);
    if (auto* text = element->Get<Text>(); text && text->enabled) DrawText(*text, rect, look);
  }
  if (emitted_ != lastEmitted_ || screen_ != lastScreen_) MakeRuns();
  lastScreen_ = screen_;
}

void UiBatch::MakeRuns() {
  vertices_.clear();
  runs_.clear();
  groups_.clear();
  for (auto& cell : cells_) cell.clear();
  for (const Emitted& quad : emitted_) Place(quad.mode, quad.corners.data(), quad.bounds);
  for (const Group& group : groups_) {
    // The first quad is counted before this group's vertices are appended, so the runs follow each
    // other in vertices_ without gaps.
    runs_.push_back({group.mode, vertices_.size() / 4, group.vertices.size() / 4});
    vertices_.insert(vertices_.end(), group.vertices.begin(), group.vertices.end());
  }
}

// Climbs from the element to the root, so a label inside a button takes the button's state. One
// greyed button on the way is enough, whatever the others say.
UiBatch::Look UiBatch::LookOf(const SceneObject& element, const SceneObject* pressed) const {
  Look look;
  for (const SceneObject* o = &element; o; o = o->parent()) {
    if (!o->isUiElement()) continue;  // a button makes its object an interface element
    const auto* button = o->Get<Button>();
    if (!button || !button->enabled) continue;
    look.greyed = look.greyed || !button->interactable;
    look.pressed = look.pressed || o == pressed;
  }
  return look;
}

Color UiBatch::Tinted(Color c, Look look) const {
  // Greyed wins over pressed. Pure red has a grey of 0.3, so its red becomes (0.3 + 0.7 * 0.25) *
  // 0.7 = 0.3325, and its green and blue 0.1575.
  if (look.greyed) {
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto mix = [grey](float v) { return (grey + (v - grey) * 0.25f) * 0.7f; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a * 0.6f};
  }
  if (look.pressed) return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
  return c;
}

void UiBatch::DrawImage(const Image& image, Rect rect, Look look) {
  // A fill that is not finite counts as full, since clamping would not give NaN a meaning.
  float fill = std::isfinite(image.fillAmount) ? Clamp(image.fillAmount, 0, 1) : 1;
  if (fill <= 0) return;
  Quad q;
  q.color = Tinted(image.color, look);
  if (const Sprites::Region* region =
          image.sprite.empty() ? nullptr : sprites_.Find(image.sprite)) {
    q.shape = CentredSquare(rect);
    q.uv = {region->u0, region->v0, region->u1 - region->u0, region->v1 - region->v0};
    q.mode = QuadMode::Sprite;
  } else {
    q.shape = rect;
    // The radius is capped by a quarter of the shorter side: 80 by 40 pixels at scale 1 gets 10,
    // not 12.
    if (!image.sprite.empty())
      q.radius = std::min(std::min(rect.width, rect.height) * 0.25f, kRoundedCorner * scale_);
  }
  q.drawn = q.shape;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:  // grows from the left
      q.drawn.width = q.shape.width * fill;
      break;
    case FillMethod::Vertical:  // grows from the bottom
      q.drawn.height = q.shape.height * fill;
      // Moves the top down so that the bottom edge stays: 100 high at y 50 with a fill of 0.25 is
      // drawn 25 high at y 125.
      q.drawn.y = q.shape.y + q.shape.height - q.drawn.height;
      break;
    case FillMethod::Radial:  // sweeps clockwise from the top
      q.radialFill = fill;
      break;
  }
  Add(q);
}

void UiBatch::DrawSlider(const Slider& slider, Rect rect, Look look) {
  float range = slider.maxValue - slider.minValue;
  // An empty or reversed range gives 0 instead of a division by zero. From -10 to 30, the value 0
  // gives 10 / 40 = 0.25.
  float share = range > 0 && std::isfinite(slider.value)
                    ? Clamp((slider.value - slider.minValue) / range, 0, 1)
                    : 0;
  Quad back;
  back.shape = back.drawn = rect;
  back.color = Tinted(slider.backColor, look);
  back.radius = std::min(rect.height / 2, kSliderCorner * scale_);
  Add(back);
  if (share > 0) {
    Quad fill = back;
    // Only the drawn part narrows. The shape stays the whole bar, so the fill keeps the bar's
    // rounded left end and is cut straight at the value.
    fill.drawn.width = rect.width * share;
    fill.color = Tinted(slider.fillColor, look);
    Add(fill);
  }
  if (slider.interactable) {  // a round handle at the value
    // The handle is taller than the bar and centred on the value, so at either end half of it
    // hangs outside the rectangle.
    float side = rect.height * 1.4f;
    Quad handle;
    handle.shape = handle.drawn = {rect.x + rect.width * share - side / 2,
                                   rect.y + (rect.height - side) / 2, side, side};
    handle.color = Tinted({0.95f, 0.95f, 0.95f, 1}, look);
    handle.radius = side / 2;
    Add(handle);
  }
}

const LaidOutText& UiBatch::LayoutOf(const Text& text, Vec2 box, float pixelSize) {
  char shape[96];
  int length = std::snprintf(shape, sizeof shape, "|%.2f|%.1f|%.1f|%d|%d", pixelSize, box.x, box.y,
                             static_cast<int>(text.align), text.wrap ? 1 : 0);
  // The key holds everything Layout is given, with sizes rounded, so boxes differing by less than
  // the printed decimals can share a layout. The scale enters through the pixel size.
  layoutKey_.assign(text.text).append(shape, static_cast<size_t>(length));  // keeps its buffer
  if (auto it = layoutCache_.find(layoutKey_); it != layoutCache_.end()) return it->second;
  LaidOutText laid = layout_.Layout(DecodeUtf8(text.text), box, pixelSize, text.align, text.wrap);
  return layoutCache_.emplace(layoutKey_, std::move(laid)).first->second;
}

void UiBatch::DrawText(const Text& text, Rect rect, Look look) {
  if (text.text.empty() || text.color.a <= 0) return;
  const LaidOutText& laid = LayoutOf(text, {rect.width, rect.height}, text.fontSize * scale_);
  if (laid.glyphs.empty()) return;
  int rasterSize = FontAtlas::RasterSize(laid.pixelSize);
  float stretch = laid.pixelSize / rasterSize;
  // A text laid out at 20.5 pixels with 20 pixel bitmaps has a stretch of 1.025 and is drawn at 1.
  // Only the bitmaps change; the pen positions still come from the layout.
  if (std::fabs(stretch - 1) < 0.05f) stretch = 1;  // draw bitmaps pixel for pixel: sharper
  Color color = Tinted(text.color, look);
  for (const PlacedGlyph& placed : laid.glyphs) {
    const FontAtlas::Glyph* g = fonts_.Find(placed.codepoint, rasterSize);
    if (!g || g->width == 0) continue;
    Quad q;
    q.shape = q.drawn = {std::round(rect.x + placed.x) + g->offsetX * stretch,
                         std::round(rect.y + placed.baseline) + g->offsetY * stretch,
                         g->width * stretch, g->height * stretch};
    q.uv = {static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
            static_cast<float>(g->height)};
    q.color = color;
    q.mode = QuadMode::Glyph;
    Add(q);
  }
}

void UiBatch::Add(const Quad& q) {
  if (q.drawn.width <= 0 || q.drawn.height <= 0) return;
  Vec2 centre = q.shape.Centre();
  Vec2 half{q.shape.width / 2, q.shape.height / 2};
  Emitted& emitted = emitted_.emplace_back();
  UiVertex* corners = emitted.corners.data();
  int n = 0;
  auto corner = [&](float x, float y) {
    UiVertex& v = corners[n++];
    v.position = {x, y};
    // Texture coordinates follow the corner's place in the whole shape, so a partial fill crops
    // the picture instead of squeezing it: a quarter fill from the left ends at a quarter of the
    // texture width.
    float su = q.shape.width > 0 ? (x - q.shape.x) / q.shape.width : 0;
    float sv = q.shape.height > 0 ? (y - q.shape.y) / q.shape.height : 0;
    v.uv = {q.uv.x + su * q.uv.width, q.uv.y + sv * q.uv.height};
    v.local = {x - centre.x, y - centre.y};
    v.color = q.color;
    v.halfSize = half;
    v.radius = q.radius;
    v.radialFill = q.radialFill;
  };
  float x0 = q.drawn.x, y0 = q.drawn.y, x1 = q.drawn.x + q.drawn.width,
        y1 = q.drawn.y + q.drawn.height;
  corner(x0, y0);
  corner(x1, y0);
  corner(x1, y1);
  corner(x0, y1);
  emitted.mode = q.mode;
  // A full turn keeps the plain mode and skips the angle test. Glyph quads leave radialFill at 1
  // and so do not get here.
  if (q.radialFill < 1)
    emitted.mode = q.mode == QuadMode::Sprite ? QuadMode::RadialSprite : QuadMode::RadialShape;
  // The drawn part, not the shape, so the empty share of a bar does not force later quads into a
  // new run.
  emitted.bounds = q.drawn;
}

UiBatch::CellRange UiBatch::CellsOf(Rect r) const {
  auto cell = [](float at, float extent) {
    float v = at / extent * kGridCells;
    // The range is tested before the cast, because converting a float that does not fit an int is
    // undefined. On a screen 1600 wide, x 250 gives 2.5 and cell 2, while x 1600 gives 16 and is
    // held at 15.
    return v >= 0 ? (v < kGridCells - 1 ? static_cast<int>(v) : kGridCells - 1) : 0;  // NaN: 0
  };
  return {cell(r.x, screen_.x), cell(r.y, screen_.y), cell(r.x + r.width, screen_.x),
          cell(r.y + r.height, screen_.y)};
}

bool UiBatch::LaterRunOverlaps(Rect bounds, size_t run) const {
  // Both rectangles go through the same clamped mapping, so two that overlap share at least one
  // cell, even off the screen. A quad spanning several cells may be tested more than once, which
  // does not change the answer.
  CellRange range = CellsOf(bounds);
  for (int y = range.y0; y <= range.y1; ++y)
    for (int x = range.x0; x <= range.x1; ++x)
      for (const PlacedQuad& placed : cells_[y * kGridCells + x])
        if (placed.group > run && Overlap(placed.bounds, bounds)) return true;
  return false;
}

void UiBatch::Place(QuadMode mode, const UiVertex* corners, Rect bounds) {
  // The last run of the mode takes the quad unless a quad of a later run overlaps it.
  size_t target = groups_.size();
  for (size_t g = groups_.size(); g-- > 0;) {
    if (groups_[g].mode != mode) continue;
    target = g;
    break;
  }
  // With a shape, then a glyph, then another shape, the second shape joins the first one's run if
  // it misses the glyph. If it covers the glyph, joining would draw it underneath, so it opens a
  // third run. Overlaps inside the chosen run do no harm, as its quads keep their order.
  if (target == groups_.size() || LaterRunOverlaps(bounds, target)) {
    target = groups_.size();
    groups_.push_back({mode, {}});
  }
  std::vector<UiVertex>& vertices = groups_[target].vertices;
  vertices.insert(vertices.end(), corners, corners + 4);
  CellRange range = CellsOf(bounds);
  for (int y = range.y0; y <= range.y1; ++y)
    for (int x = range.x0; x <= range.x1; ++x)
      cells_[y * kGridCells + x].push_back({bounds, target});
}

}  // namespace mf
