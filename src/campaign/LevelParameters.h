#pragma once
// The parameters of the next city level, as the menu's Play hands them to the city scene through
// the preferences store: the campaign tables (grid size and difficulty option per level index),
// the difficulty rows with their dispatch delays and survivor interval, and the two overrides
// (the level before the graphics calibration, and level index 2). One implementation, shared by
// the menu's Play and by the command line's direct city launch.

#include <array>
#include <cstdint>

namespace mf {

class PreferencesStore;
class Random;

inline constexpr int kCampaignLevelCount = 100;

// Grid side in squares (5 to 9) of each campaign level index 0 to 99.
extern const std::array<std::int32_t, kCampaignLevelCount> kCampaignSquares;
// Difficulty option (1 to 5) of each campaign level index 0 to 99.
extern const std::array<std::int32_t, kCampaignLevelCount> kCampaignDifficultyOptions;

// One row of the difficulty table, by difficulty option.
struct DifficultyRow {
  std::int32_t difficulty = 0;
  float sendEnemyTimeDelayMin = 0;
  float sendEnemyTimeDelayMax = 0;
  float newSurvivalUnitTime = 0;
};

// The row of option 1 to 5; an option outside that range gives a row of zeros.
DifficultyRow DifficultyRowFor(int option);

// The difficulty a played campaign level index has (its row's, 1 for level index 2); 0 outside
// the campaign. The city falls back on it when the stored difficulty is missing or unusable.
std::int32_t CampaignDifficulty(int levelIndex);

// What Play writes for one level.
struct LevelParameters {
  int levelIndex = 0;
  std::int32_t squaresSize = 0;
  int difficultyOption = 0;
  std::int32_t difficulty = 0;
  float sendEnemyTimeDelayMin = 0;
  float sendEnemyTimeDelayMax = 0;
  float newSurvivalUnitTime = 0;
};

// Works out the parameters of level index `levelIndex` (0 to 99; any other index gives zeros and
// draws nothing) against the store's state:
// the row's difficulty is the whole part of a draw from [option + 2, option + 2.9] taken from
// `random`; it becomes 3 while "vir_QualityTested" is 0, else 1 for level index 2.
LevelParameters ComputeLevelParameters(const PreferencesStore& prefs, Random& random,
                                       int levelIndex);

// Writes "vir_squaresSize", "vir_difficulty", "vir_sendEnemyTimeDelayMin",
// "vir_sendEnemyTimeDelayMax" and "vir_newSurvivalUnitTime".
void WriteLevelParameters(PreferencesStore& prefs, const LevelParameters& params);

// Everything Play writes before the city scene loads, for the level index in
// "vir_currentMission": "vir_playClicked" + 1, then the level's parameters (none for an index
// outside 0 to 99). Returns them.
// (Switching map input off, the level-start report and the scene load are the caller's.)
LevelParameters WritePlayParameters(PreferencesStore& prefs, Random& random);

// Levels opened by a win of the highest open one.
inline constexpr int kUnlockStep = 10;
// How many campaign levels are open (level indexes 0 .. n - 1): "vir_missionMax", or the first
// twenty on a store whose menu has not set it up yet (a direct city launch).
int OpenLevelCount(const PreferencesStore& prefs);
// After a win of level index `won`: opens ten more levels when it was the highest open one.
// Winning it again, or any other level, changes nothing, so applying it twice for one win is
// harmless.
void UnlockAfterWin(PreferencesStore& prefs, int won);

// For a direct city launch of level index `levelIndex`: selects it ("vir_currentMission") and
// then writes what Play writes.
LevelParameters WritePlayParametersForLevel(PreferencesStore& prefs, Random& random,
                                            int levelIndex);

}  // namespace mf
