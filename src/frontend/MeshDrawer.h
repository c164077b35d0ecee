#pragma once
// Draws the collected mesh instances: the shapes' geometry lives on the GPU from Init() on; each
// frame only the instances go up, in one buffer, and each run of one pass and one shape is one
// instanced draw. Opaque runs draw with depth writes and back faces culled; shadows and
// translucent runs blend without writing depth.

#include <string>
#include <vector>

#include "frontend/Gl.h"
#include "frontend/MeshLibrary.h"
#include "frontend/RenderItems.h"
#include "frontend/ShaderProgram.h"

namespace mf {

struct FrameLook;

class MeshDrawer {
 public:
  MeshDrawer() = default;
  MeshDrawer(const MeshDrawer&) = delete;
  MeshDrawer& operator=(const MeshDrawer&) = delete;

  // Builds the program and uploads the shapes; false with a one-line reason.
  bool Init(std::string* error);
  // Uploads this frame's instances and look; call before DrawPass().
  void Begin(const std::vector<Instance>& instances, const FrameLook& look);
  // Draws the runs of one pass; returns the number of draw calls.
  int DrawPass(const std::vector<DrawRun>& runs, RenderPass pass);
  void Release();

 private:
  void SetPassState(RenderPass pass) const;

  MeshLibrary library_;
  ShaderProgram program_;
  GLint shadowPass_ = -1;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
};

}  // namespace mf
