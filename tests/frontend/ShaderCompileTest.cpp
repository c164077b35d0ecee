// The 3D pass's shaders build on both targets they are written for: an OpenGL 3.3 core context
// and an OpenGL ES 3.0 context. Needs a display (the end-to-end run gives one); skipped without.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "frontend/Renderer3D.h"

// SDL and the GL driver keep a few allocations for the life of the process; full stacks let the
// suppressions below recognise them even when the driver's own frames have no symbols.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\nleak:libfontconfig\nleak:libX11\nleak:libGLX\nleak:libgallium\nleak:swrast\nleak:libLLVM\n";
}

namespace mf {
namespace {

struct Profile {
  const char* name;
  int profileMask, major, minor;
};

TEST(Shaders, BuildOnDesktopCoreAndEmbeddedContexts) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (const Profile& p : {Profile{"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                           Profile{"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0}}) {
    SCOPED_TRACE(p.name);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.profileMask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_Window* window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      ADD_FAILURE() << "no context: " << SDL_GetError();
    } else {
      Renderer3D renderer;
      std::string error;
      EXPECT_TRUE(renderer.Init(&error)) << error;
      renderer.Shutdown();
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
  }
  SDL_Quit();
}

}  // namespace
}  // namespace mf
