#include "menu/MenuManager.h"

#include <cmath>
#include <string>

#include "menu/MenuControls.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "store/PlayerSettings.h"
#include "store/PrefKeys.h"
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
  if (PrefKeys::WriteFirstRunDefaults(prefs)) {
    if (auto* translate = gameObject().Get<MenuTranslate>()) translate->SetLanguageFromSystem();
  }
  SetQuality();
  ApplyStoredSound();
  SetResourcesText();
}

void MenuManager::MeasureRefreshRateOnce() {
  PreferencesStore& prefs = game().prefs;
  if (prefs.HasKey(PrefKeys::kRefreshRateMax)) return;
  // The display's rate as a ratio; the front end gives whole hertz over 1.
  const unsigned numerator = static_cast<unsigned>(game().device.refreshRate);
  const unsigned denominator = 1;
  refreshRate = static_cast<std::int32_t>(static_cast<double>(numerator) / denominator);
  prefs.SetInt(PrefKeys::kRefreshRateMax, refreshRate);
}

void MenuManager::ApplyStoredSound() {
  switch (game().prefs.GetInt(PrefKeys::kSoundEnabled)) {
    case 1: ActivateSoundOnSprite(); break;
    case 0: ActivateSoundOffSprite(); break;
    default: break;
  }
}

void MenuManager::Update() {
  if (!game().input.GetKeyDown(Key::Back)) return;
  if (auto* settings = gameObject().Get<SettingsDialog>(); settings && settings->Shown()) {
    settings->SetShown(false);  // the settings sit over the menu's dialogs
    return;
  }
  auto* controls = gameObject().Get<MenuControls>();
  if (!controls) return;
  using Dialog = MenuControls::Dialog;
  if (!AnyDialogActive()) {
    controls->ShowDialog(Dialog::Quit);
  } else if (languageDialogActive) {
    controls->HideDialog(Dialog::Language);
  } else if (qualityDialogActive) {
    controls->HideQuality();
  } else if (quitDialogActive) {
    controls->HideDialog(Dialog::Quit);
  } else {
    controls->HideDialog(Dialog::SignIn);
    controls->HideDialog(Dialog::Rate);
    controls->HideDialog(Dialog::Settings);
  }
}

bool MenuManager::AnyDialogActive() const {
  return languageDialogActive || settingsDialogActive || rateDialogActive || loginDialogActive ||
         quitDialogActive || qualityDialogActive;
}

void MenuManager::ActivateSoundOnSprite() { ShowSound(soundOn, 1); }

void MenuManager::ActivateSoundOffSprite() { ShowSound(soundOff, 0); }

void MenuManager::ShowSound(const std::string& sprite, float volume) {
  SceneObject* button = scene().Find("SoundButton");
  if (Image* image = button ? button->Get<Image>() : nullptr) image->sprite = sprite;
  game().device.audioVolume = volume > 0 ? PlayerSettings::AudioVolume(game().prefs) : 0;
}

void MenuManager::SetQuality() {
  const int level = game().prefs.GetInt(PrefKeys::kQsLevel);
  if (level < 0 || level >= kQualityLevels) return;
  SetQs(level);
}

void MenuManager::SetQs(int level) {
  game().device.SetQualityLevel(level);
  game().prefs.SetInt(PrefKeys::kQsLevel, level);
  scene().renderSettings.fog = level >= kFirstFogLevel;
}

void MenuManager::SetResourcesText() {
  for (const ResourceLabel& r : kResourceLabels) {
    SceneObject* label = scene().Find(r.label);
    Text* text = label ? label->Get<Text>() : nullptr;
    if (!text) continue;
    const float value = game().prefs.GetFloat(r.key);
    text->text = std::to_string(static_cast<long long>(std::trunc(value)));
  }
}

}  // namespace mf
