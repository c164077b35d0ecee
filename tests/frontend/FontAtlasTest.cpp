// The interface fonts as installed (Debian's Noto packages): every script the game's languages use
// finds a real glyph, glyphs are rasterised once and kept where they are while the atlas grows,
// and a full atlas starts over instead of drawing garbage.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "ChildProcesses.h"
#include "frontend/FontAtlas.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

namespace fs = std::filesystem;

// How much ink a glyph's bitmap holds.
long Ink(const FontAtlas& atlas, const FontAtlas::Glyph& g) {
  // The sum adds up coverage bytes, so one fully covered pixel counts 255. Rows are width() bytes
  // apart, the stride of the whole atlas and not of the glyph.
  long sum = 0;
  for (int y = g.y; y < g.y + g.height; ++y)
    for (int x = g.x; x < g.x + g.width; ++x)
      sum += atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x];
  return sum;
}

// Copies the glyph's rectangle out row by row, so two calls can be compared even when the atlas
// has been resized between them.
std::vector<uint8_t> Bitmap(const FontAtlas& atlas, const FontAtlas::Glyph& g) {
  std::vector<uint8_t> out;
  for (int y = g.y; y < g.y + g.height; ++y)
    for (int x = g.x; x < g.x + g.width; ++x)
      out.push_back(atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x]);
  return out;
}

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests below can rely on both
    // faces being open.
    ASSERT_GE(atlas.LoadSystemFonts(), 2) << "Noto Sans and Noto Sans CJK are needed";
  }
  FontAtlas atlas;
};

TEST_F(FontAtlasTest, EveryScriptOfTheGamesLanguagesHasRealGlyphs) {
  struct Case {
    const char* script;
    char32_t codepoint;
  };
  const Case cases[] = {{"latin", U'A'},     {"latin accent", U'ç'},    {"cyrillic", U'Ж'},
                        {"hiragana", U'を'}, {"katakana", U'ゲ'},       {"kanji", U'終'},
                        {"hangul", U'게'},   {"full-width mark", U'？'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_TRUE(atlas.HasGlyph(c.codepoint));
    // Advance takes no pixel size: the bounds are fractions of the font size, so at 32 px they
    // stand for about 6 to 38 px.
    EXPECT_GT(atlas.Advance(c.codepoint), 0.2f);
    EXPECT_LT(atlas.Advance(c.codepoint), 1.2f);
    const FontAtlas::Glyph* g = atlas.Find(c.codepoint, 32);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->width, 4);
    EXPECT_GT(g->height, 4);
    EXPECT_LT(g->height, 48);
    // As much ink as ten fully covered pixels, enough to tell a drawn glyph from an empty bitmap.
    EXPECT_GT(Ink(atlas, *g), 255 * 10);
  }
  EXPECT_GT(atlas.Ascent(), 0.5f);
  EXPECT_LT(atlas.Descent(), 0);
}

TEST_F(FontAtlasTest, ACharacterNoFontHasDrawsTheMissingGlyphBox) {
  char32_t unassigned = 0x10FFFD;  // private use: no font maps it
  EXPECT_FALSE(atlas.HasGlyph(unassigned));
  const FontAtlas::Glyph* g = atlas.Find(unassigned, 32);
  ASSERT_NE(g, nullptr);
  EXPECT_GT(Ink(atlas, *g), 0);
  EXPECT_GT(atlas.Advance(unassigned), 0);
}

TEST_F(FontAtlasTest, RasterisesEachGlyphOnceAndReportsTheRowsItWrote) {
  // Taking the rows also clears them. Anything written before is dropped here, so the next range
  // belongs to the Q alone.
  atlas.TakeDirtyRows();
  const FontAtlas::Glyph* first = atlas.Find(U'Q', 24);
  ASSERT_NE(first, nullptr);
  auto [from, to] = atlas.TakeDirtyRows();
  EXPECT_LE(from, first->y);
  EXPECT_GE(to, first->y + first->height);
  // The same address, not just equal values: the second lookup must return the stored entry.
  EXPECT_EQ(atlas.Find(U'Q', 24), first);
  auto again = atlas.TakeDirtyRows();
  EXPECT_EQ(again.first, again.second) << "nothing new to upload";
  const FontAtlas::Glyph* larger = atlas.Find(U'Q', 48);
  ASSERT_NE(larger, nullptr);
  EXPECT_GT(larger->height, first->height);
  const FontAtlas::Glyph* space = atlas.Find(U' ', 24);
  ASSERT_NE(space, nullptr);
  // The product is zero if either side is, so a space needs an entry but no pixels.
  EXPECT_EQ(space->width * space->height, 0);
}

TEST(FontAtlas, GrowingKeepsEarlierGlyphsAndAFullAtlasStartsOver) {
  FontAtlas atlas(128, 32, 256);
  ASSERT_GE(atlas.LoadSystemFonts(), 2);
  const FontAtlas::Glyph* first = atlas.Find(U'W', 40);
  ASSERT_NE(first, nullptr);
  // A copy of the entry, so the place being compared later is the one the glyph had before the
  // atlas grew.
  FontAtlas::Glyph kept = *first;
  std::vector<uint8_t> before = Bitmap(atlas, kept);
  int generation = atlas.generation();
  char32_t c = U'A';
  // Stops at the first character that no longer fits and leaves it in c, which is asked for again
  // after the atlas starts over.
  for (; c < U'A' + 40 && atlas.Find(c, 40); ++c) {
  }
  EXPECT_GT(atlas.height(), 32);
  EXPECT_NE(atlas.generation(), generation) << "a resize must send the whole texture again";
  EXPECT_EQ(Bitmap(atlas, kept), before);
  // Shows that the loop ended on a null glyph and not on its limit of 40.
  ASSERT_LT(c, U'A' + 40) << "a 128 x 256 atlas cannot hold 40 glyphs of 40 px";
  EXPECT_EQ(atlas.height(), 256);
  generation = atlas.generation();
  atlas.StartOverIfFull();
  EXPECT_NE(atlas.generation(), generation);
  // The character that was refused fits now that the earlier glyphs have given up their room.
  EXPECT_NE(atlas.Find(c, 40), nullptr);
}

TEST(FontAtlas, RefusesFilesThatAreNotFontsAndStillFindsOneForText) {
  FontAtlas atlas;
  EXPECT_FALSE(atlas.LoadFontFile("/nonexistent/font.ttf", 0));
  EXPECT_FALSE(atlas.LoadFontFile("/etc/hostname", 0)) << "not a font";
  EXPECT_EQ(atlas.faceCount(), 0);
  // With none of the interface faces open, fontconfig names a font that has the character.
  EXPECT_NE(atlas.Find(U'A', 20), nullptr);
  // The face found for the character stays open, so the count goes from 0 to 1 and Advance can
  // measure with it.
  EXPECT_EQ(atlas.faceCount(), 1);
  EXPECT_GT(atlas.Advance(U'A'), 0);
}

TEST(FontAtlas, WithoutTheNotoFacesAnyInstalledSansFontDrawsTheInterface) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  const fs::path config = folder / "fonts.conf";
  std::ofstream(config)
      << "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu"
         "</dir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"
         "<cachedir>"
      << (folder / "cache").string() << "</cachedir></fontconfig>";
  // fontconfig reads its configuration once per process, so a child looks through this one.
  pid_t child = fork();
  if (child == 0) {
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    FcInitReinitialize();
    FontAtlas atlas;
    const bool drawn = atlas.LoadSystemFonts() == 1 && !atlas.fallbackFont().empty() &&
                       atlas.HasGlyph(U'A') && atlas.Advance(U'A') > 0;
    _exit(drawn ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "no face opened in place of the Noto faces";
}

TEST(FontAtlas, RasterSizesAreWholePixelsWithinLimits) {
  EXPECT_EQ(FontAtlas::RasterSize(21.4f), 21);
  EXPECT_EQ(FontAtlas::RasterSize(21.6f), 22);
  // Sizes outside the limits are clamped: 0.5 would round to 1 at most, yet gives the minimum of
  // 4.
  EXPECT_EQ(FontAtlas::RasterSize(0.5f), 4);
  EXPECT_EQ(FontAtlas::RasterSize(1000), FontAtlas::kMaxRasterSize);
}

}  // namespace
}  // namespace mf
