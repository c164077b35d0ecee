#pragma once
// The game clock: seconds since start, this frame's delta and the number of frames run.

namespace mf {

struct Clock {
  float now = 0;
  float deltaTime = 0;
  long frameCount = 0;
};

}  // namespace mf
