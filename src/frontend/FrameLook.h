#pragma once
// The camera and the light of one frame, as every 3D program reads them: the view, the sun, the
// ambient light, the nearest point lights, the fog and the animation clock. Made once a frame and
// handed to each drawer, so that meshes, far figures and particles all see the same frame.

#include <vector>

#include "frontend/RenderItems.h"
#include "frontend/ShaderProgram.h"
#include "frontend/ViewProjection.h"
#include "platform/Math.h"

namespace mf {

class Scene;
struct Camera;
struct PointLight;
struct QualityPreset;

// Where a program keeps the uniforms a frame's look sets, looked up once after the program is
// built rather than by name every frame. A uniform the program lacks stays at -1, which GL ignores.
struct LookUniforms {
  LookUniforms() = default;
  explicit LookUniforms(const ShaderProgram& program);
  GLint viewProj = -1, time = -1, windowPatterns = -1, viewport = -1, cameraPos = -1, camRight = -1,
        camUp = -1, sunDir = -1, sunColor = -1, ambient = -1, fog = -1, lightCount = -1,
        lightPos = -1, lightColor = -1;
};

struct FrameLook {
  static constexpr int kMaxLights = 8;

  Matrix viewProjection;
  Vec3 eye, right, up;
  Viewpoint viewpoint;
  Color ambient, fogColor;
  float fogDensity = 0;  // 0: no fog
  float time = 0;
  bool windowPatterns = true;  // windows marked by pattern as well as by colour
  Vec2 viewport;               // the drawn picture's size in pixels
  int lightCount = 0;
  float lightPositions[kMaxLights * 4] = {};  // position and range
  float lightColors[kMaxLights * 4] = {};     // colour times intensity

  static FrameLook Of(const Scene& scene, const Camera& camera, const Matrix& viewProjection,
                      const QualityPreset& quality, const std::vector<const PointLight*>& lights,
                      float time);
  // Sets the uniforms a program has of these (the view, the clock and the scene light); expects
  // the program whose uniforms `at` holds in use.
  void Apply(const LookUniforms& at) const;
};

}  // namespace mf
