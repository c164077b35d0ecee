#include <fontconfig/fontconfig.h>

#include "frontend/FontFiles.h"

namespace mf {

namespace {

// The interface faces in the order characters look for their glyph.
struct FamilyChoice {
  const char* family;
  const char* language;  // steers fontconfig to the right face of a collection
};
constexpr FamilyChoice kFamilies[] = {
    {"Noto Sans", nullptr},
    {"Noto Sans CJK JP", "ja"},
    {"Noto Sans CJK KR", "ko"},
};

FontFileRef FileOf(FcPattern* match) {
  FcChar8* file = nullptr;
  int index = 0;
  // The string belongs to the pattern, so it is copied into the result before the caller destroys
  // the match.
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return {};
  // If the pattern has no index, the face stays 0, the first in the file.
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index};
}

// Runs a fontconfig match; the pattern is consumed.
FcPattern* Match(FcPattern* pattern) {
  // Substitution must come before the match: it applies the user's configuration, then fills in
  // what the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

// fontconfig always answers with some font; only accept one of the family asked for.
FontFileRef FindFamily(const FamilyChoice& choice) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.family));
  if (choice.language)
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(choice.language));
  FcPattern* match = Match(pattern);
  if (!match) return {};
  FontFileRef ref;
  FcChar8* family = nullptr;
  // A face can carry several family names, so each is tried until one equals the request, ignoring
  // case.
  for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
    if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(choice.family)) == 0) {
      ref = FileOf(match);
      break;
    }
  }
  FcPatternDestroy(match);
  return ref;
}

// The scalable font fontconfig matches to `family` (any family when null) that has a glyph for
// `codepoint`, or none.
FontFileRef MatchWith(const char* family, char32_t codepoint) {
  FcPattern* pattern = FcPatternCreate();
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codepoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcPattern* match = Match(pattern);
  if (!match) return {};
  FontFileRef ref;
  FcCharSet* has = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
      FcCharSetHasChar(has, codepoint))
    ref = FileOf(match);
  FcPatternDestroy(match);
  return ref;
}

}  // namespace

FontFileRef FontFiles::FileWith(char32_t codepoint) { return MatchWith(nullptr, codepoint); }

FontFileRef FontFiles::AnyTextFace() { return MatchWith("sans-serif", U'A'); }

std::vector<FontFileRef> FontFiles::InterfaceFaces() {
  std::vector<FontFileRef> faces;
  for (const FamilyChoice& choice : kFamilies)
    if (FontFileRef ref = FindFamily(choice); !ref.path.empty()) faces.push_back(ref);
  return faces;
}

}  // namespace mf
