// Text layout without fonts: UTF-8 decoding, line breaking (words, Japanese phrases, closing
// marks), alignment, vertical centring and shrinking to fit, over a font whose metrics are round
// numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/TextLayout.h"

namespace mf {
namespace {

// Every character 0.5 em wide, spaces 0.25 em; ascent 0.8, descent -0.2.
class FixedMeasure : public TextMeasure {
 public:
  float Advance(char32_t c) const override { return c == U' ' ? 0.25f : 0.5f; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return -0.2f; }
};

std::vector<std::u32string> Lines(std::u32string_view text, float maxWidth, bool wrap) {
  FixedMeasure measure;
  std::vector<std::u32string> out;
  for (const TextLine& line : TextLayout(measure).WrapLines(text, maxWidth, wrap))
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

TEST(TextLayout, DecodesUtf8AndMarksEachBadByte) {
  const DecodeCase cases[] = {
      {"ascii", "Gold 12", U"Gold 12"},
      {"two byte", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"three byte", "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", U"ゲーム"},
      {"four byte", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
      {"cut off at the end", "ab\xE3\x82", U"ab\uFFFD\uFFFD"},
      {"stray continuation",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"overlong", "\xC0\x80z", U"\uFFFD\uFFFDz"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead without continuation",
       "\xD0"
       "A",
       U"\uFFFDA"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

struct WrapCase {
  const char* name;
  std::u32string text;
  float maxWidth;
  bool wrap;
  std::vector<std::u32string> lines;
};

TEST(TextLayout, BreaksLinesAtWordsIdeographsAndNewlines) {
  const WrapCase cases[] = {
      {"words", U"aa bb cc", 2.5f, true, {U"aa bb", U"cc"}},
      {"no wrapping", U"aa bb cc", 2.5f, false, {U"aa bb cc"}},
      {"newline always breaks", U"aa\nbb", 100, false, {U"aa", U"bb"}},
      {"empty line kept", U"aa\n\nbb", 100, true, {U"aa", U"", U"bb"}},
      {"a long word is never cut", U"aaaaaaaa", 2, true, {U"aaaaaaaa"}},
      {"a long word gets a line of its own",
       U"aa VERBESSERUNGEN aa",
       2,
       true,
       {U"aa", U"VERBESSERUNGEN", U"aa"}},
      {"accented letters are part of the word", U"AMÉLIORATIONS", 3, true, {U"AMÉLIORATIONS"}},
      {"korean words stay whole",
       U"파란 엘릭서가 부족합니다.",
       2.0f,
       true,
       {U"파란", U"엘릭서가", U"부족합니다."}},
      {"japanese after a long latin word", U"ABCDEFゲーム", 1.5f, true, {U"ABCDEF", U"ゲーム"}},
      {"no line starts with a japanese comma or closing bracket",
       U"治療（＋）、終了",
       1.0f,
       true,
       {U"治療", U"（＋）、", U"終了"}},
      {"spaces at a break vanish", U"aa    bb", 1.5f, true, {U"aa", U"bb"}},
      {"japanese breaks between phrases", U"ゲームを終了", 1.5f, true, {U"ゲームを", U"終了"}},
      {"a word in hiragana stays whole", U"させてください", 1.0f, true, {U"させてください"}},
      {"kana after a kanji belong to it",
       U"ここに警官を送る",
       2.0f,
       true,
       {U"ここに", U"警官を", U"送る"}},
      {"katakana words stay whole", U"アゲーム", 1.0f, true, {U"アゲーム"}},
      {"closing mark never starts a line",
       U"を終了。ゲーム",
       1.5f,
       true,
       {U"を", U"終了。", U"ゲーム"}},
      {"korean breaks at spaces only", U"게임을 그만", 2.0f, true, {U"게임을", U"그만"}},
      {"latin after ideographs", U"品質ok", 1.5f, true, {U"品質", U"ok"}},
      {"empty text", U"", 10, true, {U""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.maxWidth, c.wrap), c.lines) << c.name;
}

TEST(TextLayout, AlignsEachLineAndCentresTheBlock) {
  FixedMeasure measure;
  TextLayout layout(measure);
  struct Case {
    TextAlign align;
    float firstX;
  };
  // "ab" at 10 px is 10 px wide in a 40 x 20 box: one line, em box from y 5 to 15, baseline 13.
  for (auto [align, firstX] :
       {Case{TextAlign::Left, 0}, Case{TextAlign::Centre, 15}, Case{TextAlign::Right, 30}}) {
    LaidOutText out = layout.Layout(U"ab", {40, 20}, 10, align, true);
    ASSERT_EQ(out.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(out.glyphs[0].x, firstX);
    EXPECT_FLOAT_EQ(out.glyphs[1].x, firstX + 5);
    EXPECT_FLOAT_EQ(out.glyphs[0].baseline, 13);
    EXPECT_FLOAT_EQ(out.pixelSize, 10);
    EXPECT_TRUE(out.fits);
  }
  // Two lines 12 px apart; the block (12 + 10 px) is centred in 40 px.
  LaidOutText two = layout.Layout(U"aa\nbbbb", {40, 40}, 10, TextAlign::Centre, true);
  ASSERT_EQ(two.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(two.glyphs[0].baseline, 9 + 8);
  EXPECT_FLOAT_EQ(two.glyphs[2].baseline, 9 + 12 + 8);
  EXPECT_FLOAT_EQ(two.glyphs[0].x, 15);
  EXPECT_FLOAT_EQ(two.glyphs[2].x, 10);
}

TEST(TextLayout, LeavesSpacesAndControlCharactersOutOfTheGlyphs) {
  FixedMeasure measure;
  LaidOutText out = TextLayout(measure).Layout(U"a b\r", {100, 20}, 10, TextAlign::Left, true);
  ASSERT_EQ(out.glyphs.size(), 2u);
  EXPECT_EQ(out.glyphs[1].codepoint, U'b');
  EXPECT_FLOAT_EQ(out.glyphs[1].x, 7.5f);
}

TEST(TextLayout, ShrinksUntilTheTextFits) {
  FixedMeasure measure;
  TextLayout layout(measure);
  // Unwrapped: "aaaa" is 2 em, so 30 px of width allow at most 15 px.
  LaidOutText wide = layout.Layout(U"aaaa", {30, 100}, 20, TextAlign::Left, false);
  EXPECT_TRUE(wide.fits);
  EXPECT_LE(wide.pixelSize, 15);
  EXPECT_GT(wide.pixelSize, 15 * 0.9f);
  EXPECT_LE(wide.glyphs.back().x + 0.5f * wide.pixelSize, 30.01f);
  // Wrapped: too many lines for the height at 20 px; fewer, smaller lines fit.
  LaidOutText tall = layout.Layout(U"aa aa aa aa", {60, 30}, 20, TextAlign::Left, true);
  EXPECT_TRUE(tall.fits);
  EXPECT_LT(tall.pixelSize, 20);
  for (const PlacedGlyph& g : tall.glyphs) EXPECT_LE(g.baseline + 0.2f * tall.pixelSize, 30.01f);
  // A text that fits keeps its size.
  EXPECT_FLOAT_EQ(layout.Layout(U"aa", {60, 30}, 20, TextAlign::Left, true).pixelSize, 20);
}

TEST(TextLayout, StopsAtTheReadableFloorUnlessAWordIsTooLongForIt) {
  FixedMeasure measure;
  TextLayout layout(measure);
  // 40 px asked: the floor is 24 px. Four short words fit in 100 x 60 px at the floor in two lines.
  LaidOutText words = layout.Layout(U"aa aa aa aa", {100, 60}, 40, TextAlign::Left, true);
  EXPECT_TRUE(words.fits);
  EXPECT_FALSE(words.belowFloor);
  EXPECT_GE(words.pixelSize, TextLayout::ReadableFloor(40));
  // One word of 12 letters is 6 em: at the 24 px floor it is 144 px, wider than 50 px. It stays
  // whole on one line and shrinks further, to at most 50 / 6 px.
  LaidOutText word = layout.Layout(U"aaaaaaaaaaaa", {50, 40}, 40, TextAlign::Left, true);
  EXPECT_TRUE(word.fits);
  EXPECT_TRUE(word.belowFloor);
  EXPECT_LE(word.pixelSize, 50.0f / 6);
  EXPECT_EQ(word.lines.size(), 1u);
  // Far too much text stops at the smallest size and says it does not fit.
  std::u32string lots(400, U'a');
  LaidOutText big = layout.Layout(lots, {50, 20}, 40, TextAlign::Centre, true);
  EXPECT_FALSE(big.fits);
  EXPECT_FLOAT_EQ(big.pixelSize, TextLayout::kSmallestPixelSize);
  // The floor is a share of the asked size, at least kMinPixelSize; text asked below the floor is
  // never enlarged.
  EXPECT_FLOAT_EQ(TextLayout::ReadableFloor(40), 40 * TextLayout::kMinShrink);
  EXPECT_FLOAT_EQ(TextLayout::ReadableFloor(14), TextLayout::kMinPixelSize);
  EXPECT_FLOAT_EQ(layout.Layout(U"aa", {50, 20}, 6, TextAlign::Centre, true).pixelSize, 6);
}

TEST(TextLayout, EmptyOrDegenerateBoxesPlaceNothing) {
  FixedMeasure measure;
  TextLayout layout(measure);
  EXPECT_TRUE(layout.Layout(U"abc", {0, 20}, 10, TextAlign::Left, true).glyphs.empty());
  EXPECT_TRUE(layout.Layout(U"abc", {20, -1}, 10, TextAlign::Left, true).glyphs.empty());
  EXPECT_TRUE(layout.Layout(U"abc", {20, 20}, 0, TextAlign::Left, true).glyphs.empty());
  EXPECT_TRUE(layout.Layout(U"", {20, 20}, 10, TextAlign::Left, true).glyphs.empty());
}

}  // namespace
}  // namespace mf
