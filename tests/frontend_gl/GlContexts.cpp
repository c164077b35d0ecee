#include "GlContexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

// No leak check in this program: the GL driver keeps a few allocations for the life of the
// process and unloads before the check, so they cannot be told apart from ours by their stacks;
// the full stacks that would name them deadlock against the driver's shader compiler, which
// allocates while it holds the unwinder's lock. Memory errors are still caught.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace mf::testing {

namespace {

struct Profile {
  const char* name;
  int profileMask, major, minor;
};

constexpr Profile kProfiles[] = {
    {"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
    {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
};

}  // namespace

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

void InEachGlContext(const std::function<void()>& check) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const Profile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.profileMask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the window's depth and stencil, as the game asks
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      check();
      SDL_GL_DeleteContext(context);
    } else {
      ADD_FAILURE() << "no context: " << SDL_GetError();
    }
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
}

}  // namespace mf::testing
