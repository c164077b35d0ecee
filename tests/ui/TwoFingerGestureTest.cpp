/*
 * Feeds touch lists to a TwoFingerGesture and checks the step each Track call returns. Spread and
 * pan are relative to the previous call, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "ui/TwoFingerGesture.h"

namespace mf {
namespace {

// Ids stay 1 and 2, so successive calls describe the same two fingers.
std::vector<Touch> Fingers(Vec2 a, Vec2 b) {
  return {{1, a, TouchPhase::Moved}, {2, b, TouchPhase::Moved}};
}

TEST(TwoFingerGesture, SpreadZoomsAndTheMiddlePans) {
  TwoFingerGesture gesture;
  auto first = gesture.Track(Fingers({100, 100}, {200, 100}));
  EXPECT_TRUE(first.active);
  EXPECT_FLOAT_EQ(first.spread, 1);  // nothing moved yet
  EXPECT_EQ(first.pan, Vec2());
  // The gap grows from 100 to 200, and the midpoint moves from (150, 100) to (150, 110).
  auto apart = gesture.Track(Fingers({50, 110}, {250, 110}));
  EXPECT_FLOAT_EQ(apart.spread, 2);
  EXPECT_EQ(apart.pan, Vec2(0, 10));
  // 100 / 200 against the previous call; against the first it would be 1.
  auto pinched = gesture.Track(Fingers({100, 110}, {200, 110}));
  EXPECT_FLOAT_EQ(pinched.spread, 0.5f);
}

TEST(TwoFingerGesture, OneFingerOrThreeEndTheGestureAndANewOneStartsStill) {
  TwoFingerGesture gesture;
  gesture.Track(Fingers({100, 100}, {200, 100}));
  EXPECT_FALSE(gesture.Track({{1, {100, 100}, TouchPhase::Moved}}).active);
  // A gap remembered from before the break would give 200 / 100 = 2 here.
  auto again = gesture.Track(Fingers({300, 300}, {500, 300}));
  EXPECT_TRUE(again.active);
  EXPECT_FLOAT_EQ(again.spread, 1);
  EXPECT_EQ(again.pan, Vec2());
  EXPECT_FALSE(gesture.Track({}).active);
}

TEST(TwoFingerGesture, ALiftedFingerEndsItAndALandingOneStartsAfresh) {
  TwoFingerGesture gesture;
  gesture.Track(Fingers({100, 100}, {200, 100}));
  // The ended touch is still listed, so two entries alone don't keep the gesture active.
  EXPECT_FALSE(
      gesture.Track({{1, {100, 100}, TouchPhase::Moved}, {2, {300, 100}, TouchPhase::Ended}})
          .active);
  auto landed =
      gesture.Track({{1, {100, 100}, TouchPhase::Moved}, {3, {400, 100}, TouchPhase::Began}});
  EXPECT_TRUE(landed.active);
  EXPECT_FLOAT_EQ(landed.spread, 1);
  EXPECT_EQ(landed.pan, Vec2());
}

TEST(TwoFingerGesture, FingersOnOnePointNeverZoomByNothing) {
  TwoFingerGesture gesture;
  gesture.Track(Fingers({100, 100}, {100, 100}));
  // A starting gap of 0 allows no ratio, so spread stays 1 while the midpoint still pans from 100
  // to 140.
  auto step = gesture.Track(Fingers({100, 100}, {180, 100}));
  EXPECT_FLOAT_EQ(step.spread, 1);
  EXPECT_EQ(step.pan, Vec2(40, 0));
}

}  // namespace
}  // namespace mf
