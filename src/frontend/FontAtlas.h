#pragma once
// The interface fonts and the atlas of their rasterised glyphs. The fonts are the ones FontFiles
// names (Noto Sans, then Noto Sans CJK's Japanese and Korean faces, then whatever other font has
// a missing character). A character that no font has draws as the first font's missing-glyph box.
// Glyphs are rasterised (stb_truetype) into one single-channel atlas on first use at each pixel
// size; the atlas grows downwards and starts over when it is full at its largest size. No graphics
// calls: the renderer uploads the pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/TextLayout.h"

namespace mf {

class FontAtlas : public TextMeasure {
 public:
  // Where a glyph's bitmap lies in the atlas, and where it goes relative to the pen position on the
  // baseline (pixels, y down). An empty bitmap (a space) has zero size.
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
  };
  static constexpr int kMaxRasterSize = 160;  // larger text scales these bitmaps up

  explicit FontAtlas(int width = 1024, int initialHeight = 512, int maxHeight = 4096);
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Finds and opens the interface fonts; returns how many faces were opened (0: text draws
  // nothing). Without any of them it opens whatever font the system offers for Latin text, and
  // fallbackFont() names it.
  int LoadSystemFonts();
  // The font opened in place of the interface faces, or empty when they were found.
  const std::string& fallbackFont() const { return fallbackFont_; }
  // Opens one face of a font file; false when the file is missing or not a font.
  bool LoadFontFile(const std::string& path, int faceIndex);
  int faceCount() const;

  float Advance(char32_t codepoint) const override;
  float Kerning(char32_t left, char32_t right) const override;
  float Ascent() const override;
  float Descent() const override;
  // True when some opened font has a real glyph for the character.
  bool HasGlyph(char32_t codepoint) const;

  // The size at which glyphs for text of `pixelSize` are rasterised.
  static int RasterSize(float pixelSize);
  // The glyph at `rasterSize` pixels per em, rasterised now if this is its first use; nullptr when
  // no font is open or the atlas is full (call StartOverIfFull() before the next frame).
  const Glyph* Find(char32_t codepoint, int rasterSize);
  void StartOverIfFull();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Changes whenever the atlas was resized or cleared, so the whole texture must be sent again.
  int generation() const { return generation_; }
  // Rows [first, last) written since the last call; first == last when nothing changed.
  std::pair<int, int> TakeDirtyRows();
  // Whether rows were written since the last TakeDirtyRows().
  bool HasDirtyRows() const { return dirtyFirst_ != dirtyLast_; }

 private:
  struct Face;
  struct Resolved {
    const Face* face = nullptr;
    int glyph = 0;
  };
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  const Resolved& Resolve(char32_t codepoint) const;
  bool OpenFace(const std::string& path, int faceIndex) const;
  bool LoadFallbackFor(char32_t codepoint) const;
  bool Allocate(int w, int h, int* x, int* y);

  int width_, height_, maxHeight_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int generation_ = 0;
  int dirtyFirst_ = 0, dirtyLast_ = 0;
  bool full_ = false;
  mutable std::vector<std::unique_ptr<Face>> faces_;
  mutable std::unordered_map<char32_t, Resolved> resolved_;
  mutable int fallbackLookups_ = 0;
  std::string fallbackFont_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace mf
