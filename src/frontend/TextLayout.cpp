#include "frontend/TextLayout.h"

#include <algorithm>

namespace mf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Carriage returns and other control characters take a place in the text but draw nothing.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// Scripts written without spaces between words (Japanese; Korean uses spaces).
bool IsIdeographic(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) ||  // punctuation, hiragana, katakana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) ||  // ideographs
         (c >= 0xFF00 && c <= 0xFFEF);    // full-width forms
}

// Characters that never begin a line (closing marks, small kana, the prolonged sound mark) and
// characters that never end one (opening brackets).
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．！？）」』】〕〉》ー・：；ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々,.!?:;)]}"
      U"\u2026";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kOpening = U"「『（【〔〈《([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Japanese is written without spaces, but a line breaks between phrases, not inside a word: a
// phrase ends in hiragana (a particle, a verb's ending) before the kanji or katakana of the next
// word, and the kana written after a kanji or katakana word belong to it ("させてください" and
// "ここに" stay whole; "ゲームを｜終了").
enum class JapaneseScript { Hiragana, Katakana, Kanji, Punctuation };

JapaneseScript ScriptOf(char32_t c) {
  if (c >= 0x3041 && c <= 0x309F) return JapaneseScript::Hiragana;
  if (c >= 0x30A0 && c <= 0x30FF) return JapaneseScript::Katakana;
  bool punctuation = (c >= 0x3000 && c <= 0x303F && c != 0x3005) ||  // 々 repeats a kanji
                     (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
                     (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
  return punctuation ? JapaneseScript::Punctuation : JapaneseScript::Kanji;
}

bool IsPhraseBoundary(char32_t left, char32_t right) {
  JapaneseScript l = ScriptOf(left), r = ScriptOf(right);
  if (l == JapaneseScript::Punctuation || r == JapaneseScript::Punctuation) return true;
  if (r == JapaneseScript::Hiragana) return false;
  return l != r;
}

bool CanBreakBetween(char32_t left, char32_t right) {
  if (!IsIdeographic(left) && !IsIdeographic(right)) return false;
  if (NoBreakBefore(right) || NoBreakAfter(left)) return false;
  // Beside a Latin word or a number a line may break; between Japanese characters only where a
  // phrase ends.
  if (!IsIdeographic(left) || !IsIdeographic(right)) return true;
  return IsPhraseBoundary(left, right);
}

size_t TrimEnd(std::u32string_view text, size_t begin, size_t end) {
  while (end > begin && IsBreakSpace(text[end - 1])) --end;
  return end;
}

// Number of continuation bytes a UTF-8 lead byte announces, or -1 for a byte that cannot lead.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  // Smallest code point that needs each number of continuation bytes; a lower result is an
  // overlong form and is rejected.
  static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int extra = ContinuationCount(lead);
    if (extra < 0 || i + extra >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: with two continuation bytes, 0x3F >> 2 = 0x0F.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra && ok; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    ok = ok && cp >= kMinForLength[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
      out.push_back(kReplacement);
      // Skips one byte, not the whole sequence, so a good character right after a broken one is
      // still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

float TextLayout::Width(std::u32string_view text, size_t begin, size_t end) const {
  float width = 0;
  for (size_t i = begin; i < end; ++i) {
    if (i > begin) width += measure_.Kerning(text[i - 1], text[i]);
    width += measure_.Advance(text[i]);
  }
  return width;
}

std::vector<TextLine> TextLayout::WrapLines(std::u32string_view text, float maxWidth,
                                            bool wrap) const {
  std::vector<TextLine> lines;
  auto addLine = [&](size_t begin, size_t end) {
    // Spaces at the end are left out of the width, so they do not shift centred or right-aligned
    // lines.
    end = TrimEnd(text, begin, end);
    lines.push_back({begin, end, Width(text, begin, end)});
  };
  size_t paragraphStart = 0;
  // `<=` gives an empty text one empty line and "a\n" two lines. The result is thus never empty,
  // which the `lines.size() - 1` in Fits and Layout relies on.
  while (paragraphStart <= text.size()) {
    size_t paragraphEnd = std::min(text.find(U'\n', paragraphStart), text.size());
    size_t lineStart = paragraphStart;
    while (wrap) {
      size_t breakEnd = 0,
             resume = 0;  // the last break: where the line would end, where the next starts
      float width = 0;
      size_t i = lineStart;
      for (; i < paragraphEnd; ++i) {
        char32_t c = text[i];
        // Nothing is skipped at such a break, so the line ends and the next begins at the same
        // index.
        if (i > lineStart && CanBreakBetween(text[i - 1], c)) breakEnd = resume = i;
        if (IsBreakSpace(c) && i > lineStart) {
          breakEnd = i;
          resume = i + 1;
        }
        float advance =
            measure_.Advance(c) + (i > lineStart ? measure_.Kerning(text[i - 1], c) : 0);
        // A first word wider than the line runs on to its end: words are never cut.
        bool overflows = !IsBreakSpace(c) && i > lineStart && width + advance > maxWidth;
        // Requiring a break past the line's start also makes every round move forward, so the loop
        // ends.
        if (overflows && breakEnd > lineStart) break;
        width += advance;
      }
      // The rest of the paragraph needs no further break and is added after the loop.
      if (i >= paragraphEnd) break;
      addLine(lineStart, breakEnd);
      lineStart = resume;
      while (lineStart < paragraphEnd && IsBreakSpace(text[lineStart])) ++lineStart;
    }
    addLine(lineStart, paragraphEnd);
    paragraphStart = paragraphEnd + 1;
  }
  return lines;
}

bool TextLayout::Fits(const std::vector<TextLine>& lines, Vec2 boxSize, float pixelSize) const {
  float blockHeight = ((lines.size() - 1) * kLineSpacing + 1) * pixelSize;
  // The 0.1 % of slack keeps rounding from rejecting text that fits exactly.
  if (blockHeight > boxSize.y * 1.001f) return false;
  return std::all_of(lines.begin(), lines.end(), [&](const TextLine& line) {
    return line.width * pixelSize <= boxSize.x * 1.001f;
  });
}

float TextLayout::ReadableFloor(float pixelSize) {
  // Never above the wanted size: text asked for below kMinPixelSize has its own size as floor.
  return std::min(pixelSize, std::max(pixelSize * kMinShrink, kMinPixelSize));
}

void TextLayout::ShrinkTo(float floor, std::u32string_view text, Vec2 boxSize, bool wrap,
                          float& size, std::vector<TextLine>& lines) const {
  while (!Fits(lines, boxSize, size) && size > floor) {
    // Steps down by 8 % and lands exactly on the floor: 20, 18.4, 16.9 and so on. Each step wraps
    // again, since smaller type fits more on a line.
    size = std::max(floor, size * 0.92f);
    lines = WrapLines(text, boxSize.x / size, wrap);
  }
}

LaidOutText TextLayout::Layout(std::u32string_view text, Vec2 boxSize, float pixelSize,
                               TextAlign align, bool wrap) const {
  LaidOutText out;
  if (pixelSize <= 0 || boxSize.x <= 0 || boxSize.y <= 0) {
    out.fits = false;
    return out;
  }
  float floor = ReadableFloor(pixelSize);
  float size = pixelSize;
  std::vector<TextLine> lines = WrapLines(text, boxSize.x / size, wrap);
  ShrinkTo(floor, text, boxSize, wrap, size, lines);
  // Does nothing if the first pass found a fitting size.
  ShrinkTo(std::min(floor, kSmallestPixelSize), text, boxSize, wrap, size, lines);
  out.pixelSize = size;
  out.fits = Fits(lines, boxSize, size);
  out.belowFloor = size < floor;

  float ascent = measure_.Ascent(), descent = measure_.Descent();
  // Share of the line's height above the baseline, with descent negative below it: 0.8 and -0.2
  // give 0.8.
  float baselineInLine = ascent - descent > 0 ? ascent / (ascent - descent) : 0.8f;
  float blockHeight = ((lines.size() - 1) * kLineSpacing + 1) * size;
  // Negative when the block is taller than the box, so the text then sticks out equally above and
  // below.
  float top = (boxSize.y - blockHeight) / 2;
  for (size_t n = 0; n < lines.size(); ++n) {
    const TextLine& line = lines[n];
    float lineWidth = line.width * size;
    float pen = align == TextAlign::Left    ? 0
                : align == TextAlign::Right ? boxSize.x - lineWidth
                                            : (boxSize.x - lineWidth) / 2;
    float baseline = top + (n * kLineSpacing + baselineInLine) * size;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen += measure_.Kerning(text[i - 1], text[i]) * size;
      if (!IsBreakSpace(text[i]) && !IsControl(text[i]))
        out.glyphs.push_back({text[i], pen, baseline});
      // Spaces and control characters add no glyph but still move the pen, matching what Width
      // counted.
      pen += measure_.Advance(text[i]) * size;
    }
  }
  out.lines = std::move(lines);
  return out;
}

}  // namespace mf
