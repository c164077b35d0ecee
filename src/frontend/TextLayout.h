#pragma once
// Lays a UTF-8 text out in an element's rectangle: decodes it, wraps it into lines between words
// (at spaces; in Chinese and Japanese, which have no spaces, between any two characters except
// before closing marks and after opening ones; Korean at spaces like Latin scripts), aligns each
// line left, centre or right, centres the block vertically, and shrinks the font when the text does
// not fit. A word is never cut: a word wider than the box makes the text shrink instead. Pure
// arithmetic over glyph advances, so it needs no graphics and no font files.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/UiElements.h"

namespace mf {

// Horizontal metrics of a font, in em units (multiply by the pixel size of the em).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Advance(char32_t codepoint) const = 0;
  virtual float Kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
  // Height above the baseline and depth below it (negative), for vertical placement.
  virtual float Ascent() const = 0;
  virtual float Descent() const = 0;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  float x = 0;         // pen position in pixels from the rectangle's left edge
  float baseline = 0;  // baseline in pixels from the rectangle's top edge
};

struct TextLine {
  size_t begin = 0, end = 0;  // code point range, trailing break spaces excluded
  float width = 0;            // in em units
};

struct LaidOutText {
  float pixelSize = 0;  // the em in pixels after any shrinking
  bool fits = true;     // false when even the smallest size overflows the rectangle
  bool belowFloor =
      false;  // shrunk below the readable floor to fit (a word too long, too many lines)
  std::vector<TextLine> lines;      // where the text was broken
  std::vector<PlacedGlyph> glyphs;  // visible characters only (no spaces, no line breaks)
};

// Malformed UTF-8 becomes U+FFFD, one per bad byte, so a broken text still shows where it broke.
std::u32string DecodeUtf8(std::string_view text);

class TextLayout {
 public:
  static constexpr float kLineSpacing = 1.2f;  // em between baselines
  // The readable floor: shrinking stops at this share of the asked size, and not below
  // kMinPixelSize, unless the text cannot fit there; then it goes on down to kSmallestPixelSize.
  static constexpr float kMinShrink = 0.6f;
  static constexpr float kMinPixelSize = 10;
  static constexpr float kSmallestPixelSize = 3;

  // The readable floor for text asked at `pixelSize` (never above `pixelSize`).
  static float ReadableFloor(float pixelSize);

  explicit TextLayout(const TextMeasure& measure) : measure_(measure) {}

  // Breaks `text` into lines no wider than `maxWidth` em (when `wrap`), between words only: a word
  // wider than `maxWidth` gets a line of its own and overflows it. Explicit '\n' always breaks.
  std::vector<TextLine> WrapLines(std::u32string_view text, float maxWidth, bool wrap) const;
  // Places the text in a box of `boxSize` pixels at `pixelSize`, shrinking it to fit when needed.
  LaidOutText Layout(std::u32string_view text, Vec2 boxSize, float pixelSize, TextAlign align,
                     bool wrap) const;

 private:
  float Width(std::u32string_view text, size_t begin, size_t end) const;
  bool Fits(const std::vector<TextLine>& lines, Vec2 boxSize, float pixelSize) const;
  // Shrinks `size` step by step, wrapping again each time, until the lines fit or `floor` is
  // reached.
  void ShrinkTo(float floor, std::u32string_view text, Vec2 boxSize, bool wrap, float& size,
                std::vector<TextLine>& lines) const;

  const TextMeasure& measure_;
};

}  // namespace mf
