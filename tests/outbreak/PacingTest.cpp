// Outbreak pacing: the five-minute adjustment of the dispatch delays and the tutorial's reset.
#include <gtest/gtest.h>

#include "outbreak/OutbreakCity.h"
#include "store/PrefKeys.h"

namespace mf::testing {
namespace {

TEST(Pacing, FewHordesSpeedDispatchUpAndFullStreetsRestoreTheLevelsDelays) {
  // The table brackets the limit of 50 hordes: 49 still gives the quick 1 to 4 s, while 50 already
  // gives the level's own 2.5 to 6 s.
  struct Case {
    int hordes;
    float min, max;
  } cases[] = {{0, 1, 4}, {49, 1, 4}, {50, 2.5f, 6}, {120, 2.5f, 6}};
  OutbreakCity c;
  // The constructor leaves both of the city's delays at 1, so 2.5 and 6 can reach the fields only
  // from these stored keys.
  c.prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMin, 2.5f);
  c.prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMax, 6);
  Building& flat = c.Place(kKindFlat, 0, 0);
  Building& centre = c.Place(kKindSurvival, 1, 1);
  for (const Case& k : cases) {
    c.city().zombiesNotInBuildingCount = k.hordes;
    // 7 lies outside both ranges, so a wait drawn again by the adjustment would show.
    flat.sendEnemyTimeDelay = 7;
    c.city().AdjustSendEnemyTime();
    EXPECT_EQ(c.city().sendEnemyTimeDelayMin, k.min) << k.hordes;
    EXPECT_EQ(c.city().sendEnemyTimeDelayMax, k.max) << k.hordes;
    for (Building* b : {&flat, &centre}) {
      EXPECT_EQ(b->sendEnemyTimeDelayMin, k.min) << k.hordes;
      EXPECT_EQ(b->sendEnemyTimeDelayMax, k.max) << k.hordes;
    }
    EXPECT_EQ(flat.sendEnemyTimeDelay, 7) << "the wait already running is not shortened";
  }
}

TEST(Pacing, AdjustsEveryFiveMinutesAlsoWhilePaused) {
  OutbreakCity c;
  CityManager& city = c.city();
  c.Place(kKindFlat, 0, 0);
  city.sendEnemyTimeDelayMin = city.sendEnemyTimeDelayMax = 9;
  city.PauseGame();
  // The city's tick is off, so the test moves the clock and calls the check itself; 299.9 is just
  // short of the 300 s limit.
  c.game.clock.now = 299.9f;
  city.AdjustPacingWhenDue();
  EXPECT_EQ(city.sendEnemyTimeDelayMax, 9);
  c.game.clock.now = 300.5f;
  city.AdjustPacingWhenDue();
  EXPECT_EQ(city.sendEnemyTimeDelayMax, 4);
  // The time of the adjustment itself is kept, not the round 300, so at 500 only 199.5 s have
  // passed.
  EXPECT_EQ(city.adjustZombieSendTimeTimeInit, 300.5f);
  city.sendEnemyTimeDelayMax = 9;
  c.game.clock.now = 500;
  city.AdjustPacingWhenDue();
  EXPECT_EQ(city.sendEnemyTimeDelayMax, 9) << "the next one comes 300 s after the last";
}

TEST(TutorialReset, EveryFlatHoldsOneZombieAndNoInfected) {
  OutbreakCity c;
  // One flat starts with five zombies and the other with none, so the reset has to lower one count
  // and raise the other.
  Building& flat = c.Place(kKindFlat, 0, 0, {.citizens = 10, .infected = 30, .zombies = 5});
  Building& flat8 = c.Place(kKindFlat8, 0, 1, {.police = 2});
  Building& station = c.Place(kKindPolice, 0, 2, {.infected = 3});
  c.city().SetTutorialInfectedCounts();
  for (Building* b : {&flat, &flat8}) {
    // The list holds each zombie's health, so this asks for one entry of health 1, not just for a
    // size of one.
    EXPECT_EQ(b->zombiesList, std::vector<float>{1});
    EXPECT_TRUE(b->infectedList.empty());
  }
  EXPECT_EQ(flat.citizensList.size(), 10u);
  EXPECT_EQ(flat8.policemanList.size(), 2u);
  EXPECT_EQ(station.infectedList.size(), 3u) << "only the flats are reset";
}

}  // namespace
}  // namespace mf::testing
