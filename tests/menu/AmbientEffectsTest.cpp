#include <gtest/gtest.h>

#include <cmath>

#include "platform/Blink.h"
#include "platform/Dreifuoti.h"
#include "platform/Renderers.h"
#include "platform/TestGame.h"

namespace mf {
namespace {

using testing::TestGame;

TEST(Blink, FlickersInBurstsAndEndsEachBurstLit) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& lamp = s.Create("lamp");
    lamp.Add<MeshRenderer>();
    lamp.Add<Blink>();
  });
  // Burst 2 s, quiet 30 s, toggles every 0.05 s; then the second set for the next burst.
  t.game.looks.Script({2, 30, 0.05f, 3, 40, 0.05f});
  auto* renderer = scene.Find("lamp")->Get<MeshRenderer>();
  auto* blink = scene.Find("lamp")->Get<Blink>();
  int toggles = 0;
  bool lastEnabled = true;
  for (int frame = 0; frame < 400; ++frame) {  // 40 s at 0.1 s a frame
    t.Frames(1);
    const float now = t.game.clock.now;
    if (!blink->blinking) {
      EXPECT_TRUE(renderer->enabled) << "lit between bursts, t=" << now;
    }
    if (renderer->enabled != lastEnabled) ++toggles;
    lastEnabled = renderer->enabled;
    // The 30 s quiet time runs before the first burst, so blinking here would mean a burst that
    // started too early.
    if (now < 30) {
      EXPECT_FALSE(blink->blinking) << now;
    }
  }
  EXPECT_GT(toggles, 10) << "a 3 s burst toggles about every frame";
  EXPECT_TRUE(renderer->enabled);
  EXPECT_FALSE(blink->blinking);
  // All six scripted draws must be used up; a leftover would mean the second set was not fully
  // drawn within the 40 s.
  EXPECT_EQ(t.game.looks.ScriptedLeft(), 0u);
  EXPECT_EQ(t.game.random.ScriptedLeft(), 0u);
}

TEST(Blink, EndsLitEvenWhenTheBurstBeganWhileHidden) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& lamp = s.Create("lamp");
    lamp.Add<MeshRenderer>();
    lamp.Add<Blink>();
  });
  t.game.looks.Script({1, 30, 100, 1, 300, 100});  // toggles rarer than the burst lasts
  t.Frames(1);
  auto* renderer = scene.Find("lamp")->Get<MeshRenderer>();
  auto* blink = scene.Find("lamp")->Get<Blink>();
  // With the frame before it this makes 30.1 s, just past the quiet time and inside the 1 s burst.
  // The 15 frames further down add 1.5 s and so pass its end.
  t.Frames(300);
  ASSERT_TRUE(blink->blinking);
  // The next toggle is 100 s away, so only the end of the burst can light the lamp again.
  renderer->enabled = false;
  t.Frames(15);
  EXPECT_FALSE(blink->blinking);
  EXPECT_TRUE(renderer->enabled);
}

TEST(Dreifuoti, BobsAlongItsOwnNamedAxisOnly) {
  struct Case {
    const char* axis;
    bool moves;
  };
  const Case cases[] = {{"x", true},  {"y", true}, {"z", true},
                        {"w", false}, {"", false}, {"Y", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    TestGame t;
    Scene& scene = t.Load([&](Scene& s) {
      SceneObject& o = s.Create("blimp");
      o.localPosition = {1, 2, 3};
      // The quarter turn sets the object's own x and z axes apart from the world's, so a bob along
      // a world axis would fail.
      o.localRotation = Quat::Euler({0, 90, 0});
      o.Add<Dreifuoti>().dreifavimoKryptis = c.axis;
    });
    SceneObject& o = *scene.Find("blimp");
    t.Frames(1, 0.1f);
    if (!c.moves) {
      EXPECT_EQ(o.position(), (Vec3{1, 2, 3}));
      continue;
    }
    const std::string axis = c.axis;
    const Vec3 own = axis == "x" ? o.right() : axis == "y" ? o.up() : o.forward();
    // One frame of 0.1 s gives sin(0.5) / 200, about 0.0024 units.
    const float s = std::sin(0.1f * 5) / 200;
    const Vec3 moved = o.position() - Vec3{1, 2, 3};
    EXPECT_NEAR(moved.x, own.x * s, 1e-6f);
    EXPECT_NEAR(moved.y, own.y * s, 1e-6f);
    EXPECT_NEAR(moved.z, own.z * s, 1e-6f);
  }
}

}  // namespace
}  // namespace mf
