#pragma once
// The 3D pass: draws every active MeshRenderer of a scene through the camera tagged "MainCamera".
// Each frame the scene collector works out what can show and in which order; the drawers then
// draw it straight: opaque meshes near first, far walking figures as point sprites, shadows,
// translucent meshes far first and particles, with fog, point lights and, as the quality level
// asks, a scaled picture, multisampling and bloom through the post effects. Nothing drawn is kept
// from frame to frame, so a frame shows exactly the scene as it is. The first frame at a quality
// level draws every program once, under what it clears, so that the driver compiles them there
// and not in the frame that first needs one.
//
// Needs a current OpenGL 3.3 core (or ES 3.0) context. Draw() leaves depth test, blending and face
// culling off, no texture bound, the default framebuffer bound and the full viewport set, ready
// for the 2D pass.

#include <memory>
#include <string>

#include "platform/Math.h"

namespace mf {

class GameContext;
class Scene;

class Renderer3D {
 public:
  struct Stats {
    int instances = 0;   // mesh instances drawn
    int farFigures = 0;  // walking figures drawn as one point each
    int culled = 0;      // mesh renderers left out as out of view
    int drawCalls = 0;
    int particles = 0;
    int lights = 0;
  };

  Renderer3D();
  ~Renderer3D();
  Renderer3D(const Renderer3D&) = delete;
  Renderer3D& operator=(const Renderer3D&) = delete;

  // Compiles the shaders and uploads the shapes; false with a one-line reason.
  bool Init(std::string* error);
  // Draws the scene into the default framebuffer of `framebufferSize` pixels at a quality level
  // 0..5; `dt` advances the particles (seconds since the last drawn frame).
  void Draw(const Scene& scene, GameContext& game, Vec2 framebufferSize, int qualityLevel,
            float dt);
  // Only clears the default framebuffer (the empty frame of the render benchmark).
  void Clear(Color color, Vec2 framebufferSize);
  void Shutdown();
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mf
