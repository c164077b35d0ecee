/*
 * Checks lookup by name, tag, path and component type, copying of templates, the order of
 * component callbacks, removal, scene changes and the clock. The tests register a build function,
 * load it through TestGame and step time with Frames. A removal or a requested scene change takes
 * full effect only as frames run, so some tests look both before and after a frame. Counter
 * records the callbacks a component receives and checks their order itself.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/TestGame.h"
#include "platform/UiElements.h"

namespace mf {
namespace {

using testing::TestGame;

// Counts its own calls; a template copy starts counting afresh.
struct Counter : ComponentOf<Counter> {
  Counter() = default;
  // Copies the component base and leaves the counters to their zero initialisers; a defaulted copy
  // would carry the original's counts over.
  Counter(const Counter& other) : ComponentOf(other) {}
  int awakes = 0, starts = 0, updates = 0, lateUpdates = 0;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void Update() override {
    EXPECT_EQ(starts, 1) << "Start must run once before the first Update";
    ++updates;
  }
  void LateUpdate() override {
    // The check runs before the increment: in the second frame updates is 2 and lateUpdates still
    // 1.
    EXPECT_EQ(lateUpdates + 1, updates) << "LateUpdate follows Update in the same frame";
    ++lateUpdates;
  }
};

TEST(Scene, FindsByNameAndTagInCreationOrderSkippingRemovedAndInactive) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    s.Create("a").SetTag("flat");
    s.Create("b").SetTag("police");
    s.Create("c").SetTag("flat");
    s.Create("d").SetTag("flat");
  });
  scene.Find("d")->SetActive(false);
  auto flats = scene.FindAllWithTag("flat");
  ASSERT_EQ(flats.size(), 2u);
  EXPECT_EQ(flats[0]->name(), "a");
  EXPECT_EQ(flats[1]->name(), "c");

  // A retagged old object takes its creation place among the tag's objects.
  scene.Find("b")->SetTag("flat");
  flats = scene.FindAllWithTag("flat");
  ASSERT_EQ(flats.size(), 3u);
  EXPECT_EQ(flats[1]->name(), "b");

  scene.Destroy(*flats[0]);
  EXPECT_EQ(scene.FindWithTag("flat")->name(), "b") << "a removed object is not found at once";
  EXPECT_EQ(scene.Find("a"), nullptr);
  t.Frames(1);
  // Four were created and one removed; the inactive d still counts here although the tag search
  // skips it.
  EXPECT_EQ(scene.Objects().size(), 3u) << "the removal happens at the end of the frame";
}

TEST(Scene, FindsChildrenByPath) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& flat = s.Create("FLAT 03");
    s.Create("Cylinder.002", &s.Create("Lights", &flat));
  });
  EXPECT_NE(scene.Find("FLAT 03/Lights/Cylinder.002"), nullptr);
  // A path has to name each level, so leaving out Lights finds nothing.
  EXPECT_EQ(scene.Find("FLAT 03/Cylinder.002"), nullptr);
  EXPECT_EQ(scene.Find("FLAT 03")->FindChild("Lights/Cylinder.002")->name(), "Cylinder.002");
}

// Final classes are matched by their exact type, others (bases, classes open for deriving) through
// their hierarchy; either way the first match in attachment order wins, on copies too.
TEST(Scene, GetFindsComponentsByExactTypeOrByBase) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& panel = s.Create("panel");
    panel.Add<Counter>();
    panel.Add<Image>().color = {1, 0, 0, 1};
    panel.Add<Text>().text = "first";
    panel.Add<Text>().text = "second";
    s.Create("icon", &s.Create("row", &panel)).Add<Slider>().value = 0.5f;
  });
  // The same checks run on the original and on a copy, and the gameObject check fails if a copied
  // component still points to the original's owner.
  for (const SceneObject* panel : {scene.Find("panel"), &scene.Instantiate(*scene.Find("panel"))}) {
    ASSERT_NE(panel->Get<Text>(), nullptr);
    EXPECT_EQ(panel->Get<Text>()->text, "first");
    EXPECT_EQ(&panel->Get<Text>()->gameObject(), panel);
    EXPECT_EQ(panel->Get<Image>()->color.r, 1);
    EXPECT_EQ(panel->Get<Button>(), nullptr);
    // Component is the common base, so the component attached first, Counter, is the match.
    EXPECT_EQ(panel->Get<Component>(), panel->Get<Counter>());
    EXPECT_EQ(panel->Get<UiElement<Image>>(), panel->Get<Image>());
    ASSERT_NE(panel->GetInChildren<Slider>(), nullptr);
    EXPECT_EQ(panel->GetInChildren<Slider>()->value, 0.5f);
    EXPECT_EQ(panel->GetInChildren<Slider>()->gameObject().parent()->parent(), panel);
    EXPECT_EQ(panel->GetInChildren<Camera>(), nullptr);
  }
}

TEST(Scene, TemplateCopyHasItsOwnTreeAndStartsBeforeItsFirstUpdate) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& tpl = s.Create("template");
    tpl.SetTag("flat");
    tpl.layer = 8;
    tpl.Add<Counter>();
    SceneObject& floor = s.Create("Floor1", &tpl);
    floor.localPosition = {0, 3, 0};
  });
  // Gives the original one update before the copy exists, which explains its 2 against the copy's
  // 1 at the end.
  t.Frames(1);
  SceneObject& original = *scene.Find("template");
  SceneObject& copy = scene.Instantiate(original, {60, 0, 120}, Quat::Identity());
  copy.SetName("FLAT 01");
  EXPECT_EQ(copy.tag(), "flat");
  EXPECT_EQ(copy.layer, 8);
  EXPECT_EQ(copy.Get<Counter>()->awakes, 1);
  // Instantiate has already run Awake, but Start waits for the next frame.
  EXPECT_EQ(copy.Get<Counter>()->starts, 0);
  ASSERT_NE(copy.FindChild("Floor1"), nullptr);
  // The local offset (0, 3, 0) is added to the copy's own root at (60, 0, 120).
  EXPECT_EQ(copy.FindChild("Floor1")->position(), (Vec3{60, 3, 120}));
  EXPECT_NE(copy.FindChild("Floor1"), original.FindChild("Floor1"));

  t.Frames(1);
  EXPECT_EQ(copy.Get<Counter>()->starts, 1);
  EXPECT_EQ(copy.Get<Counter>()->updates, 1);
  EXPECT_EQ(original.Get<Counter>()->updates, 2);
  EXPECT_EQ(scene.FindAllWithTag("flat").size(), 2u);
}

TEST(Scene, DelayedRemovalWaitsForItsTime) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) { s.Create("zombie"); });
  scene.Destroy(*scene.Find("zombie"), 2.0f);
  t.Frames(19, 0.1f);  // 1.9 s
  EXPECT_NE(scene.Find("zombie"), nullptr);
  // Reaches 2.1 s rather than exactly 2, so rounding in the summed steps cannot decide the result.
  t.Frames(2, 0.1f);
  EXPECT_EQ(scene.Find("zombie"), nullptr);
  EXPECT_TRUE(scene.Objects().empty());
}

TEST(Scene, DisabledComponentsAndInactiveObjectsDoNotUpdate) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    s.Create("off").Add<Counter>().enabled = false;
    SceneObject& parent = s.Create("parent");
    s.Create("child", &parent).Add<Counter>();
    parent.SetActive(false);
  });
  t.Frames(2);
  EXPECT_EQ(scene.Find("off")->Get<Counter>()->updates, 0);
  // The child was created last, so it is the last entry; the list holds objects under an inactive
  // parent too.
  SceneObject* child = scene.Objects().back();
  EXPECT_EQ(child->Get<Counter>()->starts, 0);
  // Start is still owed at this point: Counter's own check fails if Update comes first.
  scene.Find("off")->Get<Counter>()->enabled = true;
  t.Frames(1);
  EXPECT_EQ(scene.Find("off")->Get<Counter>()->updates, 1);
}

struct SceneSwitcher : ComponentOf<SceneSwitcher> {
  // Points to a counter in the test, since the component is gone once its scene is replaced.
  int* updatesAfterRequest;
  bool requested = false;
  explicit SceneSwitcher(int* counter) : updatesAfterRequest(counter) {}
  void Update() override {
    // The flag is still false in the first Update, so only a further one in the old scene is
    // counted.
    if (requested) ++*updatesAfterRequest;
    requested = true;
    game().LoadScene(1);
  }
};

TEST(Game, SceneLoadReplacesTheWholeSceneAtTheEndOfTheFrame) {
  TestGame t;
  int updatesAfterRequest = 0;
  bool postedRan = false;
  t.game.RegisterScene(
      0, [&](Scene& s) { s.Create("menu").Add<SceneSwitcher>(&updatesAfterRequest); });
  t.game.RegisterScene(1, [](Scene& s) { s.Create("city"); });
  t.game.LoadSceneNow(0);
  t.game.Post([&] { postedRan = true; });
  // The switch waits for the end of the frame, so the work posted above still runs first.
  t.game.LoadScene(1);
  t.Frames(1);
  ASSERT_NE(t.game.scene(), nullptr);
  EXPECT_EQ(t.game.scene()->index(), 1);
  EXPECT_NE(t.game.scene()->Find("city"), nullptr);
  EXPECT_EQ(t.game.scene()->Find("menu"), nullptr);
  EXPECT_TRUE(postedRan) << "posted work of the scene runs at the next frame start";
  EXPECT_EQ(updatesAfterRequest, 0);
}

TEST(Game, PostedWorkOfAReplacedSceneIsDropped) {
  TestGame t;
  bool ran = false;
  t.game.RegisterScene(0, [](Scene& s) { s.Create("a"); });
  t.game.LoadSceneNow(0);
  t.game.Post([&] { ran = true; });
  // Loading the same index again still replaces the scene, so the work posted to the old one is
  // lost.
  t.game.LoadSceneNow(0);
  t.Frames(1);
  EXPECT_FALSE(ran);
}

TEST(Clock, CountsTimeAndFrames) {
  TestGame t;
  t.Load([](Scene&) {});
  t.Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(t.game.clock.now, 1.5f);
  EXPECT_FLOAT_EQ(t.game.clock.deltaTime, 0.5f);
  EXPECT_EQ(t.game.clock.frameCount, 3);
}

}  // namespace
}  // namespace mf
