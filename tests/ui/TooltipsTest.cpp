#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ui/ControlInput.h"
#include "ui/PanelFixture.h"
#include "ui/Tooltips.h"

namespace mf {
namespace {

using testing::PanelCity;

// Rests the pointer long enough for the line to show.
void Rest(PanelCity& c) { c.Frames(int(Tooltips::kRestTime / testing::kCityDt) + 2); }

Vec2 ScreenPointOf(PanelCity& c, Vec3 world) {
  Camera& camera = *c.scene().FindWithTag("MainCamera")->Get<Camera>();
  Vec3 p = camera.WorldToScreenPoint(world, c.device.screenSize);
  return {p.x, p.y};
}

TEST(Tooltips, AnIconButtonSaysWhatItDoesOnceThePointerRestsAndAMoveHidesIt) {
  PanelCity c;
  Vec2 speed =
      c.scene().ui().ScreenRect(*c.scene().Find("Speed2Button"), c.device.screenSize).Centre();
  c.MoveMouse(speed);
  c.Frames(2);
  EXPECT_FALSE(c.Shown(Tooltips::kElementName)) << "not before the pointer has rested";
  Rest(c);
  ASSERT_TRUE(c.Shown(Tooltips::kElementName));
  EXPECT_EQ(c.TextOf(Tooltips::kElementName), c.texts().tipSpeed);
  Rect line =
      c.scene().ui().ScreenRect(*c.scene().Find("CanvasTooltip/TooltipText"), c.device.screenSize);
  EXPECT_GE(line.x, 0);
  EXPECT_LE(line.x + line.width, c.device.screenSize.x + 0.5f)
      << "kept on the screen at the right edge";
  c.MoveMouse(speed + Vec2{0, 200});
  EXPECT_FALSE(c.Shown(Tooltips::kElementName));
}

// The end of the level covers the building under the resting pointer: its line goes at once.
TEST(Tooltips, ALineGoesWhenItsSubjectIsCoveredUnderTheRestingPointer) {
  PanelCity c;
  c.AddSelectable("POLICE 01", "police", {-30, -20, -60});
  c.Frames(1);
  c.MoveMouse(ScreenPointOf(c, {-30, 0, -60}));
  Rest(c);
  ASSERT_TRUE(c.Shown(Tooltips::kElementName));
  c.city().PauseGame();  // as the level's end does, under its screen
  c.controls().ShowWin();
  c.Frames(2);
  EXPECT_FALSE(c.Shown(Tooltips::kElementName)) << "the line stayed over the end screen";
}

TEST(Tooltips, APointerThatNeverMovedSinceTheLevelStartedShowsNothing) {
  PanelCity c;
  Vec2 speed =
      c.scene().ui().ScreenRect(*c.scene().Find("Speed2Button"), c.device.screenSize).Centre();
  c.MoveMouse(speed);
  c.game.LoadSceneNow(kCityScene);  // the level starts with the pointer already there
  c.Frames(1);
  Rest(c);
  Rest(c);
  EXPECT_FALSE(c.Shown(Tooltips::kElementName)) << "a touch screen or a scripted run has no hover";
  c.MoveMouse(speed + Vec2{1, 1});
  Rest(c);
  EXPECT_TRUE(c.Shown(Tooltips::kElementName));
}

TEST(Tooltips, ABuildingSaysItsKindAndPurposeAndNothingAnswersUnderAPanel) {
  PanelCity c;
  // The bare city's camera looks from (0, 0, 70) toward the origin.
  c.AddSelectable("POLICE 01", "police", {-30, -20, -60});
  c.AddSelectable("EMPTY 02", "empty", {30, -20, -60});
  c.Frames(1);
  const Tooltips& tips = *c.scene().FindWithTag("Internal")->Get<Tooltips>();
  Vec2 police = ScreenPointOf(c, {-30, 0, -60});
  EXPECT_EQ(tips.TextAt(police), c.texts().policeBuildingText + ": " + c.texts().policeDescription);
  EXPECT_EQ(tips.TextAt(ScreenPointOf(c, {30, 0, -60})), c.texts().emptyLotDescription);
  c.MoveMouse(police);
  Rest(c);
  EXPECT_EQ(c.TextOf(Tooltips::kElementName), tips.TextAt(police));
  c.Select("KEEPER");
  EXPECT_EQ(tips.TextAt(police), "") << "the city is covered by the building panel";
}

// A touch held still for the long-press time shows the same line the hover shows, and lifting it
// then is no tap: the building is not selected and the button does not click. A short tap still
// selects and clicks; a held touch that wanders past the tap distance shows nothing.
TEST(Tooltips, ALongTouchShowsTheLineAndLiftingItSelectsAndClicksNothing) {
  struct Case {
    const char* what;
    float heldFor;  // seconds between the touch going down and up
    Vec2 wander;    // pixels the finger moves while held
    bool tooltip, acts;
  };
  const int longFrames = int(Tooltips::kLongPressTime / testing::kCityDt) + 2;
  const Case cases[] = {
      {"a short tap", testing::kCityDt, {0, 0}, false, true},
      {"a long press", longFrames * testing::kCityDt, {0, 0}, true, false},
      {"a long press that shook a little", longFrames * testing::kCityDt, {4, 3}, true, false},
      {"a long hold that travelled", longFrames * testing::kCityDt, {40, 0}, false, false},
  };
  for (bool onButton : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message()
                   << k.what << (onButton ? " on a button" : " on a building"));
      PanelCity c;
      c.AddSelectable("POLICE 01", "police", {-30, -20, -60});
      c.Frames(1);
      Vec2 at = onButton ? c.scene()
                               .ui()
                               .ScreenRect(*c.scene().Find("Speed2Button"), c.device.screenSize)
                               .Centre()
                         : ScreenPointOf(c, {-30, 0, -60});
      const int frames = int(k.heldFor / testing::kCityDt + 0.5f);
      std::ostringstream selections;
      ControlInput::selectionLog = &selections;
      c.game.input.Queue({InputEvent::Kind::TouchDown, 1, at});
      c.game.Frame(testing::kCityDt);
      c.game.input.Queue({InputEvent::Kind::TouchMove, 1, at + k.wander});
      c.Frames(frames - 1);
      EXPECT_EQ(c.Shown(Tooltips::kElementName), k.tooltip);
      if (k.tooltip) {
        const Tooltips& tips = *c.scene().FindWithTag("Internal")->Get<Tooltips>();
        EXPECT_EQ(c.TextOf(Tooltips::kElementName), tips.TextAt(at));
        // Above the finger, which would cover a line below it.
        Rect line =
            c.scene().ui().ScreenRect(*c.scene().Find(Tooltips::kElementName), c.device.screenSize);
        EXPECT_LT(line.y + line.height, at.y) << "above the finger";
      }
      c.game.input.Queue({InputEvent::Kind::TouchUp, 1, at + k.wander});
      c.Frames(2);
      ControlInput::selectionLog = nullptr;
      EXPECT_FALSE(c.Shown(Tooltips::kElementName)) << "the line goes with the finger";
      if (onButton)
        EXPECT_EQ(c.prefs.GetInt("vir_gameSpeed", 1) == 2, k.acts) << "the speed button clicked";
      else
        EXPECT_EQ(selections.str().find("selected POLICE 01") != std::string::npos, k.acts)
            << "the building was selected";
    }
  }
}

}  // namespace
}  // namespace mf
