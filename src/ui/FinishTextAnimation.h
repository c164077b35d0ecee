#pragma once
// The tally of the end-of-level screen, on the city's controller object: kills, trained units,
// the change of the healthy population, buildings raised and the bonus count up row by row, one
// step per frame, and then the player's gold from what was carried into the level up to that plus
// the bonus. It also holds the bonus a claim adds and the multiplier of the video claim.

#include <string>

#include "platform/Component.h"

namespace mf {

struct Text;

class FinishTextAnimation final : public ComponentOf<FinishTextAnimation> {
 public:
  FinishTextAnimation() { RunOnInterfaceTime(); }
  // The rows' value labels in the layout.
  static constexpr const char* kKillsLabel = "KillStatsValueText";
  static constexpr const char* kUnitsLabel = "UnitsStatsValueText";
  static constexpr const char* kPopulationLabel = "PopulationStatsValueText";
  static constexpr const char* kBuildingsLabel = "BuildingsStatsValueText";
  static constexpr const char* kBonusLabel = "BonusStatsValueText";
  static constexpr const char* kGoldLabel = "GoldStatsValueText";
  // The looks of "ButtonClaimDouble" when a video can or cannot be watched.
  static constexpr const char* kVideoSprite = "video";
  static constexpr const char* kNoVideoSprite = "lock";

  bool animationIsActive = false;
  bool killsAnimActive = false;
  bool unitsTrainedAnimActive = false;
  bool populationAnimActive = false;
  bool bonusAnimActive = false;
  bool goldAnimActive = false;
  bool buildingsAnimActive = false;
  // Wide enough for the gold row, which counts from the gold held to that plus the bonus.
  long long killsOverall = 0, killsActual = 0;
  long long unitsOverall = 0, unitsActual = 0;
  long long populationOverall = 0, populationActual = 0;
  long long bonusOverall = 0, bonusActual = 0;
  long long goldOverall = 0, goldActual = 0;
  long long buildingsOverall = 0, buildingsActual = 0;
  Text* killsText = nullptr;
  Text* unitsText = nullptr;
  Text* populationText = nullptr;
  Text* bonusText = nullptr;
  Text* goldText = nullptr;
  Text* buildingsText = nullptr;
  bool populationIncrease = true;
  std::string revwardedVideoSprite = kVideoSprite;
  std::string disabledVideoSprite = kNoVideoSprite;
  int bonusStatic = 0;  // the gold a claim adds
  int daugiklis = 3;    // multiplier of the video claim

  void Awake() override;
  void Update() override;

  // `citizens` is the change of the healthy population over the level and may be negative;
  // `bonus` the level's score and `buildingsBonus` the number of buildings raised.
  void StartAnimation(int kills, int unitsTrained, int citizens, int bonus, int buildingsBonus);
  // The gold row then counts on to what the multiplied claim leaves, even after the tally ended.
  void DoubleGold();
  // Adds the bonus to the city's gold.
  void SaveGold();
  void SetLoadedImage();
  void SetUnLoadedImage();

 private:
  void SetClaimDoubleLook(const std::string& sprite, bool interactable);
  // One step of a row that counts by `step` toward its final value; true when the row is done.
  static bool Advance(long long& actual, long long overall, int step, Text* label);
  static bool AdvanceDown(long long& actual, long long overall, int step, Text* label);
};

}  // namespace mf
