#pragma once
// Checks the interface layout tests share: whether a placed rectangle lies inside the window and
// whether two overlap, both with half a pixel of slack for rounding, and whether a shown element
// on a phone is as large as the phones' own guidance asks.

#include <gtest/gtest.h>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"

namespace mf::testing {

constexpr float kLayoutSlack = 0.5f;

inline bool InsideWindow(const Rect& r, Vec2 screen) {
  return r.x >= -kLayoutSlack && r.y >= -kLayoutSlack && r.x + r.width <= screen.x + kLayoutSlack &&
         r.y + r.height <= screen.y + kLayoutSlack;
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x + kLayoutSlack < b.x + b.width && b.x + kLayoutSlack < a.x + a.width &&
         a.y + kLayoutSlack < b.y + b.height && b.y + kLayoutSlack < a.y + a.height;
}

// A phone's screen in points. `fullSize` where it gives the points a unit of a phone 390 points
// across, so that texts and buttons meet the phones' guidance; the smallest common phone (360
// points) gives less and only has to keep every panel whole.
struct Phone {
  Vec2 screen;
  bool fullSize = true;
};

// The phones' own guidance, in points: the smallest text that reads, the smallest target a
// fingertip hits.
constexpr float kSmallestPhoneText = 12;
constexpr float kSmallestPhoneTarget = 44;

// One shown element of a phone's screen (in points, `unit` points a unit): it keeps the full scale
// (a panel shrunk to fit takes its texts and buttons down with it) and, where the phone gives
// `fullSize`, its text reads at 12 points and, where it is a `target` the player presses, it is at
// least 44 x 44 points.
inline void ExpectFingertipSized(const UiSystem::ShownElement& shown, float unit, bool fullSize,
                                 bool target) {
  const SceneObject& o = *shown.object;
  EXPECT_GE(shown.scale, unit - 1e-4f) << o.name() << " shrinks to fit the screen";
  if (!fullSize) return;
  if (const Text* text = o.Get<Text>(); text && !text->text.empty()) {
    EXPECT_GE(text->fontSize * shown.scale, kSmallestPhoneText)
        << o.name() << " is " << text->fontSize * shown.scale << " points";
  }
  if (!target) return;
  EXPECT_TRUE(shown.rect.width >= kSmallestPhoneTarget && shown.rect.height >= kSmallestPhoneTarget)
      << o.name() << " is " << shown.rect.width << " x " << shown.rect.height;
}

}  // namespace mf::testing
