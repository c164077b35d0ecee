// Barricades: the attack points hordes reserve, the hits once per refresh, the fall that lets every
// horde in, and the hordes that must turn to another building.
#include <gtest/gtest.h>

#include <algorithm>

#include "outbreak/OutbreakCity.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "streets/Baricade.h"

namespace mf::testing {
namespace {

// Dereferences b.barricade unchecked, so call it only while a barricade stands. Fetch it again
// after BuildBarricade, which replaces the object.
Baricade& WallOf(Building& b) { return *b.barricade->Get<Baricade>(); }

// Takes every point without a horde behind it. The attacking marks stay untouched, so a barricade
// filled this way turns hordes away but loses no health.
void ReserveAll(Building& b) {
  std::fill(b.attackPointsBusy.begin(), b.attackPointsBusy.end(), true);
}

TEST(Barricade, AHordeBeatsItDownFromItsAttackPointAndThenWalksIn) {
  OutbreakCity c;
  Building& target = c.Place(kKindFlat8, 2, 2, {.citizens = 5});
  target.BuildBarricade();
  // One attacker takes 0.04 times the 0.1 s frame, or 0.004, per refresh, so 0.01 lasts three hits
  // and falls well within the limit below.
  WallOf(target).health = 0.01f;
  HordeRef horde = c.Send(c.Place(kKindFlat, 0, 0), target);
  c.Frames(1);
  ASSERT_TRUE(horde->baricadesSetup) << "the target's barricade is seen from anywhere in the city";
  // The horde keeps its point as coordinates, not as an index. Finding it in attackPoints gives
  // the index that attackPointsBusy and attackPointsActive share.
  auto point =
      std::find(target.attackPoints.begin(), target.attackPoints.end(), horde->barricadesPoint);
  ASSERT_NE(point, target.attackPoints.end());
  int k = int(point - target.attackPoints.begin());
  EXPECT_TRUE(target.attackPointsBusy[k]);

  ASSERT_TRUE(c.RunUntil([&] { return horde->attackingBarricades; }, 120));
  Vec3 at = horde->gameObject().position();
  EXPECT_EQ((Vec2{at.x, at.z}), horde->barricadesPoint);
  EXPECT_FALSE(horde->isMoving);
  EXPECT_TRUE(horde->zidinysAnim->GetBool("attack"));
  // Busy marks a reservation made while the horde is still far off; active marks a horde that
  // stands at the point and hits.
  EXPECT_TRUE(target.attackPointsActive[k]);
  EXPECT_TRUE(target.zombiesList.empty());

  // The fall doesn't end the horde: it stops its attack animation, walks the last leg and only
  // then joins the target's list.
  ASSERT_TRUE(c.RunUntil([&] { return horde->isMovingToBuilding; }, 30));
  EXPECT_FALSE(horde->zidinysAnim->GetBool("attack"));
  EXPECT_TRUE(horde->isMoving);
  ASSERT_TRUE(c.RunUntil([&] { return horde.ended(); }, 30));
  EXPECT_FALSE(target.hasBaricade);
  EXPECT_EQ(target.barricade, nullptr);
  EXPECT_EQ(std::count(target.attackPointsBusy.begin(), target.attackPointsBusy.end(), true), 0);
  EXPECT_EQ(target.zombiesList.size(), 1u);
}

// A horde still walking to its reserved point when the barricade falls goes straight in and leaves
// no mark behind: a barricade raised afterwards loses nothing while nobody attacks it.
TEST(Barricade, AMarkBelongsToAHordeAttackingNowSoARebuiltBarricadeKeepsItsHealth) {
  OutbreakCity c(4);
  Building& target = c.Place(kKindFlat8, 2, 2, {.citizens = 50});
  target.BuildBarricade();
  WallOf(target).health = 0.01f;
  Building& farSource = c.Place(kKindFlat, 0, 0);
  farSource.sequence = 100;  // horde names hold their source's count; keep the two apart
  HordeRef near = c.Send(c.Place(kKindFlat, 2, 1), target);
  HordeRef far = c.Send(farSource, target);
  c.Frames(1);
  // Both hordes must hold a reservation before the wall falls, or the far one would not be the
  // case tested here.
  ASSERT_TRUE(near->baricadesSetup && far->baricadesSetup);
  ASSERT_TRUE(c.RunUntil([&] { return !target.hasBaricade; }, 120))
      << "the near horde beats it down";
  ASSERT_FALSE(far.ended()) << "the far horde is still on its way";
  ASSERT_TRUE(c.RunUntil([&] { return near.ended() && far.ended(); }, 120));
  EXPECT_EQ(target.zombiesList.size(), 2u) << "both walked in";

  target.BuildBarricade();
  // A single leftover attacking mark would cost 0.004 about once a second, roughly the whole bar
  // over this time. The exact comparison with 1 below would show even one hit.
  c.Frames(3000);  // 300 s
  ASSERT_TRUE(target.hasBaricade) << "the new barricade fell with nobody attacking it";
  EXPECT_EQ(WallOf(target).health, 1);
  EXPECT_EQ(std::count(target.attackPointsActive.begin(), target.attackPointsActive.end(), true),
            0);
  EXPECT_EQ(std::count(target.attackPointsBusy.begin(), target.attackPointsBusy.end(), true), 0);
}

TEST(Barricade, LosesHealthOnlyToAttackersOncePerRefreshByOneFramesShare) {
  OutbreakCity c;
  Building& b = c.Place(kKindFlat, 1, 1);
  b.BuildBarricade();
  c.Frames(50);
  EXPECT_EQ(WallOf(b).health, 1) << "no attacker, no damage";

  // Marks two points as attacked directly, with no horde in the city, so the damage depends on the
  // marks alone.
  b.SetBaricadeAttackingState(b.attackPoints[3]);
  b.SetBaricadeAttackingState(b.attackPoints[7]);
  std::vector<float> hitTimes;
  float before = WallOf(b).health;
  for (int i = 0; i < 50; ++i) {
    c.Frames(1);
    float now = WallOf(b).health;
    // Most frames bring no hit; before keeps the health left by the last one, so each difference
    // covers exactly one refresh.
    if (now == before) continue;
    // Two attackers cost 0.04 * 2 * 0.1 = 0.008 per refresh. The loss is scaled by one frame's
    // time, not by the second or so since the previous hit.
    EXPECT_NEAR(before - now, 0.04f * 2 * OutbreakCity::kDt, 1e-6f);
    hitTimes.push_back(c.game.clock.now);
    before = now;
  }
  ASSERT_GE(hitTimes.size(), 4u);
  for (size_t i = 1; i < hitTimes.size(); ++i) {
    // A refresh can only land on a frame, so the gap may run past 1 s by up to about two frames of
    // 0.1 s. The small tolerance absorbs float rounding in the clock.
    EXPECT_GT(hitTimes[i] - hitTimes[i - 1], 1.0f - 1e-4f);
    EXPECT_LT(hitTimes[i] - hitTimes[i - 1], 1.2f);
  }
  EXPECT_FLOAT_EQ(WallOf(b).barricadeHealthSlider->value, WallOf(b).health);
}

TEST(Barricade, FallingFreesEveryAttackPointAtOnce) {
  OutbreakCity c;
  Building& b = c.Place(kKindFlat, 1, 1);
  b.BuildBarricade();
  for (int i = 0; i < 3; ++i) b.GetRandomFreeBaricade();
  // Marks the first reserved point as attacked, so that both flag lists have something to clear
  // when the wall falls.
  b.SetBaricadeAttackingState(
      b.attackPoints[std::find(b.attackPointsBusy.begin(), b.attackPointsBusy.end(), true) -
                     b.attackPointsBusy.begin()]);
  // Kept only to compare addresses after the fall; the object it points to is gone by then and
  // must not be dereferenced.
  SceneObject* wall = b.barricade;
  // Less than the 0.004 a single attacker takes per refresh, so the first hit brings the wall
  // down.
  WallOf(b).health = 1e-4f;
  ASSERT_TRUE(c.RunUntil([&] { return !b.hasBaricade; }, 3));
  EXPECT_EQ(b.barricade, nullptr);
  EXPECT_EQ(std::count(b.attackPointsBusy.begin(), b.attackPointsBusy.end(), true), 0);
  EXPECT_EQ(std::count(b.attackPointsActive.begin(), b.attackPointsActive.end(), true), 0);
  // The building drops its pointer at the fall, but the object's removal from the scene is checked
  // one frame later.
  c.Frames(1);
  EXPECT_EQ(c.scene().FindAllWithTag("baricade").size(), 1u) << "only the template is left";
  EXPECT_NE(c.scene().FindAllWithTag("baricade").front(), wall);
}

TEST(Barricade, RebuildingReplacesTheObjectAndKeepsTheReservations) {
  OutbreakCity c;
  Building& b = c.Place(kKindFlat, 1, 1);
  b.BuildBarricade();
  Vec2 reserved = b.GetRandomFreeBaricade();
  WallOf(b).health = 0.3f;
  b.BuildBarricade();
  c.Frames(1);
  EXPECT_EQ(c.scene().FindAllWithTag("baricade").size(), 2u) << "template and one barricade";
  EXPECT_EQ(WallOf(b).health, 1);
  EXPECT_EQ(b.barricade->position(), (Vec3{60, 1, 60}));
  b.FreeBaricade(reserved);
  EXPECT_EQ(std::count(b.attackPointsBusy.begin(), b.attackPointsBusy.end(), true), 0);
}

TEST(AttackPoints, ReservedByDrawThenInIndexOrderAndNeverTwice) {
  OutbreakCity c;
  Building& b = c.Place(kKindFlat, 1, 1);
  // The draw is cut down to an index: 3.7 picks point 3.
  c.game.random.Script(3.7f);
  EXPECT_EQ(b.GetRandomFreeBaricade(), b.attackPoints[3]);
  EXPECT_TRUE(b.attackPointsBusy[3]);

  // The last point is drawn only by an exact upper bound.
  c.game.random.Script(19.0f);
  EXPECT_EQ(b.GetRandomFreeBaricade(), b.attackPoints[19]);

  // A hundred draws that all meet reserved points end in the search by index.
  c.game.random.Script(3.0f);
  // One draw of 3 and ninety-nine of 19 all meet points reserved above. Point 0 is therefore the
  // result of the index search, and the empty script shows that all hundred draws were used first.
  for (int i = 1; i < 100; ++i) c.game.random.Script(19.0f);
  EXPECT_EQ(b.GetRandomFreeBaricade(), b.attackPoints[0]);
  EXPECT_EQ(c.game.random.ScriptedLeft(), 0u);

  ReserveAll(b);
  // Only the last point is free and no draw hits it, so the index search has to run to the very
  // end of the list.
  b.attackPointsBusy[19] = false;
  for (int i = 0; i < 100; ++i) c.game.random.Script(7.0f);
  EXPECT_EQ(b.GetRandomFreeBaricade(), b.attackPoints[19]);
  EXPECT_FALSE(b.IsHasFreeBaricades());
  // A full building answers {0, 0} rather than failing, so callers need IsHasFreeBaricades to tell
  // that from a reservation.
  EXPECT_EQ(b.GetRandomFreeBaricade(), (Vec2{0, 0}));
}

TEST(AttackPoints, FreeingAPlaceThatIsNoAttackPointChangesNothing) {
  OutbreakCity c;
  Building& b = c.Place(kKindFlat, 1, 1);
  c.game.random.Script(5.0f);
  Vec2 p = b.GetRandomFreeBaricade();
  b.SetBaricadeAttackingState(p);
  b.FreeBaricade({1000, 1000});
  b.SetBaricadeAttackingState({1000, 1000});
  EXPECT_TRUE(b.attackPointsBusy[5]);
  EXPECT_EQ(std::count(b.attackPointsActive.begin(), b.attackPointsActive.end(), true), 1);
  // Freeing a real point clears both its reservation and its attacking mark.
  b.FreeBaricade(p);
  EXPECT_FALSE(b.attackPointsBusy[5]);
  EXPECT_FALSE(b.attackPointsActive[5]);
}

// ---- Hordes that must change target ----

struct Retargeting : ::testing::Test {
  // The city must stay the first member, since the buildings below are placed in it during
  // construction.
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, 0, 0);
  Building& first = c.Place(kKindFlat8, 2, 2, {.citizens = 5});
  Building& other = c.Place(kKindPolice, 2, 0, {.police = 3});
  HordeRef horde;

  // Raises a barricade with no free point, so a horde sent here can't reserve one and has to look
  // for another target.
  void FillWithDefendedBarricade(Building& b) {
    b.BuildBarricade();
    ReserveAll(b);
  }
};

TEST_F(Retargeting, AFullBarricadeSendsTheHordeToTheFirstLivingBuilding) {
  FillWithDefendedBarricade(first);
  horde = c.Send(source, first);
  c.Frames(1);
  EXPECT_EQ(horde->buildingTarget, "POLICE 01");
  EXPECT_FALSE(horde->baricadesSetup);
  ASSERT_TRUE(c.RunUntil([&] { return horde.ended(); }, 120));
  EXPECT_EQ(other.zombiesList.size(), 1u);
  EXPECT_TRUE(first.zombiesList.empty());
}

TEST_F(Retargeting, ABarricadeRaisedOnTheLastLegTurnsTheHordeBackToAnAttackPoint) {
  horde = c.Send(source, first);
  ASSERT_TRUE(c.RunUntil([&] { return horde->isMovingToBuilding; }, 120));
  // Points are still free here, so the horde keeps its target: within a frame it gives up
  // entering, reserves a point and steers to it.
  first.BuildBarricade();
  c.Frames(1);
  EXPECT_FALSE(horde->isMovingToBuilding);
  EXPECT_TRUE(horde->baricadesSetup);
  EXPECT_EQ(horde->nextPoint, horde->barricadesPoint);
  EXPECT_TRUE(c.RunUntil([&] { return horde->attackingBarricades; }, 30));
  EXPECT_TRUE(first.zombiesList.empty());
}

TEST_F(Retargeting, AReservationMadeBetweenTurningInAndTheLastLegLetsTheHordeWalkIn) {
  horde = c.Send(source, first);
  // Catches the short stage where the horde heads for finalPoint but isMovingToBuilding is not yet
  // set. A barricade raised now gets a reservation, yet the horde's course doesn't change.
  ASSERT_TRUE(c.RunUntil([&] { return horde->nextPoint == horde->finalPoint; }, 120));
  first.BuildBarricade();
  c.Frames(1);
  EXPECT_TRUE(horde->baricadesSetup);
  ASSERT_TRUE(c.RunUntil([&] { return horde.ended(); }, 30));
  EXPECT_EQ(first.zombiesList.size(), 1u) << "past the barricade before it stood";
  EXPECT_TRUE(first.hasBaricade);
  EXPECT_EQ(std::count(first.attackPointsBusy.begin(), first.attackPointsBusy.end(), true), 1)
      << "the reservation stays until the barricade falls";
}

TEST_F(Retargeting, AHordeTurnedAwayOnItsLastLegLeavesAndReachesItsNewTarget) {
  horde = c.Send(source, first);
  ASSERT_TRUE(c.RunUntil([&] { return horde->isMovingToBuilding; }, 120));
  // Unlike the case with free points, the horde must drop its last-leg state as well as its
  // target, or it would keep heading into the old building.
  FillWithDefendedBarricade(first);
  c.Frames(1);
  EXPECT_EQ(horde->buildingTarget, "POLICE 01");
  EXPECT_FALSE(horde->isMovingToBuilding);
  ASSERT_TRUE(c.RunUntil([&] { return horde.ended(); }, 120)) << "stuck at the old building";
  EXPECT_EQ(other.zombiesList.size(), 1u);
  EXPECT_TRUE(first.zombiesList.empty());
}

TEST_F(Retargeting, WithNoBuildingToAttackTheHordeWaitsAndAsksAgain) {
  FillWithDefendedBarricade(first);
  // With both buildings full, no target is left, which the horde shows by an empty buildingTarget
  // and by standing still.
  FillWithDefendedBarricade(other);
  horde = c.Send(source, first);
  c.Frames(1);
  EXPECT_TRUE(horde->waitingForTarget);
  EXPECT_TRUE(horde->buildingTarget.empty());
  Vec3 held = horde->gameObject().position();
  c.Frames(30);
  EXPECT_EQ(horde->gameObject().position(), held);
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 1) << "a waiting horde still counts";

  // Only the flag changes and nothing tells the horde, so it finds the opening by asking again,
  // within the 1.5 s allowed below.
  other.attackPointsBusy[4] = false;
  EXPECT_TRUE(c.RunUntil([&] { return !horde->waitingForTarget; }, 1.5f));
  EXPECT_EQ(horde->buildingTarget, "POLICE 01");
  EXPECT_TRUE(c.RunUntil([&] { return horde->attackingBarricades; }, 120));
}

}  // namespace
}  // namespace mf::testing
