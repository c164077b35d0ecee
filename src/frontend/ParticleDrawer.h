#pragma once
// Draws the particles as camera-facing squares, blended over the scene without writing depth.
// They go up as plain triangles, six corners each, rather than as instances of one square: a
// software rasteriser runs its vertex stage once per instance, and a few hundred tiny instances
// cost more than their corners.

#include <string>
#include <vector>

#include "frontend/FrameLook.h"
#include "frontend/Gl.h"
#include "frontend/ParticleSystem.h"
#include "frontend/ShaderProgram.h"

namespace mf {

class ParticleDrawer {
 public:
  bool Init(std::string* error);
  // Returns the number of draw calls.
  int Draw(const std::vector<Particle>& particles, const FrameLook& look);
  void Release();

 private:
  struct Corner {
    float corner[2];  // -1..1
    float positionSize[4];
    float color[4];
  };
  ShaderProgram program_;
  LookUniforms look_;
  GLuint vertexArray_ = 0, buffer_ = 0;
  std::vector<Corner> upload_;
};

}  // namespace mf
