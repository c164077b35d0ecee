#include "frontend/Renderer3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "frontend/MeshLibrary.h"
#include "frontend/ParticleSystem.h"
#include "frontend/PictureCompositor.h"
#include "frontend/PostEffects.h"
#include "frontend/QualityPresets.h"
#include "frontend/SceneShaders.h"
#include "frontend/ShaderProgram.h"
#include "frontend/StaticLayerCache.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Renderers.h"

namespace mf {

namespace {

constexpr int kMaxLights = 8;
constexpr GLint kStillDepthUnit = 3;  // where moving things read the still picture's depth
constexpr GLint kInterfaceUnit = 4;   // and the interface picture they are drawn under
// Moving things farther than this from the camera are a few pixels big. Walking figures there are
// drawn as one point sprite each instead of six boxes.
constexpr float kFarDistance = 150;
// Far moving things move a pixel or two a frame: they are drawn onto a copy of the still city's
// picture every this many frames, shown from the frame after, and the frames between start from
// that picture. The far crowd then walks and swings, and far guns turn, at a third of the frame
// rate, which at their size reads the same, and most frames spare the thousands of primitives a
// software rasteriser sets up one by one.
constexpr int kFarFrames = 3;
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

// A far figure, as the far-figure vertex shader reads it.
struct FarFigureVertex {
  float base[3];
  float height;
  float color[3];
  float anim[3];
};

// A corner of a particle's camera-facing square. Particles go up as plain triangles, six corners
// each, rather than as instances of one square: a software rasteriser runs its vertex stage once
// per instance, and a few hundred tiny instances cost more than their corners.
struct ParticleVertex {
  float corner[2];  // -1..1
  float positionSize[4];
  float color[4];
};

// A new vertex array with a new array buffer, both left bound for their attributes to be set.
void MakeBoundStream(GLuint& vertexArray, GLuint& buffer) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

// A float vertex attribute read from the bound array buffer of `Vertex` records.
template <class Vertex>
void FloatAttribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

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

// Whether an object carries anything the 3D pass draws (most objects are interface elements):
// checked before the walk up the hierarchy that the active test needs.
bool DrawsSomething(const SceneObject& o) {
  for (const auto& c : o.components()) {
    const std::type_info& type = typeid(*c);
    if (&type == &typeid(MeshRenderer) || &type == &typeid(ParticleEffect) || &type == &typeid(PointLight)) return true;
  }
  return false;
}

const Animator* AnimatorOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    for (const auto& c : p->components())
      if (&typeid(*c) == &typeid(Animator) && c->enabled) return static_cast<const Animator*>(c.get());
  return nullptr;
}

// An object's placement in the world as the rows of a 3 x 4 matrix, its parents' included.
struct Affine {
  float m[3][4];
};

// The rotation of a unit quaternion as a matrix, its columns scaled, with the translation.
Affine LocalAffine(const SceneObject& o) {
  const Quat& q = o.localRotation;
  Vec3 s = o.localScale, p = o.localPosition;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, p.x},
           {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, p.y},
           {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z, p.z}}};
}

Affine Compose(const Affine& parent, const Affine& local) {
  Affine out;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      float v = c == 3 ? parent.m[r][3] : 0;
      for (int k = 0; k < 3; ++k) v += parent.m[r][k] * local.m[k][c];
      out.m[r][c] = v;
    }
  }
  return out;
}

// World placements for one frame. The parts of a model follow their parent in scene order, so the
// last parent's placement is kept for its next children instead of walking up again for each.
class WorldPlacements {
 public:
  Affine Of(const SceneObject& o) {
    const SceneObject* parent = o.parent();
    if (!parent) return LocalAffine(o);
    if (parent != lastParent_) {
      Affine placement = Of(*parent);
      lastParent_ = parent;
      lastParentPlacement_ = placement;
    }
    return Compose(lastParentPlacement_, LocalAffine(o));
  }

 private:
  const SceneObject* lastParent_ = nullptr;
  Affine lastParentPlacement_{};
};

Instance MakeInstance(const SceneObject& o, const MeshRenderer& renderer, const Affine& w) {
  static const Material kDefault{"default", {0.6f, 0.6f, 0.6f, 1}};
  const Material& m = renderer.material ? *renderer.material : kDefault;
  Instance in{{w.m[0][0], w.m[0][1], w.m[0][2], w.m[0][3]},
              {w.m[1][0], w.m[1][1], w.m[1][2], w.m[1][3]},
              {w.m[2][0], w.m[2][1], w.m[2][2], w.m[2][3]},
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

Vec3 PositionOf(const Instance& in) { return {in.row0[3], in.row1[3], in.row2[3]}; }
Vec3 TranslationOf(const Affine& a) { return {a.m[0][3], a.m[1][3], a.m[2][3]}; }

// Depth test and writes on, back faces culled, no blending.
void SetOpaqueState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The view keeps the world's handedness, so faces wound counter-clockwise from outside arrive
  // clockwise on the screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
}

}  // namespace

struct Renderer3D::Impl {
  enum Pass { kOpaque, kTransparent, kShadow, kPassCount };
  // Still parts go into the cached picture, far moving ones into the far picture drawn every few
  // frames; near moving ones are drawn every frame.
  enum Layer { kStill, kFar, kMoving, kLayerCount };
  using Buckets = std::array<std::array<std::vector<Instance>, MeshLibrary::kShapeCount>, kPassCount>;
  // How long a renderer must keep its place before it counts as still.
  static constexpr int kStillFrames = 10;

  struct Track {
    uint64_t key = 0;  // object serial and renderer number
    float rows[12];
    int stillFrames = 0;
  };

  ShaderProgram mesh, particle, farFigure;
  PostEffects post;
  PictureCompositor compositor;  // copies the cached pictures and lays the interface picture in
  MeshLibrary library;
  ParticleSystem particles;
  GLuint meshVao = 0, meshVbo = 0, meshEbo = 0, instanceVbo = 0;
  GLuint particleVao = 0, particleVbo = 0;
  GLuint farFigureVao = 0, farFigureVbo = 0;
  std::vector<FarFigureVertex> farFigureVertices;
  std::array<Buckets, kLayerCount> layers;
  std::array<size_t, kLayerCount> layerStart{};  // where each layer's instances start in `upload`
  // Every renderer's recent places, in scene order: last frame's and this frame's. Scene order
  // rarely changes, so a renderer's old track is almost always where the cursor stands.
  std::vector<Track> lastTracks, tracks;
  size_t trackCursor = 0;
  std::unordered_map<uint64_t, size_t> lastTrackIndex;  // built only when the order changed
  StaticLayerCache cache;
  // The still picture with the far moving things on it, and the interface over them when the
  // frame's interface picture is laid in here. There are two: a redraw that is only the far crowd's turn
  // goes into the one not shown, which is shown from the next frame on. A draw that reads a
  // picture drawn since the last flush waits for the rasteriser to finish it; this way no frame
  // reads the far picture it has just drawn, unless the view, the still city or the interface
  // changed.
  struct FarPicture {
    StaticLayerCache layer;
    uint64_t interfaceVersion = 0;  // the interface picture's version in it; 0 for none
  };
  std::array<FarPicture, 2> far;
  int farFront = 0;           // the one frames copy
  bool farBackDrawn = false;  // the other one was drawn last frame, to be shown from this one
  int framesSinceFarDrawn = 0;
  uint64_t lastViewKey = 0, lastStillKey = 0;  // the keys of the last drawn frame
  bool baseStarted = false;  // StartFrame() copied the far picture into the window already
  // Whether this frame's moving things test against the still picture's depth texture (only its
  // colour was copied), and the viewport's corner that texture's texels start at; whether they
  // are drawn under the interface picture, which is then in the frame already.
  bool stillTest = false;
  Vec2 viewportOrigin;
  bool underInterface = false;
  bool cacheWorks = true;  // false once copying the cached picture failed on this context
  // Far figures as gathered: their look is read only on the frames that draw them.
  struct FarFigure {
    const SceneObject* object;
    const MeshRenderer* renderer;
    Affine placement;
  };
  std::vector<FarFigure> farFigures;
  std::vector<Instance> upload;
  std::vector<ParticleVertex> particleUpload;
  std::vector<EffectSource> effects;
  std::vector<std::pair<float, const PointLight*>> lights;
  Stats stats;

  bool Init(std::string* error);
  void Shutdown();
  // Sorts the scene's drawn things into the buckets; shadow buckets are filled only when `shadows`.
  void Collect(const Scene& scene, Vec3 cameraPosition, bool shadows);
  void StartCopy(const Scene& scene, const Camera& camera, const GameContext& game, Vec2 framebufferSize,
                 const QualityPreset& q);
  void SetMeshUniforms(const Scene& scene, const Camera& camera, const Matrix& vp, const QualityPreset& q, float now);
  // Still or moving, by how long the renderer has kept its place.
  Layer Classify(uint64_t key, const Instance& in);
  void DrawBuckets(Layer layer, Pass pass, size_t& offset);
  // A layer's opaque, transparent and, when `shadows`, shadow instances, as `upload` holds them.
  void AppendLayer(Layer layer, bool shadows);
  void DrawLayer(Layer layer, bool shadows);
  void DrawShadows(Layer layer, size_t& offset);
  static void SortNearFirst(Buckets& buckets, Vec3 cameraPosition);
  void DrawFarFigures(const Scene& scene, const Camera& camera, const Matrix& vp, const QualityPreset& q, float now);
  void SetInstanceAttributes(size_t offset);
  void DrawParticles(const Camera& camera, const Matrix& vp);
  void SetOverPictureUniforms(const ShaderProgram& program) const;
  // The view a frame is drawn with, and a key of it and of the look settings the still picture
  // depends on.
  struct View {
    int width = 1, height = 1;
    bool fog = false;
    Color sky;
    Matrix vp;
    uint64_t key = 0;
  };
  static View ViewOf(const Scene& scene, const Camera& camera, Vec2 framebufferSize, const QualityPreset& q);
  // The view key with the places of this frame's still parts.
  uint64_t StillKey(uint64_t viewKey) const;
  void CopyBase(GLuint target);
  bool CopyStill(StaticLayerCache& into);
  void TakeNewFarPicture();
  bool DrawFarPicture(FarPicture& into, const Scene& scene, const Camera& camera, const View& view,
                      const QualityPreset& q, float now, const InterfacePicture* laid, uint64_t stillKey,
                      const GLint viewport[4], int samples);
  void ReleasePictures();
  void LayInterface(const InterfacePicture& picture);
  // Binds the mesh program and its vertex array again after another program drew.
  void BindMesh() const;
};

bool Renderer3D::Impl::Init(std::string* error) {
  auto overPicture = [](const char* fragment) { return std::string(shaders::kOverCachedPicture) + fragment; };
  if (!mesh.Build(shaders::kMeshVertex, overPicture(shaders::kMeshFragment).c_str(), error)) return false;
  if (!particle.Build(shaders::kParticleVertex, overPicture(shaders::kParticleFragment).c_str(), error)) return false;
  if (!farFigure.Build(shaders::kFarFigureVertex, shaders::kFarFigureFragment, error)) return false;
  if (!post.Init(error) || !compositor.Init(error)) return false;

  MakeBoundStream(meshVao, meshVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(library.vertices().size() * sizeof(MeshVertex)),
               library.vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &meshEbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshEbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(library.indices().size() * sizeof(uint32_t)),
               library.indices().data(), GL_STATIC_DRAW);
  FloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  FloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  FloatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
  FloatAttribute<MeshVertex>(3, 1, offsetof(MeshVertex, part));
  glGenBuffers(1, &instanceVbo);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  for (GLuint i = 4; i <= 9; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }

  MakeBoundStream(farFigureVao, farFigureVbo);
  FloatAttribute<FarFigureVertex>(0, 3, offsetof(FarFigureVertex, base));
  FloatAttribute<FarFigureVertex>(1, 1, offsetof(FarFigureVertex, height));
  FloatAttribute<FarFigureVertex>(2, 3, offsetof(FarFigureVertex, color));
  FloatAttribute<FarFigureVertex>(3, 3, offsetof(FarFigureVertex, anim));

  MakeBoundStream(particleVao, particleVbo);
  FloatAttribute<ParticleVertex>(0, 2, offsetof(ParticleVertex, corner));
  FloatAttribute<ParticleVertex>(1, 4, offsetof(ParticleVertex, positionSize));
  FloatAttribute<ParticleVertex>(2, 4, offsetof(ParticleVertex, color));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void Renderer3D::Impl::Shutdown() {
  post.Shutdown();
  compositor.Release();
  mesh.Release();
  particle.Release();
  farFigure.Release();
  for (GLuint* vao : {&meshVao, &particleVao, &farFigureVao})
    if (*vao) glDeleteVertexArrays(1, vao);
  for (GLuint* buffer : {&meshVbo, &meshEbo, &instanceVbo, &particleVbo, &farFigureVbo})
    if (*buffer) glDeleteBuffers(1, buffer);
  meshVao = particleVao = farFigureVao = 0;
  meshVbo = meshEbo = instanceVbo = particleVbo = farFigureVbo = 0;
}

Renderer3D::Impl::Layer Renderer3D::Impl::Classify(uint64_t key, const Instance& in) {
  const Track* last = nullptr;
  if (trackCursor < lastTracks.size() && lastTracks[trackCursor].key == key) {
    last = &lastTracks[trackCursor++];
  } else {
    if (lastTrackIndex.empty())
      for (size_t i = 0; i < lastTracks.size(); ++i) lastTrackIndex[lastTracks[i].key] = i;
    if (auto it = lastTrackIndex.find(key); it != lastTrackIndex.end()) {
      last = &lastTracks[it->second];
      trackCursor = it->second + 1;
    }
  }
  Track& t = tracks.emplace_back();
  t.key = key;
  std::memcpy(t.rows, in.row0, sizeof t.rows);
  bool same = last && std::memcmp(t.rows, last->rows, sizeof t.rows) == 0;
  t.stillFrames = same ? last->stillFrames + 1 : 0;
  return t.stillFrames >= kStillFrames ? kStill : kMoving;
}

// Near things first, so the depth test spares the shading of what they hide.
void Renderer3D::Impl::SortNearFirst(Buckets& buckets, Vec3 cameraPosition) {
  auto distance = [cameraPosition](const Instance& i) {
    Vec3 d = PositionOf(i) - cameraPosition;
    return Dot(d, d);
  };
  for (auto& bucket : buckets[kOpaque])
    std::sort(bucket.begin(), bucket.end(), [&](const Instance& a, const Instance& b) { return distance(a) < distance(b); });
}

void Renderer3D::Impl::Collect(const Scene& scene, Vec3 cameraPosition, bool shadows) {
  std::swap(lastTracks, tracks);
  tracks.clear();
  trackCursor = 0;
  lastTrackIndex.clear();
  for (auto& layer : layers)
    for (auto& pass : layer)
      for (auto& bucket : pass) bucket.clear();
  farFigures.clear();
  effects.clear();
  lights.clear();
  WorldPlacements placements;
  for (const SceneObject* o : scene.Objects()) {
    if (o->destroyed() || !DrawsSomething(*o) || !o->ActiveInHierarchy()) continue;
    uint64_t rendererNumber = 0;
    for (const auto& component : o->components()) {
      if (!component->enabled) continue;
      const Component* c = component.get();
      // Exact types by the identity of their type records: far cheaper than dynamic_cast for
      // every component of every object, every frame (nothing derives from these three).
      const std::type_info& type = typeid(*c);
      if (&type == &typeid(MeshRenderer)) {
        auto* renderer = static_cast<const MeshRenderer*>(c);
        Affine placement = placements.Of(*o);
        bool figure = renderer->mesh == MeshShape::Figure;
        Vec3 at = TranslationOf(placement);
        if (figure && Distance(at, cameraPosition) > kFarDistance) {
          farFigures.push_back({o, renderer, placement});
          continue;
        }
        Instance in = MakeInstance(*o, *renderer, placement);
        size_t shape = size_t(renderer->mesh);
        // Figures walk and swing: they never count as still, so their places are not tracked.
        Layer layer = figure ? kMoving : Classify(o->serial() * 8 + rendererNumber++, in);
        bool transparent = in.color[3] < 0.999f;
        if (transparent) layer = kMoving;  // blended over whatever is drawn, so drawn last
        if (layer == kMoving && Distance(at, cameraPosition) > kFarDistance) layer = kFar;
        layers[layer][transparent ? kTransparent : kOpaque][shape].push_back(in);
        if (shadows && renderer->castShadows && renderer->mesh != MeshShape::Plane && !transparent)
          layers[layer][kShadow][shape].push_back(in);
      } else if (&type == &typeid(ParticleEffect)) {
        effects.push_back({o, static_cast<const ParticleEffect*>(c)});
      } else if (&type == &typeid(PointLight)) {
        Vec3 at = TranslationOf(placements.Of(*o));
        lights.emplace_back(Distance(at, cameraPosition), static_cast<const PointLight*>(c));
      }
    }
  }
  SortNearFirst(layers[kFar], cameraPosition);
  SortNearFirst(layers[kMoving], cameraPosition);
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
  glUniform1f(mesh.Uniform("uWindowPatterns"), look.windowPatterns ? 1.0f : 0.0f);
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

// Points the per-instance attributes at the instance `offset` of the instance buffer.
void Renderer3D::Impl::SetInstanceAttributes(size_t offset) {
  size_t base = offset * sizeof(Instance);
  for (GLuint i = 0; i < 6; ++i)
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
}

// Draws one pass's buckets from the instance buffer, starting at `offset` instances in.
void Renderer3D::Impl::DrawBuckets(Layer layer, Pass pass, size_t& offset) {
  for (MeshShape shape : kDrawOrder) {
    const auto& bucket = layers[layer][pass][size_t(shape)];
    if (bucket.empty()) continue;
    SetInstanceAttributes(offset);
    const MeshRange& range = library.range(shape);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)),
                            GLsizei(bucket.size()));
    offset += bucket.size();
    ++stats.drawCalls;
  }
}

void Renderer3D::Impl::AppendLayer(Layer layer, bool shadows) {
  layerStart[layer] = upload.size();
  for (Pass pass : {kOpaque, kTransparent, kShadow}) {
    if (pass == kShadow && !shadows) continue;
    for (MeshShape shape : kDrawOrder) {
      const auto& bucket = layers[layer][pass][size_t(shape)];
      upload.insert(upload.end(), bucket.begin(), bucket.end());
    }
  }
}

// Expects the mesh program and its vertex array bound; leaves blending off.
void Renderer3D::Impl::DrawLayer(Layer layer, bool shadows) {
  size_t offset = layerStart[layer];
  SetOpaqueState();
  DrawBuckets(layer, kOpaque, offset);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  DrawBuckets(layer, kTransparent, offset);
  glDepthMask(GL_TRUE);
  if (shadows) DrawShadows(layer, offset);
  glDisable(GL_BLEND);
}

void Renderer3D::Impl::DrawShadows(Layer layer, size_t& offset) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glUniform1f(mesh.Uniform("uShadowPass"), 1);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  DrawBuckets(layer, kShadow, offset);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glUniform1f(mesh.Uniform("uShadowPass"), 0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer3D::Impl::DrawFarFigures(const Scene& scene, const Camera& camera, const Matrix& vp,
                                      const QualityPreset& q, float now) {
  if (farFigures.empty()) return;
  farFigureVertices.clear();
  for (const FarFigure& figure : farFigures) {
    Instance in = MakeInstance(*figure.object, *figure.renderer, figure.placement);
    Vec3 up{in.row0[1], in.row1[1], in.row2[1]};
    farFigureVertices.push_back({{in.row0[3], in.row1[3], in.row2[3]},
                                 up.Length(),
                                 {in.color[0], in.color[1], in.color[2]},
                                 {in.params[1], in.params[2], in.params[3]}});
  }
  glBindVertexArray(farFigureVao);
  glBindBuffer(GL_ARRAY_BUFFER, farFigureVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(farFigureVertices.size() * sizeof(FarFigureVertex)),
               farFigureVertices.data(), GL_STREAM_DRAW);
  const RenderSettings& look = scene.renderSettings;
  glUseProgram(farFigure.id());
  glUniformMatrix4fv(farFigure.Uniform("uViewProj"), 1, GL_FALSE, vp.m);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glUniform2f(farFigure.Uniform("uViewport"), float(viewport[2]), float(viewport[3]));
  Vec3 right = camera.gameObject().right(), eye = camera.gameObject().position();
  Vec3 sun = kSunDirection.Normalized();
  glUniform3f(farFigure.Uniform("uCamRight"), right.x, right.y, right.z);
  glUniform3f(farFigure.Uniform("uSunDir"), sun.x, sun.y, sun.z);
  glUniform3f(farFigure.Uniform("uSunColor"), kSunColor.r, kSunColor.g, kSunColor.b);
  glUniform3f(farFigure.Uniform("uAmbient"), look.ambient.r, look.ambient.g, look.ambient.b);
  glUniform3f(farFigure.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
  float density = q.fog && look.fog ? look.fogDensity : 0.0f;
  glUniform4f(farFigure.Uniform("uFog"), look.fogColor.r, look.fogColor.g, look.fogColor.b, density);
  glUniform1f(farFigure.Uniform("uTime"), now);
  // Desktop OpenGL takes the point size from the shader only when asked; OpenGL ES always does.
  if (epoxy_is_desktop_gl()) glEnable(GL_PROGRAM_POINT_SIZE);
  glDrawArrays(GL_POINTS, 0, GLsizei(farFigureVertices.size()));
  ++stats.drawCalls;
  BindMesh();
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
}

void Renderer3D::Impl::DrawParticles(const Camera& camera, const Matrix& vp) {
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, 1}};
  particleUpload.clear();
  for (const Particle& p : particles.particles()) {
    float t = Clamp(p.age / p.life, 0, 1);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    for (const auto& corner : kCorners)
      particleUpload.push_back({{corner[0], corner[1]},
                                {p.position.x, p.position.y, p.position.z, p.size * (1 + t)},
                                {mix(p.color.r, p.fadeColor.r), mix(p.color.g, p.fadeColor.g),
                                 mix(p.color.b, p.fadeColor.b), mix(p.color.a, p.fadeColor.a)}});
  }
  stats.particles = int(particles.particles().size());
  if (particleUpload.empty()) return;
  glUseProgram(particle.id());
  SetOverPictureUniforms(particle);
  glUniformMatrix4fv(particle.Uniform("uViewProj"), 1, GL_FALSE, vp.m);
  Vec3 right = camera.gameObject().right(), up = camera.gameObject().up();
  glUniform3f(particle.Uniform("uCamRight"), right.x, right.y, right.z);
  glUniform3f(particle.Uniform("uCamUp"), up.x, up.y, up.z);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleUpload.size() * sizeof(ParticleVertex)),
               particleUpload.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleUpload.size()));
  ++stats.drawCalls;
  glDepthMask(GL_TRUE);
}

// Expects `program` in use.
void Renderer3D::Impl::SetOverPictureUniforms(const ShaderProgram& program) const {
  glUniform1f(program.Uniform("uStillTest"), stillTest ? 1.0f : 0.0f);
  glUniform1i(program.Uniform("uStillDepth"), kStillDepthUnit);
  glUniform2f(program.Uniform("uViewportOrigin"), viewportOrigin.x, viewportOrigin.y);
  glUniform1f(program.Uniform("uUnderInterface"), underInterface ? 1.0f : 0.0f);
  glUniform1i(program.Uniform("uInterface"), kInterfaceUnit);
}

// Lays the premultiplied interface picture over the bound framebuffer, then binds the mesh
// program and its vertex array again; depth test and culling are left off.
void Renderer3D::Impl::LayInterface(const InterfacePicture& picture) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  compositor.Draw(picture.texture, PictureCompositor::kWholeFrame);
  glDisable(GL_BLEND);
  BindMesh();
}

void Renderer3D::Impl::BindMesh() const {
  glBindVertexArray(meshVao);
  glUseProgram(mesh.id());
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

namespace {

constexpr uint64_t kHashStart = 1469598103934665603ull;

// FNV-1a over 32-bit words, continuing from `hash`.
uint64_t HashWords(const float* data, size_t count, uint64_t hash) {
  for (size_t i = 0; i < count; ++i) {
    uint32_t word;
    std::memcpy(&word, data + i, sizeof word);
    hash = (hash ^ word) * 1099511628211ull;
  }
  return hash;
}

const Camera* MainCamera(const Scene& scene) {
  SceneObject* holder = scene.FindWithTag("MainCamera");
  return holder ? holder->Get<Camera>() : nullptr;
}

}  // namespace

Renderer3D::Impl::View Renderer3D::Impl::ViewOf(const Scene& scene, const Camera& camera, Vec2 framebufferSize,
                                               const QualityPreset& q) {
  View v;
  const RenderSettings& look = scene.renderSettings;
  v.width = std::max(1, int(framebufferSize.x));
  v.height = std::max(1, int(framebufferSize.y));
  v.fog = q.fog && look.fog;
  v.sky = v.fog ? look.fogColor : look.clearColor;
  v.vp = ViewProjection(camera, float(v.width) / float(v.height));
  v.key = HashWords(v.vp.m, 16, kHashStart);
  const float setting[] = {v.sky.r, v.sky.g, v.sky.b, float(q.shadows), float(v.fog), look.fogDensity};
  v.key = HashWords(setting, 6, v.key);
  return v;
}

uint64_t Renderer3D::Impl::StillKey(uint64_t viewKey) const {
  uint64_t key = viewKey;
  for (auto pass : {kOpaque, kShadow}) {
    for (const auto& bucket : layers[kStill][pass]) {
      for (const Instance& in : bucket) key = HashWords(in.row0, 12, key);
    }
  }
  return key;
}

// Draws the far picture's colour into `target`, whose viewport starts at its corner, and clears
// its depth: the moving things then test against the picture's depth texture. Binds the mesh
// program and its vertex array again; depth test, blending and culling are left off.
void Renderer3D::Impl::CopyBase(GLuint target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  compositor.Draw(far[farFront].layer.colorTexture(), PictureCompositor::kWholeFrame);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  BindMesh();
}

// Copies the still picture, colour and depth, into the far picture being drawn, by drawing it
// where both are textures. False when the copy failed.
bool Renderer3D::Impl::CopyStill(StaticLayerCache& into) {
  if (!cache.colorTexture()) return cache.CopyTo(into.framebuffer());  // keeps the viewport
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  compositor.CopyWithDepth(cache.colorTexture(), cache.depthTexture());
  BindMesh();
  return true;
}

void Renderer3D::Impl::TakeNewFarPicture() {
  if (farBackDrawn) farFront = 1 - farFront;
  farBackDrawn = false;
}

// Draws the still picture with the far moving things on it, and the interface over them when
// `laid`, into `into`, and starts the far crowd's count of frames again. False when the still
// picture could not be copied.
bool Renderer3D::Impl::DrawFarPicture(FarPicture& into, const Scene& scene, const Camera& camera, const View& view,
                                      const QualityPreset& q, float now, const InterfacePicture* laid,
                                      uint64_t stillKey, const GLint viewport[4], int samples) {
  into.layer.BeginRedraw(viewport[2], viewport[3], samples);
  bool copied = CopyStill(into.layer);
  DrawLayer(kFar, q.shadows);
  SetOpaqueState();
  DrawFarFigures(scene, camera, view.vp, q, now);
  if (laid) LayInterface(*laid);
  into.layer.EndRedraw(stillKey, now);
  into.interfaceVersion = laid ? laid->version : 0;
  framesSinceFarDrawn = 0;
  return copied;
}

void Renderer3D::Impl::ReleasePictures() {
  cache.Release();
  for (FarPicture& picture : far) {
    picture.layer.Release();
    picture.interfaceVersion = 0;
  }
  farBackDrawn = false;
}

void Renderer3D::Impl::StartCopy(const Scene& scene, const Camera& camera, const GameContext& game,
                                 Vec2 framebufferSize, const QualityPreset& q) {
  const StaticLayerCache& front = far[farFront].layer;
  if (!cacheWorks || !front.depthTexture()) return;
  if (PostEffects::DrawsOffscreen(q.renderScale, q.msaaSamples, q.bloom && camera.bloom)) return;
  View view = ViewOf(scene, camera, framebufferSize, q);
  float now = game.clock.now;
  // Sure to hold unless a still part moved or the interface changed, which Draw() finds out.
  bool holds = view.key == lastViewKey && !cache.NeedsRedraw(lastStillKey, now, view.width, view.height, 0) &&
               !front.NeedsRedraw(lastStillKey, now, view.width, view.height, 0);
  if (!holds) return;
  glViewport(0, 0, view.width, view.height);
  CopyBase(0);
  baseStarted = true;
  glFlush();
}

void Renderer3D::StartFrame(const Scene& scene, const GameContext& game, Vec2 framebufferSize, int qualityLevel) {
  Impl& r = *impl_;
  r.baseStarted = false;
  r.TakeNewFarPicture();
  const Camera* camera = MainCamera(scene);
  if (!camera) return;
  const QualityPreset& q = QualityPresetFor(qualityLevel);
  r.StartCopy(scene, *camera, game, framebufferSize, q);
}

bool Renderer3D::Draw(const Scene& scene, GameContext& game, Vec2 framebufferSize, int qualityLevel, float dt,
                      const InterfacePicture* interface) {
  Impl& r = *impl_;
  bool baseStarted = std::exchange(r.baseStarted, false);
  r.TakeNewFarPicture();
  r.stats = {.stillRedraws = r.stats.stillRedraws};
  const QualityPreset& q = QualityPresetFor(qualityLevel);
  const Camera* camera = MainCamera(scene);
  if (!camera) {
    Clear(scene.renderSettings.clearColor, framebufferSize);
    return false;
  }
  Impl::View view = Impl::ViewOf(scene, *camera, framebufferSize, q);
  bool offscreen = r.post.Begin(view.width, view.height, q.renderScale, q.msaaSamples, q.bloom && camera->bloom);
  GLint target = 0, viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport);
  int samples = offscreen ? q.msaaSamples : 0;
  // Drawn straight into the window, the far picture is the whole frame's and can hold the interface.
  const InterfacePicture* laid =
      interface && !offscreen && interface->width == view.width && interface->height == view.height ? interface
                                                                                                      : nullptr;
  uint64_t interfaceVersion = laid ? laid->version : 0;

  r.Collect(scene, camera->gameObject().position(), q.shadows);
  r.particles.Update(r.effects, game.looks, game.clock.now, dt);
  // The still parts' places and the view: when they change, the cached picture is drawn at once.
  uint64_t stillKey = r.StillKey(view.key);
  r.lastViewKey = view.key;
  r.lastStillKey = stillKey;
  bool redraw = !r.cacheWorks || r.cache.NeedsRedraw(stillKey, game.clock.now, viewport[2], viewport[3], samples);
  if (redraw) Impl::SortNearFirst(r.layers[Impl::kStill], camera->gameObject().position());
  // The far picture shown is drawn again now when anything but the far crowd changed; on the far
  // crowd's turn alone, the other one is drawn, to be shown from the next frame.
  Impl::FarPicture& front = r.far[r.farFront];
  bool farNow = redraw || interfaceVersion != front.interfaceVersion ||
                front.layer.NeedsRedraw(stillKey, game.clock.now, viewport[2], viewport[3], samples);
  bool farDue = ++r.framesSinceFarDrawn >= kFarFrames;

  // The instance buffer holds, in drawing order: the still meshes when they are drawn this frame,
  // then the far and the near moving ones. Far figures have their own vertex stream.
  r.upload.clear();
  if (redraw) r.AppendLayer(Impl::kStill, q.shadows);
  r.AppendLayer(Impl::kFar, q.shadows);
  r.AppendLayer(Impl::kMoving, q.shadows);
  r.stats.instances = int(r.upload.size() + r.farFigures.size());
  r.stats.lights = int(r.lights.size());

  auto drawStill = [&] {
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    r.DrawLayer(Impl::kStill, q.shadows);
  };

  r.stillTest = r.underInterface = false;
  r.SetMeshUniforms(scene, *camera, view.vp, q, game.clock.now);
  r.SetOverPictureUniforms(r.mesh);
  glBindVertexArray(r.meshVao);
  glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(r.upload.size() * sizeof(Instance)), r.upload.data(), GL_STREAM_DRAW);
  bool copied = false;
  if (r.cacheWorks) {
    if (redraw) {
      ++r.stats.stillRedraws;
      r.cache.BeginRedraw(viewport[2], viewport[3], samples);
      drawStill();
      r.cache.EndRedraw(stillKey, game.clock.now);
    }
    bool layered = true;
    float now = game.clock.now;
    if (farNow)
      layered = r.DrawFarPicture(front, scene, *camera, view, q, now, laid, stillKey, viewport, samples);
    else if (farDue)
      r.farBackDrawn = r.DrawFarPicture(r.far[1 - r.farFront], scene, *camera, view, q, now, laid, stillKey,
                                        viewport, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    GLuint stillDepth = front.layer.depthTexture();
    if (!stillDepth) {
      copied = layered && front.layer.CopyTo(GLuint(target));
    } else if (layered) {
      if (!baseStarted || farNow) r.CopyBase(GLuint(target));
      copied = true;
    }
    if (copied && stillDepth) {
      r.stillTest = true;
      r.viewportOrigin = {float(viewport[0]), float(viewport[1])};
      r.underInterface = interfaceVersion != 0;
      glActiveTexture(GL_TEXTURE0 + kStillDepthUnit);
      glBindTexture(GL_TEXTURE_2D, stillDepth);
      glActiveTexture(GL_TEXTURE0 + kInterfaceUnit);
      glBindTexture(GL_TEXTURE_2D, laid ? laid->texture : 0);
      glActiveTexture(GL_TEXTURE0);
      r.SetOverPictureUniforms(r.mesh);
    }
    if (!copied) {
      // This context cannot copy depth into the target: draw everything every frame from now on.
      r.cacheWorks = false;
      r.ReleasePictures();
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }
  if (!copied) {
    drawStill();
    r.DrawLayer(Impl::kFar, q.shadows);
    SetOpaqueState();
    r.DrawFarFigures(scene, *camera, view.vp, q, game.clock.now);
  }
  r.DrawLayer(Impl::kMoving, q.shadows);
  r.DrawParticles(*camera, view.vp);

  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
  if (offscreen) r.post.End();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, view.width, view.height);
  // Hands the picture to the driver now: a rasteriser with threads of its own draws it while the
  // caller goes on.
  glFlush();
  return r.underInterface;
}

}  // namespace mf
