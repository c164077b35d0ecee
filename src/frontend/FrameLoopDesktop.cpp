#include "frontend/FrameLoop.h"

namespace mf {

int RunFrameLoop(FrameLoop loop) {
  while (loop.frame()) loop.pace();
  return loop.finish();
}

}  // namespace mf
