#include "store/PrefKeys.h"

#include <algorithm>

namespace mf::PrefKeys {

namespace {

// Building kind tags in the order of kPowerUpKindSuffixes.
constexpr std::array<std::string_view, 8> kKindTags = {"survival", "lab",      "flat", "hospital",
                                                       "military", "police", "bank", "flat_8"};

// The levels whose unlock flags the one-time set-up of "vir_missionMax" scans.
constexpr int kMissionMaxScanFirst = 20;
constexpr int kMissionMaxScanLast = 32;

}  // namespace

std::string MissionCompletedKey(int level) { return kMissionCompletedHead + std::to_string(level); }

std::string MissionUnlockedKey(int level) { return kMissionUnlockedHead + std::to_string(level); }

std::string PowerUpMaxUnitsKey(int multiplier, std::string_view kindSuffix) {
  return "vir_powerUpMaxUnits" + std::to_string(multiplier) + "X" + std::string(kindSuffix);
}

std::string PowerUpMaxUnitsKeyForTag(int multiplier, std::string_view kindTag) {
  auto it = std::find(kKindTags.begin(), kKindTags.end(), kindTag);
  if (it == kKindTags.end()) return {};
  return PowerUpMaxUnitsKey(multiplier, kPowerUpKindSuffixes[it - kKindTags.begin()]);
}

bool IsFirstRun(const PreferencesStore& prefs) { return prefs.GetInt(kNotFirstTime) != 1; }

bool WriteFirstRunDefaults(PreferencesStore& prefs) {
  if (!IsFirstRun(prefs)) return false;
  prefs.SetFloat(kGoldActual, kFirstRunGold);
  prefs.SetFloat(kCureActual, kFirstRunCure);
  prefs.SetFloat(kBlueActual, kFirstRunBlue);
  prefs.SetInt(kLvlActual, kFirstRunLvlActual);
  prefs.SetInt(kNotFirstTime, 1);
  prefs.SetInt(kSoundEnabled, 1);
  prefs.SetInt(kCurrentMission, kFirstRunCurrentMission);
  prefs.SetInt(MissionUnlockedKey(1), 1);
  prefs.SetInt(kZombieKills, 0);
  return true;
}

void SetUpMissionMax(PreferencesStore& prefs) {
  if (prefs.GetInt(kMissionMaxSet) == 1) return;
  int missionMax = kDefaultMissionMax;
  if (prefs.HasKey(kMissionMax)) {
    for (int n = kMissionMaxScanFirst; n <= kMissionMaxScanLast; ++n)
      if (prefs.GetInt(MissionUnlockedKey(n)) == 1) missionMax = n;
  }
  prefs.SetInt(kMissionMax, missionMax);
  prefs.SetInt(kMissionMaxSet, 1);
}

std::int32_t ReadSetting(const PreferencesStore& prefs, const IntSettingRange& setting) {
  if (!prefs.HasKey(setting.key)) return setting.absent;
  return std::clamp(prefs.GetInt(setting.key, setting.absent), setting.min, setting.max);
}

}  // namespace mf::PrefKeys
