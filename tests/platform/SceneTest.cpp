#include <gtest/gtest.h>

#include "platform/Game.h"

namespace mf {
namespace {

struct Counter : ComponentOf<Counter> {
  int starts = 0, updates = 0;
  void Start() override { ++starts; }
  void Update() override {
    EXPECT_EQ(starts, 1) << "Start must run before the first Update";
    ++updates;
  }
};

TEST(Scene, FindsByTagInCreationOrderAndSkipsRemoved) {
  MemoryPreferences prefs;
  Device device;
  Game game(prefs, device);
  game.RegisterScene(0, [](Scene& s) {
    s.Create("a").SetTag("flat");
    s.Create("b").SetTag("police");
    s.Create("c").SetTag("flat");
  });
  ASSERT_TRUE(game.LoadSceneNow(0));
  Scene& scene = *game.scene();
  auto flats = scene.FindAllWithTag("flat");
  ASSERT_EQ(flats.size(), 2u);
  EXPECT_EQ(flats[0]->name(), "a");
  EXPECT_EQ(flats[1]->name(), "c");
  scene.Destroy(*flats[0]);
  EXPECT_EQ(scene.FindWithTag("flat")->name(), "c");
  game.Frame(0.1f);
  EXPECT_EQ(scene.Find("a"), nullptr);
}

TEST(Scene, TemplateCopyStartsBeforeItsFirstUpdate) {
  MemoryPreferences prefs;
  Device device;
  Game game(prefs, device);
  game.RegisterScene(0, [](Scene& s) { s.Create("template").Add<Counter>(); });
  game.LoadSceneNow(0);
  Scene& scene = *game.scene();
  game.Frame(0.1f);
  SceneObject& copy = scene.Instantiate(*scene.Find("template"), {60, 0, 0}, Quat::Identity());
  EXPECT_EQ(copy.Get<Counter>()->starts, 0);
  game.Frame(0.1f);
  EXPECT_EQ(copy.Get<Counter>()->starts, 1);
  EXPECT_EQ(copy.Get<Counter>()->updates, 1);
  EXPECT_EQ(copy.position(), (Vec3{60, 0, 0}));
}

}  // namespace
}  // namespace mf
