/*
 * Gathers what the 3D programs need to know about a frame into plain values, then sends those
 * values to a program. FrameLook::Of reads the scene settings, the camera's object and the lights
 * once; Apply can then run for several programs, each with its own LookUniforms, without touching
 * the scene again. Of leaves the viewport alone, so that has to be filled in before Apply.
 */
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
  // An orthographic camera sees along parallel lines, so the viewpoint is a direction back toward
  // the viewer, marked 0; otherwise it is the eye's position, marked 1.
  look.viewpoint = camera.orthographic ? Viewpoint{-o.forward(), 0} : Viewpoint{look.eye, 1};
  look.ambient = settings.ambient;
  look.fogColor = settings.fogColor;
  // Fog needs both the quality preset and the scene to allow it; a density of 0 turns it off.
  look.fogDensity = quality.fog && settings.fog ? settings.fogDensity : 0.0f;
  look.time = time;
  look.windowPatterns = settings.windowPatterns;
  // Lights past kMaxLights are dropped from the end of the list, so the caller's order decides
  // which remain.
  look.lightCount = int(std::min(lights.size(), size_t(kMaxLights)));
  for (int i = 0; i < look.lightCount; ++i) {
    const PointLight& light = *lights[size_t(i)];
    Vec3 at = light.gameObject().position();
    // Four floats per light: light 2 starts at element 8.
    float* pos = look.lightPositions + std::ptrdiff_t(i) * 4;
    float* col = look.lightColors + std::ptrdiff_t(i) * 4;
    // The range is kept at 0.01 or more, so it never reaches the shader as zero.
    pos[0] = at.x, pos[1] = at.y, pos[2] = at.z, pos[3] = std::max(light.range, 0.01f);
    col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity;
    col[2] = light.color.b * light.intensity;
  }
  return look;
}

LookUniforms::LookUniforms(const ShaderProgram& p)
    : viewProj(p.Uniform("uViewProj")),
      time(p.Uniform("uTime")),
      windowPatterns(p.Uniform("uWindowPatterns")),
      viewport(p.Uniform("uViewport")),
      cameraPos(p.Uniform("uCameraPos")),
      camRight(p.Uniform("uCamRight")),
      camUp(p.Uniform("uCamUp")),
      sunDir(p.Uniform("uSunDir")),
      sunColor(p.Uniform("uSunColor")),
      ambient(p.Uniform("uAmbient")),
      fog(p.Uniform("uFog")),
      lightCount(p.Uniform("uLightCount")),
      lightPos(p.Uniform("uLightPos")),
      lightColor(p.Uniform("uLightColor")) {}

void FrameLook::Apply(const LookUniforms& at) const {
  glUniformMatrix4fv(at.viewProj, 1, GL_FALSE, viewProjection.m);
  glUniform1f(at.time, time);
  glUniform1f(at.windowPatterns, windowPatterns ? 1.0f : 0.0f);
  glUniform2f(at.viewport, viewport.x, viewport.y);
  glUniform3f(at.cameraPos, eye.x, eye.y, eye.z);
  glUniform3f(at.camRight, right.x, right.y, right.z);
  glUniform3f(at.camUp, up.x, up.y, up.z);
  glUniform3f(at.sunDir, kSunDirection.x, kSunDirection.y, kSunDirection.z);
  glUniform3f(at.sunColor, kSunColor.r, kSunColor.g, kSunColor.b);
  glUniform3f(at.ambient, ambient.r, ambient.g, ambient.b);
  glUniform4f(at.fog, fogColor.r, fogColor.g, fogColor.b, fogDensity);
  glUniform1i(at.lightCount, lightCount);
  // The whole arrays are sent whatever the count; slots past lightCount still hold the zeros they
  // were initialised with.
  glUniform4fv(at.lightPos, kMaxLights, lightPositions);
  glUniform4fv(at.lightColor, kMaxLights, lightColors);
}

}  // namespace mf
