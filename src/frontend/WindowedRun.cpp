#include "frontend/WindowedRun.h"

#include <iostream>

#include <SDL.h>

#include "app/Application.h"

namespace mf {

int RunWindowed(Application& app) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "murkfield: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_Quit();
  if (int failed = app.Prepare()) return failed;
  return app.RunHeadless();
}

}  // namespace mf
