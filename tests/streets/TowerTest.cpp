// Gun towers: the damage of each kind, the first-in-range rule, deaths by shooting, replacing a
// pair, firing through a pause; and the health bar turned to the camera.
#include <gtest/gtest.h>

#include "outbreak/OutbreakCity.h"
#include "platform/Renderers.h"
#include "streets/HealthBar.h"
#include "streets/TowerGun.h"

namespace mf::testing {
namespace {

// A building with a pair of towers and hordes held still in their range (paused hordes stand,
// towers fire on).
struct TowerRange : ::testing::Test {
  // Declared first, because fort and far are references obtained from it and members are
  // initialised in the order they are declared.
  OutbreakCity c;
  Building& fort = c.Place(kKindFlat, 1, 1);
  Building& far = c.Place(kKindFlat, 2, 2, {.citizens = 1});

  // Pauses the horde as soon as it is sent, so it stays where it started, within reach of fort's
  // guns.
  EnemyZidinys& HeldHorde() {
    EnemyZidinys& h = *c.Send(fort, far).get();
    h.PauseZidinys();
    return h;
  }
  // Goes through fort's tower pointers on each call, so after a rebuild it gives the gun of the
  // new pair. Any k other than 0 means tower2.
  TowerGun& Tower(int k) { return *(k == 0 ? fort.tower1 : fort.tower2)->Get<TowerGun>(); }
};

TEST_F(TowerRange, EachKindTakesItsDamagePerSecondAndTwoTowersHitTwiceAsFast) {
  struct Case {
    void (*build)(Building&);
    const char* tag;
    float damage;
    const char* sound;
  } cases[] = {{[](Building& b) { b.BuildTower(); }, "tower", 0.04f, "shot"},
               {[](Building& b) { b.BuildTowerFlames(); }, "tower_flames", 0.09f, "flame"},
               {[](Building& b) { b.BuildTowerPlazma(); }, "tower_plazma", 0.13f, "plasma"}};
  for (const Case& k : cases) {
    k.build(fort);
    EnemyZidinys& horde = HeldHorde();
    c.Frames(1);  // the towers start and see the horde come into range
    EXPECT_EQ(Tower(0).damage, k.damage) << k.tag;
    EXPECT_EQ(fort.tower1->tag(), k.tag);
    ASSERT_EQ(Tower(0).enemies.size(), 1u) << k.tag << ": only hordes are targets";
    EXPECT_TRUE(Tower(0).firing);
    ASSERT_FALSE(c.device.playedSounds.empty());
    EXPECT_EQ(c.device.playedSounds.back(), k.sound) << "opening fire is heard";
    // Read after the first frame, so damage already done in that frame stays out of the sum. For
    // the plain tower the ten frames then cost 2 * 0.04 * 10 = 0.8 times kDt.
    float before = horde.health;
    c.Frames(10);
    EXPECT_NEAR(before - horde.health, 2 * k.damage * 10 * OutbreakCity::kDt, 1e-4f) << k.tag;
    // All three cases share one fort. A horde left standing here would break the next case's check
    // for exactly one target.
    horde.DestroyZidinys();
  }
}

TEST_F(TowerRange, OnlyTheFirstHordeInRangeIsShotUntilItDies) {
  fort.BuildTower();
  EnemyZidinys& first = HeldHorde();
  // A frame between the two sends puts the first horde into the towers' lists before the second.
  c.Frames(1);
  EnemyZidinys& second = HeldHorde();
  c.Frames(1);
  ASSERT_EQ(Tower(0).enemies.size(), 2u);
  // One shot takes 0.04 * kDt, and this health must outlast one shot but not two. If the first
  // tower's shot were enough, the second tower could turn to the other horde in the same frame and
  // its health would no longer be exactly 1.
  first.health = 0.006f;  // the second tower's shot in the next frame finishes it
  c.Frames(1);
  EXPECT_TRUE(first.destroyed) << "shot down";
  EXPECT_EQ(second.health, 1) << "not shot while another was first";
  EXPECT_EQ(Tower(0).enemies.size(), 1u);
  EXPECT_EQ(Tower(1).enemies.size(), 1u);
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 1);
  EXPECT_EQ(fort.sentZombies, 1);
  c.Frames(1);
  EXPECT_LT(second.health, 1);
}

TEST_F(TowerRange, AShotDownHordeAddsNoZombieAndTheTowersRestWhenTheRangeIsEmpty) {
  fort.BuildTowerPlazma();
  EnemyZidinys& horde = HeldHorde();
  // Two plazma towers take 2 * 0.13 = 0.26 a second, so a horde with health 1 lasts a little under
  // four seconds.
  ASSERT_TRUE(c.RunUntil([&] { return horde.destroyed; }, 10));
  EXPECT_TRUE(far.zombiesList.empty());
  EXPECT_TRUE(fort.zombiesList.empty());
  c.Frames(1);
  EXPECT_FALSE(Tower(0).firing);
  EXPECT_FALSE(Tower(0).suvisParticle->playing);
  EXPECT_EQ(Tower(0).sautuvoGalva->rotation(), Tower(0).initRotation);
}

TEST_F(TowerRange, ANewUpgradeReplacesThePair) {
  fort.BuildTower();
  SceneObject* old = fort.tower1;
  fort.BuildTowerFlames();
  c.Frames(1);
  EXPECT_TRUE(fort.hasTower);
  EXPECT_NE(fort.tower1, old);
  EXPECT_EQ(c.scene().FindAllWithTag("tower").size(), 1u) << "only the template is left";
  // The template and the two new towers make three.
  EXPECT_EQ(c.scene().FindAllWithTag("tower_flames").size(), 3u);
  EXPECT_EQ(fort.tower1->position(), (Vec3{75, 0, 73}));
  EXPECT_EQ(fort.tower2->position(), (Vec3{45, 0, 73}));
}

TEST_F(TowerRange, AWalkingHordeIsShotOnItsWayPastTheTowers) {
  fort.BuildTower();
  HordeRef horde = c.Send(fort, far);
  // The speed must let the horde leave the range alive, or the later checks on its arrival would
  // fail.
  horde->movementSpeed = 20;  // out of range before the towers finish it
  ASSERT_TRUE(c.RunUntil([&] { return !Tower(0).enemies.empty(); }, 5));
  ASSERT_TRUE(c.RunUntil([&] { return Tower(0).enemies.empty(); }, 60)) << "it walks out of range";
  EXPECT_FALSE(horde.ended());
  ASSERT_TRUE(c.RunUntil([&] { return horde.ended(); }, 120));
  EXPECT_EQ(far.zombiesList.size(), 1u);
  EXPECT_LT(far.zombiesList.front(), 1) << "it arrives with the health it has left";
}

TEST(HealthBarTurn, FacesTheWayTheCameraLooks) {
  OutbreakCity c;
  SceneObject& camera = *c.scene().FindWithTag("MainCamera");
  camera.SetEulerAngles({40, 135, 0});
  SceneObject& bar = c.scene().Create("Bar");
  // All three angles differ from the expected (0, 135, 0), so the bar must take its turn from the
  // camera and clear its own tilt, without copying the camera's pitch of 40.
  bar.SetEulerAngles({10, 20, 30});
  bar.Add<HealthBar>();
  c.Frames(1);
  Vec3 e = bar.eulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.y, 135, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
}

}  // namespace
}  // namespace mf::testing
