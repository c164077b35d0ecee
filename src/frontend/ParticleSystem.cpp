/*
 * Keeps one emitter per effect object, keyed by its serial, and a single pool of particles that
 * outlive the effect that threw them. Update() first emits, a burst when an effect's start time
 * changes and then any stream, and afterwards moves and retires the whole pool, so new particles
 * already age by dt in the step that creates them.
 */
#include "frontend/ParticleSystem.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace mf {

namespace {

struct KindLook {
  int burst;         // particles on Play()
  float streamRate;  // particles per second while playing
  float speedMin, speedMax;
  float life, size;
  float gravity;  // downward acceleration; negative rises
  bool forward;   // thrown along the object's forward axis, else in every direction
  Color color, fadeColor;
};

// Rows are picked by the kind's numeric value, so their order must follow the ParticleKind enum.
const KindLook& LookOf(ParticleKind kind) {
  static const KindLook kLooks[] = {
      /* Explosion   */ {
          70, 0, 8, 28, 0.9f, 5.0f, -4, false, {1, 0.75f, 0.2f, 1}, {0.25f, 0.1f, 0.05f, 0}},
      /* Blood       */
      {24, 0, 3, 9, 0.7f, 1.2f, 25, false, {0.7f, 0.02f, 0.02f, 1}, {0.3f, 0, 0, 0}},
      /* Smoke       */
      {6, 12, 1, 3, 2.2f, 5.0f, -3, false, {0.35f, 0.35f, 0.35f, 0.8f}, {0.2f, 0.2f, 0.2f, 0}},
      /* MuzzleFlash */
      {8, 0, 6, 16, 0.12f, 2.0f, 0, true, {1, 0.95f, 0.6f, 1}, {1, 0.5f, 0.1f, 0}},
      /* Flame       */
      {0, 70, 14, 24, 0.45f, 2.6f, -6, true, {1, 0.6f, 0.1f, 1}, {0.6f, 0.1f, 0.02f, 0}},
      /* Plasma      */
      {0, 50, 22, 32, 0.35f, 2.0f, 0, true, {0.4f, 0.9f, 1, 1}, {0.3f, 0.2f, 1, 0}},
      /* Sparks      */ {20, 0, 8, 16, 0.45f, 0.7f, 18, false, {1, 0.9f, 0.4f, 1}, {1, 0.4f, 0, 0}},
  };
  return kLooks[size_t(kind)];
}

}  // namespace

void ParticleSystem::Clear() {
  particles_.clear();
  emitters_.clear();
}

void ParticleSystem::Emit(const SceneObject& object, ParticleKind kind, int count, Random& looks) {
  const KindLook& look = LookOf(kind);
  Vec3 origin = object.position();
  Vec3 forward = object.forward();
  // When the pool is full the rest of the request is dropped; particles already flying are kept.
  for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
    Vec3 dir{looks.Range(-1.0f, 1.0f), looks.Range(-0.2f, 1.0f), looks.Range(-1.0f, 1.0f)};
    // The random part shrinks to 0.15, which leaves a narrow cone around the forward axis.
    if (look.forward) dir = forward + dir * 0.15f;
    Particle p;
    p.position = origin;
    p.velocity = dir.Normalized() * looks.Range(look.speedMin, look.speedMax);
    p.life = look.life * looks.Range(0.7f, 1.0f);
    p.size = look.size * looks.Range(0.7f, 1.3f);
    p.color = look.color;
    p.fadeColor = look.fadeColor;
    p.gravity = look.gravity;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update(const std::vector<EffectSource>& effects, Random& looks, float now,
                            float dt) {
  for (auto& [serial, emitter] : emitters_) emitter.seen = false;
  for (const EffectSource& source : effects) {
    Emitter& emitter = emitters_[source.object->serial()];
    emitter.seen = true;
    const ParticleEffect& effect = *source.effect;
    if (!effect.playing) continue;
    const KindLook& look = LookOf(effect.kind);
    // A differing start time means a new Play(), so each one bursts once however many frames it
    // lasts. The emitter's initial -1 makes a first Play() at time 0 count as new.
    if (effect.startedAt != emitter.startedAt) {
      emitter.startedAt = effect.startedAt;
      Emit(*source.object, effect.kind, look.burst, looks);
    }
    bool streaming = effect.loop || now - effect.startedAt < effect.duration;
    if (look.streamRate <= 0 || !streaming) continue;
    // Fractions carry over so the rate holds at any frame length. Smoke at 12 per second with dt
    // 0.05 adds 0.6: the first step emits none, the second reaches 1.2, emits one and keeps 0.2.
    emitter.carry += look.streamRate * dt;
    int whole = int(emitter.carry);
    emitter.carry -= float(whole);
    Emit(*source.object, effect.kind, whole, looks);
  }
  // Effects not passed this time lose their state; a stopped one that is still passed keeps it,
  // and so does not repeat its burst.
  std::erase_if(emitters_, [](const auto& entry) { return !entry.second.seen; });

  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already affects the move.
    p.velocity.y -= p.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace mf
