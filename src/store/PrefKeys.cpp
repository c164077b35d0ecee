#include "store/PrefKeys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/FloatText.h"

namespace mf::PrefKeys {

namespace {

// Building kind tags in the order of kPowerUpKindSuffixes.
constexpr std::array<std::string_view, 8> kKindTags = {"survival", "lab",    "flat", "hospital",
                                                       "military", "police", "bank", "flat_8"};

// The levels whose unlock flags the one-time set-up of "vir_missionMax" scans.
constexpr int kMissionMaxScanFirst = 20;
constexpr int kMissionMaxScanLast = 32;

constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
// The most of a resource the store carries: far beyond any campaign, and with room above it for
// what a level adds before every count of it, the end screen's tally among them, is shown whole.
constexpr double kResourceMax = 1e9;
// The most a bought power-up adds to a rate: many times what any purchase gives (a production
// step of about 0.3, a kill rate of about 0.05), and small enough that the level's set-up, which
// multiplies the kill rate by the whole population, stays within a whole number.
constexpr double kProductionBonusMax = 10;
constexpr double kDamageBonusMax = 1;
// The highest level index a formed level key carries: the 100 campaign levels and one past them,
// which the map's one-time scan of unlock flags may read.
constexpr int kLastLevelSuffix = 100;

using enum KeyForm;
using enum ValueType;

// clang-format off
// A player setting's row: its own range and default.
KeyRange SettingRow(const IntSettingRange& setting) {
  // Takes the row from the same constant that ReadSetting clamps with, so the check and the read
  // cannot drift apart.
  return {setting.key, Exact, Int, double(setting.min), double(setting.max), double(setting.absent)};
}

const std::vector<KeyRange> kKeyRanges = {
    {kNotFirstTime,                Exact,       Int,   0, 1,          0},
    {kSoundEnabled,                Exact,       Int,   0, 1,          1},
    {kRefreshRateMax,              Exact,       Int,   0, 1000,       0},
    {kQualityTested,               Exact,       Int,   0, 1,          0},
    {kQsLevel,                     Exact,       Int,   0, 5,          0},
    {kQsLevelMax,                  Exact,       Int,   0, 5,          0},
    {kMode,                        Exact,       Int,   0, 1,          0},
    {kPlayClicked,                 Exact,       Int,   0, kIntMax - 1, 0},  // Play adds one
    {kZombieKills,                 Exact,       Int,   0, kIntMax,    0},
    {kLvlActual,                   Exact,       Int,   0, 2,          0},
    {kCurrentMission,              Exact,       Int,   0, 99,         0},
    {kMissionMax,                  Exact,       Int,   0, 100,        0},
    {kMissionMaxSet,               Exact,       Int,   0, 1,          0},
    {kMissionUnlockedNew,          Exact,       Int,   0, 99,         0},
    {kSquaresSize,                 Exact,       Int,   2, 10,         5},  // one square holds no building
    {kDifficulty,                  Exact,       Int,   0, 10,         0},
    {kTutorialCompleted,           Exact,       Int,   0, 1,          0},
    {kCurrentTutorialLvl,          Exact,       Int,   0, 1,          0},
    {kPowerUpUsedMaxUnits2X,       Exact,       Int,   0, 1,          0},
    {kPowerUpUsedMaxUnits3X,       Exact,       Int,   0, 1,          0},
    {kPowerUpUsedCure2X,           Exact,       Int,   0, 1,          0},
    {kPowerUpUsedGold2X,           Exact,       Int,   0, 1,          0},
    {kPowerUpUsedCitizensDamage2X, Exact,       Int,   0, 1,          0},
    {kPowerUpUsedCitizensDamage3X, Exact,       Int,   0, 1,          0},
    {kMissionCompletedHead,        LevelSuffix, Int,   0, 1,          0},
    {kMissionUnlockedHead,         LevelSuffix, Int,   0, 1,          0},
    {"vir_powerUpMaxUnits2X",      KindSuffix,  Int,   0, 100000,     0},
    {"vir_powerUpMaxUnits3X",      KindSuffix,  Int,   0, 100000,     0},
    {kGoldActual,                  Exact,       Float, 0, kResourceMax, 0},
    {kCureActual,                  Exact,       Float, 0, kResourceMax, 0},
    {kBlueActual,                  Exact,       Float, 0, kResourceMax, 0},
    {kSendEnemyTimeDelayMin,       Exact,       Float, 0, 3600,       0},
    {kSendEnemyTimeDelayMax,       Exact,       Float, 0, 3600,       0},
    {kNewSurvivalUnitTime,         Exact,       Float, 0, 3600,       0},
    {kPowerUpFasterCure2X,         Exact,       Float, 0, kProductionBonusMax, 0},
    {kPowerUpFasterGold2X,         Exact,       Float, 0, kProductionBonusMax, 0},
    {kPowerUpCitizensDamage2X,     Exact,       Float, 0, kDamageBonusMax,     0},
    {kPowerUpCitizensDamage3X,     Exact,       Float, 0, kDamageBonusMax,     0},
    SettingRow(kGameSpeed),
    SettingRow(kSoundVolume),
    SettingRow(kInterfaceScale),
    SettingRow(kWindowPatterns),
    SettingRow(kFullscreen),
    SettingRow(kShowFrameRate),
    {kLanguage,                    Exact,       Text,  0, 0,          0},
};
// clang-format on

bool IsLevelSuffix(std::string_view digits) {
  // Turns away leading zeros, which std::to_string never writes: "7" passes and "07" does not. The
  // limit of three characters also keeps the number well inside an int.
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return false;
  int level = -1;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  // from_chars stops without an error at the first character it cannot use, so "3a" would read as
  // 3 if the end were not compared.
  return ec == std::errc() && end == digits.data() + digits.size() && level <= kLastLevelSuffix;
}

// A head alone does not cover a key; what follows it must fit the form. "vir_missionUnlockedNew"
// begins with the unlock head, but "New" is no level, so only its own exact row covers it. Kind
// suffixes are compared whole, which keeps "Flat" apart from "Flat_8".
bool Covers(const KeyRange& row, std::string_view key) {
  if (row.form == Exact) return key == row.key;
  if (!key.starts_with(row.key)) return false;
  std::string_view rest = key.substr(row.key.size());
  if (row.form == LevelSuffix) return IsLevelSuffix(rest);
  return std::find(kPowerUpKindSuffixes.begin(), kPowerUpKindSuffixes.end(), rest) !=
         kPowerUpKindSuffixes.end();
}

std::string Shown(double number) {
  // The size limit keeps the cast within long long. Infinity, NaN and the largest float fail this
  // test and take the float path.
  if (std::trunc(number) == number && std::fabs(number) < 1e15)
    return std::to_string(static_cast<long long>(number));
  return FloatText::Shortest(float(number));  // stored numbers are floats
}

const char* TypeName(ValueType type) {
  switch (type) {
    case Int:
      return "a whole number";
    case Float:
      return "a number";
    case Text:
      return "a text";
  }
  return "";
}

// The value as a number when its type can stand for `type`.
std::optional<double> NumberFor(ValueType type, const PreferenceValue& value) {
  // A whole number serves either number type, but a float never stands for a whole-number key, not
  // even 3.0.
  if (auto* whole = std::get_if<std::int32_t>(&value)) return double(*whole);
  if (auto* real = std::get_if<float>(&value); real && type == Float) return double(*real);
  return std::nullopt;
}

// Compares with the language codes whatever the key, because kLanguage is the only text row.
// Another text key would need its own list of values.
std::string TextProblem(const PreferenceValue& value) {
  auto* text = std::get_if<std::string>(&value);
  if (!text) return std::string("is not ") + TypeName(Text);
  if (std::find(kLanguageValues.begin(), kLanguageValues.end(), *text) != kLanguageValues.end())
    return {};
  return "is \"" + *text + "\", not a language code";
}

}  // namespace

const std::vector<KeyRange>& KeyRanges() { return kKeyRanges; }

// The pointer leads into a constant vector that is never resized, so it stays valid for the rest
// of the run.
const KeyRange* FindKeyRange(std::string_view key) {
  auto it = std::find_if(kKeyRanges.begin(), kKeyRanges.end(),
                         [&](const KeyRange& row) { return Covers(row, key); });
  return it == kKeyRanges.end() ? nullptr : &*it;
}

// A value of 7 under "vir_qsLevel" gives "is 7, outside 0 to 5". The phrase has no subject, so the
// caller puts the key in front.
std::string ValueProblem(std::string_view key, const PreferenceValue& value) {
  const KeyRange* row = FindKeyRange(key);
  if (!row) return {};
  if (row->type == Text) return TextProblem(value);
  std::optional<double> number = NumberFor(row->type, value);
  if (!number) return std::string("is not ") + TypeName(row->type);
  // NaN fails both comparisons below and would otherwise be described as out of range.
  if (!std::isfinite(*number)) return "is " + Shown(*number) + ", not a finite number";
  if (*number >= row->min && *number <= row->max) return {};
  return "is " + Shown(*number) + ", outside " + Shown(row->min) + " to " + Shown(row->max);
}

std::string MissionCompletedKey(int level) { return kMissionCompletedHead + std::to_string(level); }

std::string MissionUnlockedKey(int level) { return kMissionUnlockedHead + std::to_string(level); }

std::string PowerUpMaxUnitsKey(int multiplier, std::string_view kindSuffix) {
  return "vir_powerUpMaxUnits" + std::to_string(multiplier) + "X" + std::string(kindSuffix);
}

// The position of the tag picks the suffix, so kKindTags and kPowerUpKindSuffixes must keep the
// same order. For multiplier 3, "police" is at index 5 in both and gives
// "vir_powerUpMaxUnits3XPolice".
std::string PowerUpMaxUnitsKeyForTag(int multiplier, std::string_view kindTag) {
  auto it = std::find(kKindTags.begin(), kKindTags.end(), kindTag);
  if (it == kKindTags.end()) return {};
  return PowerUpMaxUnitsKey(multiplier, kPowerUpKindSuffixes[it - kKindTags.begin()]);
}

// An absent flag reads as 0, so an empty store counts as a first run.
bool IsFirstRun(const PreferencesStore& prefs) { return prefs.GetInt(kNotFirstTime) != 1; }

bool TutorialPending(const PreferencesStore& prefs) {
  return prefs.GetInt(kLvlActual) == kFirstRunLvlActual && prefs.GetInt(kTutorialCompleted) != 1 &&
         prefs.GetInt(kQualityTested) == 1;
}

bool IsTutorialLevel(const PreferencesStore& prefs) {
  return prefs.GetInt(kCurrentTutorialLvl) == 1 || TutorialPending(prefs);
}

bool WriteFirstRunDefaults(PreferencesStore& prefs, std::string_view language) {
  if (!IsFirstRun(prefs)) return false;
  // The group has to stay a named local so that it spans all the writes below. The first-run flag
  // is one of them, so it is not stored without the values it vouches for.
  PreferencesGroup group(prefs);
  prefs.SetFloat(kGoldActual, kFirstRunGold);
  prefs.SetFloat(kCureActual, kFirstRunCure);
  prefs.SetFloat(kBlueActual, kFirstRunBlue);
  prefs.SetInt(kLvlActual, kFirstRunLvlActual);
  prefs.SetInt(kNotFirstTime, 1);
  prefs.SetInt(kSoundEnabled, 1);
  prefs.SetInt(kCurrentMission, kFirstRunCurrentMission);
  prefs.SetInt(MissionUnlockedKey(1), 1);
  prefs.SetInt(kZombieKills, 0);
  // Stored as given, without a check against kLanguageValues.
  prefs.SetString(kLanguage, std::string(language));
  return true;
}

void SetUpMissionMax(PreferencesStore& prefs) {
  if (prefs.GetInt(kMissionMaxSet) == 1) return;
  int missionMax = kDefaultMissionMax;
  if (prefs.HasKey(kMissionMax)) {
    // Each later flag overwrites the result and gaps do not end the scan: with 22 and 27 unlocked
    // the result is 27. Only the presence of kMissionMax matters here; its old number is not read.
    for (int n = kMissionMaxScanFirst; n <= kMissionMaxScanLast; ++n)
      if (prefs.GetInt(MissionUnlockedKey(n)) == 1) missionMax = n;
  }
  prefs.SetInt(kMissionMax, missionMax);
  // Written last, so a set-up cut short before this line runs again.
  prefs.SetInt(kMissionMaxSet, 1);
}

// Clamps the returned number and leaves the store as it is. For the interface scale a stored 300
// reads as 150, a stored 10 as 80, and an absent key as 100.
std::int32_t ReadSetting(const PreferencesStore& prefs, const IntSettingRange& setting) {
  if (!prefs.HasKey(setting.key)) return setting.absent;
  return std::clamp(prefs.GetInt(setting.key, setting.absent), setting.min, setting.max);
}

}  // namespace mf::PrefKeys
