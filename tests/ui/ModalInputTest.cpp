// The city's dialogs and panels through the player's own input: taps at screen points and the
// back key, on the real layout.
#include <gtest/gtest.h>

#include "ui/PanelFixture.h"

namespace mf::testing {
namespace {

// A panel city brought to the state in which a player can use it: loading screen gone, controls
// drawn and touches allowed. Its input is queued and takes effect in the frames that follow, so it
// passes through the same checks as a real tap.
struct InputCity : PanelCity {
  InputCity() {
    UiAccess::SetShown(scene(), "LoadingUzsklanda", false);
    UiAccess::SetCanvasByTag(scene(), "CanvasControls", true);
    camera().cannotTouch = false;
  }
  // Worked out from the current layout and screen size, so the taps follow a control when the
  // layout moves it.
  Vec2 CentreOf(const std::string& name) {
    return scene()
        .ui()
        .ScreenRect(*UiAccess::Element(scene(), name), game.device.screenSize)
        .Centre();
  }
  // A touch down on one frame and up on the next, then one frame more.
  void Tap(Vec2 at) {
    game.input.Queue({InputEvent::Kind::TouchDown, 1, at});
    game.input.Queue({InputEvent::Kind::TouchUp, 1, at});
    for (int i = 0; i < 3; ++i) game.Frame(kCityDt);
  }
  void TapOn(const std::string& name) { Tap(CentreOf(name)); }
  void Back() {
    game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, Key::Back});
    game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, Key::Back});
    for (int i = 0; i < 3; ++i) game.Frame(kCityDt);
  }
};

TEST(CityDialogs, TheQuitDialogBlocksWhatLiesBeneathAndBackClosesIt) {
  InputCity c;
  // The point is taken before the dialog opens and tapped once it covers the button.
  Vec2 powerUps = c.CentreOf("PowerupsButton");
  c.TapOn("PauseButton");
  ASSERT_TRUE(c.Shown("QuitDialog"));
  EXPECT_TRUE(c.camera().pauseGame);
  c.Tap(powerUps);
  EXPECT_FALSE(c.camera().powerUpCanvasActive) << "a control under the open dialog took the tap";
  SceneObject& cam = *c.scene().FindWithTag("MainCamera");
  const Vec3 view = cam.position();
  c.game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, Key::Left});
  c.game.input.Queue({InputEvent::Kind::Wheel, 0, {}, 3});
  c.game.Frame(kCityDt);
  // Releasing the key keeps a held Left from turning the camera after the dialog has closed.
  c.game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, Key::Left});
  c.game.Frame(kCityDt);
  EXPECT_EQ(cam.position(), view) << "keys and the wheel moved the camera behind the dialog";
  c.Back();
  EXPECT_FALSE(c.Shown("QuitDialog")) << "back closes the dialog even though it paused the city";
  EXPECT_FALSE(c.camera().pauseGame);
  c.Back();
  EXPECT_TRUE(c.Shown("QuitDialog")) << "with nothing open, back asks to quit";
}

TEST(CityDialogs, WhileTheLoadingScreenShowsNothingTakesInput) {
  InputCity c;
  Vec2 pause = c.CentreOf("PauseButton");
  UiAccess::SetShown(c.scene(), "LoadingUzsklanda", true);
  UiAccess::SetCanvasByTag(c.scene(), "CanvasControls", true);  // even with the controls drawn
  // Back and the pause button would each open the quit dialog on their own, so one check
  // afterwards covers both.
  c.Back();
  c.Tap(pause);
  EXPECT_FALSE(c.Shown("QuitDialog"));
  EXPECT_FALSE(c.camera().quitCanvasActive);
}

TEST(CityPanels, ClosingThePanelClosesItsActionSetsAndUpgrades) {
  InputCity c;
  c.AddBuilding(kKindFlat, "FLAT 01", 10, 5);
  c.AddBuilding(kKindFlat, "FLAT 02", 10, 0);
  c.Select("FLAT 01");
  c.TapOn("InfectedButton");
  ASSERT_TRUE(c.Shown("InfectedHealButton"));
  c.TapOn("CloseBuildingButton");
  EXPECT_FALSE(c.Shown("InfectedCancelButton"));
  // Selecting another building opens the panel again, which is when an action set left open by the
  // first would reappear.
  c.Select("FLAT 02");
  EXPECT_FALSE(c.Shown("InfectedHealButton")) << "the first building's cure offer followed along";
  EXPECT_FALSE(c.Shown("InfectedButtonBorder"));

  c.TapOn("BuildingUpgradesButton");
  ASSERT_TRUE(c.Shown("UpgradesDialog"));
  // Each press of back closes one layer: first the upgrades, then the panel.
  c.Back();
  EXPECT_FALSE(c.Shown("UpgradesDialog")) << "back closes the dialog on top of the panel first";
  EXPECT_TRUE(c.camera().buildingCanvasActive);
  c.Back();
  EXPECT_FALSE(c.camera().buildingCanvasActive);
}

TEST(CityPanels, OneActionSetOrTheUpgradesShowAtATime) {
  InputCity c;
  c.AddBuilding(kKindFlat, "FLAT 01", 10, 5);
  c.Select("FLAT 01");
  c.TapOn("CitizenButton");
  ASSERT_TRUE(c.Shown("CitizenButtonBorder"));
  c.TapOn("InfectedButton");
  EXPECT_TRUE(c.Shown("InfectedHealButton"));
  EXPECT_FALSE(c.Shown("CitizenButtonBorder")) << "the citizens' set stayed under the infected's";
  c.TapOn("InfectedCancelButton");
  c.TapOn("CitizenButton");
  ASSERT_TRUE(c.Shown("CitizenButtonBorder"));
  c.TapOn("BuildingUpgradesButton");
  ASSERT_TRUE(c.Shown("UpgradesDialog"));
  EXPECT_FALSE(c.Shown("CitizenButtonBorder")) << "the citizens' set stayed under the upgrades";
  EXPECT_FALSE(c.Shown("CitizenCancelButton"));
}

TEST(CityPanels, APanelWhoseBuildingIsDestroyedCloses) {
  InputCity c;
  c.AddBuilding(kKindFlat, "FLAT 01", 10, 0);
  c.Select("FLAT 01");
  ASSERT_TRUE(c.camera().buildingCanvasActive);
  c.city().DestroyBuilding("flat", "FLAT 01");
  // The panel is checked only after a frame has run, which gives the city the chance to notice
  // that its building is gone.
  c.game.Frame(kCityDt);
  EXPECT_FALSE(c.camera().buildingCanvasActive);
  EXPECT_FALSE(c.Shown("CloseBuildingButton"));
  // This way of closing has to lift the touch block too, or the city would stay deaf to taps with
  // no panel left to close.
  EXPECT_FALSE(c.camera().cannotTouch) << "the city takes taps again";
}

}  // namespace
}  // namespace mf::testing
