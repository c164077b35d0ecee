#include "streets/TowerGun.h"

#include <algorithm>

#include "platform/Game.h"
#include "platform/Renderers.h"
#include "streets/EnemyZidinys.h"

namespace mf {

float TowerGun::DamageOfTag(const std::string& tag) {
  if (tag == "tower") return 0.04f;
  if (tag == "tower_flames") return 0.09f;
  if (tag == "tower_plazma") return 0.13f;
  return 0.01f;
}

void TowerGun::Awake() {
  sautuvoGalva = gameObject().FindChild(kGunHeadName);
  suvisParticle = gameObject().GetInChildren<ParticleEffect>();
}

void TowerGun::Start() {
  damage = DamageOfTag(gameObject().tag());
  if (suvisParticle) suvisParticle->Stop();
  if (sautuvoGalva) initRotation = sautuvoGalva->rotation();
  enemies.clear();
}

void TowerGun::OnTriggerEnter(SceneObject& other) {
  auto* zidinys = other.Get<EnemyZidinys>();
  if (!zidinys || zidinys->destroyed) return;
  firing = true;
  enemies.push_back(&other);
  if (suvisParticle) suvisParticle->Play();
}

void TowerGun::OnTriggerExit(SceneObject& other) { RemoveZidinys(other); }

void TowerGun::RemoveZidinys(SceneObject& zidinys) {
  auto it = std::find(enemies.begin(), enemies.end(), &zidinys);
  if (it != enemies.end()) enemies.erase(it);
}

void TowerGun::Update() {
  if (enemies.empty()) {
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
  zidinys->health -= damage * game().clock.deltaTime;
  if (zidinys->health <= 0) zidinys->DestroyZidinys();
}

}  // namespace mf
