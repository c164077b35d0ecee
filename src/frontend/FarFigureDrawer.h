#pragma once
// Draws far walking figures as one screen-aligned point sprite each, the figure drawn into it with
// its limbs swinging: a software rasteriser sets up every primitive on one thread, so one point
// per figure costs far less than the figure's six boxes. Drawn every frame, so the far crowd
// walks as smoothly as the near one.

#include <string>
#include <vector>

#include "frontend/FrameLook.h"
#include "frontend/Gl.h"
#include "frontend/RenderItems.h"
#include "frontend/ShaderProgram.h"

namespace mf {

class FarFigureDrawer {
 public:
  bool Init(std::string* error);
  // Draws the figures with depth test and writes on; returns the number of draw calls.
  int Draw(const std::vector<FarFigureVertex>& figures, const FrameLook& look);
  void Release();

 private:
  ShaderProgram program_;
  LookUniforms look_;
  GLuint vertexArray_ = 0, buffer_ = 0;
};

}  // namespace mf
