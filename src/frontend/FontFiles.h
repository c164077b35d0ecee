#pragma once
// Where the interface fonts come from. On the desktop fontconfig finds Debian's Noto faces: Noto
// Sans for Latin and Cyrillic, then the Japanese and the Korean faces of Noto Sans CJK, and for a
// character none of them has, whatever installed font has it. In the browser the same faces, cut
// down to the characters of the text tables, are packed with the game.

#include <string>
#include <vector>

namespace mf {

struct FontFileRef {
  std::string path;  // empty: no such font
  int index = 0;     // the face within a collection
};

class FontFiles {
 public:
  // The interface faces in the order characters look for their glyph; missing ones left out.
  static std::vector<FontFileRef> InterfaceFaces();
  // Some other font with a glyph for `codepoint`, or none.
  static FontFileRef FileWith(char32_t codepoint);
  // The system's sans-serif font for Latin text, to stand in when no interface face is installed;
  // none where there is no such font.
  static FontFileRef AnyTextFace();
};

}  // namespace mf
