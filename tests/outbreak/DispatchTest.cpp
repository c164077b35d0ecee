// Zombie dispatch from a taken building: the wait, the limits, the last-zombie rule, the three
// choosers and the horde each dispatch creates.
#include <gtest/gtest.h>

#include "outbreak/OutbreakCity.h"

namespace mf::testing {
namespace {

// Checks when a taken building turns one of its zombies into a walking horde, and where that horde
// goes. The source starts without units, so each test fills its zombie list; the target's five
// citizens give the choosers something to find. Some tests call SendEnemy or MoveZombie directly
// and so skip the wait, while the later ones run frames and let the building's own timer dispatch.
// Scripted draws must be listed in the order they are used: the chooser first, then its own picks,
// then the street grid.
struct Dispatch : ::testing::Test {
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, 0, 0);
  Building& target = c.Place(kKindFlat8, 2, 2, {.citizens = 5});

  // One dispatch attempt whose chooser draw names the first living building.
  void SendToFirstAlive() {
    c.game.random.Script({2.59f, 1.0f});  // chooser, street grid
    source.SendEnemy();
  }
};

TEST_F(Dispatch, KeepsTheLastZombieWhileOtherHordesWalk) {
  struct Case {
    const char* what;
    int zombies, hordesOut, zombiesElsewhere;
    bool sends;
  } cases[] = {
      {"the last zombie of the city goes", 1, 0, 0, true},
      {"a last zombie goes while the streets are empty", 1, 0, 4, true},
      {"a last zombie stays while another horde walks", 1, 1, 0, false},
      {"one of two zombies goes whatever walks", 2, 3, 0, true},
      {"no zombie, nobody goes", 0, 0, 0, false},
  };
  // Holds no healthy people, so it is never a target; its zombies only show that those sitting in
  // other buildings do not affect the rule.
  Building& elsewhere = c.Place(kKindFlat, 1, 0);
  for (const Case& k : cases) {
    source.zombiesList.assign(k.zombies, 1.0f);
    elsewhere.zombiesList.assign(k.zombiesElsewhere, 1.0f);
    source.sentZombies = 0;
    // Hordes made by earlier cases stay in the scene, so the city's counter is set by hand for
    // each case and new hordes are counted as a difference from the size taken below.
    c.city().zombiesNotInBuildingCount = k.hordesOut;
    size_t hordes = c.Hordes().size();
    SendToFirstAlive();
    c.game.random.Seed(1);  // drop the draws an attempt that sent nobody left unused
    EXPECT_EQ(c.Hordes().size() - hordes, k.sends ? 1u : 0u) << k.what;
    EXPECT_EQ(source.zombiesList.size(), size_t(k.zombies - (k.sends ? 1 : 0))) << k.what;
    EXPECT_EQ(source.sentZombies, k.sends ? 1 : 0) << k.what;
    // With two zombies and three hordes out, one zombie leaves: the list drops to 1, the
    // building's own count becomes 1 and the city's count 4.
    EXPECT_EQ(c.city().zombiesNotInBuildingCount, k.hordesOut + (k.sends ? 1 : 0)) << k.what;
  }
}

TEST_F(Dispatch, TwentyHordesOfOneBuildingAreTheLimit) {
  // Five zombies keep the last-zombie rule out of play, so only the building's count of sent
  // hordes can stop an attempt. At 20 it is refused; at 19 it passes and brings the count to 20.
  source.zombiesList.assign(5, 1.0f);
  source.sentZombies = 20;
  SendToFirstAlive();
  EXPECT_EQ(source.zombiesList.size(), 5u);
  source.sentZombies = 19;
  SendToFirstAlive();
  EXPECT_EQ(source.zombiesList.size(), 4u);
  EXPECT_EQ(source.sentZombies, 20);
}

TEST_F(Dispatch, NoTargetSendsNobody) {
  target.citizensList.clear();  // nothing left to attack anywhere
  source.zombiesList.assign(3, 1.0f);
  SendToFirstAlive();
  EXPECT_EQ(source.zombiesList.size(), 3u);
  EXPECT_EQ(source.sentZombies, 0);
  EXPECT_TRUE(c.Hordes().empty());
}

TEST_F(Dispatch, TheDrawPicksOneOfTheThreeChoosers) {
  // Weakest clean building: the "flat_8" (no defenders); first living: the police station (the
  // last list with a candidate); the random draw below lands on the survival centre.
  c.Place(kKindSurvival, 2, 0, {.citizens = 10, .police = 2});
  c.Place(kKindPolice, 1, 2, {.police = 3});
  struct Case {
    std::initializer_list<float> draws;
    const char* expected;
  } cases[] = {
      {{0.0f, 1.0f}, "FLAT 8 01"},                 // weak
      {{1.99f, 3.0f, 1.0f, 1.0f}, "SURVIVAL 01"},  // random: third list, its first building
      {{2.0f, 1.0f}, "POLICE 01"},                 // first alive
  };
  // The whole part of the first draw selects the chooser, so 1.99 still means random and 2.0
  // already means first alive. The random case uses four draws: chooser, list, building, street
  // grid.
  for (const Case& k : cases) {
    // Each case sends one zombie away and leaves its horde walking, so the list is refilled; a
    // lone zombie would be held back.
    source.zombiesList.assign(3, 1.0f);
    c.game.random.Script(k.draws);
    source.SendEnemy();
    // A draw left over would mean that the chooser took another path than the one listed.
    EXPECT_EQ(c.game.random.ScriptedLeft(), 0u) << k.expected;
    ASSERT_FALSE(c.Hordes().empty());
    EXPECT_EQ(c.Hordes().back()->buildingTarget, k.expected);
  }
}

TEST_F(Dispatch, TheHordeTakesTheOldestZombieAndIsNamedAfterItsTarget) {
  // The source is FLAT 01, so this one becomes FLAT 02.
  c.Place(kKindFlat, 1, 1, {.citizens = 1});
  c.Place(kKindFlat, 2, 0, {.citizens = 1});  // FLAT 03
  source.zombiesList = {0.4f, 0.9f};
  // The horde's name ends in the number after this one: "FLAT 03" followed by 12.
  source.sequence = 11;
  source.MoveZombie(1, "FLAT 03");
  ASSERT_EQ(c.Hordes().size(), 1u);
  EnemyZidinys& horde = *c.Hordes().front();
  EXPECT_EQ(horde.gameObject().name(), "zombie_0_FLAT 0312");
  // The front of the list is the oldest zombie, and its health goes with it into the horde.
  EXPECT_EQ(horde.health, 0.4f);
  EXPECT_EQ(source.zombiesList, std::vector<float>{0.9f});
  EXPECT_EQ(horde.gameObject().position(), source.gameObject().position());
  EXPECT_EQ(horde.finalPoint, OutbreakCity::Entry(2, 0));
  EXPECT_EQ(horde.buildingTargetTag, "flat");
  EXPECT_EQ(c.city().GetZombiesCountOverall(), 2) << "the horde counts from the moment it leaves";
}

TEST_F(Dispatch, WithBothWaitsZeroEveryFrameTestsAndTheBuildingKeepsItsLastZombie) {
  source.zombiesList.assign(4, 1.0f);
  source.AdjustZombieSendTime(0, 0);
  source.sendEnemyTimeDelay = 0;
  c.Frames(1);  // the building's start restarts the wait
  // Forty frames are far more than four zombies need, so stopping at three hordes shows the
  // last-zombie rule and not a lack of time.
  for (int i = 0; i < 40; ++i) {
    c.Frames(1);
    EXPECT_EQ(source.sendEnemyTimeInit, c.game.clock.now) << "the wait restarts in every frame";
  }
  EXPECT_EQ(c.Hordes().size(), 3u);
  EXPECT_EQ(source.zombiesList.size(), 1u) << "the last zombie stays while the others walk";
}

TEST_F(Dispatch, AHeldBuildingRedrawsItsWaitButSendsNobodyUntilReleased) {
  source.zombiesList.assign(3, 1.0f);
  source.AdjustZombieSendTime(0.5f, 0.5f);
  source.sendEnemyTimeDelay = 0.5f;
  c.city().RestrictZombieMovement();
  EXPECT_TRUE(target.stopMoving);
  c.Frames(30);
  EXPECT_TRUE(c.Hordes().empty());
  // The restart time is a clock reading, so a value this late shows that the wait kept ending and
  // restarting during the hold.
  EXPECT_GT(source.sendEnemyTimeInit, 2.0f) << "the wait runs on while dispatch is held";
  c.city().LetZombieMovement();
  EXPECT_FALSE(source.stopMoving);
  EXPECT_TRUE(c.RunUntil([&] { return !c.Hordes().empty(); }, 5));
}

TEST_F(Dispatch, ABuildingWithHealthyUnitsSendsNobody) {
  source.zombiesList.assign(3, 1.0f);
  source.citizensList.assign(1, 1.0f);
  // With no wait every frame is a chance to send, and the target is there to be chosen, so the one
  // citizen inside is what holds the three zombies back.
  source.AdjustZombieSendTime(0, 0);
  source.sendEnemyTimeDelay = 0;
  c.Frames(5);
  EXPECT_TRUE(c.Hordes().empty());
}

}  // namespace
}  // namespace mf::testing
