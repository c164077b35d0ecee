// A building's defences: the barricade the hordes must beat down before they walk in, with its
// row of attack points, and the pair of gun towers beside the entry.
#include <algorithm>

#include "city/Building.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "streets/Baricade.h"

namespace mf {

namespace {

constexpr float kSamePointSquared = 1e-10f;
constexpr float kBarricadeHeight = 1;
constexpr float kHitPerAttacker = 0.04f;  // barricade health per attacker, scaled by a frame
constexpr Vec3 kTowerOffsets[] = {{15, 0, 13}, {-15, 0, 13}};

}  // namespace

void Building::BuildBarricade() {
  SceneObject* original = scene().FindWithTag("baricade");
  if (!original) return;
  hasBaricade = true;
  if (barricade) scene().Destroy(*barricade);
  StartBarricadeEra();
  Vec3 p = gameObject().position();
  barricade = &scene().Instantiate(*original, {p.x, kBarricadeHeight, p.z}, original->rotation());
}

void Building::BuildTower() { BuildTowerPair("tower"); }
void Building::BuildTowerFlames() { BuildTowerPair("tower_flames"); }
void Building::BuildTowerPlazma() { BuildTowerPair("tower_plazma"); }

void Building::BuildTowerPair(const char* templateTag) {
  SceneObject* original = scene().FindWithTag(templateTag);
  if (!original) return;
  hasTower = true;
  for (SceneObject* old : {tower1, tower2})
    if (old) scene().Destroy(*old);
  Vec3 p = gameObject().position();
  SceneObject* made[2];
  for (int k = 0; k < 2; ++k) {
    made[k] = &scene().Instantiate(*original, p + kTowerOffsets[k], original->rotation());
    // The template's range is switched off so that it never shoots; the copy's is live.
    if (auto* range = made[k]->Get<Collider>()) range->enabled = true;
  }
  tower1 = made[0];
  tower2 = made[1];
}

Vec2 Building::GetRandomFreeBaricade() {
  int count = std::min(attackPointsCount, int(attackPointsBusy.size()));
  if (count < 1) return {};
  auto isFree = [&](int k) { return k >= 0 && k < count && !attackPointsBusy[k]; };
  auto reserve = [&](int k) {
    attackPointsBusy[k] = true;
    return attackPoints[k];
  };
  for (int tries = 0; tries < 5 * count; ++tries) {
    int k = int(game().random.Range(0.0f, float(count - 1)));
    if (isFree(k)) return reserve(k);
  }
  for (int k = 0; k < count; ++k)
    if (isFree(k)) return reserve(k);
  return {};
}

int Building::AttackPointAt(Vec2 point) const {
  for (int k = 0; k < int(attackPoints.size()); ++k) {
    Vec2 d = attackPoints[k] - point;
    if (d.x * d.x + d.y * d.y < kSamePointSquared) return k;
  }
  return -1;
}

void Building::FreeBaricade(Vec2 barricadePoint) {
  int k = AttackPointAt(barricadePoint);
  if (k < 0) return;
  attackPointsBusy[k] = false;
  attackPointsActive[k] = false;
}

void Building::SetBaricadeAttackingState(Vec2 barricadePoint) {
  int k = AttackPointAt(barricadePoint);
  if (k >= 0) attackPointsActive[k] = true;
}

void Building::UpdateBaricadeStats() {
  if (!barricade || !hasBaricade) return;
  auto* wall = barricade->Get<Baricade>();
  if (!wall) return;
  int attackers = int(std::count(attackPointsActive.begin(), attackPointsActive.end(), true));
  // The hit is one frame's share, taken once per refresh.
  float health = wall->SetBarricadeHealth(kHitPerAttacker * float(attackers) * DeltaTime());
  if (health > 0) return;
  hasBaricade = false;
  scene().Destroy(*barricade);
  barricade = nullptr;
  StartBarricadeEra();
}

void Building::StartBarricadeEra() {
  barricadeEra += 1;
  std::fill(attackPointsActive.begin(), attackPointsActive.end(), false);
  std::fill(attackPointsBusy.begin(), attackPointsBusy.end(), false);
}

}  // namespace mf
