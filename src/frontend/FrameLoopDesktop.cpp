#include "frontend/FrameLoop.h"

namespace mf {

int RunFrameLoop(
    FrameLoop loop) {  // NOLINT(performance-unnecessary-value-param): the browser's keeps it
  while (loop.frame()) loop.pace();
  return loop.finish();
}

}  // namespace mf
