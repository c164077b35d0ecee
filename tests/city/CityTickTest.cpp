// The city tick: displays and production on every 15th frame, survivor arrivals, the won and lost
// tests with their scores and campaign keys; pause and resume; saving the resources.
#include "CityFixture.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/FinishTextAnimation.h"

namespace mf::testing {
namespace {

TEST(CityTick, OnlyCleanBuildingsProduceOncePerTickFrame) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  run.AddBuilding(kKindBank, "BANK 01");
  run.AddBuilding(kKindBank, "BANK 02", 5);
  run.AddBuilding(kKindHospital, "HOSPITAL 01", 50, 0, 0, 0, 1);  // one zombie: no production
  run.AddBuilding(kKindHospital, "HOSPITAL 02");
  run.AddBuilding(kKindLab, "LAB 01", 0, 1);  // one infected: no production
  city.gold = 100;
  city.cure = 10;
  city.blue = 20;
  run.RunToTickFrame();
  // Two clean banks pay 0.301 each, with or without citizens inside, which makes 0.602. The cure
  // comes from HOSPITAL 02 alone, and blue stays at 20 because the only lab holds an infected.
  EXPECT_NEAR(city.gold, 100 + 0.602f, 1e-4f);
  EXPECT_NEAR(city.cure, 10 + 0.031f, 1e-4f);
  EXPECT_FLOAT_EQ(city.blue, 20);
  // Between tick frames nothing is produced.
  run.Frames(14);
  // Fourteen frames stop one short of the next 15th; a second payment would have made it 101.204.
  EXPECT_NEAR(city.gold, 100.602f, 1e-4f);
}

TEST(CityTick, DisplaysShowTheValuesFromBeforeProduction) {
  CityGame run;
  // These values show truncation toward zero: 1234.99 must read 1234, not 1235, and -3.5 must read
  // -3. A single bank's 0.301 added first would already push the gold display to 1235.
  CityManager& city = run.Open({.gold = 1234.99f, .cure = -3.5f, .blue = 7.2f});
  run.RunToTickFrame();
  const Scene& s = run.scene();
  auto text = [&](const char* name) { return s.Find(name)->Get<Text>()->text; };
  EXPECT_EQ(text("GoldText"), "1234");
  EXPECT_EQ(text("CureText"), "-3");
  EXPECT_EQ(text("BlueText"), "7");
  int infected = city.GetInfectedCountOverall();
  int healthy = city.GetNonInfectedCountOverall();
  EXPECT_EQ(text("InfectedCountText"), std::to_string(infected));
  EXPECT_EQ(text("NonInfectedCountText"), std::to_string(healthy));
  // The infected share of infected and healthy together. Both sides are made float first, as
  // whole-number division would give 0 for any share below one.
  EXPECT_FLOAT_EQ(s.Find("InfectedVsNonInfectedSlider")->Get<Slider>()->value,
                  float(infected) / float(infected + healthy));
}

TEST(CityTick, SurvivorsArriveAtEachCentreWithinTheirOwnLimits) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  city.newSurvivalUnitTime = 0.1f;
  city.kinds[kKindSurvival].maxUnits = 3;
  Building& fullOfCitizens = run.AddBuilding(kKindSurvival, "SURVIVAL 01", 3, 0, 0, 0, 0, 3);
  Building& fullOfInfected = run.AddBuilding(kKindSurvival, "SURVIVAL 02", 0, 3);
  fullOfInfected.zombieChangeTime = fullOfCitizens.zombieChangeTime = 1e9f;
  // First centre: a citizen (refused, full) ; second centre: an infected (refused, full).
  run.game.random.Script({1.2f, 0.9f});
  run.RunToTickFrame();
  EXPECT_EQ(fullOfCitizens.citizensList.size(), 3u);
  EXPECT_EQ(fullOfInfected.infectedList.size(), 3u);
  // Then each receives the other kind.
  run.game.random.Script({0.3f, 1.0f});
  run.RunToTickFrame();
  EXPECT_EQ(fullOfCitizens.infectedList.size(), 1u);
  EXPECT_TRUE(fullOfCitizens.infectedCreating);
  EXPECT_EQ(fullOfInfected.citizensList, std::vector<float>{1});
}

TEST(CityTick, SurvivorArrivalPlaysTheCentresEffect) {
  CityGame run;
  CityManager& city = run.Open({.survivorTime = 0.1f});
  ASSERT_FALSE(city.KindList(kKindSurvival).empty());
  Building& centre = *city.KindList(kKindSurvival)[0];
  size_t before = centre.citizensList.size();
  run.game.random.Script(1.4f);
  run.RunToTickFrame();
  EXPECT_EQ(centre.citizensList.size(),
            std::min<size_t>(before + 1, size_t(city.kinds[kKindSurvival].maxUnits)));
  auto* effect =
      centre.gameObject().FindChild("SurvivalCenterHumanParticle")->Get<ParticleEffect>();
  EXPECT_EQ(effect->playing, before < size_t(city.kinds[kKindSurvival].maxUnits));
}

// One finished level. The score is 3 points per kill and trained unit when won, 2 when lost, plus
// 100 per building and 5 per healthy citizen gained. A fall in population costs nothing, so 30
// kills and 12 trained with a change of -5 still give 126.
struct ScoreCase {
  const char* what;
  bool won;
  int kills, trained, buildings, populationChange;
  int score;
};

class LevelOutcomeTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LevelOutcomeTest, EndsThePausedLevelWithItsScore) {
  const ScoreCase c = GetParam();
  BareCity run;
  CityManager& city = run.city();
  Building& flat = run.AddBuilding(kKindFlat, "FLAT 01", 100);
  Building& taken = run.AddBuilding(kKindFlat, "FLAT 02", 0, 0, 0, 0, 2);
  // The flat's 100 citizens are the count at the end of a won level, so the start is worked back
  // from the wanted change: 20 gives 80, -5 gives 105.
  city.populationSession = 100 - c.populationChange;
  city.killsSession = c.kills;
  city.unitsTrainedSession = c.trained;
  city.buildingsSession = c.buildings;
  run.prefs.SetInt(PrefKeys::kCurrentMission, 7);
  if (c.won) {
    taken.zombiesList.clear();
  } else {
    flat.citizensList.clear();  // everyone healthy is gone: the population fell by 100
  }
  run.RunToTickFrame();
  EXPECT_EQ(city.outcome, c.won ? LevelOutcome::Won : LevelOutcome::Lost) << c.what;
  EXPECT_EQ(city.lastScore, c.score) << c.what;
  EXPECT_TRUE(city.pauseGame);
  EXPECT_TRUE(flat.pauseGame && taken.pauseGame);
  // The default of -1 shows that a lost level leaves this key unwritten.
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kMissionUnlockedNew, -1), c.won ? 7 : -1) << c.what;
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::MissionCompletedKey(7)), c.won ? 1 : 0) << c.what;
  // Announced once: the paused city no longer tests.
  city.killsSession += 100;
  run.RunToTickFrame();
  // A second scoring would add 300 points to a won level and 200 to a lost one.
  EXPECT_EQ(city.lastScore, c.score);
}

INSTANTIATE_TEST_SUITE_P(Scores, LevelOutcomeTest,
                         ::testing::Values(
                             // 3 x (12 + 30) + 5 x 20 + 100 x 1
                             ScoreCase{"won with more healthy", true, 30, 12, 1, 20, 326},
                             ScoreCase{"won with fewer healthy", true, 30, 12, 0, -5, 126},
                             // 2 x (10 + 5): the population fell, no bonus
                             ScoreCase{"lost", false, 10, 5, 0, 0, 30},
                             ScoreCase{"lost after building", false, 0, 0, 2, 0, 200}),
                         [](const auto& info) {
                           // The index keeps the names apart, since two cases are won and two
                           // lost: Won0, Won1, Lost2, Lost3.
                           return std::string(info.param.won ? "Won" : "Lost") +
                                  std::to_string(info.index);
                         });

TEST(CityTick, AnEmptyCityIsWonAndAWinningLevelKeepsItsCompletionKey) {
  BareCity run;
  CityManager& city = run.city();
  run.prefs.SetInt(PrefKeys::kCurrentMission, 7);
  run.prefs.SetInt(PrefKeys::MissionCompletedKey(7), 1);
  // With no buildings there is nobody healthy either, yet the tick must settle on Won and not
  // Lost.
  run.RunToTickFrame();
  EXPECT_EQ(city.outcome, LevelOutcome::Won);
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::MissionCompletedKey(7)), 1);
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kMissionUnlockedNew), 7);
}

TEST(CityTick, HordesInTheStreetsKeepTheLevelGoing) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 10);
  // The flat is clean, so this count alone holds back the win. It is set by hand without adding a
  // horde, as the tick goes by the counter.
  city.zombiesNotInBuildingCount = 1;
  run.RunToTickFrame();
  EXPECT_EQ(city.outcome, LevelOutcome::Running);
  city.zombiesNotInBuildingCount = 0;
  run.RunToTickFrame();
  EXPECT_EQ(city.outcome, LevelOutcome::Won);
}

TEST(CityTick, AWonCityHandsItsTallyToTheEndOfLevelScreen) {
  CityGame run;
  CityManager& city = run.Open();
  // Everyone infected is cured at once and two more citizens came in.
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (Building* b : city.KindList(kind)) {
      b->infectedList.clear();
      b->infectedCreating = false;
    }
  city.KindList(kKindFlat)[0]->AddCitizenNew(2);
  city.killsSession = 4;
  run.RunToTickFrame();
  ASSERT_EQ(city.outcome, LevelOutcome::Won);
  auto* tally = run.scene().FindWithTag("Internal")->Get<FinishTextAnimation>();
  ASSERT_NE(tally, nullptr);
  EXPECT_TRUE(tally->animationIsActive);
  EXPECT_EQ(tally->killsOverall, 4);
  EXPECT_EQ(tally->populationOverall, 2);
  EXPECT_EQ(tally->bonusOverall, 3 * 4 + 5 * 2);
  EXPECT_EQ(city.lastScore, 22);
}

TEST(CityTick, BuildingsTalkThroughThePanelInTheirLanguage) {
  CityGame run;
  CityManager& city = run.Open();
  run.Frames(1);  // the buildings' own start
  Building& b = *city.KindList(kKindFlat)[0];
  auto* stats = run.scene().Find("CanvasBuilding")->Get<BuildingStats>();
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(b.infoText, stats->infoText);
  auto* texts = run.scene().FindWithTag("Internal")->Get<GameplayTranslate>();
  EXPECT_EQ(b.notEnougBlue, texts->notEnoughElixir);
  EXPECT_FALSE(b.notEnougBlue.empty());
  // A cure refused for want of blue elixir says so on the panel's line.
  city.blue = 0;
  b.infectedList = {1};
  b.SetHealStateInfected();
  run.Frames(1);
  ASSERT_NE(b.infoText, nullptr);
  EXPECT_EQ(b.infoText->text, texts->notEnoughElixir);
}

TEST(CityPause, StopsBuildingsAndProductionAndResumeRestartsTheWaits) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  run.AddBuilding(kKindBank, "BANK 01");
  Building& fight = run.AddBuilding(kKindMilitary, "MILITARY 01", 0, 0, 5, 0, 5);
  fight.zombieChangeTime = 1e9f;
  run.Frames(2);
  city.gold = 0;
  city.PauseGame();
  EXPECT_TRUE(fight.pauseGame);
  // 1800 frames hold 120 tick frames, which would have earned 36.12 gold from the one bank if
  // production had gone on.
  run.Frames(60 * 30);  // a minute
  EXPECT_FLOAT_EQ(city.gold, 0);
  EXPECT_EQ(fight.zombiesList, std::vector<float>(5, 1.0f));  // the fight due was not fought

  city.ResumeGame();
  // Read before another frame moves the clock on. The waits below must start afresh from this
  // moment, so that the paused minute doesn't count toward them.
  float resumedAt = run.game.clock.now;
  EXPECT_FALSE(fight.pauseGame);
  EXPECT_FLOAT_EQ(fight.sendEnemyTimeInit, resumedAt);
  EXPECT_FLOAT_EQ(city.initTimeUpdateStats, resumedAt);
  EXPECT_FLOAT_EQ(city.newSurvivalUnitTimeInit, resumedAt);
  run.Frames(1);
  EXPECT_LT(fight.GetZombiesHealthActual(), 5);  // resolved in the first frame after the resume
  EXPECT_FLOAT_EQ(city.gold, 0);                 // no catching up on production
  run.RunToTickFrame();
  EXPECT_NEAR(city.gold, 0.301f, 1e-5f);
}

TEST(CityPause, ReachesEveryBuildingAndResumeFreesThem) {
  CityGame run;
  CityManager& city = run.Open();
  city.PauseGame();
  city.PauseGame();  // repeated calls just set the flags again
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (Building* b : city.KindList(kind)) EXPECT_TRUE(b->pauseGame);
  auto* input = run.scene().FindWithTag("MainCamera")->Get<ControlInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->pauseGame);  // touches are blocked while paused
  city.ResumeGame();
  EXPECT_FALSE(city.pauseGame);
  EXPECT_FALSE(city.KindList(kKindFlat8).back()->pauseGame);
  EXPECT_FALSE(input->pauseGame);
}

TEST(CityResources, KillsPayGoldAndSavingCarriesResourcesOver) {
  BareCity run;
  CityManager& city = run.city();
  city.gold = 10;
  city.kills = 4;
  // One kill pays 5 gold and raises both counters: kills carries on from 4, while killsSession
  // starts at 0.
  city.ZombieKill();
  EXPECT_FLOAT_EQ(city.gold, 15);
  EXPECT_EQ(city.kills, 5);
  EXPECT_EQ(city.killsSession, 1);
  city.AddGold(-20);
  EXPECT_FLOAT_EQ(city.gold, -5);  // nothing clamps a resource
  city.cure = 2.5f;
  city.blue = 0.25f;
  run.prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 1);
  city.SaveResources();
  EXPECT_FLOAT_EQ(run.prefs.GetFloat(PrefKeys::kGoldActual), -5);
  EXPECT_FLOAT_EQ(run.prefs.GetFloat(PrefKeys::kCureActual), 2.5f);
  EXPECT_FLOAT_EQ(run.prefs.GetFloat(PrefKeys::kBlueActual), 0.25f);
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kZombieKills), 5);
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kLvlActual), 1);
  // Read with a default of -1, so 0 here means that the key was written, not that it is absent.
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kCurrentTutorialLvl, -1), 0);
}

}  // namespace
}  // namespace mf::testing
