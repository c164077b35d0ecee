/*
 * Draws a single textured quad whose corners the vertex shader picks from the vertex index, so no
 * vertex buffer is needed. Init() must succeed before Draw(), which sets neither blending nor
 * viewport.
 */
#include "frontend/PictureCompositor.h"

namespace mf {

namespace {

// Even indices take the left edge and indices below 2 the bottom, giving left-bottom,
// right-bottom, left-top, right-top: the order a triangle strip needs.
constexpr const char* kVertexShader = R"(
uniform vec4 uRect;
void main() {
  vec2 corner = vec2(gl_VertexID % 2 == 0 ? uRect.x : uRect.z, gl_VertexID < 2 ? uRect.y : uRect.w);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform mediump sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

PictureCompositor::~PictureCompositor() { Release(); }

bool PictureCompositor::Init(std::string* error) {
  if (!shader_.Build(kVertexShader, kFragmentShader, error)) {
    if (error) *error = "picture shader: " + *error;
    return false;
  }
  rect_ = shader_.Uniform("uRect");  // uPicture keeps its default, texture unit 0
  glGenVertexArrays(1, &vertexArray_);  // no attributes: the corners come from the vertex index
  return true;
}

void PictureCompositor::Draw(GLuint texture, const GLfloat clipRect[4]) const {
  glUseProgram(shader_.id());
  glUniform4fv(rect_, 1, clipRect);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The handles are reset, so the destructor can call this again after an explicit release.
void PictureCompositor::Release() {
  shader_.Release();
  rect_ = -1;
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  vertexArray_ = 0;
}

}  // namespace mf
