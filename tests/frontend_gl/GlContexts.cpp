#include "GlContexts.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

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

// The GL driver keeps some allocations for the life of the process, which the leak check would
// report. Its libraries are kept loaded until the process ends (they would otherwise unload when
// the last context goes), so that the check still sees their names on those allocations and the
// suppression file (tests/lsan-suppressions.txt) can leave exactly them out.
void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") ||
                     std::strstr(name, "libLLVM")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

void InEachGlContext(const std::function<void()>& check) {
  // Mesa's software rasteriser draws in the test's own thread: with its worker threads alive at
  // exit, the leak check's stop of every thread has crashed on a loaded machine, failing a test
  // that had passed. The pictures are the same either way.
  setenv("LP_NUM_THREADS", "0", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const Profile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.profileMask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the window's depth, as the game asks
    SDL_Window* window =
        SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      KeepDriverLoaded();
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
