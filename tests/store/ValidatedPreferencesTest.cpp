// The table of what each key may hold, and the store as the game reads it through that table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "store/PrefKeys.h"
#include "store/ValidatedPreferences.h"

namespace mf {
namespace {

using namespace PrefKeys;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(KeyRanges, ValuesOutsideTheirKeysRowAreRefusedWithTheReason) {
  struct Case {
    std::string key;
    PreferenceValue value;
    const char* problem;  // empty: the value fits
  };
  const Case cases[] = {
      {kDifficulty, std::int32_t{7}, ""},
      {kDifficulty, std::int32_t{2000000000}, "is 2000000000, outside 0 to 10"},
      {kDifficulty, std::int32_t{-1}, "is -1, outside 0 to 10"},
      {kDifficulty, 3.0f, "is not a whole number"},
      {kQualityTested, std::int32_t{2}, "is 2, outside 0 to 1"},
      {kSquaresSize, std::int32_t{1}, "is 1, outside 2 to 10"},
      {kSquaresSize, std::int32_t{2}, ""},
      {kSquaresSize, std::int32_t{100000}, "is 100000, outside 2 to 10"},
      {kCurrentMission, std::int32_t{99}, ""},
      {kCurrentMission, std::int32_t{100}, "is 100, outside 0 to 99"},
      {kMissionUnlockedNew, std::int32_t{-5}, "is -5, outside 0 to 99"},
      {kZombieKills, std::int32_t{std::numeric_limits<std::int32_t>::max()}, ""},
      {kZombieKills, std::int32_t{-3}, "is -3, outside 0 to 2147483647"},
      {kPlayClicked, std::int32_t{std::numeric_limits<std::int32_t>::max()},
       "is 2147483647, outside 0 to 2147483646"},
      {kPlayClicked, std::string("7"), "is not a whole number"},
      {kGoldActual, 4369.5f, ""},
      {kGoldActual, std::int32_t{4369}, ""},  // a whole number stands for a float
      {kGoldActual, -1.0f, "is -1, outside 0 to"},
      {kGoldActual, kNaN, "is nan, not a finite number"},
      {kGoldActual, kInf, "is inf, not a finite number"},
      {kCureActual, std::string("lots"), "is not a number"},
      // Resources and bonuses stay where every count of them, up to the end screen, is whole.
      {kGoldActual, 1e9f, ""},
      {kGoldActual, 3e9f, "is 3000000000, outside 0 to 1000000000"},
      {kBlueActual, 3.4e38f, "is 3.4e+38, outside 0 to 1000000000"},
      {kPowerUpFasterGold2X, 0.3f, ""},
      {kPowerUpFasterCure2X, 1e6f, "is 1000000, outside 0 to 10"},
      {kPowerUpCitizensDamage2X, 0.06f, ""},
      {kPowerUpCitizensDamage3X, 1e6f, "is 1000000, outside 0 to 1"},
      {kSendEnemyTimeDelayMax, 1e30f, "is 1e+30, outside 0 to 3600"},
      {kLanguage, std::string("jp"), ""},
      {kLanguage, std::string(""), ""},
      {kLanguage, std::string("xx"), "is \"xx\", not a language code"},
      {kLanguage, std::int32_t{1}, "is not a text"},
      {MissionCompletedKey(31), std::int32_t{1}, ""},
      {MissionCompletedKey(31), std::int32_t{5}, "is 5, outside 0 to 1"},
      {MissionUnlockedKey(100), std::int32_t{-1}, "is -1, outside 0 to 1"},
      {PowerUpMaxUnitsKey(3, "Flat_8"), std::int32_t{-20}, "is -20, outside 0 to 100000"},
      {PowerUpMaxUnitsKey(2, "Bank"), std::int32_t{70}, ""},
      {kPowerUpFasterGold2X, -kInf, "is -inf, not a finite number"},
      // Keys the game never reads are nobody's business.
      {"vir_somethingElse", std::int32_t{-7}, ""},
      {"vir_missionCompleted101", std::int32_t{9}, ""},
      {"vir_missionCompleted007", std::int32_t{9}, ""},
      {"vir_powerUpMaxUnits2XCastle", std::int32_t{-9}, ""},
  };
  for (const Case& c : cases) {
    std::string problem = ValueProblem(c.key, c.value);
    SCOPED_TRACE(c.key + ": " + problem);
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "");
    else
      EXPECT_TRUE(problem.starts_with(c.problem));
  }
}

TEST(KeyRanges, EveryRowsAbsentValueIsOneItAllows) {
  for (const KeyRange& row : KeyRanges()) {
    // Text rows are skipped entirely, including the lookup check below, because the numeric bounds
    // are what this loop compares.
    if (row.type == ValueType::Text) continue;
    SCOPED_TRACE(std::string(row.key));
    EXPECT_LE(row.min, row.absent);
    EXPECT_LE(row.absent, row.max);
    // Builds a key the row should match: its bare name, the name plus "Flat", or the name plus
    // "12" for the remaining form. Comparing addresses shows that the lookup lands on this very
    // row and not on another one that also fits.
    EXPECT_EQ(FindKeyRange(row.form == KeyForm::Exact        ? std::string(row.key)
                           : row.form == KeyForm::KindSuffix ? std::string(row.key) + "Flat"
                                                             : std::string(row.key) + "12"),
              &row);
  }
}

class ValidatedPreferencesTest : public ::testing::Test {
 protected:
  // Declaration order matters: prefs is constructed from stored and warnings, so both must come
  // before it, and they are then destroyed after it.
  MemoryPreferences stored;
  std::ostringstream warnings;
  ValidatedPreferences prefs{stored, warnings};

  // Returns everything logged since the fixture was built, not just what is new, so counts taken
  // later include earlier warnings.
  std::vector<std::string> WarningLines() const {
    std::vector<std::string> lines;
    std::istringstream in(warnings.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(ValidatedPreferencesTest, AnUnusableValueReadsAsAbsentAndIsReportedOnceNamingTheKey) {
  stored.SetInt(kDifficulty, 2000000000);
  stored.SetInt(kQualityTested, 2);
  stored.SetFloat(kGoldActual, kNaN);
  stored.SetString(kCureActual, "plenty");
  // This value and the next are usable, so only four of the six stored keys may warn. The whole
  // number 250 must also read back as the float 250.
  stored.SetInt(kQsLevel, 4);
  stored.SetInt(kBlueActual, 250);
  // Repeats the reads through different accessors; a warning given again by any of them would push
  // the line count above four.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(prefs.GetInt(kDifficulty), 0);
    EXPECT_EQ(prefs.GetInt(kQualityTested, 0), 0);
    // The caller's fallback replaces the stored NaN, whereas kCureActual, read without a fallback,
    // gives 0.
    EXPECT_EQ(prefs.GetFloat(kGoldActual, 3000), 3000);
    EXPECT_EQ(prefs.GetFloat(kCureActual), 0);
    EXPECT_FALSE(prefs.HasKey(kDifficulty));
    EXPECT_FALSE(prefs.Find(kCureActual).has_value());
  }
  EXPECT_EQ(prefs.GetInt(kQsLevel), 4);
  EXPECT_EQ(prefs.GetFloat(kBlueActual), 250.0f);
  EXPECT_TRUE(prefs.HasKey(kBlueActual));
  auto lines = WarningLines();
  ASSERT_EQ(lines.size(), 4u) << warnings.str();
  for (const char* key : {kDifficulty, kQualityTested, kGoldActual, kCureActual})
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(key) != l.npos; }),
              1)
        << key;
  // Warnings appear in the order the keys are first read, and kDifficulty is read first.
  EXPECT_NE(lines[0].find("vir_difficulty is 2000000000, outside 0 to 10"), std::string::npos)
      << lines[0];
}

TEST_F(ValidatedPreferencesTest, TheStartReportNamesEveryUnusableKeyAndLaterReadsStayQuiet) {
  stored.SetInt(kMode, 7);
  stored.SetString(kLanguage, "klingon");
  stored.SetFloat(kZombieKills, 2.5f);
  // This key has no row in the table, so -1 draws no warning. With the valid mission 12, that
  // leaves three warnings for five stored entries.
  stored.SetInt("vir_notAKeyOfTheGame", -1);
  stored.SetInt(kCurrentMission, 12);
  prefs.ReportUnusableValues();
  auto lines = WarningLines();
  ASSERT_EQ(lines.size(), 3u) << warnings.str();
  EXPECT_NE(warnings.str().find("vir_mode is 7"), std::string::npos);
  EXPECT_NE(warnings.str().find("vir_language is \"klingon\""), std::string::npos);
  EXPECT_NE(warnings.str().find("vir_zombieKills is not a whole number"), std::string::npos);
  EXPECT_EQ(prefs.GetString(kLanguage, "en"), "en");
  EXPECT_EQ(prefs.GetInt(kZombieKills), 0);
  // The report already counted as the single warning for each key, so the two reads above add no
  // line.
  EXPECT_EQ(WarningLines().size(), 3u);
  // A value written by the game replaces the unusable one.
  prefs.SetInt(kMode, 1);
  EXPECT_EQ(prefs.GetInt(kMode), 1);
  // Five keys were stored and SetInt overwrote one of them, so the count stays at five. The
  // unusable language and kill count are still listed, although reads treat them as absent.
  EXPECT_EQ(prefs.All().size(), 5u) << "the listing shows the store as it is";
}

}  // namespace
}  // namespace mf
