#pragma once
// The player's settings beyond the saved progress: sound volume, interface scale, window
// patterns, full screen and the frame-rate counter, read from the store within their ranges and
// handed to the device and the scene. The volume keeps the meaning of the sound on/off key:
// a volume of 0 is sound off, and sound off mutes whatever the volume.

#include <cstdint>

#include "platform/Preferences.h"

namespace mf {

class Device;
struct RenderSettings;

namespace PlayerSettings {

// The volume the device plays at, 0..1: 0 while sound is off.
float AudioVolume(const PreferencesStore& prefs);
// Stores a volume (kept within 0..100) and switches sound off at 0 and on above it.
void SetSoundVolume(PreferencesStore& prefs, std::int32_t percent);
// Interface scale, window patterns and the frame-rate counter onto the device and the scene's
// look; the sound and the full screen are left alone (the menu and the window own them).
void ApplyLooks(const PreferencesStore& prefs, Device& device, RenderSettings& look);

}  // namespace PlayerSettings
}  // namespace mf
