#pragma once
// Draws the collected mesh instances. Shapes that do not animate are kept baked in world space
// (WorldMeshBuilder): only what changed goes up again, and this frame's indices, and each stretch
// of them within a pass is one plain draw; the walking
// figures' geometry lives on the GPU from Init() on, only their instances go up each frame, and
// each of their runs is one instanced draw. Either way a run is drawn by the program for plain
// meshes or by the one for its window pattern. Opaque runs draw with depth writes and back faces
// culled; shadows and translucent runs blend without writing depth.

#include <string>
#include <vector>

#include "frontend/FrameLook.h"
#include "frontend/Gl.h"
#include "frontend/MeshLibrary.h"
#include "frontend/RenderItems.h"
#include "frontend/ShaderProgram.h"
#include "frontend/WorldMeshBuilder.h"

namespace mf {

class MeshDrawer {
 public:
  MeshDrawer() = default;
  MeshDrawer(const MeshDrawer&) = delete;
  MeshDrawer& operator=(const MeshDrawer&) = delete;

  // Builds the programs and uploads the shapes; false with a one-line reason.
  bool Init(std::string* error);
  // Uploads the instances of this frame's instanced runs, its baked indices, the baked vertices
  // that changed, and the look; call before DrawPass() with the same runs.
  void Begin(const WorldMeshBuilder::Frame& frame, const FrameLook& look);
  // Draws the runs of one pass; returns the number of draw calls.
  int DrawPass(const std::vector<DrawRun>& runs, RenderPass pass);
  // Draws nothing visible with every program in every pass state (the shadow pass's only when
  // `shadows`) into the bound framebuffer, so that the driver has compiled them all before a frame
  // needs one; the state a pass leaves behind, as DrawPass() does.
  void WarmUp(bool shadows);
  void Release();

 private:
  // A program, its shadow-pass switch and the frame look's uniforms.
  struct Path {
    ShaderProgram program;
    GLint shadowPass = -1;
    LookUniforms look;
  };
  void InitInstanced();
  void InitBaked();
  static void BakedLayout();
  bool BuildPaths(std::string* error);
  const Path& PathOf(bool baked, uint8_t windows) const { return paths_[baked][windows]; }
  void Use(bool baked, uint8_t windows, RenderPass pass, GLuint vertexArray) const;
  // Draws an instanced run whose instances start at `firstInstance` in the instance buffer.
  void DrawInstanced(const DrawRun& run, size_t firstInstance) const;
  void UploadInstanced(const WorldMeshBuilder::Frame& frame);
  void UploadBaked();
  static void SetPassState(RenderPass pass);

  MeshLibrary library_;
  WorldMeshBuilder baker_{library_};
  Path paths_[2][kWindowPatternCount];  // [baked][window pattern]
  GLuint instancedArray_ = 0, bakedArray_ = 0;
  GLuint vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
  GLuint bakedVertexBuffer_ = 0, bakedIndexBuffer_ = 0;
  std::vector<Instance> instanced_;     // this frame's instances of the runs drawn instanced
  std::vector<size_t> instancedFirst_;  // per run: where its instances start in instanced_
  size_t bakedCapacity_ = 0;            // vertices the baked vertex buffer holds
  int lightCount_ = 0;                  // this frame's lamps
};

}  // namespace mf
