// The city's counts and its three target choosers, with their orders and tie rules.
#include "CityFixture.h"

namespace mf::testing {
namespace {

// Marks each attack point of the building as taken, sized from attackPoints, so IsHasFreeBaricades
// answers false and the choosers below must pass the building over.
void ReserveAllAttackPoints(Building& b) { b.attackPointsBusy.assign(b.attackPoints.size(), true); }

// The numbers after each name are citizens, infected, soldiers, policemen and zombies, so the flat
// holds 5 healthy units and 6 that are not.
TEST(CityCounts, SweepEveryKindAndCountTheHordes) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 3, 2, 1, 1, 4);
  run.AddBuilding(kKindMilitary, "MILITARY 01", 0, 1, 5);
  run.AddBuilding(kKindFlat8, "FLAT 8 01", 7, 0, 0, 0, 1);
  city.zombiesNotInBuildingCount = 6;
  EXPECT_EQ(city.GetNonInfectedCountOverall(), 3 + 1 + 1 + 5 + 7);
  // Zombies inside buildings count as infected here, but the horde of 6 outside does not: 6 in the
  // flat and 1 in each other building make 8.
  EXPECT_EQ(city.GetInfectedCountOverall(), 2 + 4 + 1 + 1);
  // Plain infected are left out and the horde is added: 4 + 1 + 6 = 11.
  EXPECT_EQ(city.GetZombiesCountOverall(), 4 + 1 + 6);
}

TEST(WeakBuilding, TiesGoToTheLastCleanFlatAndOnlyFewerDefendersBeatIt) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 10);
  run.AddBuilding(kKindFlat, "FLAT 02", 4);
  Building& bank = run.AddBuilding(kKindBank, "BANK 01");
  EXPECT_EQ(city.GetWeakBuilding("x"), "FLAT 02");  // a clean bank with 0 defenders ties and loses
  // Excluding a building skips it.
  EXPECT_EQ(city.GetWeakBuilding("FLAT 02"), "FLAT 01");

  city.KindList(kKindFlat)[0]->AddPolice(1);
  city.KindList(kKindFlat)[0]->AddPolice(1);
  city.KindList(kKindFlat)[1]->AddMilitary(1);
  city.KindList(kKindFlat)[1]->AddMilitary(1);
  EXPECT_EQ(city.GetWeakBuilding("x"), "BANK 01");  // flats with 2 defenders each lose to 0

  bank.AddZombie(1);  // no longer clean
  run.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 1);
  run.AddBuilding(kKindLab, "LAB 01", 0, 0, 0, 1);
  // Lab and police station tie at 1: the lab comes earlier in the second pass.
  EXPECT_EQ(city.GetWeakBuilding("x"), "LAB 01");
}

// The results fit a search that starts from the last clean flat and moves only to strictly fewer
// defenders: from 2, the 3 loses, the first 1 wins, and the second 1 merely ties.
TEST(WeakBuilding, AmongFlatsTheFirstWithFewestWinsWhenTheLastIsStronger) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 3);
  run.AddBuilding(kKindFlat, "FLAT 02", 0, 0, 0, 1);
  run.AddBuilding(kKindFlat, "FLAT 03", 0, 0, 0, 1);
  run.AddBuilding(kKindFlat, "FLAT 04", 0, 0, 0, 2);
  EXPECT_EQ(city.GetWeakBuilding("x"), "FLAT 02");
}

TEST(WeakBuilding, NoneWhenEveryCleanBuildingIsFullyBesieged) {
  BareCity run;
  CityManager& city = run.city();
  ReserveAllAttackPoints(run.AddBuilding(kKindFlat, "FLAT 01", 5));
  ReserveAllAttackPoints(run.AddBuilding(kKindHospital, "HOSPITAL 01", 5));
  run.AddBuilding(kKindFlat8, "FLAT 8 01", 0, 1);  // not clean
  EXPECT_EQ(city.GetWeakBuilding("x"), "none");
  city.KindList(kKindHospital)[0]->attackPointsBusy[19] = false;
  EXPECT_EQ(city.GetWeakBuilding("x"), "HOSPITAL 01");
}

TEST(FirstAliveBuilding, BarracksFirstThenPoliceThenTheOtherKinds) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 5);
  run.AddBuilding(kKindFlat, "FLAT 02", 5);
  run.AddBuilding(kKindBank, "BANK 01", 1, 0, 0, 0, 3);  // besieged but holding out
  EXPECT_EQ(city.GetFirstAliveBuilding("x"), "BANK 01");
  run.AddBuilding(kKindMilitary, "MILITARY 01");  // empty barracks do not count
  run.AddBuilding(kKindMilitary, "MILITARY 02", 0, 0, 1);
  run.AddBuilding(kKindMilitary, "MILITARY 03", 0, 0, 4);
  run.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 2);
  EXPECT_EQ(city.GetFirstAliveBuilding("x"), "MILITARY 02");
  EXPECT_EQ(city.GetFirstAliveBuilding("MILITARY 02"), "MILITARY 03");
  ReserveAllAttackPoints(*city.KindList(kKindMilitary)[1]);
  ReserveAllAttackPoints(*city.KindList(kKindMilitary)[2]);
  EXPECT_EQ(city.GetFirstAliveBuilding("x"), "POLICE 01");
}

TEST(FirstAliveBuilding, NoneWithoutHealthyUnits) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 0, 4, 0, 0, 2);
  EXPECT_EQ(city.GetFirstAliveBuilding("x"), "none");
}

TEST(BuildingRandom, PicksAListThenOnePlaceInIt) {
  struct Case {
    float listDraw, placeDraw;
    const char* excluded;
    const char* want;
  };
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01");
  run.AddBuilding(kKindFlat, "FLAT 02");
  run.AddBuilding(kKindFlat, "FLAT 03");
  run.AddBuilding(kKindFlat8, "FLAT 8 01");
  Building& centre = run.AddBuilding(kKindSurvival, "SURVIVAL 01");
  ReserveAllAttackPoints(centre);
  // Both draws are cut to whole numbers. The first picks the list and the second a place counted
  // from 1, so 2.99 still means the second flat.
  for (Case c : {Case{1.0f, 2.99f, "x", "FLAT 02"}, Case{1.9f, 3.0f, "x", "FLAT 03"},
                 Case{1.5f, 1.0f, "FLAT 01", "none"},  // its own name: one try, no second
                 Case{2.2f, 1.0f, "x", "FLAT 8 01"},
                 Case{3.0f, 1.0f, "x", "none"},     // the only centre is besieged
                 Case{4.0f, 1.0f, "x", "none"},     // no hospitals
                 Case{5.9f, 1.0f, "x", "none"}}) {  // no police stations
    run.game.random.Script({c.listDraw, c.placeDraw});
    EXPECT_EQ(city.GetBuildingRandom(c.excluded), c.want) << c.listDraw << " " << c.placeDraw;
    // Both draws are spent even when the chosen list is empty, so nothing is left to shift the
    // next case.
    EXPECT_EQ(run.game.random.ScriptedLeft(), 0u);
  }
}

TEST(EntryPoints, AnEntryPointNamesItsSquare) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 6});
  EXPECT_EQ(city.GetBuildingEntryPoint({240, 330}), Vec2(4, 5));
  EXPECT_EQ(city.GetBuildingEntryPoint({0, 30}), Vec2(0, 0));
  EXPECT_EQ(city.GetBuildingEntryPoint({240, 331}), Vec2(0, 0));  // not an entry point
  for (const Building* b : city.KindList(kKindFlat)) {
    Vec2 square = city.GetBuildingEntryPoint(b->buildingEntryPoint);
    EXPECT_EQ(b->gameObject().position(), Vec3(square.x * 60, 0, square.y * 60));
  }
}

}  // namespace
}  // namespace mf::testing
