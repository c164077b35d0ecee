#pragma once
// What the front end draws: meshes made from simple shapes with a material, particle effects that
// play and stop, animator flags, and point lights. Headless runs keep the same state unseen.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Materials.h"

namespace mf {

// The shapes scene data builds its models from; each fills the unit cube centred on its object
// (scaled by the object's scale) unless said otherwise.
enum class MeshShape {
  Box,
  Cylinder,  // axis along y
  Sphere,
  Cone,    // apex up
  Plane,   // flat on y = 0
  Figure,  // a walking person, feet at y = 0 and 1 unit tall
  Roof,    // a pitched roof
};

struct MeshRenderer final : ComponentOf<MeshRenderer> {
  MeshRenderer() { SkipFrameSteps(); }
  MeshShape mesh = MeshShape::Box;
  const Material* material = nullptr;
  bool castShadows = true;
};

enum class ParticleKind { Explosion, Blood, Smoke, MuzzleFlash, Flame, Plasma, Sparks };

struct ParticleEffect final : ComponentOf<ParticleEffect> {
  ParticleEffect() { SkipFrameSteps(); }
  ParticleKind kind = ParticleKind::Explosion;
  bool playing = false;
  bool loop = false;
  float duration = 1.5f;
  float startedAt = 0;  // game time of the last Play()
  void Play();
  void Stop() { playing = false; }
};

// Named boolean flags that pick the animation a model shows ("walk", "attack", ...).
struct Animator final : ComponentOf<Animator> {
  Animator() { SkipFrameSteps(); }
  std::map<std::string, bool, std::less<>> flags;  // looked up by any string, without a copy
  void SetBool(const std::string& name, bool value) { flags[name] = value; }
  bool GetBool(std::string_view name) const {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
  }
};

struct PointLight final : ComponentOf<PointLight> {
  PointLight() { SkipFrameSteps(); }
  Color color{1, 0.9f, 0.7f};
  float intensity = 1;
  float range = 20;
};

}  // namespace mf
