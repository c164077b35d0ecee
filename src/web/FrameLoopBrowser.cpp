#include <emscripten.h>

#include <memory>

#include "frontend/FrameLoop.h"
#include "platform/Game.h"
#include "web/PageQueries.h"

namespace mf {

namespace {

FrameLoop* running = nullptr;

// Tells the page the game has ended (QUIT), so it can say so instead of leaving a black canvas.
// clang-format off
EM_JS(void, TellPageGameEnded, (), {
  if (Module.onGameEnded) Module.onGameEnded();
});

// A phone: a touch screen whose shorter side is under 600 CSS pixels (a tablet's is larger).
EM_JS(bool, PageIsPhone, (), {
  return matchMedia("(pointer: coarse)").matches && Math.min(screen.width, screen.height) < 600;
});
// clang-format on

void OneFrame(void* state) {
  auto* loop = static_cast<FrameLoop*>(state);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->finish();
  running = nullptr;
  delete loop;
  TellPageGameEnded();
}

}  // namespace

Game* RunningGame() { return running ? running->game : nullptr; }

// The loop lives on the heap until its last frame: main() returns right after this, and the
// page's animation frames call OneFrame from then on.
int RunFrameLoop(FrameLoop loop) {
  running = new FrameLoop(std::move(loop));
  if (running->game) running->game->device.phone |= PageIsPhone();
  emscripten_set_main_loop_arg(OneFrame, running, 0, false);
  return 0;
}

}  // namespace mf
