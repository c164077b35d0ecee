#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace mf
