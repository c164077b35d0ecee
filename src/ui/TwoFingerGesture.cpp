#include "ui/TwoFingerGesture.h"

namespace mf {

TwoFingerGesture::Step TwoFingerGesture::Track(const std::vector<Touch>& touches) {
  if (touches.size() != 2) {
    tracking_ = false;
    return {};
  }
  Vec2 a = touches[0].position, b = touches[1].position;
  float spread = Distance(a, b);
  Vec2 middle = (a + b) * 0.5f;
  Step step;
  step.active = true;
  if (tracking_) {
    if (spread >= kLeastSpread && lastSpread_ >= kLeastSpread) step.spread = spread / lastSpread_;
    step.pan = middle - lastMiddle_;
  }
  tracking_ = true;
  lastSpread_ = spread;
  lastMiddle_ = middle;
  return step;
}

}  // namespace mf
