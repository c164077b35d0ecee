/*
 * Drives the menu scene through its buttons and checks what reaches the store, the device and the
 * service fakes. Every case gets a MenuGame of its own, so no stored value or open dialog carries
 * over. Open builds the scene and runs one frame; Click then names an element and fails unless it
 * is shown, so a dialog must be up before its buttons can be used. Where the point is which
 * element a tap hits, touch events are queued at a screen position instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MenuFixture.h"
#include "services/ServiceFakes.h"
#include "services/ServiceIds.h"
#include "store/PrefKeys.h"

namespace mf {
namespace {

using testing::MenuGame;
using Dialog = MenuControls::Dialog;

using testing::FakeGameServices;
using testing::RecordingAnalytics;

TEST(MenuPlay, WritesTheSelectedLevelAndLoadsTheCity) {
  MenuGame t;
  auto analytics = std::make_shared<RecordingAnalytics>();
  t.game.services.analytics = analytics;
  t.Open();
  t.prefs.SetInt("vir_QualityTested", 1);
  t.map().SetCurrent(2);
  t.Click("PlayButton");
  EXPECT_FALSE(t.control().inputActive);
  EXPECT_EQ(t.prefs.GetInt("vir_playClicked"), 1);
  EXPECT_EQ(t.prefs.GetInt("vir_squaresSize"), 6);
  EXPECT_EQ(t.prefs.GetInt("vir_difficulty"), 1) << "level index 2 after the calibration";
  EXPECT_EQ(t.prefs.GetFloat("vir_sendEnemyTimeDelayMin"), 12);
  EXPECT_EQ(analytics->started, std::vector<int>{2});
  t.Frames(1);
  EXPECT_EQ(t.scene().index(), kCityScene);
}

TEST(MenuPlay, TutorialYesPlaysLevelZeroAsTheTutorial) {
  MenuGame t;
  t.Open();
  // Both keys are set away from the values expected after Yes, so the 0 and the 2 below have to
  // come from that button; a first start alone would already leave vir_lvlActual at 2.
  t.prefs.SetInt("vir_tutorialCompleted", 1);
  t.prefs.SetInt("vir_lvlActual", 1);
  t.Click("TutorialButton");
  EXPECT_TRUE(t.Shown("TutorialYesButton"));
  EXPECT_TRUE(t.scene().ui().AnyDialogOpen()) << "the tutorial prompt is a dialog like the others";
  t.Click("TutorialYesButton");
  EXPECT_EQ(t.prefs.GetInt("vir_lvlActual"), 2);
  EXPECT_EQ(t.prefs.GetInt("vir_tutorialCompleted"), 0);
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 0);
  EXPECT_EQ(t.prefs.GetInt("vir_currentTutorialLvl"), 1);
  EXPECT_EQ(t.prefs.GetInt("vir_squaresSize"), 5);
  EXPECT_EQ(t.prefs.GetInt("vir_difficulty"), 3);
  EXPECT_EQ(t.prefs.GetFloat("vir_sendEnemyTimeDelayMin"), 15);
  EXPECT_EQ(t.prefs.GetFloat("vir_sendEnemyTimeDelayMax"), 18);
  EXPECT_EQ(t.prefs.GetFloat("vir_newSurvivalUnitTime"), 50);
  EXPECT_EQ(t.prefs.GetInt("vir_playClicked"), 1);
  t.Frames(1);
  EXPECT_EQ(t.scene().index(), kCityScene);
}

// Every dialog: the handler that opens it shows all its elements, sets its flag and counts as an
// open dialog; its cancel button undoes all of it.
TEST(MenuDialogs, ShowAndHideTheirElementsAndFlags) {
  // flag is a pointer to member, so one loop can check a different bool of MenuManager for each
  // row; nullptr skips that check, as in the tutorial row.
  struct Case {
    const char* open;    // button that opens it
    const char* cancel;  // button that closes it
    std::vector<const char*> elements;
    bool MenuManager::*flag;
  };
  // RateButton, FacebookButton and TwitterButton are shown because Open fills in their addresses;
  // with an empty address they are hidden and their rows would fail.
  const Case cases[] = {
      {"QuitButton",
       "QuitNoButton",
       {"QuitDialog", "QuitYesButton", "QuitNoButton", "QuitText"},
       &MenuManager::quitDialogActive},
      {"TutorialButton",
       "TutorialNoButton",
       {"TutorialDialog", "TutorialYesButton", "TutorialText"},
       nullptr},
      {"SettingsButton",
       "SettingsCancelButton",
       {"SettingsDialog", "LanguageButton", "QualityButton", "SoundButton", "FacebookButton",
        "TwitterButton", "PrivacyPolicyButton", "SettingsText", "QualityText", "PrivacyPolicyText"},
       &MenuManager::settingsDialogActive},
      {"RateButton",
       "RateNoButton",
       {"RateDialog", "RateYesButton", "RateText"},
       &MenuManager::rateDialogActive},
      {"LeaderboardButton",
       "SignInNoButton",
       {"SignInDialog", "SignInYesButton", "SignInText"},
       &MenuManager::loginDialogActive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    MenuGame t;
    t.Open();
    for (const char* e : c.elements) EXPECT_FALSE(t.Shown(e)) << e << " starts hidden";
    t.Click(c.open);
    for (const char* e : c.elements) EXPECT_TRUE(t.Shown(e)) << e;
    if (c.flag) {
      EXPECT_TRUE(t.manager().*c.flag);
    }
    EXPECT_TRUE(t.scene().ui().AnyDialogOpen());
    t.Click(c.cancel);
    for (const char* e : c.elements) EXPECT_FALSE(t.Shown(e)) << e;
    if (c.flag) {
      EXPECT_FALSE(t.manager().*c.flag);
    }
    EXPECT_FALSE(t.scene().ui().AnyDialogOpen());
  }
}

TEST(MenuDialogs, ADialogBlocksTheMenuButtonsBeneathIt) {
  for (const char* opener : {"SettingsButton", "QuitButton", "TutorialButton", "RateButton"}) {
    SCOPED_TRACE(opener);
    MenuGame t;
    t.Open();
    t.Click(opener);
    for (const char* beneath :
         {"PlayButton", "QuitButton", "SettingsButton", "LeaderboardButton"}) {
      // Click would hand over the button by name, so touches are queued at the centre of each
      // covered button to put them through the hit test.
      Vec2 at = t.scene().ui().ScreenRect(*t.scene().Find(beneath), t.device.screenSize).Centre();
      t.Queue(InputEvent::Kind::TouchDown, at);
      t.Frames(1);
      // Down and up go in separate frames, and the extra frame after the release lets a scene
      // change asked for by Play happen before the index is checked.
      t.Queue(InputEvent::Kind::TouchUp, at);
      t.Frames(2);
    }
    EXPECT_EQ(t.scene().index(), kMenuScene) << "Play started a level";
    // A flag may be set only for the dialog the opener itself brought up: with QuitButton,
    // quitDialogActive is exempt while settingsDialogActive must be false. The sign-in flag has no
    // exemption, as none of the openers leads there.
    EXPECT_FALSE(t.manager().settingsDialogActive && std::string(opener) != "SettingsButton");
    EXPECT_FALSE(t.manager().quitDialogActive && std::string(opener) != "QuitButton");
    EXPECT_FALSE(t.manager().loginDialogActive);
  }
}

TEST(MenuDialogs, LanguageDialogOffersAllNineLanguages) {
  MenuGame t;
  t.Open();
  t.Click("SettingsButton");
  t.Click("LanguageButton");
  EXPECT_TRUE(t.manager().languageDialogActive);
  for (const char* code : {"En", "Ru", "Es", "De", "Fr", "Pr", "It", "Jp", "Kr"}) {
    EXPECT_TRUE(t.Shown(std::string(code) + "Button")) << code;
    EXPECT_TRUE(t.Shown(std::string(code) + "Text")) << code;
  }
  EXPECT_EQ(t.LabelText("JpText"), "日本語");
}

TEST(MenuDialogs, LanguageButtonsApplyTheirCodeAndClose) {
  struct Case {
    const char* button;
    const char* code;
    const char* quitText;
  };
  const Case cases[] = {
      {"EnButton", "en", "Quit the game?"},
      {"RuButton", "ru", "Выйти из игры?"},
      {"PrButton", "pr", "Sair do jogo?"},
      {"DeButton", "de", "Das Spiel beenden?"},
      {"KrButton", "kr", "게임을 종료하시겠습니까?"},
      {"ItButton", "it", "Vuoi uscire dal gioco?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MenuGame t;
    t.Open();
    t.Click("SettingsButton");
    t.Click("LanguageButton");
    t.Click(c.button);
    EXPECT_EQ(t.prefs.GetString("vir_language"), c.code);
    // QuitText belongs to the quit dialog, which is closed here. LabelText reads hidden labels
    // too, so this shows that the language also reaches elements not on screen.
    EXPECT_EQ(t.LabelText("QuitText"), c.quitText);
    EXPECT_FALSE(t.manager().languageDialogActive);
    EXPECT_FALSE(t.Shown("LanguageDialog"));
    EXPECT_TRUE(t.Shown("SettingsDialog")) << "settings stays open under it";
  }
}

TEST(MenuDialogs, SettingsShowsProductAndVersion) {
  MenuGame t;
  t.device.productName = "Murkfield";
  t.device.version = "1.2.3";
  t.Open();
  t.Click("SettingsButton");
  EXPECT_EQ(t.LabelText("SettingsText"), "Murkfield 1.2.3");
}

TEST(MenuDialogs, SoundButtonTogglesStoreImageAndVolume) {
  MenuGame t;
  t.Open();
  t.Click("SettingsButton");
  t.Click("SoundButton");
  EXPECT_EQ(t.prefs.GetInt("vir_SoundEnabled"), 0);
  EXPECT_EQ(t.device.audioVolume, 0);
  EXPECT_EQ(t.scene().Find("SoundButton")->Get<Image>()->sprite, t.manager().soundOff);
  t.Click("SoundButton");
  EXPECT_EQ(t.prefs.GetInt("vir_SoundEnabled"), 1);
  EXPECT_EQ(t.device.audioVolume, 1);
  EXPECT_EQ(t.scene().Find("SoundButton")->Get<Image>()->sprite, t.manager().soundOn);
  // Any other stored value: the button does nothing.
  t.prefs.SetInt("vir_SoundEnabled", 2);
  t.Click("SoundButton");
  EXPECT_EQ(t.prefs.GetInt("vir_SoundEnabled"), 2);
  EXPECT_EQ(t.device.audioVolume, 1);
}

// The sound volume keeps the on/off key's meaning: the volume plays while sound is on, and
// sound switched on at a volume of 0 comes back at full volume rather than silent.
TEST(MenuDialogs, TheSoundButtonAndTheVolumeAgree) {
  MenuGame t;
  // The volume is stored as a percentage and applied at the start, so it is set before Open: 40
  // becomes 0.4 on the device.
  t.prefs.SetInt(PrefKeys::kSoundVolume.key, 40);
  t.Open();
  EXPECT_FLOAT_EQ(t.device.audioVolume, 0.4f);
  t.Click("SettingsButton");
  t.Click("SettingsOpenButton");
  // Four presses are enough to bring 40 down to 0, and at 0 the on/off key has to follow, so the
  // later SoundButton click counts as switching on.
  for (int i = 0; i < 4; ++i) t.Click("VolumeDownButton");
  EXPECT_EQ(t.prefs.GetInt("vir_SoundEnabled"), 0);
  EXPECT_EQ(t.device.audioVolume, 0);
  t.Click("SettingsCloseButton");
  t.Click("SoundButton");
  EXPECT_EQ(t.prefs.GetInt("vir_SoundEnabled"), 1);
  EXPECT_EQ(t.prefs.GetInt(PrefKeys::kSoundVolume.key), 100);
  EXPECT_EQ(t.device.audioVolume, 1);
}

TEST(MenuDialogs, QualityChoiceIsStoredAndHighlightedAtTheNextOpening) {
  MenuGame t;
  t.Open();
  t.Click("SettingsButton");
  t.Click("QualityButton");
  EXPECT_TRUE(t.manager().qualityDialogActive);
  t.Click("BeautifulButton");
  EXPECT_EQ(t.prefs.GetInt("vir_qsLevel"), 4);
  EXPECT_EQ(t.device.qualityLevel, 4);
  EXPECT_TRUE(t.scene().renderSettings.fog);
  EXPECT_FALSE(t.manager().qualityDialogActive);
  EXPECT_FALSE(t.Shown("BeautifulButton"));
  // Choosing a quality closes just its own dialog: settings is still open, or this click would
  // fail on a hidden button.
  t.Click("QualityButton");
  const Color white{1, 1, 1, 1}, red{0.75f, 0.18f, 0.18f, 1};
  for (const char* label : {"FastestText", "FastText", "SimpleText", "GoodText", "FantasticText"})
    EXPECT_EQ(t.scene().Find(label)->Get<Text>()->color, red) << label;
  EXPECT_EQ(t.scene().Find("BeautifulText")->Get<Text>()->color, white);
}

TEST(MenuDialogs, FastestIsOfferedOnlyWhenTheCalibrationFoundNothingFaster) {
  for (int qsLevelMax : {0, 3}) {
    SCOPED_TRACE(qsLevelMax);
    MenuGame t;
    t.Open();
    t.prefs.SetInt("vir_qsLevelMax", qsLevelMax);
    // Both buttons are switched off by hand, so a true afterwards has to come from ShowQuality:
    // for 0 both come on, for 3 only GoodButton does.
    t.scene().Find("FastestButton")->Get<Button>()->interactable = false;
    t.scene().Find("GoodButton")->Get<Button>()->interactable = false;
    t.controls().ShowQuality();
    EXPECT_EQ(t.scene().Find("FastestButton")->Get<Button>()->interactable, qsLevelMax == 0);
    EXPECT_TRUE(t.scene().Find("GoodButton")->Get<Button>()->interactable);
  }
}

TEST(MenuDialogs, LinksWithAnAddressOpenInTheBrowserAndOthersAreNotOffered) {
  MenuGame t;
  t.Open();
  MenuControls& links = t.controls();
  links.fbLink = "";
  links.twitterLink = "https://twitter.example/murkfield";
  links.appUrl = "";
  // The addresses changed after Open had run its frame, so the buttons are brought in line with
  // them here.
  links.UpdateLinkButtons();
  EXPECT_FALSE(t.Shown("RateButton"));
  // FacebookButton and TwitterButton belong to the settings dialog, so it has to be open before
  // their visibility says anything about the links.
  t.Click("SettingsButton");
  EXPECT_FALSE(t.Shown("FacebookButton"));
  EXPECT_TRUE(t.Shown("TwitterButton"));
  t.Click("SettingsCancelButton");
  links.fbLink = "https://facebook.example/murkfield";
  links.appUrl = "https://games.example/murkfield";
  links.UpdateLinkButtons();
  t.Click("SettingsButton");
  t.Click("FacebookButton");
  t.Click("TwitterButton");
  t.Click("SettingsCancelButton");
  t.Click("RateButton");
  t.Click("RateYesButton");
  const MenuControls& c = t.controls();
  EXPECT_EQ(t.device.openedLinks, (std::vector<std::string>{c.fbLink, c.twitterLink, c.appUrl}));
  EXPECT_FALSE(t.manager().rateDialogActive);
  // Run by handler name instead of a click; gPlusLink still holds the address Open gave it.
  EXPECT_TRUE(t.scene().ui().Invoke("OnGooglePlusClick"));
  EXPECT_EQ(t.device.openedLinks.back(), c.gPlusLink);
}

TEST(MenuDialogs, LeaderboardReportsKillsWhenSignedInAndAsksToSignInOtherwise) {
  MenuGame t;
  auto services = std::make_shared<FakeGameServices>();
  t.game.services.gameServices = services;
  services->signInSucceeds = false;  // the silent sign-in at the menu's start fails
  t.Open();
  t.prefs.SetInt("vir_zombieKills", 321);
  // Drops whatever the start recorded, so the checks below see only calls caused by the clicks.
  services->calls.clear();
  t.Click("LeaderboardButton");
  EXPECT_TRUE(t.manager().loginDialogActive);
  // Signed out, the button just asks: neither a score nor a sign-in is sent until Yes is clicked.
  EXPECT_TRUE(services->calls.empty());
  services->signInSucceeds = true;
  t.Click("SignInYesButton");
  EXPECT_FALSE(t.manager().loginDialogActive);
  const std::string board = ServiceIds::leaderboard_murkfield_leaderboard;
  // The fake records each call as text, in order. Yes signs in and goes straight on to the board
  // without sending a score.
  EXPECT_EQ(services->calls, (std::vector<std::string>{"sign-in", "show " + board}));
  services->calls.clear();
  t.Click("LeaderboardButton");
  EXPECT_EQ(services->calls,
            (std::vector<std::string>{"score " + board + " 321", "show " + board}));
  EXPECT_FALSE(t.manager().loginDialogActive);
}

TEST(MenuDialogs, ATapOnADialogOverSettingsDoesNotReachTheSettingsButtons) {
  MenuGame t;
  t.Open();
  t.controls().fbLink = "https://facebook.example/murkfield";
  t.controls().UpdateLinkButtons();
  t.Click("SettingsButton");
  t.Click("QualityButton");
  // The Facebook button lies under the quality dialog's panel, between two of its buttons.
  const Vec2 at =
      t.scene().ui().ScreenRect(*t.scene().Find("FacebookButton"), t.device.screenSize).Centre();
  // A precondition: the point must hit the panel itself. If a layout change put one of the
  // dialog's own buttons there, the tap would no longer show that the panel blocks what lies under
  // it.
  ASSERT_EQ(t.scene().ui().ButtonAt(at, t.device.screenSize), t.scene().Find("QualityDialog"));
  t.Queue(InputEvent::Kind::TouchDown, at);
  t.Frames(1);
  t.Queue(InputEvent::Kind::TouchUp, at);
  t.Frames(1);
  EXPECT_TRUE(t.device.openedLinks.empty());
  EXPECT_TRUE(t.manager().qualityDialogActive);
}

TEST(MenuDialogs, QuitYesEndsTheApp) {
  MenuGame t;
  t.Open();
  t.Click("QuitButton");
  // Opening the prompt must not end the app; the request comes with Yes. It is a flag on the
  // test's device, so the run goes on after it is set.
  EXPECT_FALSE(t.device.quitRequested);
  t.Click("QuitYesButton");
  EXPECT_TRUE(t.device.quitRequested);
}

}  // namespace
}  // namespace mf
