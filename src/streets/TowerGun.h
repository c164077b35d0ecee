#pragma once
// A gun tower beside a building. Hordes that walk into its trigger volume queue up in order of
// entry; the tower turns its gun head to the first of them and takes `damage` health from it per
// second until it dies or leaves, then goes on to the next. It fires also while the city is paused.
// Only hordes join the queue: the building the tower stands beside, and any other solid object in
// range, are not targets and must not block it.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class SceneObject;
struct ParticleEffect;

class TowerGun final : public ComponentOf<TowerGun> {
 public:
  // The child that carries the turning gun head.
  static constexpr const char* kGunHeadName = "GunHead";

  std::vector<SceneObject*> enemies;        // hordes inside the trigger volume, in order of entry
  Quat initRotation;                        // the gun head's rotation at start
  float damage = 0.01f;                     // health taken from the target per second
  SceneObject* sautuvoGalva = nullptr;      // the gun head
  ParticleEffect* suvisParticle = nullptr;  // the shots
  bool firing = false;

  // Damage per second of a tower tag; 0.01 for a tag that is no tower kind.
  static float DamageOfTag(const std::string& tag);
  // The sound of a tower tag's shot ("shot", "flame" or "plasma").
  static const char* SoundOfTag(const std::string& tag);

  // Finds this copy's own gun head and shot effect among its children.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(SceneObject& other) override;
  void OnTriggerExit(SceneObject& other) override;
  void RemoveZidinys(SceneObject& zidinys);
};

}  // namespace mf
