#pragma once
// The settings dialog of the menu and of the city: sound volume (0 is off), interface size
// (80 % to 150 %), the colour-blind window patterns, full screen and the frame-rate counter. The
// volume changes by its − and + buttons or by a touch or click held on its bar.
// Every change is stored at once under its own key and takes effect at once. At scene start it
// applies the stored looks (interface size, window patterns, counter). The dialog sits over
// everything with a shade that takes the clicks meant for what lies under it; its close button
// and the back key close it. Lives on the scene's "Internal" object and steps on the interface
// clock, where it also keeps the frame-rate counter.

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class SceneObject;
namespace PrefKeys {
struct IntSettingRange;
}

class SettingsDialog final : public ComponentOf<SettingsDialog> {
 public:
  static constexpr const char* kCanvasName = "CanvasSettings";
  static constexpr int kStep = 10;     // per cent, for the volume and the interface size
  static constexpr int kDragStep = 5;  // per cent, along the volume bar
  static constexpr const char* kVolumeSliderName = "VolumeSlider";
  static constexpr const char* kPanelName = "SettingsPanel";

  SettingsDialog() { RunOnInterfaceTime(); }
  void Awake() override;
  void Start() override;
  // A press held on the volume bar, and the frame-rate counter.
  void Update() override;

  void SetShown(bool shown);
  bool Shown() const;
  // The volume in per cent, 0 while sound is off.
  int Volume() const;
  void SetVolume(int percent);
  void ChangeVolume(int by);
  void ChangeInterfaceScale(int by);
  void ToggleWindowPatterns();
  void ToggleFullscreen();
  void ToggleFrameRate();

 private:
  // Writes the values and the texts of the player's language into the dialog.
  void Refresh();
  void ApplyLooks();
  void DragVolume();
  // Flips an on/off look (window patterns, the counter), stores it and applies it.
  void ToggleLook(const PrefKeys::IntSettingRange& setting);
  // After a change of interface size: moves the panel so that `control`, pressed at the screen
  // point `at`, stays under the pointer for the next press.
  void KeepStill(const SceneObject& control, Vec2 at);

  Vec2 layoutOffset_;  // the panel's place in the layout
  float frameTimeSum_ = 0;
  int framesCounted_ = 0;
};

}  // namespace mf
