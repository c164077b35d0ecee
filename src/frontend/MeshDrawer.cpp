#include "frontend/MeshDrawer.h"

#include <string>

#include "frontend/FrameLook.h"
#include "frontend/SceneShaders.h"
#include "frontend/VertexStreams.h"

namespace mf {

bool MeshDrawer::Init(std::string* error) {
  std::string vertex = std::string(shaders::kSceneLight) + shaders::kMeshVertex;
  if (!program_.Build(vertex.c_str(), shaders::kMeshFragment, error)) return false;
  shadowPass_ = program_.Uniform("uShadowPass");
  MakeBoundStream(vertexArray_, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(library_.vertices().size() * sizeof(MeshVertex)),
               library_.vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(library_.indices().size() * sizeof(uint32_t)),
               library_.indices().data(), GL_STATIC_DRAW);
  FloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  FloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  FloatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
  FloatAttribute<MeshVertex>(3, 1, offsetof(MeshVertex, part));
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint i = 4; i <= 9; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void MeshDrawer::Begin(const std::vector<Instance>& instances, const FrameLook& look) {
  glUseProgram(program_.id());
  look.Apply(program_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
}

void MeshDrawer::SetPassState(RenderPass pass) const {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  bool opaque = pass == RenderPass::Opaque;
  glDepthMask(opaque ? GL_TRUE : GL_FALSE);
  // The view keeps the world's handedness, so faces wound counter-clockwise from outside arrive
  // clockwise on the screen. A shape flattened onto the ground for its shadow lies there twice,
  // once as the faces toward the sun and once as those away from it, wound the other way round:
  // culling one of them darkens each shadow pixel once and spares the rasteriser half the work.
  if (pass == RenderPass::Transparent) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
  }
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  bool shadow = pass == RenderPass::Shadow;
  glUniform1f(shadowPass_, shadow ? 1.0f : 0.0f);
  if (shadow) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

int MeshDrawer::DrawPass(const std::vector<DrawRun>& runs, RenderPass pass) {
  int draws = 0;
  for (const DrawRun& run : runs) {
    if (run.pass != pass) continue;
    if (draws == 0) {
      glUseProgram(program_.id());
      glBindVertexArray(vertexArray_);
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      SetPassState(pass);
    }
    size_t base = run.first * sizeof(Instance);
    for (GLuint i = 0; i < 6; ++i)
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + std::size_t(i) * 4 * sizeof(float)));
    const MeshRange& range = library_.range(run.shape);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)),
                            GLsizei(run.count));
    ++draws;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  return draws;
}

void MeshDrawer::Release() {
  program_.Release();
  DeleteStream(vertexArray_, {&vertexBuffer_, &indexBuffer_, &instanceBuffer_});
}

}  // namespace mf
