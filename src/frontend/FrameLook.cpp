#include "frontend/FrameLook.h"

#include <algorithm>

#include "frontend/Gl.h"
#include "frontend/QualityPresets.h"
#include "frontend/RenderItems.h"
#include "platform/Camera.h"
#include "platform/Renderers.h"
#include "platform/Scene.h"

namespace mf {

FrameLook FrameLook::Of(const Scene& scene, const Camera& camera, const Matrix& viewProjection,
                        const QualityPreset& quality, const std::vector<const PointLight*>& lights,
                        float time) {
  const RenderSettings& settings = scene.renderSettings;
  const SceneObject& o = camera.gameObject();
  FrameLook look;
  look.viewProjection = viewProjection;
  look.eye = o.position();
  look.right = o.right();
  look.up = o.up();
  look.viewpoint = camera.orthographic ? Viewpoint{-o.forward(), 0} : Viewpoint{look.eye, 1};
  look.ambient = settings.ambient;
  look.fogColor = settings.fogColor;
  look.fogDensity = quality.fog && settings.fog ? settings.fogDensity : 0.0f;
  look.time = time;
  look.windowPatterns = settings.windowPatterns;
  look.lightCount = int(std::min(lights.size(), size_t(kMaxLights)));
  for (int i = 0; i < look.lightCount; ++i) {
    const PointLight& light = *lights[size_t(i)];
    Vec3 at = light.gameObject().position();
    float* pos = look.lightPositions + std::ptrdiff_t(i) * 4;
    float* col = look.lightColors + std::ptrdiff_t(i) * 4;
    pos[0] = at.x, pos[1] = at.y, pos[2] = at.z, pos[3] = std::max(light.range, 0.01f);
    col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity;
    col[2] = light.color.b * light.intensity;
  }
  return look;
}

void FrameLook::Apply(const ShaderProgram& p) const {
  glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, viewProjection.m);
  glUniform1f(p.Uniform("uTime"), time);
  glUniform1f(p.Uniform("uWindowPatterns"), windowPatterns ? 1.0f : 0.0f);
  glUniform2f(p.Uniform("uViewport"), viewport.x, viewport.y);
  glUniform3f(p.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
  glUniform3f(p.Uniform("uCamRight"), right.x, right.y, right.z);
  glUniform3f(p.Uniform("uCamUp"), up.x, up.y, up.z);
  glUniform3f(p.Uniform("uSunDir"), kSunDirection.x, kSunDirection.y, kSunDirection.z);
  glUniform3f(p.Uniform("uSunColor"), kSunColor.r, kSunColor.g, kSunColor.b);
  glUniform3f(p.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
  glUniform4f(p.Uniform("uFog"), fogColor.r, fogColor.g, fogColor.b, fogDensity);
  glUniform1i(p.Uniform("uLightCount"), lightCount);
  glUniform4fv(p.Uniform("uLightPos"), kMaxLights, lightPositions);
  glUniform4fv(p.Uniform("uLightColor"), kMaxLights, lightColors);
}

}  // namespace mf
