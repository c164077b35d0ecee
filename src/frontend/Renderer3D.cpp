#include "frontend/Renderer3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "frontend/MeshLibrary.h"
#include "frontend/ParticleSystem.h"
#include "frontend/PostEffects.h"
#include "frontend/QualityPresets.h"
#include "frontend/SceneShaders.h"
#include "frontend/ShaderProgram.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Renderers.h"

namespace mf {

namespace {

constexpr int kMaxLights = 8;
constexpr Vec3 kSunDirection{0.35f, 0.85f, 0.4f};  // toward the sun, before normalising
constexpr Color kSunColor{0.75f, 0.72f, 0.66f};
// Shapes drawn in this order: small things first, the big ground planes last, so most of the
// ground's pixels fail the depth test before they are shaded.
constexpr MeshShape kDrawOrder[] = {MeshShape::Figure, MeshShape::Box,  MeshShape::Cylinder, MeshShape::Sphere,
                                    MeshShape::Cone,   MeshShape::Roof, MeshShape::Plane};

// One drawn copy of a shape, as the vertex shader reads it.
struct Instance {
  float row0[4], row1[4], row2[4];
  float color[4];
  float emission[4];
  float params[4];  // window pattern, walking, attacking, animation seed
};
static_assert(sizeof(Instance) == 96);

struct ParticleInstance {
  float positionSize[4];
  float color[4];
};

// Column-major 4x4 matrix as GL takes it.
struct Matrix {
  float m[16] = {};
  void SetRow(int row, float a, float b, float c, float d) {
    m[row] = a;
    m[4 + row] = b;
    m[8 + row] = c;
    m[12 + row] = d;
  }
};

// Projection times view for a camera object, in the same terms Camera::ScreenPointToRay uses:
// screen right is the object's right, screen up its up, depth along its forward.
Matrix ViewProjection(const Camera& camera, float aspect) {
  const SceneObject& o = camera.gameObject();
  Vec3 r = o.right(), u = o.up(), f = o.forward(), c = o.position();
  float n = camera.nearClip, far = camera.farClip;
  Matrix vp;
  if (camera.orthographic) {
    float sx = 1 / (camera.orthographicSize * aspect), sy = 1 / camera.orthographicSize;
    vp.SetRow(0, r.x * sx, r.y * sx, r.z * sx, -Dot(r, c) * sx);
    vp.SetRow(1, u.x * sy, u.y * sy, u.z * sy, -Dot(u, c) * sy);
    float a = 2 / (far - n), b = -(far + n) / (far - n);
    vp.SetRow(2, f.x * a, f.y * a, f.z * a, -Dot(f, c) * a + b);
    vp.SetRow(3, 0, 0, 0, 1);
    return vp;
  }
  float t = 1 / std::tan(camera.fieldOfView * kDegToRad / 2);
  float sx = t / aspect, sy = t;
  vp.SetRow(0, r.x * sx, r.y * sx, r.z * sx, -Dot(r, c) * sx);
  vp.SetRow(1, u.x * sy, u.y * sy, u.z * sy, -Dot(u, c) * sy);
  float a = (far + n) / (far - n), b = -2 * far * n / (far - n);
  vp.SetRow(2, f.x * a, f.y * a, f.z * a, -Dot(f, c) * a + b);
  vp.SetRow(3, f.x, f.y, f.z, -Dot(f, c));
  return vp;
}

float PatternNumber(WindowPattern p) {
  switch (p) {
    case WindowPattern::None: return 0;
    case WindowPattern::Lit: return 1;
    case WindowPattern::Dark: return 2;
    case WindowPattern::Zombie: return 3;
  }
  return 0;
}

const Animator* AnimatorOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (auto* a = p->Get<Animator>(); a && a->enabled) return a;
  return nullptr;
}

Instance MakeInstance(const SceneObject& o, const MeshRenderer& renderer) {
  static const Material kDefault{"default", {0.6f, 0.6f, 0.6f, 1}};
  const Material& m = renderer.material ? *renderer.material : kDefault;
  Quat q = o.rotation();
  Vec3 s = o.LossyScale(), p = o.position();
  Vec3 x = q * Vec3{s.x, 0, 0}, y = q * Vec3{0, s.y, 0}, z = q * Vec3{0, 0, s.z};
  Instance in{{x.x, y.x, z.x, p.x},
              {x.y, y.y, z.y, p.y},
              {x.z, y.z, z.z, p.z},
              {m.color.r, m.color.g, m.color.b, m.color.a},
              {m.emission.r, m.emission.g, m.emission.b, m.emission.a},
              {PatternNumber(m.pattern), 0, 0, float(o.serial() % 97) * 0.61f}};
  if (renderer.mesh == MeshShape::Figure) {
    if (const Animator* animator = AnimatorOf(o)) {
      in.params[1] = animator->GetBool("walk") ? 1.0f : 0.0f;
      in.params[2] = animator->GetBool("attack") ? 1.0f : 0.0f;
    }
  }
  return in;
}

}  // namespace

struct Renderer3D::Impl {
  enum Pass { kOpaque, kTransparent, kShadow, kPassCount };

  ShaderProgram mesh, particle;
  PostEffects post;
  MeshLibrary library;
  ParticleSystem particles;
  GLuint meshVao = 0, meshVbo = 0, meshEbo = 0, instanceVbo = 0;
  GLuint particleVao = 0, quadVbo = 0, particleVbo = 0;
  std::array<std::array<std::vector<Instance>, MeshLibrary::kShapeCount>, kPassCount> buckets;
  std::vector<Instance> upload;
  std::vector<ParticleInstance> particleUpload;
  std::vector<EffectSource> effects;
  std::vector<std::pair<float, const PointLight*>> lights;
  Stats stats;

  bool Init(std::string* error);
  void Shutdown();
  void Collect(const Scene& scene, Vec3 cameraPosition);
  void SetMeshUniforms(const Scene& scene, const Camera& camera, const Matrix& vp, const QualityPreset& q, float now);
  void DrawBuckets(Pass pass, size_t& offset);
  void DrawParticles(const Camera& camera, const Matrix& vp);
};

bool Renderer3D::Impl::Init(std::string* error) {
  if (!mesh.Build(shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
  if (!particle.Build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
  if (!post.Init(error)) return false;

  glGenVertexArrays(1, &meshVao);
  glBindVertexArray(meshVao);
  glGenBuffers(1, &meshVbo);
  glBindBuffer(GL_ARRAY_BUFFER, meshVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(library.vertices().size() * sizeof(MeshVertex)),
               library.vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &meshEbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshEbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(library.indices().size() * sizeof(uint32_t)),
               library.indices().data(), GL_STATIC_DRAW);
  auto vertexAttrib = [](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  vertexAttrib(0, 3, offsetof(MeshVertex, position));
  vertexAttrib(1, 3, offsetof(MeshVertex, normal));
  vertexAttrib(2, 2, offsetof(MeshVertex, uv));
  vertexAttrib(3, 1, offsetof(MeshVertex, part));
  glGenBuffers(1, &instanceVbo);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  for (GLuint i = 4; i <= 9; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }

  glGenVertexArrays(1, &particleVao);
  glBindVertexArray(particleVao);
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &quadVbo);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &particleVbo);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
  for (GLuint i = 1; i <= 2; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<void*>(i == 1 ? 0 : offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void Renderer3D::Impl::Shutdown() {
  post.Shutdown();
  mesh.Release();
  particle.Release();
  for (GLuint* vao : {&meshVao, &particleVao})
    if (*vao) glDeleteVertexArrays(1, vao);
  for (GLuint* buffer : {&meshVbo, &meshEbo, &instanceVbo, &quadVbo, &particleVbo})
    if (*buffer) glDeleteBuffers(1, buffer);
  meshVao = particleVao = meshVbo = meshEbo = instanceVbo = quadVbo = particleVbo = 0;
}

void Renderer3D::Impl::Collect(const Scene& scene, Vec3 cameraPosition) {
  for (auto& pass : buckets)
    for (auto& bucket : pass) bucket.clear();
  effects.clear();
  lights.clear();
  for (const SceneObject* o : scene.Objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    for (const auto& component : o->components()) {
      if (!component->enabled) continue;
      const Component* c = component.get();
      if (auto* renderer = dynamic_cast<const MeshRenderer*>(c)) {
        Instance in = MakeInstance(*o, *renderer);
        size_t shape = size_t(renderer->mesh);
        bool transparent = in.color[3] < 0.999f;
        buckets[transparent ? kTransparent : kOpaque][shape].push_back(in);
        if (renderer->castShadows && renderer->mesh != MeshShape::Plane && !transparent)
          buckets[kShadow][shape].push_back(in);
      } else if (auto* effect = dynamic_cast<const ParticleEffect*>(c)) {
        effects.push_back({o, effect});
      } else if (auto* light = dynamic_cast<const PointLight*>(c)) {
        lights.emplace_back(Distance(o->position(), cameraPosition), light);
      }
    }
  }
  // Near things first, so the depth test spares the shading of what they hide.
  auto nearer = [cameraPosition](const Instance& a, const Instance& b) {
    auto distance = [cameraPosition](const Instance& i) {
      Vec3 d{i.row0[3] - cameraPosition.x, i.row1[3] - cameraPosition.y, i.row2[3] - cameraPosition.z};
      return Dot(d, d);
    };
    return distance(a) < distance(b);
  };
  for (auto& bucket : buckets[kOpaque]) std::sort(bucket.begin(), bucket.end(), nearer);
  if (lights.size() > kMaxLights) {
    std::partial_sort(lights.begin(), lights.begin() + kMaxLights, lights.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    lights.resize(kMaxLights);
  }
}

void Renderer3D::Impl::SetMeshUniforms(const Scene& scene, const Camera& camera, const Matrix& vp,
                                       const QualityPreset& q, float now) {
  const RenderSettings& look = scene.renderSettings;
  GLuint p = mesh.id();
  glUseProgram(p);
  glUniformMatrix4fv(mesh.Uniform("uViewProj"), 1, GL_FALSE, vp.m);
  Vec3 sun = kSunDirection.Normalized();
  glUniform3f(mesh.Uniform("uSunDir"), sun.x, sun.y, sun.z);
  glUniform3f(mesh.Uniform("uSunColor"), kSunColor.r, kSunColor.g, kSunColor.b);
  glUniform3f(mesh.Uniform("uAmbient"), look.ambient.r, look.ambient.g, look.ambient.b);
  Vec3 eye = camera.gameObject().position();
  glUniform3f(mesh.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
  float density = q.fog && look.fog ? look.fogDensity : 0.0f;
  glUniform4f(mesh.Uniform("uFog"), look.fogColor.r, look.fogColor.g, look.fogColor.b, density);
  glUniform1f(mesh.Uniform("uTime"), now);
  glUniform1f(mesh.Uniform("uShadowPass"), 0);
  float positions[kMaxLights * 4] = {}, colors[kMaxLights * 4] = {};
  for (size_t i = 0; i < lights.size(); ++i) {
    const PointLight& light = *lights[i].second;
    Vec3 at = light.gameObject().position();
    float* pos = positions + i * 4;
    float* col = colors + i * 4;
    pos[0] = at.x, pos[1] = at.y, pos[2] = at.z, pos[3] = std::max(light.range, 0.01f);
    col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity;
    col[2] = light.color.b * light.intensity;
  }
  glUniform1i(mesh.Uniform("uLightCount"), GLint(lights.size()));
  glUniform4fv(mesh.Uniform("uLightPos"), kMaxLights, positions);
  glUniform4fv(mesh.Uniform("uLightColor"), kMaxLights, colors);
}

// Draws one pass's buckets from the instance buffer, starting at `offset` instances in.
void Renderer3D::Impl::DrawBuckets(Pass pass, size_t& offset) {
  for (MeshShape shape : kDrawOrder) {
    const auto& bucket = buckets[pass][size_t(shape)];
    if (bucket.empty()) continue;
    size_t base = offset * sizeof(Instance);
    for (GLuint i = 0; i < 6; ++i)
      glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
    const MeshRange& range = library.range(shape);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)),
                            GLsizei(bucket.size()));
    offset += bucket.size();
    ++stats.drawCalls;
  }
}

void Renderer3D::Impl::DrawParticles(const Camera& camera, const Matrix& vp) {
  particleUpload.clear();
  for (const Particle& p : particles.particles()) {
    float t = Clamp(p.age / p.life, 0, 1);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    particleUpload.push_back({{p.position.x, p.position.y, p.position.z, p.size * (1 + t)},
                              {mix(p.color.r, p.fadeColor.r), mix(p.color.g, p.fadeColor.g),
                               mix(p.color.b, p.fadeColor.b), mix(p.color.a, p.fadeColor.a)}});
  }
  stats.particles = int(particleUpload.size());
  if (particleUpload.empty()) return;
  glUseProgram(particle.id());
  glUniformMatrix4fv(particle.Uniform("uViewProj"), 1, GL_FALSE, vp.m);
  Vec3 right = camera.gameObject().right(), up = camera.gameObject().up();
  glUniform3f(particle.Uniform("uCamRight"), right.x, right.y, right.z);
  glUniform3f(particle.Uniform("uCamUp"), up.x, up.y, up.z);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleUpload.size() * sizeof(ParticleInstance)),
               particleUpload.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(particleUpload.size()));
  ++stats.drawCalls;
  glDepthMask(GL_TRUE);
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

void Renderer3D::Draw(const Scene& scene, GameContext& game, Vec2 framebufferSize, int qualityLevel, float dt) {
  Impl& r = *impl_;
  r.stats = {};
  const QualityPreset& q = QualityPresetFor(qualityLevel);
  const RenderSettings& look = scene.renderSettings;
  SceneObject* holder = scene.FindWithTag("MainCamera");
  const Camera* camera = holder ? holder->Get<Camera>() : nullptr;
  int width = std::max(1, int(framebufferSize.x)), height = std::max(1, int(framebufferSize.y));
  if (!camera) {
    Clear(look.clearColor, framebufferSize);
    return;
  }
  bool fog = q.fog && look.fog;
  Color sky = fog ? look.fogColor : look.clearColor;
  bool offscreen = r.post.Begin(width, height, q.renderScale, q.msaaSamples, q.bloom && camera->bloom);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  r.Collect(scene, camera->gameObject().position());
  r.particles.Update(r.effects, game.looks, game.clock.now, dt);
  Matrix vp = ViewProjection(*camera, float(width) / float(height));

  r.upload.clear();
  for (auto pass : {Impl::kOpaque, Impl::kTransparent, Impl::kShadow}) {
    if (pass == Impl::kShadow && !q.shadows) continue;
    for (MeshShape shape : kDrawOrder) {
      const auto& bucket = r.buckets[pass][size_t(shape)];
      r.upload.insert(r.upload.end(), bucket.begin(), bucket.end());
    }
  }
  r.stats.instances = int(r.upload.size());
  r.stats.lights = int(r.lights.size());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The view keeps the world's handedness, so faces wound counter-clockwise from outside arrive
  // clockwise on the screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  r.SetMeshUniforms(scene, *camera, vp, q, game.clock.now);
  glBindVertexArray(r.meshVao);
  glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(r.upload.size() * sizeof(Instance)), r.upload.data(), GL_STREAM_DRAW);
  size_t offset = 0;
  r.DrawBuckets(Impl::kOpaque, offset);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  r.DrawBuckets(Impl::kTransparent, offset);
  if (q.shadows) {
    glUniform1f(r.mesh.Uniform("uShadowPass"), 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    r.DrawBuckets(Impl::kShadow, offset);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  glDepthMask(GL_TRUE);
  r.DrawParticles(*camera, vp);

  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
  if (offscreen) r.post.End();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

}  // namespace mf
