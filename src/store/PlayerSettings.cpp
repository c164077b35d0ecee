/*
 * Turns stored whole-number settings into the values the device and the scene use, with ranges
 * enforced on the way in or out.
 */
#include "store/PlayerSettings.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/Scene.h"
#include "store/PrefKeys.h"

namespace mf::PlayerSettings {

float AudioVolume(const PreferencesStore& prefs) {
  if (prefs.GetInt(PrefKeys::kSoundEnabled, 1) == 0) return 0;
  // Per cent to a fraction: a stored 35 plays at 0.35.
  return float(PrefKeys::ReadSetting(prefs, PrefKeys::kSoundVolume)) / 100;
}

void SetSoundVolume(PreferencesStore& prefs, std::int32_t percent) {
  // Clamped before both writes, so volume and switch agree: 130 stores 100 and on, -5 stores 0 and
  // off.
  percent = std::clamp(percent, PrefKeys::kSoundVolume.min, PrefKeys::kSoundVolume.max);
  prefs.SetInt(PrefKeys::kSoundVolume.key, percent);
  prefs.SetInt(PrefKeys::kSoundEnabled, percent > 0 ? 1 : 0);
}

void ApplyLooks(const PreferencesStore& prefs, Device& device, RenderSettings& look) {
  device.interfaceScale = float(PrefKeys::ReadSetting(prefs, PrefKeys::kInterfaceScale)) / 100;
  device.showFrameRate = PrefKeys::ReadSetting(prefs, PrefKeys::kShowFrameRate) == 1;
  look.windowPatterns = PrefKeys::ReadSetting(prefs, PrefKeys::kWindowPatterns) == 1;
}

}  // namespace mf::PlayerSettings
