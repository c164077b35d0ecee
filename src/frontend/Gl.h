#pragma once
// The OpenGL the renderer draws with: OpenGL 3.3 core through libepoxy on the desktop, OpenGL ES
// 3.0 (WebGL 2) in the browser. This is the one place that knows which; the renderer's shaders
// and calls keep to what both have.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace mf::gl {

// The context the window asks for.
struct ContextRequest {
  int major;
  int minor;
  bool es;  // an OpenGL ES (WebGL) context rather than a desktop core profile
};

#ifdef __EMSCRIPTEN__
inline constexpr ContextRequest kContext{3, 0, true};
inline bool IsDesktop() { return false; }
#else
inline constexpr ContextRequest kContext{3, 3, false};
inline bool IsDesktop() { return epoxy_is_desktop_gl(); }
#endif

// Lets vertex shaders set gl_PointSize: a switch in desktop GL, always so in OpenGL ES.
inline void AllowShaderPointSize() {
#ifdef GL_PROGRAM_POINT_SIZE
  if (IsDesktop()) glEnable(GL_PROGRAM_POINT_SIZE);
#endif
}

}  // namespace mf::gl
