#pragma once
// Two fingers on the city, as on a phone: spreading or pinching them zooms, and moving them
// together pans. Follows the touches frame by frame and says how far they moved since the last
// frame; a gesture starts when the second finger lands and ends when either lifts.

#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace mf {

class TwoFingerGesture {
 public:
  struct Step {
    bool active = false;  // two fingers are down: no single-finger action now
    float spread = 1;     // the fingers' distance now over the last frame's (above 1: apart)
    Vec2 pan;             // movement of the point between them, in window pixels
  };

  Step Track(const std::vector<Touch>& touches);

 private:
  static constexpr float kLeastSpread = 4;  // pixels: fingers closer than this do not zoom

  bool tracking_ = false;
  float lastSpread_ = 0;
  Vec2 lastMiddle_;
};

}  // namespace mf
