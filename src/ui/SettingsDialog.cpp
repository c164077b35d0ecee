#include "ui/SettingsDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "store/PlayerSettings.h"
#include "store/PrefKeys.h"
#include "text/SettingsTexts.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr float kFrameRateEvery = 0.5f;  // seconds between two readings of the counter

// The labels of the dialog that hold a fixed text of the player's language.
const std::pair<const char*, SettingsText> kLabels[] = {
    {"SettingsTitleText", SettingsText::Title},
    {"VolumeLabelText", SettingsText::Volume},
    {"InterfaceScaleLabelText", SettingsText::InterfaceScale},
    {"WindowPatternsLabelText", SettingsText::WindowPatterns},
    {"FullscreenLabelText", SettingsText::Fullscreen},
    {"FrameRateLabelText", SettingsText::FrameRate},
};

std::string Percent(int value) { return std::to_string(value) + " %"; }

// Flips an on/off setting in the store and returns its new value.
bool Flip(PreferencesStore& prefs, const PrefKeys::IntSettingRange& setting) {
  // A stored value other than 1 counts as off, so flipping it gives 1.
  bool on = PrefKeys::ReadSetting(prefs, setting) != 1;
  prefs.SetInt(setting.key, on ? 1 : 0);
  return on;
}

RectTransform* PanelRect(const Scene& scene) {
  SceneObject* panel = UiAccess::Element(scene, SettingsDialog::kPanelName);
  return panel ? panel->Get<RectTransform>() : nullptr;
}

}  // namespace

// The handlers capture this, so they may run only while the component lives.
void SettingsDialog::Awake() {
  UiSystem& ui = scene().ui();
  ui.Bind("OnClickSettingsOpen", [this] { SetShown(true); });
  ui.Bind("OnClickSettingsClose", [this] { SetShown(false); });
  ui.Bind("OnClickVolumeDown", [this] { ChangeVolume(-kStep); });
  ui.Bind("OnClickVolumeUp", [this] { ChangeVolume(kStep); });
  ui.Bind("OnClickInterfaceScaleDown", [this] { ChangeInterfaceScale(-kStep); });
  ui.Bind("OnClickInterfaceScaleUp", [this] { ChangeInterfaceScale(kStep); });
  ui.Bind("OnClickWindowPatterns", [this] { ToggleWindowPatterns(); });
  ui.Bind("OnClickFullscreen", [this] { ToggleFullscreen(); });
  ui.Bind("OnClickFrameRate", [this] { ToggleFrameRate(); });
}

void SettingsDialog::Start() {
  if (RectTransform* panel = PanelRect(scene())) layoutOffset_ = panel->offset;
  ApplyLooks();
  Refresh();
}

void SettingsDialog::ApplyLooks() {
  PlayerSettings::ApplyLooks(game().prefs, game().device, scene().renderSettings);
}

bool SettingsDialog::Shown() const {
  SceneObject* canvas = UiAccess::Element(scene(), kCanvasName);
  const Canvas* c = canvas ? canvas->Get<Canvas>() : nullptr;
  return c && c->enabled;
}

void SettingsDialog::SetShown(bool shown) {
  if (shown) {
    // Each opening starts from the layout's place, wherever a change of size left the panel.
    if (RectTransform* panel = PanelRect(scene())) panel->offset = layoutOffset_;
    Refresh();
  }
  UiAccess::SetCanvasByName(scene(), kCanvasName, shown);
}

int SettingsDialog::Volume() const {
  // Rounding keeps a product that falls just short of a whole number from losing one per cent.
  return int(std::lround(PlayerSettings::AudioVolume(game().prefs) * 100));
}

void SettingsDialog::SetVolume(int percent) {
  PlayerSettings::SetSoundVolume(game().prefs, percent);
  // The volume is read back from the store instead of being worked out from percent, so the device
  // gets the same value Volume() reports.
  game().device.audioVolume = PlayerSettings::AudioVolume(game().prefs);
  Refresh();
}

void SettingsDialog::ChangeVolume(int by) { SetVolume(Volume() + by); }

void SettingsDialog::DragVolume() {
  const Input& in = game().input;
  if (!in.PrimaryHeld() || !Shown()) return;
  SceneObject* bar = UiAccess::Element(scene(), kVolumeSliderName);
  if (!bar) return;
  Rect r = scene().ui().ScreenRect(*bar, game().device.screenSize);
  Vec2 p = in.PrimaryPosition();
  // A bar 20 pixels high thus answers up to 30 pixels above and below itself.
  float reach = r.height * 1.5f;  // a thin bar: a finger may land a little above or below it
  if (r.width <= 0 || p.x < r.x || p.x > r.x + r.width || p.y < r.y - reach ||
      p.y > r.y + r.height + reach)
    return;
  // Snaps to steps of 5: at 0.43 of the width, 0.43 * 20 = 8.6 rounds to 9, which gives 45.
  int percent = int(std::lround((p.x - r.x) / r.width * (100.0f / kDragStep))) * kDragStep;
  // Without this test a finger held still would write the store and refresh the dialog every
  // frame.
  if (percent != Volume()) SetVolume(percent);
}

void SettingsDialog::ChangeInterfaceScale(int by) {
  const auto& range = PrefKeys::kInterfaceScale;
  int scale = std::clamp(PrefKeys::ReadSetting(game().prefs, range) + by, range.min, range.max);
  game().prefs.SetInt(range.key, scale);
  SceneObject* pressed = scene().ui().CurrentSelected();
  const Vec2 screen = game().device.screenSize;
  const Vec2 before = pressed ? scene().ui().ScreenRect(*pressed, screen).Centre() : Vec2{};
  ApplyLooks();
  if (pressed) KeepStill(*pressed, before);
  Refresh();
}

void SettingsDialog::KeepStill(const SceneObject& control, Vec2 at) {
  RectTransform* panel = PanelRect(scene());
  if (!panel || panel->narrow || panel->tall) return;  // placements of their own stay as laid out
  const Vec2 screen = game().device.screenSize;
  // The panel grows round its middle; moving it by the control's drift, twice for a panel that
  // also shrinks to fit, puts the control back under the pointer.
  for (int i = 0; i < 2; ++i) {
    const float scale = scene().ui().ScaleOf(screen);
    if (scale <= 0) return;
    const Vec2 now = scene().ui().ScreenRect(control, screen).Centre();
    panel->offset = panel->offset + (at - now) * (1 / scale);
  }
}

void SettingsDialog::ToggleWindowPatterns() { ToggleLook(PrefKeys::kWindowPatterns); }

void SettingsDialog::ToggleFrameRate() { ToggleLook(PrefKeys::kShowFrameRate); }

void SettingsDialog::ToggleLook(const PrefKeys::IntSettingRange& setting) {
  Flip(game().prefs, setting);
  ApplyLooks();
  Refresh();
}

void SettingsDialog::ToggleFullscreen() {
  // Full screen is set on the device directly and does not go through ApplyLooks.
  game().device.fullscreen = Flip(game().prefs, PrefKeys::kFullscreen);
  Refresh();
}

void SettingsDialog::Refresh() {
  const Scene& s = scene();
  const PreferencesStore& prefs = game().prefs;
  const std::string language = prefs.GetString(PrefKeys::kLanguage);
  for (const auto& [label, text] : kLabels)
    UiAccess::SetText(s, label, SettingsTextFor(text, language));
  int volume = Volume();
  UiAccess::SetText(s, "VolumeValueText", Percent(volume));
  // The bar takes a fraction: 45 per cent becomes 0.45.
  if (Slider* bar = UiAccess::SliderOf(s, kVolumeSliderName)) bar->value = float(volume) / 100;
  UiAccess::SetText(s, "InterfaceScaleValueText",
                    Percent(PrefKeys::ReadSetting(prefs, PrefKeys::kInterfaceScale)));
  auto onOff = [&](bool on) {
    return SettingsTextFor(on ? SettingsText::On : SettingsText::Off, language);
  };
  UiAccess::SetText(s, "WindowPatternsButtonText",
                    onOff(PrefKeys::ReadSetting(prefs, PrefKeys::kWindowPatterns) == 1));
  // These two buttons show the device's state, while the window patterns above show the stored
  // one.
  UiAccess::SetText(s, "FullscreenButtonText", onOff(game().device.fullscreen));
  UiAccess::SetText(s, "FrameRateButtonText", onOff(game().device.showFrameRate));
}

void SettingsDialog::Update() {
  DragVolume();
  const Device& device = game().device;
  UiAccess::SetShown(scene(), "FrameRateText", device.showFrameRate);
  // Hiding the counter keeps the unfinished sum and count, and they go on from there when it is
  // shown again.
  if (!device.showFrameRate) return;
  frameTimeSum_ += game().interfaceClock.deltaTime;
  framesCounted_ += 1;
  if (frameTimeSum_ < kFrameRateEvery) return;
  // An average over the period: 31 frames in 0.51 seconds give 60.8, shown as 61. The sum is at
  // least 0.5 here, so the division is sound.
  int fps = int(std::lround(float(framesCounted_) / frameTimeSum_));
  UiAccess::SetText(scene(), "FrameRateText", std::to_string(fps) + " fps");
  frameTimeSum_ = 0;
  framesCounted_ = 0;
}

}  // namespace mf
