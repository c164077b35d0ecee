/*
 * Streams the frame's figures into one vertex buffer and draws them as GL points in a single call.
 * Init has to succeed before Draw: it builds the program, looks up its uniforms and records the
 * attribute layout in the vertex array that Draw binds again.
 */
#include "frontend/FarFigureDrawer.h"

#include "frontend/FrameLook.h"
#include "frontend/SceneShaders.h"
#include "frontend/VertexStreams.h"

namespace mf {

bool FarFigureDrawer::Init(std::string* error) {
  std::string vertex = std::string(shaders::kSceneLight) + shaders::kFarFigureVertex;
  if (!program_.Build(vertex.c_str(), shaders::kFarFigureFragment, error)) return false;
  look_ = LookUniforms(program_);
  MakeBoundStream(vertexArray_, buffer_);
  // Locations 0 to 3 and their component counts must match the inputs of the vertex shader.
  FloatAttribute<FarFigureVertex>(0, 3, offsetof(FarFigureVertex, base));
  FloatAttribute<FarFigureVertex>(1, 1, offsetof(FarFigureVertex, height));
  FloatAttribute<FarFigureVertex>(2, 3, offsetof(FarFigureVertex, color));
  FloatAttribute<FarFigureVertex>(3, 3, offsetof(FarFigureVertex, anim));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

int FarFigureDrawer::Draw(const std::vector<FarFigureVertex>& figures, const FrameLook& look) {
  // An empty crowd costs no draw call and leaves the GL state untouched.
  if (figures.empty()) return 0;
  glUseProgram(program_.id());
  look.Apply(look_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  StreamUpload(GL_ARRAY_BUFFER, figures);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Desktop OpenGL takes the point size from the shader only when asked; OpenGL ES always does.
  gl::AllowShaderPointSize();
  glDrawArrays(GL_POINTS, 0, GLsizei(figures.size()));
  return 1;
}

void FarFigureDrawer::Release() {
  program_.Release();
  DeleteStream(vertexArray_, {&buffer_});
}

}  // namespace mf
