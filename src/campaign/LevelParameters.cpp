#include "campaign/LevelParameters.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "platform/Random.h"
#include "store/PrefKeys.h"

namespace mf {

// clang-format off
const std::array<std::int32_t, kCampaignLevelCount> kCampaignSquares = {
    5, 5, 6, 6, 5, 6, 5, 6, 5, 5,   // 0-9
    6, 5, 6, 7, 6, 7, 6, 5, 6, 7,   // 10-19
    7, 5, 6, 6, 7, 7, 5, 6, 5, 7,   // 20-29
    7, 5, 6, 5, 5, 6, 7, 7, 5, 7,   // 30-39
    7, 7, 6, 5, 5, 7, 7, 5, 7, 8,   // 40-49
    5, 6, 6, 6, 8, 7, 7, 6, 5, 8,   // 50-59
    7, 6, 5, 5, 9, 5, 6, 6, 9, 9,   // 60-69
    7, 7, 9, 5, 9, 7, 7, 9, 7, 8,   // 70-79
    7, 7, 9, 9, 9, 7, 5, 6, 8, 9,   // 80-89
    8, 7, 9, 9, 9, 8, 9, 9, 8, 9,   // 90-99
};

const std::array<std::int32_t, kCampaignLevelCount> kCampaignDifficultyOptions = {
    1, 1, 2, 1, 1, 2, 1, 2, 1, 2,   // 0-9
    2, 2, 2, 2, 3, 1, 1, 2, 2, 3,   // 10-19
    2, 1, 1, 2, 3, 1, 2, 1, 2, 3,   // 20-29
    1, 2, 1, 2, 3, 1, 2, 2, 2, 3,   // 30-39
    4, 4, 4, 4, 3, 4, 4, 4, 4, 3,   // 40-49
    4, 4, 4, 4, 5, 4, 5, 4, 5, 5,   // 50-59
    5, 4, 3, 4, 5, 5, 4, 5, 4, 5,   // 60-69
    5, 4, 5, 4, 5, 5, 4, 5, 4, 5,   // 70-79
    5, 5, 3, 4, 5, 5, 4, 5, 5, 5,   // 80-89
    5, 5, 5, 4, 5, 5, 5, 5, 5, 5,   // 90-99
};
// clang-format on

namespace {

// Difficulty, dispatch delays and survivor interval for options 1 to 5.
constexpr std::array<DifficultyRow, 5> kDifficultyRows = {{
    {3, 15, 18, 50},
    {4, 12, 15, 35},
    {5, 9, 12, 15},
    {6, 6, 9, 10},
    {7, 3, 6, 5},
}};

}  // namespace

DifficultyRow DifficultyRowFor(int option) {
  if (option < 1 || option > static_cast<int>(kDifficultyRows.size())) return {};
  return kDifficultyRows[option - 1];
}

std::int32_t CampaignDifficulty(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kCampaignLevelCount) return 0;
  if (levelIndex == 2) return 1;
  return DifficultyRowFor(kCampaignDifficultyOptions[levelIndex]).difficulty;
}

LevelParameters ComputeLevelParameters(const PreferencesStore& prefs, Random& random,
                                       int levelIndex) {
  LevelParameters p;
  p.levelIndex = levelIndex;
  if (levelIndex < 0 || levelIndex >= kCampaignLevelCount) return p;
  p.squaresSize = kCampaignSquares[levelIndex];
  p.difficultyOption = kCampaignDifficultyOptions[levelIndex];
  DifficultyRow row = DifficultyRowFor(p.difficultyOption);
  // The drawn difficulty always equals the row's value; the draw is kept because it advances the
  // game's random source exactly as Play does.
  const float base = static_cast<float>(p.difficultyOption + 2);
  p.difficulty = static_cast<std::int32_t>(random.Range(base, base + 0.9f));
  p.sendEnemyTimeDelayMin = row.sendEnemyTimeDelayMin;
  p.sendEnemyTimeDelayMax = row.sendEnemyTimeDelayMax;
  p.newSurvivalUnitTime = row.newSurvivalUnitTime;
  if (prefs.GetInt(PrefKeys::kQualityTested) == 0) {
    p.difficulty = 3;
  } else if (levelIndex == 2) {
    p.difficulty = 1;
  }
  return p;
}

void WriteLevelParameters(PreferencesStore& prefs, const LevelParameters& params) {
  prefs.SetInt(PrefKeys::kSquaresSize, params.squaresSize);
  prefs.SetInt(PrefKeys::kDifficulty, params.difficulty);
  prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMin, params.sendEnemyTimeDelayMin);
  prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMax, params.sendEnemyTimeDelayMax);
  prefs.SetFloat(PrefKeys::kNewSurvivalUnitTime, params.newSurvivalUnitTime);
}

LevelParameters WritePlayParameters(PreferencesStore& prefs, Random& random) {
  prefs.SetInt(PrefKeys::kPlayClicked, prefs.GetInt(PrefKeys::kPlayClicked) + 1);
  const int level = prefs.GetInt(PrefKeys::kCurrentMission);
  LevelParameters params = ComputeLevelParameters(prefs, random, level);
  // A selection outside the campaign (a damaged store) has no parameters: writing its zeros would
  // give the city a grid of no squares, so the city keeps the ones it has.
  if (params.squaresSize > 0) WriteLevelParameters(prefs, params);
  return params;
}

LevelParameters WritePlayParametersForLevel(PreferencesStore& prefs, Random& random,
                                            int levelIndex) {
  prefs.SetInt(PrefKeys::kCurrentMission, levelIndex);
  return WritePlayParameters(prefs, random);
}

int OpenLevelCount(const PreferencesStore& prefs) {
  return prefs.HasKey(PrefKeys::kMissionMax) ? prefs.GetInt(PrefKeys::kMissionMax)
                                             : PrefKeys::kDefaultMissionMax;
}

void UnlockAfterWin(PreferencesStore& prefs, int won) {
  const int open = prefs.GetInt(PrefKeys::kMissionMax);
  if (open != won + 1) return;
  prefs.SetInt(PrefKeys::kMissionMax, std::min(open + kUnlockStep, kCampaignLevelCount));
}

}  // namespace mf
