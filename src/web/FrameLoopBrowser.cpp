#include <emscripten.h>

#include <memory>

#include "frontend/FrameLoop.h"

namespace mf {

namespace {

void OneFrame(void* state) {
  auto* loop = static_cast<FrameLoop*>(state);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->finish();
  delete loop;
}

}  // namespace

// The loop lives on the heap until its last frame: main() returns right after this, and the
// page's animation frames call OneFrame from then on.
int RunFrameLoop(FrameLoop loop) {
  emscripten_set_main_loop_arg(OneFrame, new FrameLoop(std::move(loop)), 0, false);
  return 0;
}

}  // namespace mf
