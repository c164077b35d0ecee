#include "frontend/Renderer3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/FarFigureDrawer.h"
#include "frontend/FrameLook.h"
#include "frontend/Gl.h"
#include "frontend/MeshDrawer.h"
#include "frontend/ParticleDrawer.h"
#include "frontend/PostEffects.h"
#include "frontend/QualityPresets.h"
#include "frontend/SceneCollector.h"
#include "platform/Camera.h"
#include "platform/Game.h"

namespace mf {

struct Renderer3D::Impl {
  SceneCollector collector;
  ParticleSystem particles;
  MeshDrawer meshes;
  FarFigureDrawer farFigures;
  ParticleDrawer particleDrawer;
  PostEffects post;
  Stats stats;
  int warmedFor = -1;  // the target (quality level and bloom) the programs were last warmed up for

  bool Init(std::string* error) {
    return meshes.Init(error) && farFigures.Init(error) && particleDrawer.Init(error) &&
           post.Init(error);
  }
  void Shutdown() {
    meshes.Release();
    farFigures.Release();
    particleDrawer.Release();
    post.Shutdown();
  }
  void DrawScene(const FrameLook& look, Color sky);
  void WarmUp(const FrameLook& look, bool shadows);
};

namespace {

// Null when nothing carries the tag or its holder has no Camera; Draw() then only clears the
// window.
const Camera* MainCamera(const Scene& scene) {
  SceneObject* holder = scene.FindWithTag("MainCamera");
  return holder ? holder->Get<Camera>() : nullptr;
}

// Leaves the state the 2D pass starts from.
void ResetState() {
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
}

}  // namespace

// Into the bound framebuffer and viewport, in the order that spares the most shading: opaque
// meshes near first, then the far figures among them, then what blends over them.
void Renderer3D::Impl::DrawScene(const FrameLook& look, Color sky) {
  glClearColor(sky.r, sky.g, sky.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const auto& runs = collector.runs();
  meshes.Begin({runs, collector.instances(), collector.sources()}, look);
  stats.drawCalls += meshes.DrawPass(runs, RenderPass::Opaque);
  stats.drawCalls += farFigures.Draw(collector.farFigures(), look);
  stats.drawCalls += meshes.DrawPass(runs, RenderPass::Shadow);
  stats.drawCalls += meshes.DrawPass(runs, RenderPass::Transparent);
  stats.drawCalls += particleDrawer.Draw(particles.particles(), look);
}

// The driver compiles each program for the framebuffer and state it is drawn with when it is first
// drawn so: tens of milliseconds each on a software rasteriser. Drawing every pass once here, with
// nothing to show, into the target the frame is about to clear, does all of that in the first
// frame a scene is drawn at this level (the first of a level, as its loading screen gives way)
// instead of in the frame where a panel opens, the first floor falls or the camera first comes
// near the walking figures.
void Renderer3D::Impl::WarmUp(const FrameLook& look, bool shadows) {
  meshes.WarmUp(shadows);
  farFigures.Draw(std::vector<FarFigureVertex>(1), look);
  particleDrawer.Draw({Particle{}}, look);
}

Renderer3D::Renderer3D() : impl_(std::make_unique<Impl>()) {}
Renderer3D::~Renderer3D() = default;

bool Renderer3D::Init(std::string* error) { return impl_->Init(error); }
void Renderer3D::Shutdown() { impl_->Shutdown(); }
const Renderer3D::Stats& Renderer3D::stats() const { return impl_->stats; }

void Renderer3D::Clear(Color color, Vec2 framebufferSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, GLsizei(framebufferSize.x), GLsizei(framebufferSize.y));
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer3D::Draw(const Scene& scene, GameContext& game, Vec2 framebufferSize, int qualityLevel,
                      float dt) {
  Impl& r = *impl_;
  r.stats = {};
  const Camera* camera = MainCamera(scene);
  if (!camera) {
    Clear(scene.renderSettings.clearColor, framebufferSize);
    return;
  }
  const QualityPreset& q = QualityPresetFor(qualityLevel);
  int width = std::max(1, int(framebufferSize.x)), height = std::max(1, int(framebufferSize.y));
  Matrix vp = ViewProjection(*camera, float(width) / float(height));
  r.collector.Collect(scene, *camera, vp, q.shadows, q.farFigureDistance);
  r.particles.Update(r.collector.effects(), game.looks, game.clock.now, dt);
  FrameLook look = FrameLook::Of(scene, *camera, vp, q, r.collector.lights(), game.clock.now);

  bool offscreen =
      r.post.Begin(width, height, q.renderScale, q.msaaSamples, q.bloom && camera->bloom);
  // The viewport Begin set, known here without asking OpenGL (a read-back stalls a browser frame):
  // the window, or the offscreen picture at the render scale.
  const float drawScale = offscreen ? q.renderScale : 1.0f;
  look.viewport = {std::max(1.0f, std::round(float(width) * drawScale)),
                   std::max(1.0f, std::round(float(height) * drawScale))};
  int target = qualityLevel * 2 + (camera->bloom ? 1 : 0);
  if (r.warmedFor != target) {
    r.WarmUp(look, q.shadows);
    r.warmedFor = target;
  }
  const RenderSettings& settings = scene.renderSettings;
  r.DrawScene(look, look.fogDensity > 0 ? settings.fogColor : settings.clearColor);
  r.stats.instances = int(r.collector.instances().size());
  r.stats.farFigures = int(r.collector.farFigures().size());
  r.stats.culled = r.collector.culled();
  r.stats.particles = int(r.particles.particles().size());
  r.stats.lights = int(r.collector.lights().size());

  ResetState();
  if (offscreen) r.post.End();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Hands the picture to the driver now: a rasteriser with threads of its own draws it while the
  // caller goes on.
  glFlush();
}

}  // namespace mf
