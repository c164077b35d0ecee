#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/PrefKeys.h"
#include "ui/PanelFixture.h"
#include "ui/SettingsDialog.h"

namespace mf {
namespace {

using testing::PanelCity;

// One step of the click test. The steps share a single city, so each starts from the settings the
// steps before it left behind, and reordering them changes the expected numbers.
struct Change {
  const char* what;
  std::vector<const char*> clicks;
  std::function<void(PanelCity&)> expect;
};

TEST(SettingsDialog, EachControlStoresItsSettingAndTakesEffectAtOnce) {
  PanelCity c;
  c.Click("SettingsOpenButton");
  ASSERT_TRUE(c.Shown("SettingsPanel"));
  EXPECT_EQ(c.TextOf("VolumeValueText"), "100 %");
  const std::vector<Change> changes = {
      {"volume down three steps",
       {"VolumeDownButton", "VolumeDownButton", "VolumeDownButton"},
       [](PanelCity& p) {
         // Three clicks of 10 take 100 to 70. The preference holds whole percent, while the device
         // and the slider hold the fraction 0.7.
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kSoundVolume.key), 70);
         EXPECT_FLOAT_EQ(p.device.audioVolume, 0.7f);
         EXPECT_EQ(p.TextOf("VolumeValueText"), "70 %");
         EXPECT_FLOAT_EQ(UiAccess::SliderOf(p.scene(), "VolumeSlider")->value, 0.7f);
       }},
      {"volume down to nothing is sound off", std::vector<const char*>(9, "VolumeDownButton"),
       [](PanelCity& p) {
         // From 70, seven clicks reach 0 and the other two must leave it there. Click also asserts
         // that the button stays interactable at the limit.
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kSoundVolume.key), 0);
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kSoundEnabled), 0);
         EXPECT_EQ(p.device.audioVolume, 0);
       }},
      {"volume up again is sound on",
       {"VolumeUpButton"},
       [](PanelCity& p) {
         // Needs the silence left by the step before: one click from 0 gives 10 % and sets the
         // separate sound flag again.
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kSoundEnabled), 1);
         EXPECT_FLOAT_EQ(p.device.audioVolume, 0.1f);
       }},
      {"interface size stops at 150 %", std::vector<const char*>(7, "InterfaceScaleUpButton"),
       [](PanelCity& p) {
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kInterfaceScale.key), 150);
         EXPECT_FLOAT_EQ(p.device.interfaceScale, 1.5f);
         EXPECT_EQ(p.TextOf("InterfaceScaleValueText"), "150 %");
       }},
      {"interface size stops at 80 %", std::vector<const char*>(9, "InterfaceScaleDownButton"),
       [](PanelCity& p) { EXPECT_FLOAT_EQ(p.device.interfaceScale, 0.8f); }},
      {"window patterns off",
       {"WindowPatternsButton"},
       [](PanelCity& p) {
         EXPECT_FALSE(p.scene().renderSettings.windowPatterns);
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kWindowPatterns.key), 0);
         EXPECT_EQ(p.TextOf("WindowPatternsButtonText"), "OFF");
       }},
      {"full screen on",
       {"FullscreenButton"},
       [](PanelCity& p) {
         EXPECT_TRUE(p.device.fullscreen);
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kFullscreen.key), 1);
         EXPECT_EQ(p.TextOf("FullscreenButtonText"), "ON");
       }},
      {"frame-rate counter on",
       {"FrameRateButton"},
       [](PanelCity& p) {
         EXPECT_TRUE(p.device.showFrameRate);
         EXPECT_EQ(p.prefs.GetInt(PrefKeys::kShowFrameRate.key), 1);
       }},
  };
  for (const Change& change : changes) {
    for (const char* button : change.clicks) c.Click(button);
    SCOPED_TRACE(change.what);
    change.expect(c);
  }
  c.Frames(30);  // a second of frames at 30 a second
  // The counter shows only because the last change in the list switched it on.
  EXPECT_TRUE(c.Shown("FrameRateText"));
  EXPECT_EQ(c.TextOf("FrameRateText"), "30 fps");
}

// A press held on the volume bar sets the volume where it is, in steps of 5 %, as it moves.
TEST(SettingsDialog, DraggingAlongTheVolumeBarSetsTheVolume) {
  PanelCity c;
  c.Click("SettingsOpenButton");
  Rect bar = c.scene().ui().ScreenRect(*c.scene().Find("VolumeSlider"), c.device.screenSize);
  // Turns a share of the bar's width into a screen point at half its height, so 0 is the left end
  // and 1 the right.
  auto at = [&](float share) { return Vec2{bar.x + bar.width * share, bar.y + bar.height / 2}; };
  c.game.input.Queue({InputEvent::Kind::TouchDown, 1, at(0.31f)});
  c.Frames(1);
  // 31 % lies between two steps and is stored as 30.
  EXPECT_EQ(c.prefs.GetInt(PrefKeys::kSoundVolume.key), 30);
  c.game.input.Queue({InputEvent::Kind::TouchMove, 1, at(0.8f)});
  c.Frames(1);
  EXPECT_EQ(c.prefs.GetInt(PrefKeys::kSoundVolume.key), 80);
  EXPECT_EQ(c.TextOf("VolumeValueText"), "80 %");
  c.game.input.Queue({InputEvent::Kind::TouchMove, 1, at(0.0f)});
  c.Frames(1);
  EXPECT_EQ(c.prefs.GetInt(PrefKeys::kSoundEnabled), 0) << "the bar's left end is sound off";
  // The first finger must lift before the next touch, or the drag would still be in progress.
  c.game.input.Queue({InputEvent::Kind::TouchUp, 1, at(0.0f)});
  c.Frames(1);
  // The bar's middle would mean 50 %, but this point is 200 pixels off it vertically, so the
  // volume has to stay at 0.
  c.game.input.Queue({InputEvent::Kind::TouchDown, 2, at(0.5f) + Vec2{0, 200}});
  c.Frames(1);
  EXPECT_EQ(c.device.audioVolume, 0) << "a press away from the bar changes nothing";
}

// Pressing + or - of the interface size again and again: the control stays under the pointer
// while the dialog grows or shrinks round it, and the next opening is laid out as usual.
TEST(SettingsDialog, TheInterfaceSizeControlStaysUnderThePointer) {
  PanelCity c;
  c.Click("SettingsOpenButton");
  Rect panel = c.scene().ui().ScreenRect(*c.scene().Find("SettingsPanel"), c.device.screenSize);
  for (const char* name : {"InterfaceScaleUpButton", "InterfaceScaleDownButton"}) {
    Vec2 at = c.scene().ui().ScreenRect(*c.scene().Find(name), c.device.screenSize).Centre();
    for (int press = 0; press < 3; ++press) {
      c.game.input.Queue({InputEvent::Kind::TouchDown, 1, at});
      c.Frames(1);
      c.game.input.Queue({InputEvent::Kind::TouchUp, 1, at});
      c.Frames(12);  // past the moment after a click that takes no presses
      Vec2 now = c.scene().ui().ScreenRect(*c.scene().Find(name), c.device.screenSize).Centre();
      EXPECT_LT(Distance(now, at), 2.0f) << name << " moved from under the pointer";
    }
  }
  c.Click("SettingsCloseButton");
  c.Click("SettingsOpenButton");
  Rect again = c.scene().ui().ScreenRect(*c.scene().Find("SettingsPanel"), c.device.screenSize);
  EXPECT_NEAR(again.Centre().x, panel.Centre().x, 0.5f) << "the next opening is centred again";
}

TEST(SettingsDialog, ALevelStartsWithTheStoredLooksAndTheBackKeyClosesTheDialogAlone) {
  PanelCity c;
  c.prefs.SetInt(PrefKeys::kInterfaceScale.key, 130);
  c.prefs.SetInt(PrefKeys::kWindowPatterns.key, 0);
  c.prefs.SetString(PrefKeys::kLanguage, "de");
  // The fixture already started a city with default settings, so the scene is loaded again to make
  // it read the values stored above.
  c.game.LoadSceneNow(kCityScene);
  c.game.Frame(testing::kCityDt);
  EXPECT_FLOAT_EQ(c.device.interfaceScale, 1.3f);
  EXPECT_FALSE(c.scene().renderSettings.windowPatterns);
  EXPECT_FALSE(c.Shown("FrameRateText"));
  c.Click("SettingsOpenButton");
  EXPECT_EQ(c.TextOf("SettingsTitleText"), "EINSTELLUNGEN");
  EXPECT_EQ(c.TextOf("WindowPatternsButtonText"), "AUS");
  InputEvent back;
  back.kind = InputEvent::Kind::KeyDown;
  back.key = Key::Back;
  c.game.input.Queue(back);
  c.Frames(1);
  // The same key press must not also bring up the quit question once the settings are closed.
  EXPECT_FALSE(c.Shown("SettingsPanel"));
  EXPECT_FALSE(c.Shown("QuitDialog"));
}

}  // namespace
}  // namespace mf
