/*
 * Turns each frame's touches into a zoom ratio and a pan by comparing them with the spread and
 * midpoint kept from the previous call.
 */
#include "ui/TwoFingerGesture.h"

#include <algorithm>

namespace mf {

TwoFingerGesture::Step TwoFingerGesture::Track(const std::vector<Touch>& touches) {
  // A finger that lifts ends the gesture; one that lands starts it afresh.
  auto phase = [&](TouchPhase p) {
    return std::any_of(touches.begin(), touches.end(),
                       [p](const Touch& t) { return t.phase == p; });
  };
  if (touches.size() != 2 || phase(TouchPhase::Ended)) {
    tracking_ = false;
    return {};
  }
  if (phase(TouchPhase::Began)) tracking_ = false;
  Vec2 a = touches[0].position, b = touches[1].position;
  float spread = Distance(a, b);
  Vec2 middle = (a + b) * 0.5f;
  Step step;
  step.active = true;
  // A gesture's first frame only stores the baseline, so its step keeps a spread of 1.
  if (tracking_) {
    // Going from 200 to 250 pixels apart gives 1.25; the minimum on lastSpread_ also prevents
    // division by zero.
    if (spread >= kLeastSpread && lastSpread_ >= kLeastSpread) step.spread = spread / lastSpread_;
    step.pan = middle - lastMiddle_;
  }
  tracking_ = true;
  lastSpread_ = spread;
  lastMiddle_ = middle;
  return step;
}

}  // namespace mf
