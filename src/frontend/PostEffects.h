#pragma once
// Where the 3D pass draws when the quality level asks for more than the plain window: a smaller
// picture scaled up (render scale), a multisampled picture resolved (anti-aliasing), and the bloom
// (bright parts blurred at quarter size and added back). With none of these the 3D pass draws
// straight into the window and this costs nothing.

#include <string>

#include "frontend/Gl.h"
#include "frontend/ShaderProgram.h"

namespace mf {

class PostEffects {
 public:
  PostEffects() = default;
  ~PostEffects();
  PostEffects(const PostEffects&) = delete;
  PostEffects& operator=(const PostEffects&) = delete;

  bool Init(std::string* error);
  // Whether a frame with these settings is drawn offscreen first, as Begin() would do.
  static bool DrawsOffscreen(float renderScale, int samples, bool bloom);
  // Binds the framebuffer the 3D pass draws into for a window of `width` x `height` pixels and
  // sets its viewport. Returns false (and binds the window) when the plain window will do.
  bool Begin(int width, int height, float renderScale, int samples, bool bloom);
  // Resolves, blooms and scales the picture into the window. Call after Begin() returned true.
  void End();
  void Shutdown();

 private:
  struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    GLuint colorBuffer = 0;  // multisampled colour (a renderbuffer, not a texture)
    int width = 0, height = 0;
  };
  void Resize(int width, int height, int samples, bool bloom);
  static void MakeTextureTarget(Target& t, int width, int height, bool withDepth);
  static void Destroy(Target& t);
  void DrawScreen(const ShaderProgram& program, GLuint texture, Target* into, int width,
                  int height);

  ShaderProgram bright_, blur_, composite_;
  GLuint vao_ = 0;
  Target multisampled_, resolved_, bloomA_, bloomB_;
  int windowWidth_ = 0, windowHeight_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  bool bloom_ = false, haveBloom_ = false;
};

}  // namespace mf
