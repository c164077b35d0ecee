#pragma once
// Lays a premultiplied picture of the framebuffer's size over the bound framebuffer: one quad of
// two triangles made from the vertex index, over a rectangle in clip space; each pixel reads its
// own texel, so nothing is filtered. The caller sets up the premultiplied blending, or turns
// blending off for a copy.

#include <string>

#include <epoxy/gl.h>

#include "frontend/ShaderProgram.h"

namespace mf {

class PictureCompositor {
 public:
  // The whole framebuffer, in clip space: left, bottom, right, top.
  static constexpr GLfloat kWholeFrame[4] = {-1, -1, 1, 1};

  PictureCompositor() = default;
  ~PictureCompositor();
  PictureCompositor(const PictureCompositor&) = delete;
  PictureCompositor& operator=(const PictureCompositor&) = delete;

  // False with a one-line reason when the shader cannot be built.
  bool Init(std::string* error);
  // Binds its program and vertex array, and `texture` on texture unit 0, which it leaves active.
  void Draw(GLuint texture, const GLfloat clipRect[4]) const;
  void Release();

 private:
  ShaderProgram shader_;
  GLint rect_ = -1;
  GLuint vertexArray_ = 0;
};

}  // namespace mf
