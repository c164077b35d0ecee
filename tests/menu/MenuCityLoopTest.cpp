#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "MenuFixture.h"
#include "city/Building.h"
#include "city/CityManager.h"

namespace mf {
namespace {

using testing::MenuGame;

// Both real scenes: the menu and the city.
struct LoopGame : MenuGame {
  LoopGame() { RegisterScenes(game, Assets{MURKFIELD_DATA_DIR}); }
  CityManager* city() {
    SceneObject* internal = scene().FindWithTag("Internal");
    return internal ? internal->Get<CityManager>() : nullptr;
  }
  // Clears every infection and zombie of the city, then lets its tick see the win.
  void WinTheLevel() {
    for (SceneObject* o : scene().Objects())
      if (auto* b = o->Get<Building>()) {
        b->infectedList.clear();
        b->zombiesList.clear();
      }
    for (SceneObject* z : scene().FindAllWithTag("zidinysGatvej")) scene().Destroy(*z);
    for (int i = 0; i < 60 && city()->outcome == LevelOutcome::Running; ++i) Frames(1);
  }
};

// A tutorial flag left by a game closed during the tutorial does not turn the next campaign level
// into the tutorial's city: the same level played with and without the stale flag is the same.
TEST(MenuCityLoop, ACampaignLevelPlaysAsItselfAfterATutorialLeftUnfinished) {
  auto play = [](bool staleFlag) {
    LoopGame t;
    t.game.random.Seed(11);
    t.Open();
    t.prefs.SetInt("vir_QualityTested", 1);
    t.prefs.SetInt("vir_currentTutorialLvl", staleFlag ? 1 : 0);
    t.map().SetCurrent(10);
    t.Click("PlayButton");
    t.Frames(2);
    EXPECT_EQ(t.prefs.GetInt("vir_currentTutorialLvl"), 0);
    std::array<int, 8> set = t.city()->buildingsSet;
    return std::pair{set, t.city()->GetNonInfectedCountOverall()};
  };
  auto [clean, cleanHealthy] = play(false);
  auto [stale, staleHealthy] = play(true);
  EXPECT_EQ(stale, clean);
  EXPECT_EQ(staleHealthy, cleanHealthy);
}

TEST(MenuCityLoop, PlayWinAndBackUnlocksTheNextLevelsAndCarriesResources) {
  LoopGame t;
  t.Open();
  t.prefs.SetInt("vir_QualityTested", 1);  // the calibration has run before
  t.map().SetCurrent(19);                  // the highest open level
  t.Click("PlayButton");
  t.Frames(2);
  ASSERT_EQ(t.scene().index(), kCityScene);
  ASSERT_NE(t.city(), nullptr);
  EXPECT_EQ(t.city()->squaresSize, kCampaignSquares[19]);

  t.WinTheLevel();
  ASSERT_EQ(t.city()->outcome, LevelOutcome::Won);
  t.city()->gold = 4321.5f;
  ASSERT_TRUE(t.scene().ui().Invoke("OnClickMenu"));
  t.Frames(2);
  ASSERT_EQ(t.scene().index(), kMenuScene);
  EXPECT_EQ(t.LabelText("GoldValue"), "4321");
  EXPECT_EQ(t.prefs.GetInt("vir_missionMax"), 30) << "levels 20 to 29 open";
  EXPECT_EQ(t.prefs.GetInt("vir_missionUnlockedNew"), 0);
  EXPECT_EQ(t.ColumnMaterial(25), "MarkerOpen");
  EXPECT_EQ(t.ColumnMaterial(30), "MarkerLocked");
  EXPECT_TRUE(t.Shown("CompletedText")) << "the selected level is won";
  t.map().SetCurrent(20);
  EXPECT_EQ(t.ColumnMaterial(19), "MarkerWon");

  // Starting again from the store alone: everything is where it was.
  t.Open();
  EXPECT_EQ(t.LabelText("GoldValue"), "4321");
  EXPECT_EQ(t.LabelText("LevelNoValueText"), "21");
  EXPECT_EQ(t.ColumnMaterial(19), "MarkerWon");
  EXPECT_EQ(t.ColumnMaterial(29), "MarkerOpen");
}

}  // namespace
}  // namespace mf
