/*
 * Builds small scenes of colliders and checks ray casts and trigger callbacks against them. The
 * ray tests query a freshly loaded scene directly, without running a frame. The trigger tests move
 * or destroy objects and then run frames, since enter and exit are reported as frames run, and
 * read the result from a log that TriggerLog fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/TestGame.h"

namespace mf {
namespace {

using testing::TestGame;

// The size is the full edge length, centred on the object: the default box at z 50 spans 45 to 55.
SceneObject& Box(Scene& s, const std::string& name, Vec3 at, int layer, Vec3 size = {10, 10, 10}) {
  SceneObject& o = s.Create(name);
  o.SetPosition(at);
  o.layer = layer;
  o.Add<Collider>().size = size;
  return o;
}

struct RayCase {
  const char* what;
  int layerMask;
  float maxDistance;
  const char* expected;  // name of the object hit, or "" for none
};

TEST(Raycast, HonoursLayerMaskAndDistanceAndTakesTheNearest) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    Box(s, "near-other-layer", {0, 0, 20}, 0);
    Box(s, "building", {0, 0, 50}, 8);
    Box(s, "far-building", {0, 0, 90}, 8);
  });
  Ray ray{{0, 0, 0}, {0, 0, 1}};
  // The near face of the layer 8 box at z 50 lies at 45, so a reach of 40 falls short and 46 is
  // enough; ~0 sets every bit and so lets layer 0 in.
  const RayCase cases[] = {
      {"layer 8 only skips the nearer box on layer 0", LayerMask(8), 1000, "building"},
      {"every layer hits the nearest box", ~0, 1000, "near-other-layer"},
      {"too short to reach layer 8", LayerMask(8), 40, ""},
      {"long enough to reach its face", LayerMask(8), 46, "building"},
      {"no layer in the mask", LayerMask(3), 1000, ""},
  };
  for (const auto& c : cases) {
    auto hit = Raycast(scene, ray, c.maxDistance, c.layerMask);
    std::string got = hit ? hit->object->name() : "";
    EXPECT_EQ(got, c.expected) << c.what;
  }
  auto hit = Raycast(scene, ray, 1000, LayerMask(8));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 45, 1e-3);
}

TEST(Raycast, SkipsDisabledCollidersTriggersAndTurnedBoxesCorrectly) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    // This box and the next lie on the ray, on the searched layer and nearer than the turned one,
    // so either would win if it counted.
    Box(s, "disabled", {0, 0, 20}, 8).Get<Collider>()->enabled = false;
    Box(s, "trigger", {0, 0, 30}, 8).Get<Collider>()->isTrigger = true;
    // A long thin box turned 90 degrees about y lies across the ray.
    SceneObject& turned = Box(s, "turned", {0, 0, 60}, 8, {40, 2, 2});
    // Without the turn the near face would lie at z 59; the long side brings it to 60 - 20 = 40.
    turned.SetRotation(Quat::AngleAxis(90, Vec3::Up()));
  });
  auto hit = Raycast(scene, {{0, 0, 0}, {0, 0, 1}}, 1000, LayerMask(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "turned");
  EXPECT_NEAR(hit->distance, 40, 1e-3) << "the turned box spans z 40..80";
}

// Writes both kinds of callback into one vector owned by the test, which keeps their order.
struct TriggerLog : ComponentOf<TriggerLog> {
  std::vector<std::string>* log;
  explicit TriggerLog(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter(SceneObject& other) override {
    log->push_back(gameObject().name() + " enter " + other.name());
  }
  void OnTriggerExit(SceneObject& other) override {
    log->push_back(gameObject().name() + " exit " + other.name());
  }
};

TEST(Triggers, ReportEnterAndLeaveIncludingRemoval) {
  TestGame t;
  std::vector<std::string> log;
  Scene& scene = t.Load([&](Scene& s) {
    SceneObject& tower = s.Create("tower");
    auto& range = tower.Add<Collider>();
    range.shape = ColliderShape::Sphere;
    // The range ends 30 from the tower, so 100 and 200 are outside and 20 on either side is
    // inside.
    range.radius = 30;
    range.isTrigger = true;
    tower.Add<TriggerLog>(&log);
    Box(s, "zombie", {100, 0, 0}, 0, {2, 2, 2});
    Box(s, "other", {200, 0, 0}, 0, {2, 2, 2});
  });
  SceneObject& zombie = *scene.Find("zombie");
  SceneObject& other = *scene.Find("other");
  t.Frames(1);
  EXPECT_TRUE(log.empty());

  zombie.SetPosition({20, 0, 0});
  other.SetPosition({-20, 0, 0});
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"tower enter zombie", "tower enter other"}));
  t.Frames(3);
  EXPECT_EQ(log.size(), 2u) << "staying inside reports nothing";

  log.clear();
  zombie.SetPosition({100, 0, 0});
  // Removal has to report the exit while the object is still alive, as TriggerLog reads its name.
  scene.Destroy(other);
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"tower exit zombie", "tower exit other"}));
}

TEST(Triggers, AnObjectRemovedAfterTheTriggerStepStillLeaves) {
  TestGame t;
  std::vector<std::string> log;
  Scene& scene = t.Load([&](Scene& s) {
    SceneObject& tower = s.Create("tower");
    auto& range = tower.Add<Collider>();
    range.size = {50, 50, 50};
    range.isTrigger = true;
    tower.Add<TriggerLog>(&log);
    Box(s, "zombie", {0, 0, 0}, 0, {2, 2, 2});
  });
  t.Frames(1);
  ASSERT_EQ(log.size(), 1u);
  // The delay is shorter than the 0.1 s step of Frames, so a single frame covers the removal and
  // the exit it causes.
  scene.Destroy(*scene.Find("zombie"), 0.05f);  // falls due in the next frame's removal step
  t.Frames(1);
  EXPECT_EQ(log.back(), "tower exit zombie");
}

}  // namespace
}  // namespace mf
