#pragma once
// The names of everything the game keeps in the preferences store, and the two set-up steps the
// menu runs on them at its start. Every key begins with "vir_" and holds one type of value; read it
// with the read of that type (GetInt, GetFloat or GetString), since a read of another type gives
// the reader's default. Keys are grouped below by their type. A read of an absent key gives 0, 0.0
// or the empty text unless the key's comment names another value.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Preferences.h"

namespace mf::PrefKeys {

// ---- Integer keys -------------------------------------------------------------------------------
inline constexpr const char* kNotFirstTime =
    "vir_notFirstTime";  // 1 once the first-run defaults are written
inline constexpr const char* kSoundEnabled = "vir_SoundEnabled";  // 1 sound on, 0 off
inline constexpr const char* kRefreshRateMax =
    "vir_refreshrateMax";  // display refresh rate, whole hertz
inline constexpr const char* kQualityTested =
    "vir_QualityTested";                                      // 1 once the calibration has finished
inline constexpr const char* kQsLevel = "vir_qsLevel";        // quality level 0..5
inline constexpr const char* kQsLevelMax = "vir_qsLevelMax";  // highest level found fast enough
inline constexpr const char* kMode = "vir_mode";  // city camera: 0 perspective, 1 orthographic
inline constexpr const char* kPlayClicked = "vir_playClicked";  // times Play was pressed
inline constexpr const char* kZombieKills = "vir_zombieKills";  // zombies killed over all levels
inline constexpr const char* kLvlActual =
    "vir_lvlActual";  // 2 while the tutorial level is still to play
inline constexpr const char* kCurrentMission = "vir_currentMission";  // selected level index 0..99
inline constexpr const char* kMissionMax = "vir_missionMax";  // number of open campaign levels
inline constexpr const char* kMissionMaxSet = "vir_missionMaxSet";  // 1 once kMissionMax is set up
inline constexpr const char* kMissionUnlockedNew =
    "vir_missionUnlockedNew";                                   // index of the level just won
inline constexpr const char* kSquaresSize = "vir_squaresSize";  // grid side of the next level
inline constexpr const char* kDifficulty = "vir_difficulty";    // difficulty of the next level
inline constexpr const char* kTutorialCompleted =
    "vir_tutorialCompleted";  // 1 once finished or skipped
inline constexpr const char* kCurrentTutorialLvl =
    "vir_currentTutorialLvl";  // 1 while the next level is the tutorial
inline constexpr const char* kPowerUpUsedMaxUnits2X = "vir_powerUpUsedMaxUnits2X";
inline constexpr const char* kPowerUpUsedMaxUnits3X = "vir_powerUpUsedMaxUnits3X";
inline constexpr const char* kPowerUpUsedCure2X = "vir_powerUpUsedCure2X";
inline constexpr const char* kPowerUpUsedGold2X = "vir_powerUpUsedGold2X";
inline constexpr const char* kPowerUpUsedCitizensDamage2X = "vir_powerUpUsedCitizensDamage2X";
inline constexpr const char* kPowerUpUsedCitizensDamage3X = "vir_powerUpUsedCitizensDamage3X";

// Integer keys formed at run time (see the functions below): "vir_missionCompleted" + level index
// (1 once won), "vir_missionUnlocked" + level index (unlock flags, read only by SetUpMissionMax),
// "vir_powerUpMaxUnits2X" / "vir_powerUpMaxUnits3X" + kind suffix (capacity bonus of that kind).
inline constexpr const char* kMissionCompletedHead = "vir_missionCompleted";
inline constexpr const char* kMissionUnlockedHead = "vir_missionUnlocked";

// ---- Float keys ---------------------------------------------------------------------------------
inline constexpr const char* kGoldActual = "vir_goldActual";  // resources carried between levels
inline constexpr const char* kCureActual = "vir_cureActual";
inline constexpr const char* kBlueActual = "vir_blueActual";
inline constexpr const char* kSendEnemyTimeDelayMin =
    "vir_sendEnemyTimeDelayMin";  // next level's dispatch delays, s
inline constexpr const char* kSendEnemyTimeDelayMax = "vir_sendEnemyTimeDelayMax";
inline constexpr const char* kNewSurvivalUnitTime =
    "vir_newSurvivalUnitTime";  // s between survivor arrivals
inline constexpr const char* kPowerUpFasterCure2X =
    "vir_powerUpFasterCure2X";  // bonus on cure production
inline constexpr const char* kPowerUpFasterGold2X =
    "vir_powerUpFasterGold2X";  // bonus on gold production
inline constexpr const char* kPowerUpCitizensDamage2X =
    "vir_powerUpCitizensDamage2X";  // bonus on citizens' kill rate
inline constexpr const char* kPowerUpCitizensDamage3X = "vir_powerUpCitizensDamage3X";

// ---- Text keys ----------------------------------------------------------------------------------
// Interface language code ("en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr"); empty means
// English.
inline constexpr const char* kLanguage = "vir_language";

// ---- Keys formed from a level index or a building kind
// ------------------------------------------- "vir_missionCompleted" followed by the level index in
// decimal: "vir_missionCompleted31".
std::string MissionCompletedKey(int level);
// "vir_missionUnlocked" followed by the level index in decimal.
std::string MissionUnlockedKey(int level);

// Kind suffixes of the capacity bonus keys, in the order of the city's per-kind bonus fields.
inline constexpr std::array<std::string_view, 8> kPowerUpKindSuffixes = {
    "Survival", "Lab", "Flat", "Hospital", "Military", "Police", "Bank", "Flat_8"};
// "vir_powerUpMaxUnits2X" or "vir_powerUpMaxUnits3X" followed by `kindSuffix` (one of
// kPowerUpKindSuffixes): PowerUpMaxUnitsKey(3, "Flat_8") is "vir_powerUpMaxUnits3XFlat_8".
// `multiplier` must be 2 or 3.
std::string PowerUpMaxUnitsKey(int multiplier, std::string_view kindSuffix);
// The same with the kind given as a building kind tag ("flat", "police", "lab", "hospital",
// "survival", "military", "bank", "flat_8"); empty for any other tag.
std::string PowerUpMaxUnitsKeyForTag(int multiplier, std::string_view kindTag);

// ---- Player settings with their ranges
// ------------------------------------------------------------- An integer setting: its key, the
// values it may hold and the value of an absent key. A stored value outside the range reads as the
// nearest end of it.
struct IntSettingRange {
  const char* key;
  std::int32_t min, max, absent;
};
inline constexpr IntSettingRange kGameSpeed{"vir_gameSpeed", 1, 3, 1};  // city game speed 1x..3x
// Sound volume in per cent; 0 is off, and "vir_SoundEnabled" keeps saying whether sound is on.
inline constexpr IntSettingRange kSoundVolume{"vir_soundVolume", 0, 100, 100};
inline constexpr IntSettingRange kInterfaceScale{"vir_interfaceScale", 80, 150, 100};  // per cent
inline constexpr IntSettingRange kWindowPatterns{"vir_windowPatterns", 0, 1,
                                                 1};                      // colour-blind patterns
inline constexpr IntSettingRange kFullscreen{"vir_fullscreen", 0, 1, 0};  // start in full screen
inline constexpr IntSettingRange kShowFrameRate{"vir_showFrameRate", 0, 1,
                                                0};  // frame-rate counter
// The setting's value, kept within its range.
std::int32_t ReadSetting(const PreferencesStore& prefs, const IntSettingRange& setting);

// ---- What each key may hold ---------------------------------------------------------------------
// Every key the game reads, with its type, the values the game can use and what an absent key
// reads as. A stored value outside its row (a hand edit, a damaged or foreign store) reads as
// absent, so the reader's default stands in for it; ValidatedPreferences applies the table.
enum class ValueType { Int, Float, Text };
// How a row names its keys: the key itself, or a head followed by a level index 0..100 in
// decimal, or a head followed by one of kPowerUpKindSuffixes.
enum class KeyForm { Exact, LevelSuffix, KindSuffix };

struct KeyRange {
  std::string_view key;  // the key, or the head of the keys of its form
  KeyForm form;
  ValueType type;
  double min, max;  // numbers: the inclusive bounds (floats must also be finite)
  double absent;    // numbers: what the game reads when the key is absent
};
// The last row's texts: the interface language codes, empty for English.
inline constexpr std::array<std::string_view, 10> kLanguageValues = {"",   "en", "ru", "es", "pr",
                                                                     "de", "fr", "it", "jp", "kr"};

// Every row of the table, in the order of the key constants above.
const std::vector<KeyRange>& KeyRanges();
// The row that covers `key`; null for a key the game never reads.
const KeyRange* FindKeyRange(std::string_view key);
// Why `value` cannot stand under `key` ("is 2000000000, outside 0 to 20"); empty when it can, or
// when the game never reads the key. A whole number fits a float key.
std::string ValueProblem(std::string_view key, const PreferenceValue& value);

// ---- First-run values ---------------------------------------------------------------------------
inline constexpr float kFirstRunGold = 3000;
inline constexpr float kFirstRunCure = 200;
inline constexpr float kFirstRunBlue = 200;
inline constexpr std::int32_t kFirstRunLvlActual = 2;  // the tutorial is pending
inline constexpr std::int32_t kFirstRunCurrentMission = 1;
inline constexpr std::int32_t kDefaultMissionMax = 20;

// ---- Set-up steps of the menu's scene start
// ------------------------------------------------------ True when the first-run defaults are still
// to be written ("vir_notFirstTime" is not 1).
bool IsFirstRun(const PreferencesStore& prefs);
// True when the next city start runs the tutorial: "vir_lvlActual" is 2, "vir_tutorialCompleted"
// is not 1 and the graphics calibration has run.
bool TutorialPending(const PreferencesStore& prefs);
// True when the next city start is the tutorial level, with the tutorial's building set: chosen
// as such ("vir_currentTutorialLvl" 1, the menu's TUTORIAL and PLAY THE TUTORIAL AGAIN) or
// because the tutorial is pending (the first Play after the calibration).
bool IsTutorialLevel(const PreferencesStore& prefs);
// Writes the first-run defaults when IsFirstRun(): gold 3000, cure 200, blue 200, "vir_lvlActual"
// 2, "vir_notFirstTime" 1, sound on, level 1 selected, "vir_missionUnlocked1" 1, no kills, and the
// interface language `language` (the text subsystem's choice for the system language), all as
// one group, so that the store holds all of them or none. Returns true when it wrote them.
bool WriteFirstRunDefaults(PreferencesStore& prefs, std::string_view language);
// Sets up "vir_missionMax" once, when "vir_missionMaxSet" is not 1: 20, or, when "vir_missionMax"
// already exists, the last level n of 20..32 whose "vir_missionUnlocked" + n is 1 (20 when none
// is); then "vir_missionMaxSet" = 1. Does nothing once set up.
void SetUpMissionMax(PreferencesStore& prefs);

}  // namespace mf::PrefKeys
