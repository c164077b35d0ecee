/*
 * Checks how shown frames are divided into game steps and interface steps. A counting component is
 * placed once on each kind of time, `gameSteps` is set, and after some frames its counts and the
 * clocks it saw are compared. Game components and timed removals follow the game clock, which
 * stands still at zero steps, while interface components step once per shown frame whatever the
 * speed.
 */
#include <gtest/gtest.h>

#include "platform/TestGame.h"

namespace mf {
namespace {

using testing::TestGame;

// Counts its steps and remembers the clocks it saw in the last one.
struct StepCounter : ComponentOf<StepCounter> {
  // The kind of time is chosen during construction, so it is settled before the component's first
  // step.
  explicit StepCounter(bool interfaceTime = false) {
    if (interfaceTime) RunOnInterfaceTime();
  }
  int updates = 0, lateUpdates = 0;
  float seenNow = 0;
  long seenFrame = 0;
  void Update() override { ++updates; }
  void LateUpdate() override {
    ++lateUpdates;
    seenNow = onInterfaceTime() ? game().interfaceClock.now : game().clock.now;
    seenFrame = onInterfaceTime() ? game().interfaceClock.frameCount : game().clock.frameCount;
  }
};

struct StepsCase {
  int steps;
  int gameUpdates;  // over the five frames below
};

class GameStepsTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(GameStepsTest, GameComponentsStepPerGameStepAndTheInterfaceOncePerShownFrame) {
  const StepsCase c = GetParam();
  TestGame t;
  // The scene owns both components; these pointers are only valid while it stays loaded.
  StepCounter *onGame = nullptr, *onInterface = nullptr;
  t.Load([&](Scene& s) {
    onGame = &s.Create("rule").Add<StepCounter>();
    onInterface = &s.Create("camera").Add<StepCounter>(true);
  });
  t.game.gameSteps = c.steps;
  // 0.25 is exact in binary, so the summed clocks gather no rounding error.
  t.Frames(5, 0.25f);

  EXPECT_EQ(onGame->updates, c.gameUpdates);
  EXPECT_EQ(onGame->lateUpdates, c.gameUpdates);
  EXPECT_EQ(t.game.clock.frameCount, c.gameUpdates);
  // Steps are not slices of the frame: at three steps the game clock reaches 15 x 0.25 = 3.75 s
  // while the interface clock reaches 1.25 s.
  EXPECT_FLOAT_EQ(t.game.clock.now, 0.25f * float(c.gameUpdates))
      << "every game step has the shown delta";
  EXPECT_EQ(onInterface->updates, 5);
  EXPECT_EQ(t.game.interfaceClock.frameCount, 5);
  EXPECT_FLOAT_EQ(onInterface->seenNow, 1.25f);
  EXPECT_EQ(onInterface->seenFrame, 5);
  // With no steps the game component never ran and has seen no clock.
  if (c.gameUpdates > 0) {
    EXPECT_EQ(onGame->seenFrame, c.gameUpdates);
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameStepsTest,
                         ::testing::Values(StepsCase{0, 0}, StepsCase{1, 5}, StepsCase{2, 10},
                                           StepsCase{3, 15}));

TEST(GameSteps,
     APausedGameStillStartsNewInterfaceComponentsWhileGameOnesAndRemovalsWaitOnGameTime) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) { s.Create("doomed"); });
  // The half second is counted in game time, so it does not run down while the steps are zero.
  scene.Destroy(*scene.Find("doomed"), 0.5f);
  // Set before the two components are created, so neither can start in a running game.
  t.game.gameSteps = 0;
  StepCounter* late = &scene.Create("panel").Add<StepCounter>(true);
  StepCounter* rule = &scene.Create("rule").Add<StepCounter>();
  t.Frames(20, 0.1f);
  EXPECT_TRUE(late->started());
  EXPECT_EQ(late->updates, 20);
  EXPECT_FALSE(rule->started()) << "a game component starts in a game step, on its clock";
  EXPECT_NE(scene.Find("doomed"), nullptr) << "two shown seconds passed, but no game time";
  t.game.gameSteps = 1;
  // Six steps bring 0.6 s, past the 0.5 s delay with room for rounding in the sum.
  t.Frames(6, 0.1f);
  EXPECT_EQ(scene.Find("doomed"), nullptr);
  // Six updates in six steps: the component starts and updates within the same first step.
  EXPECT_EQ(rule->updates, 6);
}

// The speed belongs to the scene being played, so a load has to put a leftover 3 back to 1.
TEST(GameSteps, ANewSceneStartsAtOneStepPerFrame) {
  TestGame t;
  t.Load([](Scene&) {});
  t.game.gameSteps = 3;
  t.game.LoadSceneNow(0);
  EXPECT_EQ(t.game.gameSteps, 1);
}

}  // namespace
}  // namespace mf
