#include <gtest/gtest.h>

#include "campaign/LevelParameters.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace mf {
namespace {

struct PlayCase {
  int level;
  int qualityTested;
  int squares;
  int difficulty;
  float delayMin, delayMax, survivorTime;
};

// Grid size and option come from the campaign table; the row from the option; the difficulty is
// 3 before the calibration and 1 for level index 2 after it.
const PlayCase kPlayCases[] = {
    {0, 0, 5, 3, 15, 18, 50},  // option 1, before calibration
    {0, 1, 5, 3, 15, 18, 50},  // option 1: its row's difficulty is 3 anyway
    {2, 0, 6, 3, 12, 15, 35},  // option 2, before calibration: 3, not 1
    {2, 1, 6, 1, 12, 15, 35},  // the level-2 override
    {14, 1, 6, 5, 9, 12, 15},  // option 3
    {14, 0, 6, 3, 9, 12, 15},  // the calibration override keeps the row's times
    {40, 1, 7, 6, 6, 9, 10},   // option 4
    {54, 1, 8, 7, 3, 6, 5},    // option 5
    {49, 1, 8, 5, 9, 12, 15}, {64, 1, 9, 7, 3, 6, 5},
    {82, 1, 9, 5, 9, 12, 15}, {99, 1, 9, 7, 3, 6, 5},
};

TEST(LevelParameters, PlayWritesTheSelectedLevelsParameters) {
  for (const PlayCase& c : kPlayCases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " calibrated " +
                 std::to_string(c.qualityTested));
    MemoryPreferences prefs;
    Random random(7);
    prefs.SetInt("vir_currentMission", c.level);
    prefs.SetInt("vir_QualityTested", c.qualityTested);
    LevelParameters p = WritePlayParameters(prefs, random);
    EXPECT_EQ(p.levelIndex, c.level);
    EXPECT_EQ(prefs.GetInt("vir_squaresSize"), c.squares);
    EXPECT_EQ(prefs.GetInt("vir_difficulty"), c.difficulty);
    EXPECT_EQ(prefs.GetFloat("vir_sendEnemyTimeDelayMin"), c.delayMin);
    EXPECT_EQ(prefs.GetFloat("vir_sendEnemyTimeDelayMax"), c.delayMax);
    EXPECT_EQ(prefs.GetFloat("vir_newSurvivalUnitTime"), c.survivorTime);
    EXPECT_EQ(prefs.GetInt("vir_playClicked"), 1);
  }
}

TEST(LevelParameters, RowDifficultyIsTheWholePartOfOneDrawFromTheGameSource) {
  MemoryPreferences prefs;
  prefs.SetInt("vir_QualityTested", 1);
  Random random;
  // The highest draw of option 4's range [6, 6.9] still gives 6; the next draw is left alone.
  random.Script({6.9f, 0.5f});
  LevelParameters p = ComputeLevelParameters(prefs, random, 40);
  EXPECT_EQ(p.difficulty, 6);
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST(LevelParameters, EveryPlayCountsAndADirectLaunchSelectsItsLevel) {
  MemoryPreferences prefs;
  Random random;
  prefs.SetInt("vir_playClicked", 4);
  prefs.SetInt("vir_QualityTested", 1);
  WritePlayParametersForLevel(prefs, random, 13);
  EXPECT_EQ(prefs.GetInt("vir_currentMission"), 13);
  EXPECT_EQ(prefs.GetInt("vir_squaresSize"), 7);
  EXPECT_EQ(prefs.GetInt("vir_difficulty"), 4);
  EXPECT_EQ(prefs.GetInt("vir_playClicked"), 5);
}

TEST(LevelParameters, ASelectionOutsideTheCampaignLeavesTheCitysParametersAlone) {
  for (int level : {-1, 100, 2000}) {
    SCOPED_TRACE(level);
    MemoryPreferences prefs;
    Random random;
    prefs.SetInt("vir_currentMission", level);
    prefs.SetInt("vir_squaresSize", 6);
    prefs.SetFloat("vir_newSurvivalUnitTime", 35);
    WritePlayParameters(prefs, random);
    EXPECT_EQ(prefs.GetInt("vir_squaresSize"), 6);
    EXPECT_EQ(prefs.GetFloat("vir_newSurvivalUnitTime"), 35);
    EXPECT_FALSE(prefs.HasKey("vir_difficulty"));
    EXPECT_EQ(prefs.GetInt("vir_playClicked"), 1);
  }
}

TEST(LevelParameters, CampaignTablesStayInTheirRanges) {
  for (int level = 0; level < kCampaignLevelCount; ++level) {
    EXPECT_GE(kCampaignSquares[level], 5) << level;
    EXPECT_LE(kCampaignSquares[level], 9) << level;
    EXPECT_GE(kCampaignDifficultyOptions[level], 1) << level;
    EXPECT_LE(kCampaignDifficultyOptions[level], 5) << level;
  }
  EXPECT_EQ(DifficultyRowFor(0).difficulty, 0);
  EXPECT_EQ(DifficultyRowFor(6).difficulty, 0);
}

}  // namespace
}  // namespace mf
