/*
 * Runs a gun tower from a queue of targets. The trigger callbacks change the queue, and Update
 * reads it each frame to aim, drain health from the front entry, or return the tower to rest once
 * the queue is empty. The tower's tag picks both damage and sound from one table, so the two
 * cannot drift apart. The firing flag carries state between the two halves: an entry sets it, and
 * Update clears it when it shuts the effects down.
 */
#include "streets/TowerGun.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/Renderers.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

// One row per tower tag; damage is health per second, not per shot.
struct TowerKind {
  const char* tag;
  float damage;
  const char* sound;
};

// A new kind of tower needs only a row here, because both tag lookups search this table. A tag
// must match exactly, including case.
constexpr TowerKind kTowerKinds[] = {
    {"tower", 0.04f, "shot"},
    {"tower_flames", 0.09f, "flame"},
    {"tower_plazma", 0.13f, "plasma"},
};

// The result points into the static table, so it stays valid for the whole run; null means that no
// row has this tag, and both callers then supply their own default.
const TowerKind* KindOfTag(const std::string& tag) {
  for (const TowerKind& kind : kTowerKinds)
    if (tag == kind.tag) return &kind;
  return nullptr;
}

}  // namespace

float TowerGun::DamageOfTag(const std::string& tag) {
  const TowerKind* kind = KindOfTag(tag);
  return kind ? kind->damage : 0.01f;
}

const char* TowerGun::SoundOfTag(const std::string& tag) {
  const TowerKind* kind = KindOfTag(tag);
  return kind ? kind->sound : "shot";
}

// Either lookup may leave a null pointer, which is why the other methods test both before use.
void TowerGun::Awake() {
  sautuvoGalva = gameObject().FindChild(kGunHeadName);
  suvisParticle = gameObject().GetInChildren<ParticleEffect>();
}

// Reads the tag once, so a tag changed later alters the sound, which is looked up on each entry,
// but not the damage.
void TowerGun::Start() {
  damage = DamageOfTag(gameObject().tag());
  if (suvisParticle) suvisParticle->Stop();
  // Taken before Update first turns the head, so that Update has a rest pose to go back to.
  if (sautuvoGalva) initRotation = sautuvoGalva->rotation();
  enemies.clear();
}

void TowerGun::OnTriggerEnter(SceneObject& other) {
  auto* zidinys = other.Get<EnemyZidinys>();
  // Skips objects that are no horde, and hordes already marked destroyed, so neither can take a
  // place in the queue.
  if (!zidinys || zidinys->destroyed) return;
  // Set on entry rather than in Update, so that the shutdown there still runs if the horde leaves
  // again before the next frame.
  firing = true;
  enemies.push_back(&other);
  // Runs for each horde that enters, even while an earlier one is still the target.
  if (suvisParticle) suvisParticle->Play();
  game().device.PlaySound(SoundOfTag(gameObject().tag()));
}

void TowerGun::OnTriggerExit(SceneObject& other) { RemoveZidinys(other); }

// Does nothing if the horde is not queued, so a second call for the same horde is harmless.
// Erasing keeps the order of the rest, and removing the front entry makes the next one the target.
// The effect is left running here; Update stops it once the queue is empty.
void TowerGun::RemoveZidinys(SceneObject& zidinys) {
  auto it = std::find(enemies.begin(), enemies.end(), &zidinys);
  if (it != enemies.end()) enemies.erase(it);
}

void TowerGun::Update() {
  if (enemies.empty()) {
    // Lets the reset below run once after the last target is gone, not on every idle frame.
    if (!firing) return;
    firing = false;
    if (sautuvoGalva) sautuvoGalva->SetRotation(initRotation);
    if (suvisParticle) suvisParticle->Stop();
    return;
  }
  SceneObject& first = *enemies.front();
  auto* zidinys = first.Get<EnemyZidinys>();
  if (!zidinys) return;
  if (sautuvoGalva) sautuvoGalva->LookAt(first.position());
  // Scaling by the frame time makes the loss independent of frame rate: a "tower_plazma" at 0.13
  // per second takes 0.0026 in a frame of 0.02 seconds, and so 0.13 over 50 such frames.
  zidinys->health -= damage * game().clock.deltaTime;
  if (zidinys->health <= 0) zidinys->DestroyZidinys();
}

}  // namespace mf
