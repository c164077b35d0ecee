// The 3D pass's shaders build on both targets they are written for: an OpenGL 3.3 core context
// and an OpenGL ES 3.0 context. Needs a display (the end-to-end run gives one); skipped without.

#include <gtest/gtest.h>

#include <string>

#include "GlContexts.h"
#include "frontend/Renderer3D.h"

namespace mf {
namespace {

TEST(Shaders, BuildOnDesktopCoreAndEmbeddedContexts) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    Renderer3D renderer;
    std::string error;
    EXPECT_TRUE(renderer.Init(&error)) << error;
    renderer.Shutdown();
  });
}

}  // namespace
}  // namespace mf
