/*
 * Feeds raw touch, mouse and key events to Input and checks what a game would read in the frames
 * that follow. Events are queued first, and a BeginFrame call then moves the state on by one
 * frame, so the number of those calls decides what the queries return.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace mf {
namespace {

TEST(Input, APressAndItsReleaseNeverShareAFrame) {
  Input input;
  input.Queue({InputEvent::Kind::TouchDown, 0, {5, 5}});
  input.Queue({InputEvent::Kind::TouchUp, 0, {5, 5}});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.PrimaryHeld());
  EXPECT_TRUE(input.PrimaryDown());
  // Nothing is queued between the two calls: the release was held back until now although it was
  // queued with the press.
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(input.PrimaryHeld());
  EXPECT_TRUE(input.PrimaryUp());
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, MouseAndKeysReportDownOnceAndHeldUntilUp) {
  Input input;
  input.Queue({InputEvent::Kind::MouseDown, 0, {1, 2}});
  InputEvent key{};
  key.kind = InputEvent::Kind::KeyDown;
  key.key = Key::Back;
  input.Queue(key);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetKeyDown(Key::Back));
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_FALSE(input.GetKeyDown(Key::Back));
  EXPECT_TRUE(input.GetKey(Key::Back));
  EXPECT_EQ(input.PrimaryPosition(), (Vec2{1, 2}));
}

}  // namespace
}  // namespace mf
