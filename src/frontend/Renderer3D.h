#pragma once
// The 3D pass: draws every active MeshRenderer of a scene through the camera tagged "MainCamera",
// instanced by shape (the shapes' geometry lives on the GPU from Init() on; each frame only the
// per-instance transforms, colours and animation flags go up, in one small buffer), with window
// patterns on window materials, walking and swinging figures, point lights, fog, projected
// shadows, particles and bloom as the quality level allows.
//
// Needs a current OpenGL 3.3 core (or ES 3.0) context. Draw() leaves depth test, blending and face
// culling off, the default framebuffer bound and the full viewport set, ready for the 2D pass.

#include <memory>
#include <string>

#include "frontend/InterfacePicture.h"
#include "platform/Math.h"

namespace mf {

class GameContext;
class Scene;

class Renderer3D {
 public:
  struct Stats {
    int instances = 0;
    int drawCalls = 0;
    int particles = 0;
    int lights = 0;
    int stillRedraws = 0;  // times the cached picture of the still city was drawn, since Init()
  };

  Renderer3D();
  ~Renderer3D();
  Renderer3D(const Renderer3D&) = delete;
  Renderer3D& operator=(const Renderer3D&) = delete;

  // Compiles the shaders and uploads the shapes; false with a one-line reason.
  bool Init(std::string* error);
  // Optional, before the frame's other work (building the interface, say): when the view is as
  // it was last frame and the cached pictures hold, starts copying the cached picture into the
  // window, which a rasteriser with threads of its own does while the caller goes on. Draw()
  // copies again if a still part moved or the interface changed after all.
  void StartFrame(const Scene& scene, const GameContext& game, Vec2 framebufferSize, int qualityLevel);
  // Draws the scene into the default framebuffer of `framebufferSize` pixels at a quality level
  // 0..5; `dt` advances the particles (seconds since the last drawn frame). When `interface` is
  // given (the frame's interface picture, of the framebuffer's size) the pass may lay it into its
  // cached picture and draw its moving things under it; true when it did, and the frame then
  // shows the interface already.
  bool Draw(const Scene& scene, GameContext& game, Vec2 framebufferSize, int qualityLevel, float dt,
            const InterfacePicture* interface = nullptr);
  // Only clears the default framebuffer (the empty frame of the render benchmark).
  void Clear(Color color, Vec2 framebufferSize);
  void Shutdown();
  const Stats& stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mf
