#pragma once
// Prepares the menu scene and keeps its dialog state: at scene start it measures the display's
// refresh rate once, asks for 30 frames per second, keeps the screen awake, sets up the open
// levels and the first-run defaults, applies the saved quality level and sound state and shows
// the carried resources. It keeps one flag per open dialog and turns the back key into dialog
// actions. It also holds the campaign tables (grid size and difficulty option per level index).
// Lives on the menu's "Internal" object beside MenuControls, which shows and hides the dialogs.

#include <array>
#include <cstdint>
#include <string>

#include "campaign/LevelParameters.h"
#include "platform/Component.h"

namespace mf {

class MenuManager final : public ComponentOf<MenuManager> {
 public:
  // Graphics quality levels 0 (fastest) to 5 (fantastic); fog from this level up.
  static constexpr int kQualityLevels = 6;
  static constexpr int kFirstFogLevel = 4;

  // True exactly while the dialog is shown.
  bool languageDialogActive = false;
  bool settingsDialogActive = false;
  bool rateDialogActive = false;
  bool loginDialogActive = false;
  bool quitDialogActive = false;
  bool qualityDialogActive = false;

  // Sprites of "SoundButton" for sound on and off.
  std::string soundOn = "sound_on";
  std::string soundOff = "sound_off";

  std::array<std::int32_t, kCampaignLevelCount> squaresLvl = kCampaignSquares;
  std::array<std::int32_t, kCampaignLevelCount> difficultyLvl = kCampaignDifficultyOptions;

  std::int32_t refreshRate = 0;

  void Start() override;
  // The back key: one dialog action on the frame it goes down.
  void Update() override;

  std::int32_t GetLvlSquares(int level) const { return squaresLvl[level]; }
  std::int32_t GetLvlDifficulty(int level) const { return difficultyLvl[level]; }

  void ActivateSoundOnSprite();
  void ActivateSoundOffSprite();
  // Applies the level stored in "vir_qsLevel"; a value outside 0 to 5 changes nothing.
  void SetQuality();
  // Sets the engine's quality preset `level`, stores it in "vir_qsLevel" and switches fog as the
  // level has it. `level` is 0 to 5.
  void SetQs(int level);
  // The whole-number part of the carried gold, healing potion and blue elixir into their labels.
  void SetResourcesText();

 private:
  void MeasureRefreshRateOnce();
  void ApplyStoredSound();
  void ShowSound(const std::string& sprite, float volume);
};

}  // namespace mf
