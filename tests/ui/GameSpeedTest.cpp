/*
 * Drives the speed buttons, the digit keys and the pause on a panel city, then reads back the
 * game's step count, the stored speed and the paused mark. A pause is a step count of zero and
 * leaves the stored speed alone, so resuming returns to it. The stored speed is also what a
 * freshly loaded city starts from. The last test shows what a pause stops and what it lets run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/GameSpeedControls.h"
#include "ui/PanelFixture.h"

namespace mf {
namespace {

using testing::PanelCity;

// The steps share one city and run in order, so each starts from the state the one before it left;
// moving a row changes what the later ones should expect.
struct Step {
  std::string what;
  std::function<void(PanelCity&)> act;
  int gameSteps;    // after it
  int storedSpeed;  // "vir_gameSpeed" after it (0: absent)
};

TEST(GameSpeed, TheButtonsAndKeysSwitchTheSpeedAndThePauseAndKeepOnlyTheSpeed) {
  PanelCity c;
  EXPECT_EQ(c.game.gameSteps, 1);
  EXPECT_FALSE(c.Shown(GameSpeedControls::kPausedMarkName));
  const std::vector<Step> steps = {
      {"2x button", [](PanelCity& p) { p.Click("Speed2Button"); }, 2, 2},
      {"key 3", [](PanelCity& p) { p.PressKey(Key::Digit3); }, 3, 3},
      {"space pauses", [](PanelCity& p) { p.PressKey(Key::Space); }, 0, 3},
      {"space resumes at the speed", [](PanelCity& p) { p.PressKey(Key::Space); }, 3, 3},
      {"pause button", [](PanelCity& p) { p.Click("SpeedPauseButton"); }, 0, 3},
      {"pause button again", [](PanelCity& p) { p.Click("SpeedPauseButton"); }, 3, 3},
      {"space, then key 1 resumes at 1x",
       [](PanelCity& p) {
         // Choosing a speed ends the pause by itself, at the chosen speed and not at the 3 that
         // was running before.
         p.PressKey(Key::Space);
         p.PressKey(Key::Digit1);
       },
       1, 1},
      {"3x button while paused resumes",
       [](PanelCity& p) {
         p.Click("SpeedPauseButton");
         p.Click("Speed3Button");
       },
       3, 3},
  };
  for (const Step& s : steps) {
    s.act(c);
    EXPECT_EQ(c.game.gameSteps, s.gameSteps) << s.what;
    EXPECT_EQ(c.prefs.GetInt(PrefKeys::kGameSpeed.key), s.storedSpeed) << s.what;
    EXPECT_EQ(c.Shown(GameSpeedControls::kPausedMarkName), s.gameSteps == 0) << s.what;
    // The mark carries its text even while it is hidden.
    EXPECT_EQ(c.TextOf(GameSpeedControls::kPausedMarkName), c.texts().pausedText);
  }
}

TEST(GameSpeed, TheButtonsStayReachableWhileAPanelIsOpen) {
  PanelCity c;
  c.Select("KEEPER");
  ASSERT_TRUE(c.Shown("BuildingPanel"));
  for (const char* name : GameSpeedControls::kButtonNames) EXPECT_TRUE(c.Shown(name)) << name;
  c.Click("SpeedPauseButton");
  EXPECT_EQ(c.game.gameSteps, 0);
}

TEST(GameSpeed, TheKeysWaitWhileADialogCoversTheCity) {
  PanelCity c;
  c.controls().ShowQuitToMenu();
  c.PressKey(Key::Space);
  c.PressKey(Key::Digit3);
  // Had either key got through, the count would now be 0 or 3.
  EXPECT_EQ(c.game.gameSteps, 1);
  c.controls().HideQuitToMenu();
  c.PressKey(Key::Digit3);
  EXPECT_EQ(c.game.gameSteps, 3);
}

TEST(GameSpeed, ALevelStartsRunningAtTheKeptSpeedKeptWithinItsRange) {
  // Pairs of stored value and resulting steps: 9 is brought down to 3 and -4 up to 1.
  const std::pair<int, int> kept[] = {{2, 2}, {3, 3}, {9, 3}, {-4, 1}};
  for (auto [stored, steps] : kept) {
    PanelCity c;
    // Pausing first shows that a pause, unlike the speed, does not survive the reload.
    c.Click("SpeedPauseButton");
    c.prefs.SetInt(PrefKeys::kGameSpeed.key, stored);
    c.game.LoadSceneNow(kCityScene);
    c.game.Frame(testing::kCityDt);
    EXPECT_EQ(c.game.gameSteps, steps) << "stored " << stored;
    EXPECT_FALSE(c.Shown(GameSpeedControls::kPausedMarkName));
  }
}

TEST(GameSpeed, APauseFreezesTheCityAndTheCameraStillMoves) {
  PanelCity c;
  testing::BareCity& city = c;
  Building& fight = city.AddBuilding(kKindFlat, "FLAT 01", 20, 5, 0, 0, 5);
  c.Frames(30);
  c.Click("SpeedPauseButton");
  const float now = c.game.clock.now, gold = c.city().gold;
  // These are copies; references would compare each list with itself and the checks below would
  // pass whatever happened.
  const auto citizens = fight.citizensList, zombies = fight.zombiesList,
             infected = fight.infectedList;
  SceneObject& camera = *c.scene().FindWithTag("MainCamera");
  const Vec3 cameraBefore = camera.position();
  InputEvent holdLeft;
  holdLeft.kind = InputEvent::Kind::KeyDown;
  // No key-up is queued, so the key stays held through all 900 frames.
  holdLeft.key = Key::Left;  // orbits while held
  c.game.input.Queue(holdLeft);
  c.Frames(900);
  EXPECT_EQ(c.game.clock.now, now);
  EXPECT_EQ(c.city().gold, gold);
  EXPECT_EQ(fight.citizensList, citizens);
  EXPECT_EQ(fight.zombiesList, zombies);
  EXPECT_EQ(fight.infectedList, infected);
  EXPECT_NE(camera.position(), cameraBefore) << "the camera runs on the interface clock";
}

}  // namespace
}  // namespace mf
