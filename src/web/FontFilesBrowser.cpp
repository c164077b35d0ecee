#include "frontend/FontFiles.h"

namespace mf {

// The faces packed with the page (tools/web_fonts.py), in the desktop's order.
std::vector<FontFileRef> FontFiles::InterfaceFaces() {
  return {
      {"/fonts/NotoSans.ttf", 0}, {"/fonts/NotoSansCJKjp.otf", 0}, {"/fonts/NotoSansCJKkr.otf", 0}};
}

// The page has no other fonts to look in.
FontFileRef FontFiles::FileWith(char32_t) { return {}; }
FontFileRef FontFiles::AnyTextFace() { return {}; }

}  // namespace mf
