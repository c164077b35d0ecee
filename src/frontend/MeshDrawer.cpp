#include "frontend/MeshDrawer.h"

#include <string>

#include "frontend/FrameLook.h"
#include "frontend/SceneShaders.h"
#include "frontend/VertexStreams.h"

namespace mf {

bool MeshDrawer::Init(std::string* error) {
  if (!BuildPaths(error)) return false;
  InitInstanced();
  InitBaked();
  return true;
}

bool MeshDrawer::BuildPaths(std::string* error) {
  for (bool baked : {false, true}) {
    for (int windows = 0; windows < kWindowPatternCount; ++windows) {
      std::string vertex = std::string(shaders::kSceneLight) + shaders::kMeshOutputs +
                           (baked ? shaders::kWorldMeshVertex : shaders::kMeshVertex);
      // Each pattern's program is made for that pattern alone.
      std::string fragment = windows == 0
                                 ? std::string(shaders::kMeshInputs) + shaders::kMeshFragment
                                 : "#define WINDOW_PATTERN " + std::to_string(windows) + "\n" +
                                       shaders::kMeshInputs + shaders::kWindowFragment;
      Path& path = paths_[baked][windows];
      if (!path.program.Build(vertex.c_str(), fragment.c_str(), error)) return false;
      path.shadowPass = path.program.Uniform("uShadowPass");
      path.look = LookUniforms(path.program);
    }
  }
  return true;
}

void MeshDrawer::InitInstanced() {
  MakeBoundStream(instancedArray_, vertexBuffer_);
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
}

void MeshDrawer::InitBaked() {
  MakeBoundStream(bakedArray_, bakedVertexBuffer_);
  glGenBuffers(1, &bakedIndexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bakedIndexBuffer_);
  BakedLayout();
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void MeshDrawer::BakedLayout() {
  FloatAttribute<WorldVertex>(0, 3, offsetof(WorldVertex, position));
  FloatAttribute<WorldVertex>(1, 3, offsetof(WorldVertex, normal));
  FloatAttribute<WorldVertex>(2, 2, offsetof(WorldVertex, uv));
  FloatAttribute<WorldVertex>(3, 1, offsetof(WorldVertex, windowCount));
  FloatAttribute<WorldVertex>(4, 4, offsetof(WorldVertex, color));
  FloatAttribute<WorldVertex>(5, 3, offsetof(WorldVertex, emission));
}

// A driver may compile a program for each state it is drawn in only when it is first drawn so,
// which stalls that frame for tens of milliseconds on a software rasteriser. Every program draws
// here once in every pass state the frame can use: the baked ones a triangle of zeros through a
// vertex array laid out like theirs, the instanced ones a figure standing at the origin through
// their own (Begin() sends the frame's instances over it).
void MeshDrawer::WarmUp(bool shadows) {
  GLuint array = 0, vertices = 0, elements = 0;
  MakeBoundStream(array, vertices);
  StreamUpload(GL_ARRAY_BUFFER, std::vector<WorldVertex>(3));
  glGenBuffers(1, &elements);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
  StreamUpload(GL_ELEMENT_ARRAY_BUFFER, std::vector<uint32_t>{0, 1, 2});
  BakedLayout();
  const Instance standing{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 1}, {}, {}};
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  StreamUpload(GL_ARRAY_BUFFER, std::vector<Instance>{standing});
  const DrawRun figure{RenderPass::Opaque, MeshShape::Figure, 0, 1};
  for (RenderPass pass : {RenderPass::Opaque, RenderPass::Shadow, RenderPass::Transparent}) {
    if (pass == RenderPass::Shadow && !shadows) continue;
    SetPassState(pass);
    for (uint8_t windows = 0; windows < kWindowPatternCount; ++windows) {
      Use(true, windows, pass, array);
      glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
      Use(false, windows, pass, instancedArray_);
      DrawInstanced(figure, 0);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  DeleteStream(array, {&vertices, &elements});
}

void MeshDrawer::Begin(const WorldMeshBuilder::Frame& frame, const FrameLook& look) {
  lightCount_ = look.lightCount;
  baker_.Build(frame, look.viewpoint);
  for (const auto& byWindows : paths_) {
    for (const Path& path : byWindows) {
      glUseProgram(path.program.id());
      look.Apply(path.look);
    }
  }
  UploadInstanced(frame);
  glBindVertexArray(bakedArray_);
  UploadBaked();
  StreamUpload(GL_ELEMENT_ARRAY_BUFFER, baker_.indices());
  glBindVertexArray(0);
}

// Sends the instances of the runs drawn instanced (the walking figures near the camera), end to
// end: the baked runs carry theirs in their vertices, and most frames draw no figure this way.
void MeshDrawer::UploadInstanced(const WorldMeshBuilder::Frame& frame) {
  instanced_.clear();
  instancedFirst_.assign(frame.runs.size(), 0);
  for (size_t r = 0; r < frame.runs.size(); ++r) {
    const DrawRun& run = frame.runs[r];
    if (WorldMeshBuilder::Bakes(run.shape)) continue;
    instancedFirst_[r] = instanced_.size();
    auto first = frame.instances.begin() + long(run.first);
    instanced_.insert(instanced_.end(), first, first + long(run.count));
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  StreamUpload(GL_ARRAY_BUFFER, instanced_);
}

// Sends the baked vertices that changed; all of them when they were packed anew or outgrew the
// buffer, which then grows by half again, so that a city being built does not send it all in
// every frame.
void MeshDrawer::UploadBaked() {
  const std::vector<WorldVertex>& vertices = baker_.vertices();
  glBindBuffer(GL_ARRAY_BUFFER, bakedVertexBuffer_);
  if (baker_.repacked() || vertices.size() > bakedCapacity_) {
    bakedCapacity_ = vertices.size() + vertices.size() / 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bakedCapacity_ * sizeof(WorldVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(WorldVertex)),
                    vertices.data());
    return;
  }
  for (const VertexSpan& span : baker_.changed())
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(span.first * sizeof(WorldVertex)),
                    GLsizeiptr(span.count * sizeof(WorldVertex)), &vertices[span.first]);
}

void MeshDrawer::SetPassState(RenderPass pass) {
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
  if (pass == RenderPass::Shadow) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

void MeshDrawer::Use(bool baked, uint8_t windows, RenderPass pass, GLuint vertexArray) const {
  const Path& path = PathOf(baked, windows);
  glUseProgram(path.program.id());
  glBindVertexArray(vertexArray);
  bool shadow = pass == RenderPass::Shadow;
  if (path.shadowPass >= 0) glUniform1f(path.shadowPass, shadow ? 1.0f : 0.0f);
  // A shadow is one flat colour: its vertices skip the loop over the lamps.
  glUniform1i(path.look.lightCount, shadow ? 0 : lightCount_);
}

void MeshDrawer::DrawInstanced(const DrawRun& run, size_t firstInstance) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  size_t base = firstInstance * sizeof(Instance);
  for (GLuint i = 0; i < 6; ++i)
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + std::size_t(i) * 4 * sizeof(float)));
  const MeshRange& range = library_.range(run.shape);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)),
                          GLsizei(run.count));
}

int MeshDrawer::DrawPass(const std::vector<DrawRun>& runs, RenderPass pass) {
  int draws = 0;
  const std::vector<BakedRange>& baked = baker_.ranges();
  for (size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].pass != pass) continue;
    if (draws == 0) SetPassState(pass);
    ++draws;
    uint8_t windows = runs[r].windows;
    // The buildings' floors come first and hold most of the frame's pixels: handed to the driver
    // now, a rasteriser with threads of its own fills them while the rest is still being set up.
    if (windows == 0 && r > 0 && runs[r - 1].pass == pass && runs[r - 1].windows > 0) glFlush();
    if (!WorldMeshBuilder::Bakes(runs[r].shape)) {
      Use(false, windows, pass, instancedArray_);
      DrawInstanced(runs[r], instancedFirst_[r]);
      continue;
    }
    // Consecutive baked runs lie one after the other in the baked indices: one draw for those
    // that take the same program.
    size_t first = baked[r].firstIndex, count = baked[r].indexCount;
    while (r + 1 < runs.size() && runs[r + 1].pass == pass && runs[r + 1].windows == windows &&
           WorldMeshBuilder::Bakes(runs[r + 1].shape))
      count += baked[++r].indexCount;
    Use(true, windows, pass, bakedArray_);
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  return draws;
}

void MeshDrawer::Release() {
  for (auto& byWindows : paths_)
    for (Path& path : byWindows) path.program.Release();
  DeleteStream(instancedArray_, {&vertexBuffer_, &indexBuffer_, &instanceBuffer_});
  DeleteStream(bakedArray_, {&bakedVertexBuffer_, &bakedIndexBuffer_});
  bakedCapacity_ = 0;
}

}  // namespace mf
