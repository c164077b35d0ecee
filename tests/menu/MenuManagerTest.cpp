/*
 * Checks what the menu does to the store, the device and its labels when it starts, and how the
 * back key moves through its dialogs. Stored and device values are put in place before the Open
 * that should react to them. Calling Open twice on one MenuGame acts as a restart, because the
 * store outlives the scene. The back key cases open dialogs by handler name, queue a key event and
 * run a frame to have it handled.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace mf {
namespace {

using testing::MenuGame;
using Dialog = MenuControls::Dialog;

TEST(MenuStart, EmptyStoreGetsTheFirstRunDefaults) {
  MenuGame t;
  t.device.refreshRate = 75;
  t.device.systemLanguage = "German";
  t.device.audioVolume = 0.5f;
  t.Open();
  EXPECT_EQ(t.LabelText("GoldValue"), "3000");
  EXPECT_EQ(t.LabelText("CureValue"), "200");
  EXPECT_EQ(t.LabelText("BlueElixirValue"), "200");
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 1);
  // The bound is exclusive: 20 leaves levels 0 to 19 open.
  EXPECT_EQ(t.prefs.GetInt("vir_missionMax"), 20);
  EXPECT_EQ(t.prefs.GetInt("vir_missionMaxSet"), 1);
  EXPECT_EQ(t.prefs.GetInt("vir_lvlActual"), 2);
  EXPECT_EQ(t.prefs.GetInt("vir_refreshrateMax"), 75);
  EXPECT_EQ(t.manager().refreshRate, 75);
  // Checked apart from the value, so that the 0 below is known to be stored and not just the
  // reading of a missing key.
  EXPECT_TRUE(t.prefs.HasKey("vir_mode"));
  EXPECT_EQ(t.prefs.GetInt("vir_mode"), 0);
  EXPECT_EQ(t.device.targetFrameRate, 30);
  EXPECT_TRUE(t.device.keepScreenAwake);
  // Sound on: full volume and the sound-on image.
  EXPECT_EQ(t.device.audioVolume, 1);
  EXPECT_EQ(t.scene().Find("SoundButton")->Get<Image>()->sprite, t.manager().soundOn);
  // The language follows the system's.
  EXPECT_EQ(t.prefs.GetString("vir_language"), "de");
  EXPECT_EQ(t.LabelText("QuitText"), "Das Spiel beenden?");
}

TEST(MenuStart, LaterStartsKeepTheStoredStateAndDropFractions) {
  MenuGame t;
  t.Open();
  // Fractions are cut off, not rounded: 2.7 shows as 2 and 1234.99 as 1234.
  t.prefs.SetFloat("vir_goldActual", 2.7f);
  t.prefs.SetFloat("vir_cureActual", 1234.99f);
  t.prefs.SetInt("vir_currentMission", 7);
  t.prefs.SetInt("vir_missionMax", 30);
  t.device.refreshRate = 144;
  t.Open();
  EXPECT_EQ(t.LabelText("GoldValue"), "2");
  EXPECT_EQ(t.LabelText("CureValue"), "1234");
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 7) << "the first-run block runs once";
  EXPECT_EQ(t.prefs.GetInt("vir_missionMax"), 30) << "the open levels are set up once";
  EXPECT_EQ(t.prefs.GetInt("vir_refreshrateMax"), 60) << "the refresh rate is measured once";
}

TEST(MenuStart, AppliesStoredQualityAndSoundOnlyWhenValid) {
  struct Case {
    int qsLevel;
    int sound;
    int expectedQuality;  // the device's level after the start (it starts at 2)
    bool expectedFog;
    float expectedVolume;  // it starts at 0.5
  };
  const Case cases[] = {
      {4, 0, 4, true, 0},      {3, 1, 3, false, 1}, {5, 1, 5, true, 1},
      {7, 2, 2, false, 0.5f},  // out of range: quality, fog and sound are left as they are
      {-1, 2, 2, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("qsLevel " + std::to_string(c.qsLevel) + " sound " + std::to_string(c.sound));
    MenuGame t;
    t.prefs.SetInt("vir_notFirstTime", 1);
    t.prefs.SetInt("vir_qsLevel", c.qsLevel);
    t.prefs.SetInt("vir_SoundEnabled", c.sound);
    // No valid row applies a quality of 2 or a volume of 0.5, so finding them afterwards shows
    // that the start left the device alone, as in the rows with 7 and -1.
    t.device.qualityLevel = 2;
    t.device.audioVolume = 0.5f;
    t.Open();
    EXPECT_EQ(t.device.qualityLevel, c.expectedQuality);
    EXPECT_EQ(t.scene().renderSettings.fog, c.expectedFog);
    EXPECT_EQ(t.device.audioVolume, c.expectedVolume);
    // The stored level is not corrected either: 7 stays 7 in the store while the device keeps 2.
    EXPECT_EQ(t.prefs.GetInt("vir_qsLevel"), c.qsLevel);
  }
}

// Which dialogs a back key closes, or opens, depending on which are shown.
TEST(MenuBackKey, ClosesTheTopmostDialogFirst) {
  struct Case {
    const char* what;
    std::vector<const char*> openers;  // handlers run in this order
    std::vector<Dialog> shownAfter;
  };
  const Case cases[] = {
      {"nothing open shows quit", {}, {Dialog::Quit}},
      {"quit open hides it", {"OnClickQuit"}, {}},
      {"language over settings hides only language",
       {"OnClickSettings", "OnClickLanguage"},
       {Dialog::Settings}},
      {"quality over settings hides only quality",
       {"OnClickSettings", "OnClickQuality"},
       {Dialog::Settings}},
      {"the last one opened goes first",
       {"OnClickRate", "OnClickLeaderboard", "OnClickSettings"},
       {Dialog::Rate, Dialog::SignIn}},
      {"settings alone", {"OnClickSettings"}, {}},
      {"the tutorial prompt closes like the others", {"OnClickTutorial"}, {}},
  };
  const Dialog all[] = {Dialog::Quit,     Dialog::Settings, Dialog::Rate,    Dialog::SignIn,
                        Dialog::Language, Dialog::Quality,  Dialog::Tutorial};
  // shownAfter is the full list of what stays open. With rate, sign-in and settings opened in that
  // order, one press closes settings and leaves the other two.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame t;
    t.Open();
    // Run by handler name because an open dialog blocks taps on the menu buttons beneath it, which
    // would rule out some of these combinations.
    for (const char* opener : c.openers) ASSERT_TRUE(t.scene().ui().Invoke(opener)) << opener;
    // Queue's default key is Back. No KeyUp follows, so the key stays down for the rest of the
    // case.
    t.Queue(InputEvent::Kind::KeyDown);
    t.Frames(1);
    for (Dialog d : all) {
      bool expected = std::find(c.shownAfter.begin(), c.shownAfter.end(), d) != c.shownAfter.end();
      EXPECT_EQ(t.controls().IsDialogShown(d), expected) << int(d);
    }
    // Held, the key acts only on the frame it went down.
    t.Frames(2);
    for (Dialog d : c.shownAfter) EXPECT_TRUE(t.controls().IsDialogShown(d)) << int(d);
  }
}

TEST(MenuBackKey, SecondBackClosesWhatTheFirstOpened) {
  MenuGame t;
  t.Open();
  for (int press = 0; press < 2; ++press) {
    t.Queue(InputEvent::Kind::KeyDown);
    // The release makes the next KeyDown a new press: the first opens the quit dialog, the second
    // closes it.
    t.Queue(InputEvent::Kind::KeyUp);
    t.Frames(2);
    EXPECT_EQ(t.manager().quitDialogActive, press == 0);
    EXPECT_EQ(t.Shown("QuitYesButton"), press == 0);
  }
}

}  // namespace
}  // namespace mf
