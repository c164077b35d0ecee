#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menu/MapCube.h"
#include "menu/MapManager.h"
#include "platform/UiElements.h"
#include "services/ServiceFakes.h"
#include "ui/StarRow.h"
#include "ui/UiAccess.h"

namespace mf {
namespace {

using testing::MenuGame;

// Looks at direct children only and skips those without a MapCube, such as the floating level
// number, so the size of the result is the column count.
std::vector<MapCube*> Columns(SceneObject& marker) {
  std::vector<MapCube*> out;
  for (SceneObject* child : marker.children())
    if (auto* cube = child->Get<MapCube>()) out.push_back(cube);
  return out;
}

TEST(MapBoard, HundredMarkersInATenByTenSquareFromTheTemplateOfTheirGridSize) {
  MenuGame t;
  t.Open();
  ASSERT_EQ(t.map().menuArray.size(), 100u);
  for (int level : {0, 7, 13, 49, 64, 99}) {
    SCOPED_TRACE(level);
    SceneObject& marker = *t.map().menuArray[level];
    EXPECT_EQ(marker.name(), "no " + std::to_string(level));
    EXPECT_EQ(marker.tag(), "menu");
    // Ten markers to a row, 2 units apart: level 13 stands at x = 2 * 3 = 6, z = 2 * 1 = 2.
    EXPECT_EQ(marker.position(), (Vec3{2.0f * (level % 10), 0, 2.0f * (level / 10)}));
    // A template of grid size S carries S - 2 columns.
    EXPECT_EQ(Columns(marker).size(), size_t(kCampaignSquares[level] - 2));
    EXPECT_EQ(t.scene().Find("no " + std::to_string(level)), &marker);
    // Its level number, as the player counts, floats over it.
    SceneObject* number = marker.FindChild(MapManager::kMarkerNumberName);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Get<Text>()->text, std::to_string(level + 1));
  }
}

TEST(MapBoard, FreshStoreColoursOpenLockedAndSelectedAndFillsThePanel) {
  MenuGame t;
  t.Open();
  EXPECT_EQ(t.ColumnMaterial(1), "MarkerSelected");
  EXPECT_EQ(t.BorderMaterial(1), "MarkerSelectedBorder");
  // A fresh store has level 1 selected and 20 levels open, so 19 is the last open index and 20 the
  // first locked one.
  for (int level : {0, 2, 19}) {
    EXPECT_EQ(t.ColumnMaterial(level), "MarkerOpen") << level;
    EXPECT_EQ(t.BorderMaterial(level), "MarkerOpenBorder") << level;
  }
  for (int level : {20, 55, 99}) {
    EXPECT_EQ(t.ColumnMaterial(level), "MarkerLocked") << level;
    EXPECT_EQ(t.BorderMaterial(level), "MarkerLockedBorder") << level;
  }
  EXPECT_EQ(t.LabelText("SquaresSizeValueText"), "5X5");
  // Levels are stored from 0 but shown from 1, so the selected index 1 reads as 2.
  EXPECT_EQ(t.LabelText("LevelNoValueText"), "2");
  EXPECT_FALSE(t.Shown("CompletedText"));
  for (MapCube* cube : Columns(*t.map().menuArray[1])) EXPECT_TRUE(cube->increasing);
}

TEST(MapBoard, WonLevelsShowAsCompleted) {
  MenuGame t;
  t.Open();
  t.prefs.SetInt("vir_missionCompleted5", 1);
  t.prefs.SetInt("vir_missionCompleted25", 1);  // won but locked: locked wins
  t.prefs.SetInt("vir_currentMission", 5);
  t.Open();
  EXPECT_EQ(t.ColumnMaterial(5), "MarkerSelected");
  EXPECT_TRUE(t.Shown("CompletedText"));
  EXPECT_TRUE(t.Shown("CompletedTintImage"));
  EXPECT_EQ(t.ColumnMaterial(25), "MarkerLocked");
  // The selected look hides the won look, so the selection has to move away before level 5 can
  // show that it was won.
  t.map().SetCurrent(3);
  EXPECT_EQ(t.ColumnMaterial(5), "MarkerWon");
  EXPECT_EQ(t.BorderMaterial(5), "MarkerWonBorder");
  EXPECT_FALSE(t.Shown("CompletedText"));
}

TEST(MapBoard, ADamagedSelectionStillShowsTheBoard) {
  for (int selected : {-3, 100, 5000}) {
    SCOPED_TRACE(selected);
    MenuGame t;
    t.Open();
    t.prefs.SetInt("vir_currentMission", selected);
    t.Open();
    t.Frames(30);
    // No marker matches the damaged selection, so level 1 keeps the plain open look instead of
    // being picked as a substitute.
    EXPECT_EQ(t.ColumnMaterial(1), "MarkerOpen");
    EXPECT_EQ(t.ColumnMaterial(20), "MarkerLocked");
    // This selection has no earlier marker to restore, and it must work all the same.
    t.map().SetCurrent(3);  // the player can pick a level again
    EXPECT_EQ(t.ColumnMaterial(3), "MarkerSelected");
    EXPECT_EQ(t.LabelText("LevelNoValueText"), "4");
  }
}

TEST(MapUnlocking, AWinOfTheHighestOpenLevelOpensTenMore) {
  struct Case {
    int missionMax;
    int won;  // "vir_missionUnlockedNew" at scene start
    int expectedMax;
  };
  // Only a win of index missionMax - 1 opens more: 20 with 19 won gives 30, while 20 with 12 won
  // stays at 20. The limit stops at 100, so 95 with 94 won gives 100 and not 105. A stored 0
  // leaves the limit as it is.
  const Case cases[] = {
      {20, 19, 30}, {20, 12, 20}, {30, 29, 40}, {100, 99, 100}, {95, 94, 100}, {20, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.missionMax) + " won " + std::to_string(c.won));
    MenuGame t;
    t.Open();
    t.prefs.SetInt("vir_missionMax", c.missionMax);
    t.prefs.SetInt("vir_missionUnlockedNew", c.won);
    t.Open();
    EXPECT_EQ(t.prefs.GetInt("vir_missionMax"), c.expectedMax);
    // The key goes back to 0 once handled, so the same win cannot open ten more levels at the next
    // opening.
    EXPECT_EQ(t.prefs.GetInt("vir_missionUnlockedNew"), 0);
    EXPECT_EQ(t.ColumnMaterial(c.expectedMax - 1), "MarkerOpen");
    // With all 100 levels open there is no marker at index 100 to look at.
    if (c.expectedMax < 100) {
      EXPECT_EQ(t.ColumnMaterial(c.expectedMax), "MarkerLocked");
    }
  }
}

TEST(MapSelection, SelectingMovesPanelColoursColumnsAndCamera) {
  MenuGame t;
  t.Open();
  t.map().SetCurrent(14);
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 14);
  EXPECT_EQ(t.LabelText("SquaresSizeValueText"), "6X6");
  EXPECT_EQ(t.LabelText("LevelNoValueText"), "15");
  // Level 14 has difficulty option 3; options count from 1 and the sprites from 0, hence index 2.
  EXPECT_EQ(t.scene().Find("DifficultyImage")->Get<Image>()->sprite, t.map().difficultySprites[2]);
  EXPECT_EQ(t.ColumnMaterial(14), "MarkerSelected");
  EXPECT_EQ(t.ColumnMaterial(1), "MarkerOpen");
  for (MapCube* cube : Columns(*t.map().menuArray[14])) EXPECT_TRUE(cube->increasing);
  for (MapCube* cube : Columns(*t.map().menuArray[1])) EXPECT_TRUE(cube->decreasing);
  const Vec3 marker = t.map().menuArray[14]->position();
  // The marker of level 14 stands at x = 8, z = 2, so the target is x = 7, z = -2 at the camera's
  // present height.
  EXPECT_EQ(t.control().newTargetPoint,
            (Vec3{marker.x - 1, t.camera().position().y, marker.z - 4}));
  EXPECT_TRUE(t.control().areaClicked);
}

TEST(MapSelection, SelectingTheSelectedLevelAgainLeavesItsColumnsAlone) {
  MenuGame t;
  t.Open();
  // The rise started by opening must be over first, or its flag could not be told from one set by
  // the second selection.
  t.Frames(200);  // columns of level 1 have risen
  for (MapCube* cube : Columns(*t.map().menuArray[1])) ASSERT_FALSE(cube->increasing);
  t.map().SetCurrent(1);
  EXPECT_EQ(t.ColumnMaterial(1), "MarkerSelected");
  for (MapCube* cube : Columns(*t.map().menuArray[1])) {
    EXPECT_FALSE(cube->increasing);
    EXPECT_FALSE(cube->decreasing);
  }
}

TEST(MapButtons, SelectByNameExceptTheInertOnes) {
  MenuGame t;
  t.Open();
  // The level comes from the number in the button's name. 30 is one of the inert names, and 27 is
  // a level still locked in a fresh store.
  for (int n : {27, 30}) {
    SceneObject& b = t.scene().Create("ButtonMap_" + std::to_string(n));
    b.Add<RectTransform>();
    b.Add<Button>().onClick = "OnClickMap";
  }
  const Vec3 target = t.control().newTargetPoint;
  // The inert button is clicked first, while the selection is still 1, so any effect of it would
  // show.
  t.Click("ButtonMap_30");
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 1);
  t.Click("ButtonMap_27");
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 27) << "even a locked level";
  EXPECT_EQ(t.ColumnMaterial(27), "MarkerSelected");
  EXPECT_EQ(t.LabelText("LevelNoValueText"), "28");
  EXPECT_EQ(t.control().newTargetPoint, target) << "the camera stays";
  for (MapCube* cube : Columns(*t.map().menuArray[27])) EXPECT_FALSE(cube->increasing);
}

TEST(MapCube, RisesToItsHeightThenSinksBackAndRisingComesFirst) {
  MenuGame t;
  Scene& scene = t.Open();
  SceneObject& column = scene.Create("column");
  column.localScale = {1, 1, 0.5f};
  auto& cube = column.Add<MapCube>();
  cube.maxScale = 2;
  // The first frame works out the top height from the starting scale: 0.5 * 2 = 1.0. Asking for a
  // rise comes after it.
  t.Frames(1);
  EXPECT_EQ(cube.maxScaleZ, 1.0f);
  cube.SetIncrease();
  // Both requests are pending at once; the rise is carried out first and the sinking is kept for
  // later.
  cube.SetDecrease();
  t.Frames(1);
  // Columns grow 1.5 units a second, which is 0.05 in a frame of 1/30 s.
  EXPECT_FLOAT_EQ(column.localScale.z, 0.5f + 1.5f / 30);
  t.Frames(15);  // the top (1.0) is reached after about ten steps of 0.05
  EXPECT_FALSE(cube.increasing);
  EXPECT_TRUE(cube.decreasing) << "sinking waits for the rise to end";
  // The rise may overshoot the top, but by less than one step.
  EXPECT_LT(column.localScale.z, 1.0f + 1.5f / 30);
  t.Frames(40);
  EXPECT_FALSE(cube.decreasing);
  // Sinking may likewise pass the starting height by less than one step, so the column ends above
  // 0.45 and no higher than 0.5.
  EXPECT_LE(column.localScale.z, 0.5f);
  EXPECT_GT(column.localScale.z, 0.5f - 1.5f / 30);
  EXPECT_EQ(column.localScale.x, 1);
  EXPECT_EQ(column.localScale.y, 1);
}

// The stars of a marker: which of the six images of its row are on.
std::string MarkerStars(MenuGame& t, int level) {
  SceneObject* row =
      t.scene().Find("no " + std::to_string(level))->FindChild(MapManager::kMarkerStarsName);
  std::string stars;
  for (int slot = 1; slot <= StarRow::kStars; ++slot) {
    auto on = [&](const std::string& name) { return row->FindChild(name)->Get<Image>()->enabled; };
    stars += on(StarRow::EarnedName(MapManager::kMarkerStarStem, slot))    ? '*'
             : on(StarRow::MissingName(MapManager::kMarkerStarStem, slot)) ? '.'
                                                                           : ' ';
  }
  return stars;
}

TEST(MapManager, EachWonLevelsMarkerShowsItsBestResultAndTheMenuTheStarTotal) {
  MenuGame t;
  auto results = std::make_shared<testing::FakeLevelResults>();
  results->stars = {{3, 2}, {7, 3}, {0, 1}};
  t.game.services.levelResults = results;
  t.Open();
  EXPECT_EQ(MarkerStars(t, 3), "**.");
  EXPECT_EQ(MarkerStars(t, 7), "***");
  EXPECT_EQ(MarkerStars(t, 0), "*..");
  EXPECT_EQ(MarkerStars(t, 5), "   ") << "a level never won shows no row";
  EXPECT_EQ(UiAccess::TextOf(t.scene(), MapManager::kStarTotalLabel), "6/300");
}

}  // namespace
}  // namespace mf
