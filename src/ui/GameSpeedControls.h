#pragma once
// The city's game speed: a pause and 1x, 2x and 3x, from the speed buttons beside the top bar and
// the keys Space (pause on and off), 1, 2 and 3. The speed is the number of game steps run per
// shown frame (GameContext::gameSteps), so it reaches everything that runs on game time and
// nothing on the interface clock (the camera, the panels and their animations). The chosen speed
// is kept in the store; the pause is not, so a level always starts running. While paused the
// "PausedMark" shows. The keys do nothing while a dialog or the end of the level covers the city
// (the city's own pause flag is set then), nor during the graphics calibration behind the loading
// screen: they wait for the level. Lives on the city's "Internal" object.

#include "platform/Component.h"

namespace mf {

class CityManager;

class GameSpeedControls final : public ComponentOf<GameSpeedControls> {
 public:
  static constexpr const char* kButtonNames[] = {"SpeedPauseButton", "Speed1Button", "Speed2Button",
                                                 "Speed3Button"};
  static constexpr const char* kPausedMarkName = "PausedMark";

  GameSpeedControls() { RunOnInterfaceTime(); }
  // Binds the button handlers.
  void Awake() override;
  // Reads the kept speed (1 when the store has none) and shows it.
  void Start() override;
  // The keys.
  void Update() override;

  void OnClickSpeedPause() { SetPaused(!paused); }
  void OnClickSpeed1() { SetSpeed(1); }
  void OnClickSpeed2() { SetSpeed(2); }
  void OnClickSpeed3() { SetSpeed(3); }
  // Chooses a speed (kept within 1..3), keeps it in the store and ends a pause.
  void SetSpeed(int chosen);
  void SetPaused(bool on);

  int speed = 1;
  bool paused = false;

 private:
  // Game steps, button looks and the paused mark after a change.
  void Apply();
  bool CityCovered() const;
};

}  // namespace mf
