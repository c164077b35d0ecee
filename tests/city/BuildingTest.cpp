// A building's set-up, its unit lists and counts, the healing questions, the floating display
// and the per-frame step: turning, curing, healing, training, fights and the floor windows.
#include <cctype>
#include <limits>

#include "CityFixture.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"

namespace mf::testing {
namespace {

// ---- Set-up and the unit lists ----

TEST(BuildingUnits, SetUpFillsTheCapacityWithCitizensFirst) {
  struct Case {
    int unit, citizens, military, police;
    size_t wantCitizens, wantMilitary, wantPolice;
  };
  for (Case c : {Case{10, 8, 0, 5, 8, 0, 2}, Case{10, 12, 3, 3, 10, 0, 0},
                 Case{10, 4, 4, 4, 4, 4, 2}, Case{0, 3, 0, 0, 0, 0, 0}}) {
    BareCity run;
    Building& b =
        run.AddBuilding(kKindFlat, "FLAT 01", c.citizens, 40, c.military, c.police, 7, c.unit);
    EXPECT_EQ(b.citizensList.size(), c.wantCitizens) << "unit " << c.unit;
    EXPECT_EQ(b.militaryList.size(), c.wantMilitary) << "unit " << c.unit;
    EXPECT_EQ(b.policemanList.size(), c.wantPolice) << "unit " << c.unit;
    // Infected and zombies take no places.
    EXPECT_EQ(b.infectedList.size(), 40u);
    EXPECT_EQ(b.zombiesList.size(), 7u);
    EXPECT_TRUE(b.infectedCreating);
  }
}

TEST(BuildingUnits, AddingInfectedStartsTheTurningTimerOnlyOnce) {
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01");
  b.CreateInfected(0);
  EXPECT_FALSE(b.infectedCreating);
  run.Frames(3);
  b.AddInfected(2);
  float started = b.zombieTimeInit;
  EXPECT_TRUE(b.infectedCreating);
  EXPECT_FLOAT_EQ(started, run.game.clock.now);
  run.Frames(3);
  b.AddInfected(3);
  EXPECT_FLOAT_EQ(b.zombieTimeInit, started);
  EXPECT_EQ(b.infectedList, std::vector<float>(5, 1.0f));
}

TEST(BuildingUnits, CountsSumsAndRemovals) {
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 3, 0, 2, 1, 0, 5);
  EXPECT_EQ(b.GetFreeUnitsCount(), 0);  // 3 citizens and 2 soldiers fit, the policeman did not
  EXPECT_EQ(b.policemanList.size(), 0u);
  b.AddPolice(0.5f);
  EXPECT_EQ(b.GetFreeUnitsCount(), -1);
  EXPECT_EQ(b.GetNonInfectedUnitsCount(), 6);
  b.citizensList = {1, 0.25f, 0.5f};
  EXPECT_FLOAT_EQ(b.GetCitizensHealthActual(), 1.75f);
  EXPECT_FLOAT_EQ(b.RemoveCitizen(), 0.5f);  // the last one leaves
  EXPECT_EQ(b.citizensList, (std::vector<float>{1, 0.25f}));
  EXPECT_FLOAT_EQ(b.RemovePolice(), 0.5f);
  EXPECT_EQ(b.GetPolicemanUnitsCountInBuilding(), 0);
}

TEST(BuildingUnits, HealingIsRequiredWhenMoreThanOneFullUnitIsMissing) {
  struct Case {
    std::vector<float> health;
    bool required;
    float missing;
  };
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01");
  for (const Case& c : {Case{{0.5f, 0.5f}, false, 1.0f}, Case{{0.5f, 0.49f}, true, 1.01f},
                        Case{{1, 1, 1}, false, 0}, Case{{0.1f, 1, 0.2f}, true, 1.7f}}) {
    b.citizensList = c.health;
    b.militaryList = c.health;
    b.policemanList = c.health;
    EXPECT_EQ(b.IsHealingRequiredCitizens(), c.required);
    EXPECT_EQ(b.IsHealingRequiredMilitary(), c.required);
    EXPECT_EQ(b.IsHealingRequiredPoliceman(), c.required);
    EXPECT_NEAR(b.healingRequiredCitizens(), c.missing, 1e-5f);
  }
  b.infectedList = {1, 0.5f, 0};
  EXPECT_TRUE(b.IsHealingRequiredInfected());
  EXPECT_FLOAT_EQ(b.healingRequiredInfected(), 1.5f);
}

TEST(BuildingUnits, AttackPointsFormARowInFrontOfTheEntryPoint) {
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01");
  b.SetBuildingLineCol({120, 90});
  ASSERT_EQ(b.attackPoints.size(), 20u);
  EXPECT_EQ(b.buildingEntryPoint, Vec2(120, 90));
  for (int k = 0; k < 20; ++k) {
    EXPECT_FLOAT_EQ(b.attackPoints[k].x, 120 - 19 + 2.0f * float(k));
    EXPECT_GE(90 - b.attackPoints[k].y, 6.5f);
    EXPECT_LE(90 - b.attackPoints[k].y, 8.0f);
  }
  EXPECT_TRUE(b.IsHasFreeBaricades());
  b.attackPointsBusy.assign(20, true);
  EXPECT_FALSE(b.IsHasFreeBaricades());
}

// ---- The floating display, on a real building copy ----

TEST(BuildingDisplay, ShowsHealthyCountAverageHealthAndTheWarning) {
  CityGame run;
  CityManager& city = run.Open();
  Building& b = *city.KindList(kKindFlat)[0];
  ASSERT_NE(b.nonInfectedCanvas, nullptr);
  ASSERT_NE(b.warningImage, nullptr);
  // Each copy has its own display, not the template's.
  EXPECT_NE(b.nonInfectedCanvas, city.KindList(kKindFlat)[1]->nonInfectedCanvas);
  EXPECT_EQ(b.nonInfectedCanvas->gameObject().parent(), &b.gameObject());

  b.citizensList = {1, 0.5f, 0.3f};
  b.policemanList = {0.2f};
  b.militaryList.clear();
  b.infectedList.clear();
  b.UpdateBuildingCanvasStats();
  EXPECT_TRUE(b.nonInfectedCanvas->enabled);
  EXPECT_EQ(b.nonInfectedCanvasText->text, "4");
  EXPECT_FLOAT_EQ(b.nonInfectedCanvasSlider->value, 0.5f);
  EXPECT_TRUE(b.warningImage->enabled);  // 1.2 health missing among the citizens
  EXPECT_EQ(b.warningImage->sprite, Building::kHealingWarningSprite);
  b.infectedList = {1};
  b.UpdateBuildingCanvasStats();
  EXPECT_EQ(b.warningImage->sprite, Building::kInfectedWarningSprite) << "infected outweigh wounds";
  const Color infectedLook = b.warningImage->color;
  b.infectedList.clear();
  b.UpdateBuildingCanvasStats();
  EXPECT_NE(b.warningImage->color, infectedLook) << "the two warnings differ in colour too";
  b.SetHealStateCitizens();
  b.UpdateBuildingCanvasStats();
  EXPECT_FALSE(b.warningImage->enabled);
  b.infectedList = {1};
  b.UpdateBuildingCanvasStats();
  EXPECT_TRUE(b.warningImage->enabled);  // an infected waits for a cure
  EXPECT_EQ(b.warningImage->sprite, Building::kInfectedWarningSprite);

  b.citizensList.clear();
  b.policemanList.clear();
  b.zombiesList = {1, 1};
  b.UpdateBuildingCanvasStats();
  // Held by the outbreak: the display stays for its threat row, without the healthy count.
  EXPECT_TRUE(b.nonInfectedCanvas->enabled);
  EXPECT_FALSE(b.nonInfectedCanvasText->enabled);
  EXPECT_FALSE(b.warningImage->enabled);
  b.zombiesList.clear();
  b.infectedList.clear();
  b.UpdateBuildingCanvasStats();
  EXPECT_FALSE(b.nonInfectedCanvas->enabled) << "nobody inside: nothing to show";
}

// ---- Turning, curing, healing, training ----

TEST(BuildingTick, OneInfectedTurnsPerWaitAndTheTimerStopsWhenNoneAreLeft) {
  BareCity run;
  run.AddKeeper();
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 0, 2);
  b.zombieChangeTime = 1;
  b.infectedList = {0.4f, 1};
  run.Frames(31);  // just over a second
  EXPECT_EQ(b.zombiesList, std::vector<float>{1});
  EXPECT_EQ(b.infectedList, std::vector<float>{1});  // the oldest turned
  EXPECT_TRUE(b.infectedCreating);
  run.Frames(31);
  EXPECT_EQ(b.zombiesList.size(), 2u);
  EXPECT_FALSE(b.infectedCreating);
  // Infected moved away before the wait ends: the next expiry turns nobody and stops the timer.
  b.AddInfected(1);
  b.infectedList.clear();
  run.Frames(31);
  EXPECT_EQ(b.zombiesList.size(), 2u);
  EXPECT_FALSE(b.infectedCreating);
}

TEST(BuildingTick, InfectedToZombieNeedsEnoughInfected) {
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 0, 3);
  b.InfectedToZombie(4);
  EXPECT_EQ(b.infectedList.size(), 3u);
  EXPECT_TRUE(b.zombiesList.empty());
  b.InfectedToZombie(2);
  EXPECT_EQ(b.infectedList.size(), 1u);
  EXPECT_EQ(b.zombiesList.size(), 2u);
}

TEST(BuildingTick, CuringTreatsTheLastInfectedAndSpendsBlueElixir) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 10, 0, 0, 0, 0, 10);
  b.infectedList = {1, 1, 0.005f};
  b.zombieChangeTime = 1e9f;
  city.blue = 5;
  b.SetHealStateInfected();
  run.Frames(1);
  // 0.005 left and a frame's cure of 0.251 / 30: the last one is cured and joins the full flat.
  EXPECT_EQ(b.infectedList, (std::vector<float>{1, 1}));
  EXPECT_EQ(b.citizensList.size(), 11u);
  EXPECT_NEAR(city.blue, 5 - kCityDt * 0.251f, 1e-5f);
  run.Frames(30);
  EXPECT_NEAR(b.infectedList[1], 1 - 30 * kCityDt * 0.251f, 1e-4f);
  EXPECT_FLOAT_EQ(b.infectedList[0], 1);
  EXPECT_TRUE(b.healStateInfected);
}

TEST(BuildingTick, HealingAndCuringStopWhenTheResourceRunsShort) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 2, 1);
  b.zombieChangeTime = 1e9f;
  b.citizensList = {0.5f, 0.5f};
  SceneObject& info = run.scene().Create("Info");
  b.infoText = &info.Add<Text>();
  b.notEnougBlue = "no elixir";
  b.notEnougCure = "no potion";
  city.blue = 0.001f;
  city.cure = 0.001f;
  b.SetHealStateInfected();
  b.SetHealStateCitizens();
  run.Frames(1);
  EXPECT_FALSE(b.healStateInfected);
  EXPECT_FALSE(b.healStateCitizens);
  EXPECT_FLOAT_EQ(b.infectedList[0], 1);
  EXPECT_EQ(b.citizensList, (std::vector<float>{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(city.blue, 0.001f);
  EXPECT_FLOAT_EQ(city.cure, 0.001f);
  EXPECT_EQ(b.infoText->text, "no potion");  // the later refusal of the frame shows
}

TEST(BuildingTick, HealingTakesTheLastWoundedUpToFullHealth) {
  BareCity run;
  run.AddKeeper();
  CityManager& city = run.city();
  Building& b = run.AddBuilding(kKindMilitary, "MILITARY 01", 0, 0, 3);
  b.militaryList = {0.5f, 0.99f, 1};
  city.cure = 10;
  b.SetHealStateMilitary();
  run.Frames(2);
  EXPECT_FLOAT_EQ(b.militaryList[1], 1);  // the last wounded first, clamped at full health
  EXPECT_FLOAT_EQ(b.militaryList[0], 0.5f);
  run.Frames(70);
  EXPECT_FLOAT_EQ(b.militaryList[0], 1);
  EXPECT_FALSE(b.healStateMilitary);
  EXPECT_LT(city.cure, 10 - 0.5f);
}

TEST(BuildingTick, TrainingAddsOneRecruitPerProgressAndEmptiesTheQueue) {
  BareCity run;
  run.AddKeeper();
  Building& b = run.AddBuilding(kKindPolice, "POLICE 01");
  b.TrainPolice();
  b.TrainPolice();
  EXPECT_EQ(b.policeTrainRequired, 2);
  run.Frames(5 * 30);  // 0.201 per second: a policeman needs just under 5 seconds
  EXPECT_EQ(b.policemanList.size(), 1u);
  EXPECT_EQ(b.policeTrainRequired, 1);
  EXPECT_TRUE(b.trainStatePoliceman);
  run.Frames(5 * 30);
  EXPECT_EQ(b.policemanList, std::vector<float>(2, 1.0f));
  EXPECT_FALSE(b.trainStatePoliceman);
  EXPECT_FLOAT_EQ(b.policeActual, 0);
}

// ---- Fights ----

TEST(BuildingFight, SoldiersAndZombiesStrikeWithTheNumbersFromTheStart) {
  BareCity run;
  run.AddKeeper();
  Building& b = run.AddBuilding(kKindMilitary, "MILITARY 01", 0, 0, 10, 0, 10);
  b.zombieChangeTime = 1e9f;
  run.Frames(78);  // the first fight comes 2.5 s after the set-up
  EXPECT_NEAR(b.zombiesDamage, 10 * 0.601f, 1e-4f);
  EXPECT_NEAR(b.militaryDamage, 10 * 0.27f, 1e-4f);
  // Soldiers at 0 or below became infected; the zombies were struck after the soldiers.
  int deadSoldiers = 10 - int(b.militaryList.size());
  EXPECT_EQ(int(b.infectedList.size()), deadSoldiers);
  int deadZombies = 10 - int(b.zombiesList.size());
  EXPECT_EQ(run.city().killsSession, deadZombies);
  // Each side loses its damage (the dead count whole) and nobody ends above full health.
  for (const auto* list : {&b.militaryList, &b.zombiesList})
    for (float health : *list) EXPECT_LE(health, 1.0f);
  EXPECT_GE(10 - Sum(b.militaryList), 2.7f - 1e-4f);
  EXPECT_LT(10 - Sum(b.militaryList), 2.7f + 1 + float(deadSoldiers));
  EXPECT_GE(10 - Sum(b.zombiesList), 6.01f - 1e-4f);
  EXPECT_LT(10 - Sum(b.zombiesList), 6.01f + 1 + float(deadZombies));
  EXPECT_GT(b.fightTimeInit, 2.5f);
  // The next fight comes a full interval later.
  std::vector<float> zombiesAfterFirst = b.zombiesList;
  run.Frames(60);
  EXPECT_EQ(b.zombiesList, zombiesAfterFirst);
}

// Each kind of defender against ten zombies, alone in its building: the zombies take the
// defenders' number times their kind's own rate, and the defenders take the zombies' number times
// the infection rate of their kind. The rates are pinned as numbers, so a rate copied from another
// kind (policemen striking as hard as soldiers) fails here and not only in the golden games.
TEST(BuildingFight, EachKindOfDefenderStrikesAtItsOwnRate) {
  struct Case {
    const char* who;
    int citizens, military, police;
    float zombiesDamage, defendersDamage;
    std::vector<float> Building::*defenders;
    float Building::*damage;
  };
  const Case cases[] = {
      {"soldiers", 0, 10, 0, 10 * 0.601f, 10 * 0.27f, &Building::militaryList,
       &Building::militaryDamage},
      {"policemen", 0, 0, 10, 10 * 0.301f, 10 * 0.27f, &Building::policemanList,
       &Building::policemanDamage},
      {"citizens", 10, 0, 0, 10 * 0.031f, 10 * 0.27f, &Building::citizensList,
       &Building::citizensDamage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    BareCity run;
    run.AddKeeper();
    Building& b = run.AddBuilding(kKindFlat, "FLAT 01", c.citizens, 0, c.military, c.police, 10);
    b.zombieChangeTime = 1e9f;
    run.Frames(78);  // the first fight comes 2.5 s after the set-up
    EXPECT_NEAR(b.zombiesDamage, c.zombiesDamage, 1e-4f);
    EXPECT_NEAR(b.*c.damage, c.defendersDamage, 1e-4f);
    // The damage was taken: the zombies lost at least theirs, the defenders theirs.
    EXPECT_GE(10 - Sum(b.zombiesList), c.zombiesDamage - 1e-4f);
    EXPECT_GE(10 - Sum(b.*c.defenders), c.defendersDamage - 1e-4f);
  }
}

// A whole level played for three minutes: however the fights go, no citizen, policeman, soldier
// or zombie is ever above full health.
TEST(BuildingFight, NoUnitIsEverAboveFullHealthInAPlayedLevel) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 6, .difficulty = 6});
  float highest = 0;
  for (int second = 0; second < 180; ++second) {
    run.Frames(30);
    city.ForEachBuildingInSwitchOrder([&](Building& b) {
      for (const auto* list : {&b.citizensList, &b.policemanList, &b.militaryList, &b.zombiesList})
        for (float health : *list) highest = std::max(highest, health);
    });
  }
  EXPECT_LE(highest, 1.0f);
  EXPECT_GT(highest, 0.0f) << "the level had nobody in it";
}

TEST(BuildingFight, NoFightWithoutBothSides) {
  BareCity run;
  run.AddKeeper();
  Building& zombies = run.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 0, 3);
  Building& humans = run.AddBuilding(kKindFlat, "FLAT 02", 5);
  run.Frames(80);
  EXPECT_EQ(zombies.zombiesList, std::vector<float>(3, 1.0f));
  EXPECT_EQ(humans.citizensList, std::vector<float>(5, 1.0f));
  EXPECT_FLOAT_EQ(zombies.fightTimeInit, humans.fightTimeInit);
  EXPECT_GT(zombies.fightTimeInit, 2.5f);
}

struct ShareCase {
  const char* what;
  std::vector<float> before;
  float damage;
  std::vector<float> script;
  std::vector<float> after;  // survivors, front first
  int dead;
};

class DamageSharing : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DamageSharing, TakesFromTheFrontAndRemovesTheDead) {
  const ShareCase& c = GetParam();
  for (bool zombies : {false, true}) {
    BareCity run;
    Building& b = run.AddBuilding(kKindFlat, "FLAT 01");
    for (float draw : c.script) run.game.random.Script(draw);
    if (zombies) {
      b.zombiesList = c.before;
      b.ZombieDamage(c.damage);
    } else {
      b.citizensList = c.before;
      b.CitizensDamage(c.damage);
    }
    const auto& after = zombies ? b.zombiesList : b.citizensList;
    ASSERT_EQ(after.size(), c.after.size()) << c.what;
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.after[i], 1e-5f) << c.what;
    EXPECT_EQ(run.game.random.ScriptedLeft(), 0u) << c.what << ": draws left over";
    if (zombies) {
      EXPECT_EQ(run.city().killsSession, c.dead) << c.what;
      EXPECT_FLOAT_EQ(run.city().gold, 3000 + 5.0f * float(c.dead)) << c.what;
    } else {
      EXPECT_EQ(int(b.infectedList.size()), c.dead) << c.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageSharing,
    ::testing::Values(
        ShareCase{"small damage shared evenly", {1, 1, 1}, 0.9f, {}, {0.7f, 0.7f, 0.7f}, 0},
        ShareCase{"tiny damage kills a nearly dead unit", {0.1f, 1}, 0.15f, {}, {1}, 1},
        ShareCase{
            "random pieces, then the rest to one", {1, 1, 1}, 1.5f, {1.0f, 0.3f}, {0.7f, 0.8f}, 1},
        // 0.8 and 0.9 would overshoot the 1.5: the second piece is only the 0.7 left, and the
        // third unit keeps its full health rather than getting the excess on top of it.
        ShareCase{"a piece takes no more than is left",
                  {1, 1, 1},
                  1.5f,
                  {0.8f, 0.9f},
                  {0.2f, 0.3f, 1.0f},
                  0},
        // A dead unit takes nothing, yet a piece is still drawn for its place.
        ShareCase{"dead units are skipped", {0, 1, 1}, 1.4f, {0.3f, 0.6f, 0.5f}, {0.3f, 0.3f}, 1},
        ShareCase{"empty list", {}, 3.0f, {}, {}, 0},
        ShareCase{"damage beyond everyone kills all", {1, 1}, 2.5f, {1.0f, 1.0f}, {}, 2}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(BuildingFight, SharedDamageIsTakenInFullFromTheList) {
  BareCity run;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01");
  for (float damage : {0.21f, 0.9f, 2.7f, 6.01f}) {
    b.zombiesList.assign(20, 5.0f);  // sturdy enough that nobody dies
    b.ZombieDamage(damage);
    ASSERT_EQ(b.zombiesList.size(), 20u);
    EXPECT_NEAR(20 * 5.0f - Sum(b.zombiesList), damage, 1e-4f) << damage;
    // The oldest take the damage first: the back of the list is untouched by small damages.
    if (damage < 1) {
      EXPECT_FLOAT_EQ(b.zombiesList.back(), 5.0f);
    }
  }
}

// ---- Floor windows ----

struct FloorCase {
  int infected, zombies, healthy, floors;
  int zombieFloors, litFloors;
};

class FloorWindows : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorWindows, ShowTheShareOfInfectedAndZombiesWithEvenRounding) {
  const FloorCase c = GetParam();
  CityGame run;
  CityManager& city = run.Open();
  Building& b = *city.KindList(kKindFlat)[0];
  b.maxFloors = c.floors;
  b.infectedList.assign(c.infected, 1.0f);
  b.zombiesList.assign(c.zombies, 1.0f);
  b.citizensList.assign(c.healthy, 1.0f);
  b.policemanList.clear();
  b.SetFloorMaterials();
  for (int f = 1; f <= 12; ++f) {
    SceneObject* floor = b.gameObject().FindChild("Floor" + std::to_string(f));
    ASSERT_NE(floor, nullptr);
    const Material* want = f <= c.zombieFloors                 ? city.kinds[kKindFlat].lights[2]
                           : f <= c.zombieFloors + c.litFloors ? city.kinds[kKindFlat].lights[0]
                                                               : city.kinds[kKindFlat].lights[1];
    EXPECT_EQ(floor->Get<MeshRenderer>()->material, want) << "floor " << f;
  }
  EXPECT_FLOAT_EQ(b.floorMaterialTimeInit, run.game.clock.now);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, FloorWindows,
    ::testing::Values(FloorCase{3, 3, 0, 12, 6, 6},    // T = 6: half zombies, half lit
                      FloorCase{1, 0, 199, 12, 0, 1},  // 0.06 still shows one floor
                      FloorCase{0, 1, 199, 12, 1, 0}, FloorCase{5, 0, 5, 5, 0, 2},  // 2.5 -> 2
                      FloorCase{1, 0, 1, 3, 0, 2},                                  // 1.5 -> 2
                      FloorCase{1, 0, 1, 1, 0, 0},                                  // 0.5 -> 0
                      FloorCase{0, 0, 0, 12, 0, 0},  // nobody: all dark
                      FloorCase{0, 0, 50, 12, 0, 0}));

// A zombie killed in a fight counts for the level and for all levels, even when the kills of all
// levels already stand at the most a stored count can hold.
TEST(BuildingFight, AKillCountsEvenOnTheMostKillsThereAre) {
  BareCity run;
  run.city().kills = std::numeric_limits<int>::max();
  float gold = run.city().gold;
  Building& b = run.AddBuilding(kKindFlat, "FLAT 01", 1, 0, 0, 0, 1);
  b.ZombieDamage(5);
  EXPECT_TRUE(b.zombiesList.empty());
  EXPECT_EQ(run.city().killsSession, 1);
  EXPECT_EQ(run.city().kills, std::numeric_limits<int>::max());
  EXPECT_FLOAT_EQ(run.city().gold, gold + 5);
}

}  // namespace
}  // namespace mf::testing
