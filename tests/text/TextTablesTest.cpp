// Checks over the text data itself: every key has a text in every language column it should, the
// cells are sound UTF-8 without escaping slips, and no translation was left in English by mistake.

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

bool HasNonAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

// Checks every cell that must hold a text; `mayBeEmpty(row, column)` names the cells that are
// meant to have none.
template <class Rows, class MayBeEmpty>
void ExpectSoundCells(const Rows& rows, MayBeEmpty mayBeEmpty) {
  std::set<std::string_view> keys, labels;
  std::set<const void*> fields;
  for (const auto& row : rows) {
    EXPECT_TRUE(keys.insert(row.key).second) << "key twice: " << row.key;
    for (auto label : row.labels)
      EXPECT_TRUE(labels.insert(label).second) << "label twice: " << label;
    for (std::size_t column = 0; column < row.texts.size(); ++column) {
      const char* text = row.texts[column];
      if (mayBeEmpty(row.key, column)) {
        EXPECT_EQ(text, nullptr) << row.key << " column " << column;
        continue;
      }
      ASSERT_NE(text, nullptr) << row.key << " has no text in column " << column;
      std::string_view t = text;
      EXPECT_FALSE(t.empty()) << row.key << " column " << column;
      EXPECT_TRUE(IsUtf8(t)) << row.key << " column " << column;
      EXPECT_EQ(t.find('\\'), std::string_view::npos)
          << row.key << " column " << column << ": " << t;
    }
  }
}

TEST(MenuTextTable, EveryKeyHasItsLabelAndAllNineLanguagesButTheTutorialPrompt) {
  const auto& rows = MenuTranslate::Rows();
  EXPECT_EQ(rows.size(), 16u);
  ExpectSoundCells(rows, [](std::string_view key, std::size_t column) {
    return key == "startTutorialText" && column >= 6;
  });
  for (const auto& row : rows) {
    EXPECT_EQ(row.labels.size(), 1u) << row.key;
    EXPECT_TRUE(HasCyrillic(row.texts[kRu])) << row.key;
    if (row.key == "levelText" || row.key == "startTutorialText") continue;  // "LEVEL" in all three
    EXPECT_TRUE(HasNonAscii(row.texts[kJp])) << row.key;
    EXPECT_TRUE(HasNonAscii(row.texts[kKr])) << row.key;
  }
}

TEST(CityTextTable, EveryKeyHasATextInTheFirstSixLanguages) {
  const auto& rows = GameplayTranslate::Rows();
  // First the table's keys and the two refusals of the panels, whose Italian, Japanese and Korean
  // cells are still being written (a missing one shows English); the rows added after them have
  // all nine languages.
  constexpr std::size_t kFirstRows = 100;
  ASSERT_GE(rows.size(), kFirstRows);
  std::set<std::string_view> complete;
  for (std::size_t i = kFirstRows; i < rows.size(); ++i) complete.insert(rows[i].key);
  ExpectSoundCells(rows, [&](std::string_view key, std::size_t column) {
    return column >= kIt && !complete.count(key);
  });
  for (const auto& row : rows)
    EXPECT_TRUE(HasCyrillic(row.texts[kRu])) << row.key << ": " << row.texts[kRu];
}

bool IsTutorialStep(std::string_view key, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (key == "tutorialStep" + std::to_string(n) + "Text") return true;
  return false;
}

TEST(CityTextTable, OnlyTheRussianTutorialAndRealLoanWordsRepeatTheEnglishText) {
  // Words that are the same in the language as in English.
  const std::set<std::pair<std::string_view, std::size_t>> sameWord = {
      {"zombieText", kEs},       {"zombieText", kFr},           {"defeatText", kPr},
      {"bankBuildingText", kDe}, {"hospitalBuildingText", kEs}, {"hospitalBuildingText", kPr},
      {"powerUpGoldText", kDe},  {"populationText", kFr},       {"bonusText", kDe},
      {"bonusText", kFr},        {"descriptionText", kFr},      {"barricadesUpgradeText", kFr},
  };
  for (const auto& row : GameplayTranslate::Rows()) {
    std::string_view english = row.texts[0];
    bool englishTutorial = row.key.starts_with("tutorialStep") && !IsTutorialStep(row.key, 8, 14);
    for (std::size_t column : {kEs, kPr, kDe, kFr}) {
      bool same = english == row.texts[column];
      bool expected = englishTutorial || sameWord.count({row.key, column}) > 0;
      EXPECT_EQ(same, expected) << row.key << " column " << column << ": " << row.texts[column];
    }
  }
}

TEST(CityTextTable, TutorialBuildingDescriptionsTellMoreThanTheEnglish) {
  int described = 0;
  for (const auto& row : GameplayTranslate::Rows()) {
    if (!IsTutorialStep(row.key, 8, 14)) continue;
    ++described;
    std::string_view english = row.texts[0];
    for (std::size_t column = 1; column < kIt; ++column)
      EXPECT_GT(std::string_view(row.texts[column]).size(), english.size())
          << row.key << " column " << column;
  }
  EXPECT_EQ(described, 7);
}

}  // namespace
}  // namespace mf
