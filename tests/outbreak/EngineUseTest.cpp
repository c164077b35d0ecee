// The engine behaviours the streets lean on in their fast forms: a component added to an object
// that has long been running still starts, and colliders made directly or by copying all take part
// in the trigger test, until their objects go.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/Game.h"
#include "platform/Physics.h"

namespace mf::testing {
namespace {

struct Counter : ComponentOf<Counter> {
  int starts = 0, updates = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

struct Range : ComponentOf<Range> {
  int inside = 0;
  void OnTriggerEnter(SceneObject&) override { ++inside; }
  void OnTriggerExit(SceneObject&) override { --inside; }
};

struct EngineScene : GameHarness {
  EngineScene() {
    game.RegisterScene(0, [](Scene&) {});
    game.LoadSceneNow(0);
  }
  Scene& scene() { return *game.scene(); }
};

TEST(EngineUse, AComponentAddedToARunningObjectStartsBeforeItsFirstUpdate) {
  EngineScene e;
  SceneObject& o = e.scene().Create("runner");
  Counter& first = o.Add<Counter>();
  e.game.Frame(0.1f);
  e.game.Frame(0.1f);
  Counter& late = o.Add<Counter>();
  e.game.Frame(0.1f);
  EXPECT_EQ(first.starts, 1);
  EXPECT_EQ(late.starts, 1);
  EXPECT_EQ(late.updates, 1);
  EXPECT_EQ(first.updates, 3);
}

TEST(EngineUse, MadeAndCopiedCollidersMeetTriggersUntilTheyGo) {
  EngineScene e;
  Scene& s = e.scene();
  SceneObject& tower = s.Create("tower");
  auto& range = tower.Add<Collider>();
  range.shape = ColliderShape::Sphere;
  range.radius = 10;
  range.isTrigger = true;
  Range& seen = tower.Add<Range>();
  SceneObject& walker = s.Create("walker");
  walker.SetPosition({5, 0, 0});
  walker.Add<Collider>().shape = ColliderShape::Sphere;
  SceneObject& copy = s.Instantiate(walker, {-5, 0, 3}, Quat::Identity());
  SceneObject& far = s.Instantiate(walker, {50, 0, 0}, Quat::Identity());
  e.game.Frame(0.1f);
  EXPECT_EQ(seen.inside, 2);
  far.SetPosition({8, 0, 0});
  e.game.Frame(0.1f);
  EXPECT_EQ(seen.inside, 3);
  s.Destroy(copy);
  e.game.Frame(0.1f);
  EXPECT_EQ(seen.inside, 2);
  walker.SetPosition({200, 0, 0});
  e.game.Frame(0.1f);
  EXPECT_EQ(seen.inside, 1);
}

}  // namespace
}  // namespace mf::testing
