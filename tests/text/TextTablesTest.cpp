// Checks over the text data itself: every key has a text in every language, the cells are sound
// UTF-8 without escaping slips and in their language's script, and no translation was left in
// English by mistake.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "text/GameplayTranslate.h"
#include "text/MenuTranslate.h"

namespace mf {
namespace {

constexpr std::size_t kRu = 1, kEs = 2, kPr = 3, kDe = 4, kFr = 5, kIt = 6, kJp = 7, kKr = 8;

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    std::size_t extra = c < 0x80           ? 0
                        : (c >> 5) == 0x6  ? 1
                        : (c >> 4) == 0xE  ? 2
                        : (c >> 3) == 0x1E ? 3
                                           : 4;
    if (extra > 3 || i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += extra + 1;
  }
  return true;
}

bool HasCyrillic(std::string_view s) {
  // Cyrillic letters are U+0400..U+04FF: lead bytes 0xD0..0xD3.
  for (unsigned char c : s)
    if (c >= 0xD0 && c <= 0xD3) return true;
  return false;
}

// The code points of sound UTF-8 (the cells are checked for that separately).
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

bool HasHangul(std::string_view s) {
  for (char32_t c : Decode(s))
    if (c >= 0xAC00 && c <= 0xD7A3) return true;
  return false;
}

bool HasKanaOrKanji(std::string_view s) {
  for (char32_t c : Decode(s))
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)) return true;
  return false;
}

// Cells that are the same word as the English one on purpose: loan words and words that are
// spelt alike. Anything else equal to its English text was left untranslated.
const std::set<std::pair<std::string_view, std::size_t>> kSameWordOnPurpose = {
    {"tutorialText", kEs},
    {"tipPowerups", kPr},  // the loanword the Brazilian, German and French players use
    {"tipPowerups", kDe},
    {"tipPowerups", kFr},
    {"tutorialText", kPr},
    {"tutorialText", kDe},
    {"tutorialText", kIt},
    {"levelText", kDe},
    {"zombieText", kDe},
    {"zombieText", kFr},
    {"bankBuildingText", kDe},
    {"hospitalBuildingText", kEs},
    {"hospitalBuildingText", kPr},
    {"populationText", kFr},
    {"bonusText", kDe},
    {"bonusText", kFr},
    {"bonusText", kIt},
    {"descriptionText", kFr},
    {"barricadesUpgradeText", kFr},
    {"okText", kPr},
    {"okText", kDe},
    {"okText", kFr},
    {"okText", kIt},
    {"okText", kJp},
    {"videoText", kIt},
    {"achievementExpertText", kFr},
    {"achievementGuruText", kPr},
    {"achievementGuruText", kDe},
    {"achievementGuruText", kIt},
};

// Every cell of every row: present, not empty, sound UTF-8 without escaping slips, written in
// its language's script, and not the English text unless listed above.
template <class Rows>
void ExpectEveryLanguageWritten(const Rows& rows) {
  std::set<std::string_view> keys, labels;
  for (const auto& row : rows) {
    EXPECT_TRUE(keys.insert(row.key).second) << "key twice: " << row.key;
    for (auto label : row.labels)
      EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
    for (std::size_t column = 0; column < LanguageCodes::kCodes.size(); ++column) {
      const char* text = row.Text(column);
      ASSERT_NE(text, nullptr) << row.key << " has no text in column " << column;
      std::string_view t = text;
      EXPECT_FALSE(t.empty()) << row.key << " column " << column;
      EXPECT_TRUE(IsUtf8(t)) << row.key << " column " << column;
      EXPECT_EQ(t.find('\\'), std::string_view::npos)
          << row.key << " column " << column << ": " << t;
      if (column == 0) continue;
      bool same = t == row.Text(0);
      EXPECT_EQ(same, kSameWordOnPurpose.count({row.key, column}) > 0)
          << row.key << " column " << column
          << (same ? " is still English: " : " is listed but differs: ") << t;
    }
    EXPECT_TRUE(HasCyrillic(row.Text(kRu))) << row.key << ": " << row.Text(kRu);
    for (std::size_t column : {kEs, kPr, kDe, kFr, kIt})
      EXPECT_FALSE(HasCyrillic(row.Text(column)) || HasKanaOrKanji(row.Text(column)) ||
                   HasHangul(row.Text(column)))
          << row.key << " column " << column << ": " << row.Text(column);
    bool latinOnPurpose = kSameWordOnPurpose.count({row.key, kJp}) > 0;
    EXPECT_TRUE(latinOnPurpose || HasKanaOrKanji(row.Text(kJp)))
        << row.key << ": " << row.Text(kJp);
    EXPECT_TRUE(HasHangul(row.Text(kKr))) << row.key << ": " << row.Text(kKr);
    // French sets ? ! : ; after a space that does not break, so that no line starts with one.
    std::string_view french = row.Text(kFr);
    for (std::string_view mark : {" ?", " !", " :", " ;"})
      EXPECT_EQ(french.find(mark), std::string_view::npos) << row.key << ": " << french;
  }
}

// Texts of the forms the local services draw (they look them up by key, and fill no label); the
// leaderboard button's caption is a label of the menu.
bool IsFormText(std::string_view key) {
  if (key == "leaderboardText") return false;
  for (std::string_view form : {"clip", "consent", "leaderboard", "achievement", "review"})
    if (key.starts_with(form)) return true;
  return false;
}

TEST(MenuTextTable, EveryKeyFillsOneLabelInAllNineLanguages) {
  ExpectEveryLanguageWritten(MenuTranslate::Rows());
  for (const auto& row : MenuTranslate::Rows())
    EXPECT_EQ(row.labels.size(), IsFormText(row.key) ? 0u : 1u) << row.key;
}

TEST(CityTextTable, EveryKeyIsWrittenInAllNineLanguages) {
  ExpectEveryLanguageWritten(GameplayTranslate::Rows());
}

bool IsTutorialStep(std::string_view key, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (key == "tutorialStep" + std::to_string(n) + "Text") return true;
  return false;
}

TEST(CityTextTable, TutorialBuildingDescriptionsTellMoreThanTheEnglish) {
  int described = 0;
  for (const auto& row : GameplayTranslate::Rows()) {
    if (!IsTutorialStep(row.key, 8, 14)) continue;
    ++described;
    std::string_view english = row.Text(0);
    for (std::size_t column = 1; column < LanguageCodes::kCodes.size(); ++column)
      EXPECT_GT(std::string_view(row.Text(column)).size(), english.size())
          << row.key << " column " << column;
  }
  EXPECT_EQ(described, 7);
}

}  // namespace
}  // namespace mf

namespace mf {
namespace {

// A cell of either table by key; null for a key neither has.
const char* CellOf(std::string_view key, std::size_t column) {
  for (const auto& row : MenuTranslate::Rows())
    if (row.key == key) return row.Text(column);
  for (const auto& row : GameplayTranslate::Rows())
    if (row.key == key) return row.Text(column);
  return nullptr;
}

// The text with its capitals made small (Latin and Cyrillic), so a title and a line compare.
std::u32string Folded(std::string_view text) {
  std::u32string out = Decode(text);
  for (char32_t& c : out)
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x410 && c <= 0x42F))
      c += 0x20;
    else if (c >= 0x400 && c <= 0x40F)
      c += 0x50;
  return out;
}

// One thing, one name in each language: rows that name the same thing read alike but for their
// capitals, and rows that name two things never read alike.
TEST(TextTables, OneThingHasOneNameAndTwoThingsTwoNames) {
  struct Pair {
    std::string_view a, b;
    bool sameThing;
  };
  const Pair pairs[] = {
      {"leaderboardText", "leaderboardTitleText", true},  // the menu's button and the screen
      {"tipPowerups", "upgradesText", false},  // the power-up panel and a building's upgrades
      {"flatBuildingText", "flat8BuildingText", false},  // the skyscraper and the block of flats
  };
  for (const Pair& p : pairs)
    for (std::size_t column = 0; column <= kKr; ++column) {
      const char* a = CellOf(p.a, column);
      const char* b = CellOf(p.b, column);
      if (!a || !b) {
        ADD_FAILURE() << "no row " << (a ? p.b : p.a);
        break;
      }
      EXPECT_EQ(Folded(a) == Folded(b), p.sameThing)
          << p.a << " and " << p.b << " in column " << column << ": " << a << " / " << b;
    }
}

}  // namespace
}  // namespace mf
