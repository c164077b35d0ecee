// Level set-up: the building set by grid size, the random layout, the streets, the tuning derived
// from the level and the stages, power-ups read back, the starting population and its leftovers.
#include <array>
#include <set>

#include "CityFixture.h"
#include "platform/UiElements.h"

namespace mf::testing {
namespace {

struct GridCase {
  int n;
  // The order must be that of the kind numbers, because the test reads set[kind] next to
  // KindList(kind).
  std::array<int, 8> set;  // flat, police, lab, hospital, survival, military, bank, flat_8
};

class CityGeneration : public ::testing::TestWithParam<GridCase> {};

// Buildings and empty lots go through the same record step, which refuses a repeated square or
// name. With n * n squares recorded at the end, none can be missing or shared.
TEST_P(CityGeneration, PlacesTheSetOfItsGridSizeAndFillsEverySquareOnce) {
  const GridCase c = GetParam();
  CityGame run;
  CityManager& city = run.Open({.squaresSize = c.n});
  EXPECT_EQ(city.buildingsSet, c.set);

  int buildings = 0;
  std::set<std::pair<int, int>> squares;
  std::set<std::string> names;
  auto record = [&](SceneObject& o) {
    Vec3 p = o.position();
    // Rows run along x and columns along z. The division cuts off any remainder, so multiplying
    // back by 60 exposes a position that is off the grid.
    int row = int(p.x / 60), col = int(p.z / 60);
    EXPECT_FLOAT_EQ(p.x, float(row) * 60) << o.name();
    EXPECT_FLOAT_EQ(p.z, float(col) * 60) << o.name();
    EXPECT_EQ(o.layer, 8) << o.name();
    EXPECT_TRUE(squares.insert({row, col}).second) << "two things on square " << row << "," << col;
    EXPECT_TRUE(names.insert(o.name()).second) << "name used twice: " << o.name();
  };
  for (int kind = 0; kind < kBuildingKindCount; ++kind) {
    const auto& list = city.KindList(kind);
    ASSERT_EQ(int(list.size()), c.set[kind]) << kBuildingKinds[kind].tag;
    for (size_t i = 0; i < list.size(); ++i) {
      SceneObject& o = list[i]->gameObject();
      // Names count from 1 in list order, so list index 0 carries the number 1.
      EXPECT_EQ(o.name(), std::string(kBuildingKinds[kind].namePrefix) + std::to_string(i + 1));
      EXPECT_EQ(o.tag(), kBuildingKinds[kind].tag);
      EXPECT_EQ(list[i]->cityManagerRef, &city);
      record(o);
      ++buildings;
    }
  }
  auto lots = run.scene().FindAllWithTag("empty");
  // A 5 by 5 grid has 21 buildings and so 4 lots. The count holds only because the template named
  // "empty" has lost its tag by now.
  EXPECT_EQ(int(lots.size()), c.n * c.n - buildings);
  EXPECT_EQ(city.emptySequence, int(lots.size()));
  for (size_t i = 0; i < lots.size(); ++i) {
    EXPECT_EQ(lots[i]->name(), "EMPTY 0" + std::to_string(i + 1));
    record(*lots[i]);
  }
  EXPECT_EQ(int(squares.size()), c.n * c.n);
  EXPECT_EQ(city.GetFreeSquareCount(), 0);

  // The street grids: borders exact, inner intersections jittered by the same r on both axes.
  ASSERT_EQ(int(city.pathPoints4.size()), c.n + 1);
  // Street lines run half a square outside the outer squares, so n squares need n + 1 lines. For n
  // = 5 this corner is (-30, 270).
  EXPECT_EQ(city.pathPoints[0][c.n], Vec2(-30, float(c.n) * 60 - 30));
  for (const auto* grid : {&city.pathPoints, &city.pathPoints1, &city.pathPoints4}) {
    for (int i = 1; i < c.n; ++i) {
      for (int j = 1; j < c.n; ++j) {
        // The shift is the nominal crossing minus the actual one. Nominal values are 30, 90, 150
        // and so on, and the loops leave out the borders, which carry no shift.
        float rx = float(i) * 60 - 30 - (*grid)[i][j].x;
        float ry = float(j) * 60 - 30 - (*grid)[i][j].y;
        EXPECT_NEAR(rx, ry, 1e-3f);
        EXPECT_LE(std::abs(rx), 5.0f);
      }
    }
  }
  EXPECT_EQ(city.entryPoints[c.n - 1][0], Vec2(float(c.n - 1) * 60, 30));
}

// The smallest grid gets no building at all, just one lot; the largest gets 91 buildings and 9
// lots.
INSTANTIATE_TEST_SUITE_P(GridSizes, CityGeneration,
                         ::testing::Values(GridCase{1, {0, 0, 0, 0, 0, 0, 0, 0}},
                                           GridCase{3, {3, 0, 0, 0, 0, 0, 0, 3}},
                                           GridCase{5, {9, 1, 0, 1, 1, 0, 0, 9}},
                                           GridCase{8, {24, 2, 0, 2, 4, 0, 0, 24}},
                                           GridCase{10, {38, 4, 0, 4, 7, 0, 0, 38}}),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

TEST(CityGeneration, FirstSurvivalCentreStandsOnTheMiddleSquareNumber) {
  struct Case {
    int n, row, col;
  };
  for (Case c : {Case{5, 2, 2}, Case{10, 5, 0}, Case{8, 4, 0}}) {
    CityGame run;
    CityManager& city = run.Open({.squaresSize = c.n});
    ASSERT_FALSE(city.KindList(kKindSurvival).empty());
    Vec3 p = city.KindList(kKindSurvival)[0]->gameObject().position();
    EXPECT_EQ(p, Vec3(float(c.row) * 60, 0, float(c.col) * 60)) << "n=" << c.n;
    EXPECT_EQ(city.KindList(kKindSurvival)[0]->buildingEntryPoint,
              Vec2(float(c.row) * 60, float(c.col) * 60 + 30));
  }
}

TEST(CityGeneration, TutorialLevelHasOneOfEachAndFewerFlats) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5, .tutorial = true});
  EXPECT_EQ(city.buildingsSet, (std::array<int, 8>{8, 1, 1, 1, 1, 1, 1, 7}));
  EXPECT_EQ(city.KindList(kKindLab).size(), 1u);
  EXPECT_EQ(city.KindList(kKindBank).size(), 1u);
  EXPECT_EQ(run.scene().FindAllWithTag("empty").size(), 4u);
}

// Templates stay in the scene and can still be found by name. What retires them is the lost tag,
// which keeps them out of tag lookups, and the switched-off Building, where they have one.
TEST(CityGeneration, TemplatesAreRetiredSoLookupsFindOnlyCopies) {
  CityGame run;
  run.Open();
  for (const char* name : {"flat", "police", "lab", "hospital", "survival centre", "military",
                           "bank", "flat_8_floor", "empty"}) {
    SceneObject* t = run.scene().Find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->tag(), "Untagged") << name;
    if (auto* b = t->Get<Building>()) {
      EXPECT_FALSE(b->enabled) << name;
    }
  }
}

TEST(CityGeneration, LevelAndStageStepsGiveTheBuiltInTuning) {
  CityGame run;
  CityManager& city = run.Open();
  EXPECT_FLOAT_EQ(city.zombieChangeTime, 4.99f);
  EXPECT_FLOAT_EQ(city.zombieInfectsCitizensPerSec, 0.27f);
  EXPECT_FLOAT_EQ(city.zombieInfectsMilitaryPerSec, 0.27f);
  EXPECT_FLOAT_EQ(city.zombieInfectsPolicemanPerSec, 0.27f);
  EXPECT_EQ(
      (std::array<int, 8>{city.kinds[kKindFlat].maxUnits, city.kinds[kKindFlat8].maxUnits,
                          city.kinds[kKindSurvival].maxUnits, city.kinds[kKindLab].maxUnits,
                          city.kinds[kKindHospital].maxUnits, city.kinds[kKindMilitary].maxUnits,
                          city.kinds[kKindPolice].maxUnits, city.kinds[kKindBank].maxUnits}),
      (std::array<int, 8>{170, 130, 130, 110, 110, 100, 110, 70}));
  EXPECT_FLOAT_EQ(city.healHumansPerTime, 0.251f);
  EXPECT_FLOAT_EQ(city.cureProductionStep, 0.031f);
  EXPECT_FLOAT_EQ(city.blueProductionStep, 0.031f);
  EXPECT_FLOAT_EQ(city.goldProductionStep, 0.301f);
  EXPECT_FLOAT_EQ(city.militaryKillsPerSec, 0.601f);
  EXPECT_FLOAT_EQ(city.policemanKillsPerSec, 0.301f);
  EXPECT_FLOAT_EQ(city.citizenKillsPerSec, 0.031f);
  EXPECT_FLOAT_EQ(city.militaryTrainPerSec, 0.101f);
  EXPECT_FLOAT_EQ(city.policemanTrainPerSec, 0.201f);
  // Every building copies the city's values.
  Building& flat = *city.KindList(kKindFlat)[0];
  EXPECT_EQ(flat.maxUnit, 170);
  EXPECT_EQ(flat.maxFloors, 12);
  EXPECT_FLOAT_EQ(flat.zombieInfectsCitizensPerSec, 0.27f);
  EXPECT_EQ(flat.lightsOn, city.kinds[kKindFlat].lights[0]);
  EXPECT_EQ(city.KindList(kKindHospital)[0]->lightsZombie, city.kinds[kKindHospital].lights[2]);
  EXPECT_FLOAT_EQ(flat.sendEnemyTimeDelayMax, 5.0f);
}

TEST(CityGeneration, ReadsLevelResourcesAndShowsLevelAndPrices) {
  CityGame run;
  // Preferences must be written before Open, because Open also runs the frame in which the city
  // reads them.
  run.prefs.SetInt(PrefKeys::kCurrentMission, 6);
  run.prefs.SetInt(PrefKeys::kZombieKills, 41);
  CityManager& city = run.Open({.gold = 1234.5f, .cure = 12, .blue = 7});
  EXPECT_FLOAT_EQ(city.gold, 1234.5f);
  EXPECT_FLOAT_EQ(city.cure, 12);
  EXPECT_FLOAT_EQ(city.blue, 7);
  EXPECT_EQ(city.kills, 41);
  EXPECT_EQ(city.difficulty, 3);
  // The mission is stored counting from 0 and shown counting from 1.
  EXPECT_EQ(run.scene().Find("LvlValue")->Get<Text>()->text, "7");
  // The price is checked only if the scene has this label; its absence is no failure.
  if (SceneObject* price = run.scene().Find("LabBuildCostText")) {
    EXPECT_EQ(price->Get<Text>()->text, "300");
  }
}

TEST(CityGeneration, PowerUpsBoughtEarlierAreReadBackAndAbsentKeysGiveNoBonus) {
  {
    CityGame run;
    run.prefs.SetInt(PrefKeys::kPowerUpUsedMaxUnits3X, 1);
    run.prefs.SetInt(PrefKeys::PowerUpMaxUnitsKey(3, "Flat"), 340);
    run.prefs.SetInt(PrefKeys::PowerUpMaxUnitsKey(3, "Bank"), 140);
    run.prefs.SetInt(PrefKeys::kPowerUpUsedMaxUnits2X, 1);  // the 3X power-up wins
    run.prefs.SetInt(PrefKeys::PowerUpMaxUnitsKey(2, "Flat"), 170);
    run.prefs.SetInt(PrefKeys::kPowerUpUsedGold2X, 1);
    run.prefs.SetFloat(PrefKeys::kPowerUpFasterGold2X, 0.3f);
    run.prefs.SetInt(PrefKeys::kPowerUpUsedCitizensDamage2X, 1);
    run.prefs.SetFloat(PrefKeys::kPowerUpCitizensDamage2X, 0.03f);
    CityManager& city = run.Open();
    EXPECT_TRUE(city.powerUpUsedMaxUnits3X);
    EXPECT_EQ(city.kinds[kKindFlat].maxUnits, 170 + 340);
    EXPECT_EQ(city.kinds[kKindBank].maxUnits, 70 + 140);
    EXPECT_EQ(city.kinds[kKindPolice].maxUnits, 110);
    EXPECT_FLOAT_EQ(city.goldProductionStep, 0.601f);
    EXPECT_FLOAT_EQ(city.cureProductionStep, 0.031f);
    EXPECT_FLOAT_EQ(city.citizenKillsPerSec, 0.061f);
    EXPECT_EQ(city.KindList(kKindFlat)[0]->maxUnit, 510);
  }
  {
    CityGame run;
    CityManager& city = run.Open();
    EXPECT_FALSE(city.powerUpUsedMaxUnits2X || city.powerUpUsedMaxUnits3X ||
                 city.powerUpUsedCure2X || city.powerUpUsedGold2X ||
                 city.powerUpUsedCitizensDamage2X || city.powerUpUsedCitizensDamage3X);
    EXPECT_EQ(city.kinds[kKindFlat].maxUnits, 170);
  }
}

TEST(CityGeneration, StartingPopulationIsSharedOutWithinCapacities) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5, .difficulty = 5});
  // Handed out in full: nothing is left to place.
  EXPECT_EQ(city.citizensCount, 0);
  EXPECT_EQ(city.infectedCount, 0);
  int healthy = city.GetNonInfectedCountOverall();
  EXPECT_EQ(city.populationSession, healthy);
  EXPECT_GT(healthy, 0);
  EXPECT_LE(healthy, 1224 + 122);
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (const Building* b : city.KindList(kind)) {
      EXPECT_LE(b->GetNonInfectedUnitsCount(), b->maxUnit) << b->gameObject().name();
      EXPECT_TRUE(b->militaryList.empty());
      EXPECT_TRUE(b->zombiesList.empty());
    }
  for (const Building* p : city.KindList(kKindPolice))
    EXPECT_EQ(p->GetNonInfectedUnitsCount() + p->infectedList.size(), 0u);
  EXPECT_GT(city.GetInfectedCountOverall(), 100);
}

// The draw is cut to whole citizens and a tenth of them become policemen. At difficulty 1 with 10
// citizens the formula gives 0.31 + 0.301 = 0.611, which would cut to 0, so the minimum of one
// infected applies there too.
TEST(CityGeneration, CalculatePopulationFollowsTheKillRatesAndDifficulty) {
  struct Case {
    int difficulty;
    float draw;
    int citizens, police, infected;
  };
  // (0.031 * 1000 + 0.301 * 100) * 5 = 305.5; difficulty 0 still places one infected.
  for (Case c :
       {Case{5, 1000.9f, 1000, 100, 305}, Case{0, 1200, 1200, 120, 1}, Case{1, 10, 10, 1, 1}}) {
    BareCity run;
    CityManager& city = run.city();
    city.buildingsSet = {9, 1, 0, 1, 1, 0, 0, 9};
    city.difficulty = c.difficulty;
    run.game.random.Script(c.draw);
    city.CalculatePopulation();
    EXPECT_EQ(city.citizensCount, c.citizens);
    EXPECT_EQ(city.policeCount, c.police);
    EXPECT_EQ(city.infectedCount, c.infected) << "difficulty " << c.difficulty;
  }
}

TEST(CityGeneration, SharesComeFromTheRemainderAndOverflowIsLost) {
  BareCity run;
  CityManager& city = run.city();
  Building& first = run.AddBuilding(kKindFlat, "FLAT 01");
  Building& second = run.AddBuilding(kKindFlat, "FLAT 02");
  city.buildingsSet = {2, 0, 0, 0, 0, 0, 0, 2};  // shares are taken over four buildings
  city.kinds[kKindFlat].maxUnits = 50;
  city.citizensCount = 400;
  city.policeCount = 40;
  city.infectedCount = 20;
  // Per flat: citizen, police and infected draws; the first flat gets 80 citizens but holds 50.
  run.game.random.Script({80.7f, 9, 5, 30, 4, 2});
  city.SetUpFlats();
  EXPECT_EQ(city.KindList(kKindFlat), (std::vector<Building*>{&first, &second}));
  EXPECT_EQ(first.citizensList.size(), 50u);
  EXPECT_EQ(first.policemanList.size(), 0u);  // the capacity went to the citizens first
  EXPECT_EQ(first.infectedList.size(), 5u);
  EXPECT_TRUE(first.infectedCreating);
  EXPECT_EQ(second.citizensList.size(), 30u);
  EXPECT_EQ(second.policemanList.size(), 4u);
  EXPECT_EQ(city.citizensCount, 400 - 80 - 30);
  EXPECT_EQ(city.policeCount, 40 - 9 - 4);
  EXPECT_EQ(city.infectedCount, 20 - 5 - 2);
}

TEST(CityGeneration, LeftoversGoToAFlatAndTheWeakestCleanBuilding) {
  BareCity run;
  CityManager& city = run.city();
  Building& flat1 = run.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 2);
  Building& flat2 = run.AddBuilding(kKindFlat, "FLAT 02", 190, 0, 0, 1);
  Building& police = run.AddBuilding(kKindPolice, "POLICE 01");
  Building& bank = run.AddBuilding(kKindBank, "BANK 01");
  city.buildingsSet = {2, 1, 0, 0, 0, 0, 1, 0};
  city.citizensCount = 25;
  city.infectedCount = 7;
  city.policeCount = 3;
  // The draw is an index counted from 0, unlike the place draw of GetBuildingRandom.
  run.game.random.Script(1.0f);  // the second flat, which has 9 free places
  city.SetUpLikuciai();
  // With 190 citizens and 1 policeman in 200 places, 9 of the 25 fit. The other 16 are dropped,
  // yet the counter still goes to zero.
  EXPECT_EQ(flat2.citizensList.size(), 199u);
  EXPECT_EQ(city.citizensCount, 0);
  // The bank has fewer defenders than any flat; the police station ties with it but comes later.
  EXPECT_EQ(bank.infectedList.size(), 7u);
  EXPECT_TRUE(bank.infectedCreating);
  EXPECT_TRUE(police.infectedList.empty());
  EXPECT_TRUE(flat1.infectedList.empty());
  EXPECT_EQ(city.infectedCount, 0);
  EXPECT_EQ(city.policeCount, 3);  // policemen left over are not placed
}

// The station has 0 defenders against the flat's 5, so going by weakness alone would choose it.
// The test before cannot show this exclusion, because there the bank wins the tie anyway.
TEST(CityGeneration, InfectedLeftoversSkipAWeakPoliceStation) {
  BareCity run;
  CityManager& city = run.city();
  Building& flat = run.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 5);
  Building& police = run.AddBuilding(kKindPolice, "POLICE 01");
  city.buildingsSet = {1, 1, 0, 0, 0, 0, 0, 0};
  city.infectedCount = 4;
  run.game.random.Script(0.0f);
  city.SetUpLikuciai();
  EXPECT_TRUE(police.infectedList.empty());
  EXPECT_EQ(flat.infectedList.size(), 4u);
}

// The formula gives 0 at this difficulty, so the single infected is the guaranteed minimum. It
// must come through the sharing and the leftovers neither lost nor doubled.
TEST(CityGeneration, DifficultyZeroPlacesExactlyOneInfected) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5, .difficulty = 0});
  EXPECT_EQ(city.GetInfectedCountOverall(), 1);
}

// Squares count from 1, row by row: 13 on a side of 5 gives 12 / 5 = row 2, remainder 2. Number 0
// lands on the last column of row 0, the same square as number n.
TEST(CityGeneration, SquareNumbersMapToRowsAndColumns) {
  struct Case {
    int n, m, row, col;
  };
  BareCity run;
  CityManager& city = run.city();
  for (Case c :
       {Case{5, 0, 0, 4}, Case{5, 5, 0, 4}, Case{5, 1, 0, 0}, Case{5, 13, 2, 2}, Case{5, 25, 4, 4},
        Case{5, 6, 1, 0}, Case{10, 51, 5, 0}, Case{1, 1, 0, 0}, Case{1, 0, 0, 0}}) {
    city.squaresSize = c.n;
    // GetSquareY answers the row, which the layout places along world x; GetSquareX answers the
    // column, placed along z.
    EXPECT_EQ(city.GetSquareY(c.m), c.row) << "n=" << c.n << " m=" << c.m;
    EXPECT_EQ(city.GetSquareX(c.m), c.col) << "n=" << c.n << " m=" << c.m;
  }
}

TEST(CityGeneration, RandomFreeSquareFallsBackToTheLastFreeSquare) {
  BareCity run;
  CityManager& city = run.city();
  city.squaresSize = 3;
  // A 0 marks a free square, here numbers 2 and 7. The draw of 0 in the script below also hits a
  // taken square, as it maps to the same place as 3.
  city.squares = {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // Eleven draws that all hit taken squares, then the scan answers the last free square (7).
  run.game.random.Script({1, 3, 4, 5, 6, 8, 9, 0, 1, 3, 9});
  EXPECT_EQ(city.GetRandomFreeSquare(), 7);
  // Choosing a square does not take it: both are still free after the call.
  EXPECT_EQ(city.GetFreeSquareCount(), 2);
  run.game.random.Script(2.9f);
  EXPECT_EQ(city.GetRandomFreeSquare(), 2);
  city.squares = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  // On a full grid the answer is 0, which is not a number of any square, so callers must check for
  // it before mapping it to a row and column.
  EXPECT_EQ(city.GetFirstFreeSquare(), 0);
}

TEST(CityGeneration, AbsentLevelKeysStillGiveAPlayableCity) {
  CityGame run;
  run.prefs.SetInt(PrefKeys::kQualityTested, 1);
  // The scene is loaded by hand because Open would first write a level and so fill in the very
  // keys that must be absent.
  run.game.LoadSceneNow(kCityScene);
  run.game.Frame(kCityDt);
  CityManager& city = run.city();
  // A missing grid size falls back to 5, whereas missing gold below simply reads as 0.
  EXPECT_EQ(city.squaresSize, 5);
  EXPECT_EQ(city.difficulty, 3) << "the difficulty of the selected level, level 1";
  EXPECT_GT(city.GetInfectedCountOverall(), 1) << "not a city won at once";
  EXPECT_FLOAT_EQ(city.gold, 0);
  EXPECT_EQ(city.GetFreeSquareCount(), 0);
}

}  // namespace
}  // namespace mf::testing
