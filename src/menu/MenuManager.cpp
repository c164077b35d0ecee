/*
 * Brings the menu into line with the stored preferences and routes the back key. Start fills in
 * missing preferences first, then applies quality, sound and resource labels by reading them back.
 * Quality goes through SetQs and sound through ShowSound, so each has one place where its device
 * and scene state change together. Update handles the back key as a chain of early returns, from
 * the topmost form down.
 */
#include "menu/MenuManager.h"

#include <cmath>
#include <string>

#include "menu/MenuControls.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"
#include "services/ServiceOverlay.h"
#include "store/PlayerSettings.h"
#include "store/PrefKeys.h"
#include "text/LanguageCodes.h"
#include "text/MenuTranslate.h"
#include "ui/SettingsDialog.h"

namespace mf {

namespace {

// The labels of the three carried resources and their keys.
struct ResourceLabel {
  const char* label;
  const char* key;
};
constexpr ResourceLabel kResourceLabels[] = {
    {"GoldValue", PrefKeys::kGoldActual},
    {"CureValue", PrefKeys::kCureActual},
    {"BlueElixirValue", PrefKeys::kBlueActual},
};

}  // namespace

void MenuManager::Start() {
  GameContext& g = game();
  PreferencesStore& prefs = g.prefs;
  MeasureRefreshRateOnce();
  g.device.targetFrameRate = 30;
  g.device.keepScreenAwake = true;
  if (!prefs.HasKey(PrefKeys::kMode)) prefs.SetInt(PrefKeys::kMode, 0);
  PrefKeys::SetUpMissionMax(prefs);
  // SetQuality and ApplyStoredSound below read preferences, so the defaults have to be written
  // before them.
  if (PrefKeys::WriteFirstRunDefaults(prefs,
                                      LanguageCodes::FromSystemLanguage(g.device.systemLanguage))) {
    if (auto* translate = gameObject().Get<MenuTranslate>()) translate->SetLanguageFromSystem();
  }
  SetQuality();
  ApplyStoredSound();
  SetResourcesText();
}

// The stored key is the guard: this method sets refreshRate only while the key is missing. Once it
// exists, the field keeps its initial 0 and the preference holds the figure.
void MenuManager::MeasureRefreshRateOnce() {
  PreferencesStore& prefs = game().prefs;
  if (prefs.HasKey(PrefKeys::kRefreshRateMax)) return;
  // The display's rate as a ratio; the front end gives whole hertz over 1.
  const unsigned numerator = static_cast<unsigned>(game().device.refreshRate);
  const unsigned denominator = 1;
  refreshRate = static_cast<std::int32_t>(static_cast<double>(numerator) / denominator);
  prefs.SetInt(PrefKeys::kRefreshRateMax, refreshRate);
}

// A stored value other than 0 or 1 leaves both the sprite and the volume as they are.
void MenuManager::ApplyStoredSound() {
  switch (game().prefs.GetInt(PrefKeys::kSoundEnabled)) {
    case 1:
      ActivateSoundOnSprite();
      break;
    case 0:
      ActivateSoundOffSprite();
      break;
    default:
      break;
  }
}

// Each branch that acts returns, so one press closes one thing: with the settings open over a
// dialog, the first press leaves that dialog alone.
void MenuManager::Update() {
  if (!game().input.GetKeyDown(Key::Back)) return;
  if (ServiceOverlay::TakeBackKey(scene())) return;  // an open service form takes the key
  if (auto* settings = gameObject().Get<SettingsDialog>(); settings && settings->Shown()) {
    settings->SetShown(false);  // the settings sit over the menu's dialogs
    return;
  }
  auto* controls = gameObject().Get<MenuControls>();
  if (controls && controls->IsWheelDialogShown()) {
    controls->HideWheelDialog();
    return;
  }
  // The topmost dialog closes first; with none open the back key asks to quit.
  if (scene().ui().CloseTopDialog()) return;
  if (controls) controls->ShowDialog(MenuControls::Dialog::Quit);
}

void MenuManager::ActivateSoundOnSprite() { ShowSound(soundOn, 1); }

void MenuManager::ActivateSoundOffSprite() { ShowSound(soundOff, 0); }

// `volume` works as a switch, not a level: above 0 the volume comes from PlayerSettings, otherwise
// it is 0. A missing button skips only the sprite.
void MenuManager::ShowSound(const std::string& sprite, float volume) {
  SceneObject* button = scene().Find("SoundButton");
  if (Image* image = button ? button->Get<Image>() : nullptr) image->sprite = sprite;
  game().device.audioVolume = volume > 0 ? PlayerSettings::AudioVolume(game().prefs) : 0;
}

void MenuManager::SetQuality() {
  const int level = game().prefs.GetInt(PrefKeys::kQsLevel);
  // SetQs does no range check of its own, so a bad stored level has to stop here.
  if (level < 0 || level >= kQualityLevels) return;
  SetQs(level);
}

void MenuManager::SetQs(int level) {
  game().device.SetQualityLevel(level);
  game().prefs.SetInt(PrefKeys::kQsLevel, level);
  // Levels 4 and 5 turn fog on, level 3 and below turn it off.
  scene().renderSettings.fog = level >= kFirstFogLevel;
}

void MenuManager::SetResourcesText() {
  for (const ResourceLabel& r : kResourceLabels) {
    SceneObject* label = scene().Find(r.label);
    Text* text = label ? label->Get<Text>() : nullptr;
    if (!text) continue;
    const float value = game().prefs.GetFloat(r.key);
    text->text = WholePartText(value);
  }
}

}  // namespace mf
