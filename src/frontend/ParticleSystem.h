#pragma once
// The particles of the scene's effects (explosions, blood, smoke, muzzle flashes, flames, plasma,
// sparks), simulated on the CPU each drawn frame. A Play() of an effect starts a burst; flames,
// plasma and smoke stream while they play. Every draw comes from the looks random source, so
// effects never change the game's own draws. No GL here: the renderer draws what this holds.

#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Renderers.h"

namespace mf {

class Random;
class SceneObject;

struct Particle {
  Vec3 position, velocity;
  float age = 0, life = 1;
  float size = 1;
  Color color;      // at birth
  Color fadeColor;  // at death; colour and alpha blend toward it over the particle's life
  float gravity = 0;
};

struct EffectSource {
  const SceneObject* object;
  const ParticleEffect* effect;
};

class ParticleSystem {
 public:
  static constexpr size_t kMaxParticles = 20000;

  // Emits for every playing effect and moves, fades and retires the particles by dt seconds.
  void Update(const std::vector<EffectSource>& effects, Random& looks, float now, float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  // The effects it keeps emitter state for: those passed to the last Update().
  size_t trackedEffects() const { return emitters_.size(); }
  void Clear();

 private:
  struct Emitter {
    float startedAt = -1;  // the Play() already burst
    float carry = 0;       // fractional particles owed to a stream
    bool seen = false;
  };
  void Emit(const SceneObject& object, ParticleKind kind, int count, Random& looks);

  std::unordered_map<unsigned long long, Emitter> emitters_;  // by the effect object's serial
  std::vector<Particle> particles_;
};

}  // namespace mf
