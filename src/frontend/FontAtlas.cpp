#include "frontend/FontAtlas.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frontend/FontFiles.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace mf {

namespace {

// A font file mapped read-only into memory; the large CJK collection is paged in only where used.
class MappedFile {
 public:
  // Returns null when the file can't be opened or mapped, or is empty, as a mapping of length 0
  // fails. The mapping outlives the descriptor, which is therefore closed at once.
  static std::shared_ptr<MappedFile> Open(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::shared_ptr<MappedFile> file;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (data != MAP_FAILED) file.reset(new MappedFile(data, static_cast<size_t>(st.st_size)));
    }
    close(fd);
    return file;
  }
  ~MappedFile() { munmap(data_, size_); }
  const unsigned char* data() const { return static_cast<const unsigned char*>(data_); }
  size_t size() const { return size_; }

 private:
  MappedFile(void* data, size_t size) : data_(data), size_(size) {}
  void* data_;
  size_t size_;
};

constexpr int kMaxFallbackLookups = 16;  // searches for characters the faces lack
constexpr size_t kMaxFaces = 8;

// The size fills the low 16 bits and must fit there, or keys would collide: 'A' (65) at size 20
// gives 65 * 65536 + 20 = 4259860.
uint64_t GlyphKey(char32_t codepoint, int rasterSize) {
  return (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(rasterSize);
}

}  // namespace

// stb_truetype keeps a pointer into the font data, so each face holds its share of the mapping for
// as long as info is used.
struct FontAtlas::Face {
  std::shared_ptr<MappedFile> file;
  std::string path;
  int index = 0;
  stbtt_fontinfo info{};
  float emScale = 0;  // font units to em
};

FontAtlas::FontAtlas(int width, int initialHeight, int maxHeight)
    : width_(width),
      height_(std::min(initialHeight, maxHeight)),
      maxHeight_(maxHeight),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

FontAtlas::~FontAtlas() = default;

int FontAtlas::faceCount() const { return static_cast<int>(faces_.size()); }

int FontAtlas::LoadSystemFonts() {
  for (const FontFileRef& ref : FontFiles::InterfaceFaces()) LoadFontFile(ref.path, ref.index);
  if (!faces_.empty()) return faceCount();
  // Any face beats blank buttons; characters it lacks still look for a face of their own.
  FontFileRef any = FontFiles::AnyTextFace();
  if (!any.path.empty() && LoadFontFile(any.path, any.index)) fallbackFont_ = any.path;
  return faceCount();
}

bool FontAtlas::LoadFontFile(const std::string& path, int faceIndex) {
  return OpenFace(path, faceIndex);
}

bool FontAtlas::OpenFace(const std::string& path, int faceIndex) const {
  if (faces_.size() >= kMaxFaces) return false;
  for (const auto& face : faces_)
    if (face->path == path && face->index == faceIndex) return true;
  auto face = std::make_unique<Face>();
  for (const auto& other : faces_)
    if (other->path == path) face->file = other->file;  // one mapping per collection
  if (!face->file) face->file = MappedFile::Open(path);
  if (!face->file) return false;
  const unsigned char* data = face->file->data();
  // Negative when the file has no face of that index.
  int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
  if (offset < 0 || !stbtt_InitFont(&face->info, data, offset)) return false;
  face->path = path;
  face->index = faceIndex;
  face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1);
  faces_.push_back(std::move(face));
  resolved_.clear();  // characters missing before may have a glyph now
  return true;
}

// Failed searches count towards the limit too. Success means that a face was added: OpenFace also
// returns true for one already loaded, and searching that again would find nothing new.
bool FontAtlas::LoadFallbackFor(char32_t codepoint) const {
  if (fallbackLookups_ >= kMaxFallbackLookups || faces_.size() >= kMaxFaces) return false;
  ++fallbackLookups_;
  FontFileRef ref = FontFiles::FileWith(codepoint);
  if (ref.path.empty()) return false;
  size_t before = faces_.size();
  OpenFace(ref.path, ref.index);
  return faces_.size() > before;
}

const FontAtlas::Resolved& FontAtlas::Resolve(char32_t codepoint) const {
  if (auto it = resolved_.find(codepoint); it != resolved_.end()) return it->second;
  auto search = [&]() -> Resolved {
    for (const auto& face : faces_)
      if (int glyph = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)))
        return {face.get(), glyph};
    return {};
  };
  Resolved found = search();
  if (!found.face && codepoint > U' ' && LoadFallbackFor(codepoint)) found = search();
  if (!found.face && !faces_.empty()) {
    // The missing-glyph box; said once per character so a missing font shows in the log.
    if (codepoint > U' ')
      std::fprintf(stderr, "murkfield: no font has U+%04X\n", unsigned(codepoint));
    found = {faces_.front().get(), 0};
  }
  return resolved_[codepoint] = found;
}

bool FontAtlas::HasGlyph(char32_t codepoint) const { return Resolve(codepoint).glyph != 0; }

float FontAtlas::Advance(char32_t codepoint) const {
  const Resolved& r = Resolve(codepoint);
  if (!r.face) return 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&r.face->info, r.glyph, &advance, &bearing);
  // With 2048 units to the em, an advance of 1024 gives 0.5, or 10 pixels at size 20.
  return advance * r.face->emScale;
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  Resolved a = Resolve(left);  // copies: resolving may open a fallback font and reset the cache
  Resolved b = Resolve(right);
  // Glyph numbers mean something only within their own face, so pairs across faces get no kerning.
  if (!a.face || a.face != b.face) return 0;
  return stbtt_GetGlyphKernAdvance(&a.face->info, a.glyph, b.glyph) * a.face->emScale;
}

float FontAtlas::Ascent() const {
  if (faces_.empty()) return 0.8f;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&faces_.front()->info, &ascent, &descent, &gap);
  return ascent * faces_.front()->emScale;
}

float FontAtlas::Descent() const {
  if (faces_.empty()) return -0.2f;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&faces_.front()->info, &ascent, &descent, &gap);
  return descent * faces_.front()->emScale;
}

int FontAtlas::RasterSize(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 4, kMaxRasterSize);
}

bool FontAtlas::Allocate(int w, int h, int* x, int* y) {
  if (w > width_) return false;
  // The first shelf that holds the glyph without wasting much of its height.
  for (Shelf& shelf : shelves_) {
    // A glyph 12 high accepts shelves from 12 to 12 + 4 + 2 = 18 high; a taller one is left for
    // bigger glyphs.
    if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= width_) {
      *x = shelf.x;
      *y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  while (top + h > height_) {
    if (height_ >= maxHeight_) return false;
    height_ = std::min(height_ * 2, maxHeight_);
    // The width never changes, so rows keep their place and the glyph positions already handed out
    // stay valid.
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);  // rows are added below the old ones
    ++generation_;
  }
  shelves_.push_back({top, h, w});
  *x = 0;
  *y = top;
  return true;
}

// Null means no face is loaded or the image is full; once full, glyphs already stored are still
// found, but new ones wait for StartOverIfFull.
const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint, int rasterSize) {
  uint64_t key = GlyphKey(codepoint, rasterSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  const Resolved& r = Resolve(codepoint);
  if (!r.face || full_) return nullptr;
  float scale = r.face->emScale * rasterSize;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&r.face->info, r.glyph, scale, scale, &x0, &y0, &x1, &y1);
  Glyph glyph;
  glyph.offsetX = x0;
  glyph.offsetY = y0;
  glyph.width = std::max(0, x1 - x0);
  glyph.height = std::max(0, y1 - y0);
  if (glyph.width > 0 && glyph.height > 0) {
    // One pixel of empty border keeps neighbours from bleeding into each other under filtering.
    if (!Allocate(glyph.width + 1, glyph.height + 1, &glyph.x, &glyph.y)) {
      full_ = true;
      return nullptr;
    }
    stbtt_MakeGlyphBitmap(&r.face->info, &pixels_[static_cast<size_t>(glyph.y) * width_ + glyph.x],
                          glyph.width, glyph.height, width_, scale, scale, r.glyph);
    // The range is half-open and empty when both ends are equal; starting it at the glyph keeps
    // row 0 out. Glyphs at rows 40 to 52 and then 10 to 18 give 10 to 52.
    if (dirtyFirst_ == dirtyLast_) dirtyFirst_ = dirtyLast_ = glyph.y;
    dirtyFirst_ = std::min(dirtyFirst_, glyph.y);
    dirtyLast_ = std::max(dirtyLast_, glyph.y + glyph.height);
  }
  return &(glyphs_[key] = glyph);
}

// Voids every glyph position given out before, so call it when none is in use. The height stays,
// and the cleared image is announced by the generation, not by dirty rows.
void FontAtlas::StartOverIfFull() {
  if (!full_) return;
  glyphs_.clear();
  shelves_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  full_ = false;
  dirtyFirst_ = dirtyLast_ = 0;
  ++generation_;
}

std::pair<int, int> FontAtlas::TakeDirtyRows() {
  std::pair<int, int> rows{dirtyFirst_, dirtyLast_};
  dirtyFirst_ = dirtyLast_ = 0;
  return rows;
}

}  // namespace mf
