#include "ui/GameSpeedControls.h"

#include <algorithm>
#include <utility>

#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

using Handler = void (GameSpeedControls::*)();

const std::pair<const char*, Handler> kHandlers[] = {
    {"OnClickSpeedPause", &GameSpeedControls::OnClickSpeedPause},
    {"OnClickSpeed1", &GameSpeedControls::OnClickSpeed1},
    {"OnClickSpeed2", &GameSpeedControls::OnClickSpeed2},
    {"OnClickSpeed3", &GameSpeedControls::OnClickSpeed3},
};

const std::pair<Key, int> kSpeedKeys[] = {{Key::Digit1, 1}, {Key::Digit2, 2}, {Key::Digit3, 3}};

constexpr Color kChosen{0.85f, 0.62f, 0.16f};
constexpr Color kOther{0.12f, 0.2f, 0.28f};

}  // namespace

void GameSpeedControls::Awake() {
  for (const auto& [name, handler] : kHandlers)
    scene().ui().Bind(name, [this, handler = handler] { (this->*handler)(); });
}

void GameSpeedControls::Start() {
  speed = PrefKeys::ReadSetting(game().prefs, PrefKeys::kGameSpeed);
  paused = false;
  Apply();
}

bool GameSpeedControls::CityCovered() const {
  const CityManager* city = gameObject().Get<CityManager>();
  // The calibration behind the loading screen measures a running city: nothing pauses it.
  return city && (city->pauseGame || !city->qsChecked);
}

void GameSpeedControls::Update() {
  const Input& in = game().input;
  // A city that stands still runs no tick: the top bar still shows what the player has, so a
  // purchase made in the pause shows at once.
  if (CityManager* city = gameObject().Get<CityManager>(); city && (paused || city->pauseGame))
    city->ShowDisplays();
  if (CityCovered()) return;
  if (in.GetKeyDown(Key::Space)) SetPaused(!paused);
  for (const auto& [key, chosen] : kSpeedKeys)
    if (in.GetKeyDown(key)) SetSpeed(chosen);
}

void GameSpeedControls::SetSpeed(int chosen) {
  speed = std::clamp(chosen, int(PrefKeys::kGameSpeed.min), int(PrefKeys::kGameSpeed.max));
  game().prefs.SetInt(PrefKeys::kGameSpeed.key, speed);
  paused = false;
  Apply();
}

void GameSpeedControls::SetPaused(bool on) {
  paused = on;
  Apply();
}

void GameSpeedControls::Apply() {
  // The speed field survives a pause: pausing at 3 runs 0 steps, and ending the pause runs 3
  // again.
  game().gameSteps = paused ? 0 : speed;
  for (int i = 0; i < 4; ++i) {
    // Button 0 is the pause and button i is speed i, so the order of kButtonNames matters: speed 2
    // lights button 2.
    bool chosen = paused ? i == 0 : i == speed;
    if (Image* look = UiAccess::ImageOf(scene(), kButtonNames[i]))
      look->color = chosen ? kChosen : kOther;
  }
  UiAccess::SetShown(scene(), kPausedMarkName, paused);
}

}  // namespace mf
