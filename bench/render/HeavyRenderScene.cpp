#include "render/HeavyRenderScene.h"

#include "campaign/LevelParameters.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "store/PrefKeys.h"
#include "streets/TowerGun.h"

namespace mf {

namespace {

constexpr float kFigureHeight = 4;
constexpr float kWalkSpeed = 8;
constexpr float kBlock = 60;  // a square of the grid, street to street
constexpr float kShotInterval = 0.25f;
constexpr float kLongestDelay = 3600;  // s, the top of the store's range for the level's delays

float CityExtent() { return float(HeavyRenderScene::kSquares) * kBlock - kBlock / 2; }

}  // namespace

void HeavyRenderScene::WriteLevel(Game& game, int qualityLevel) {
  game.prefs.SetInt(PrefKeys::kQualityTested, 1);
  game.prefs.SetInt(PrefKeys::kQsLevel, qualityLevel);
  // A returning player's level: the tutorial would hide the controls the session presses.
  game.prefs.SetInt(PrefKeys::kTutorialCompleted, 1);
  LevelParameters level;
  level.squaresSize = kSquares;
  level.difficulty = 3;
  // The longest delays the store accepts, far beyond the session: no horde and no survivor
  // changes the scene while it is measured.
  level.sendEnemyTimeDelayMin = level.sendEnemyTimeDelayMax = kLongestDelay;
  level.newSurvivalUnitTime = kLongestDelay;
  WriteLevelParameters(game.prefs, level);
}

HeavyRenderScene::HeavyRenderScene(Game& game) : game_(game) {
  AddWalkers();
  AddTowers();
}

// Each walker walks along one street and turns back at the city's edge.
void HeavyRenderScene::AddWalkers() {
  Scene& scene = *game_.scene();
  Random& random = game_.looks;
  const Material* skin = scene.materials.Find("zombieSkin");
  for (int i = 0; i < kFigures; ++i) {
    SceneObject& o = scene.Create("BenchWalker");
    auto& renderer = o.Add<MeshRenderer>();
    renderer.mesh = MeshShape::Figure;
    renderer.material = skin;
    o.localScale = Vec3::One() * kFigureHeight;
    auto& animator = o.Add<Animator>();
    animator.SetBool("walk", true);
    animator.SetBool("attack", i % 10 == 0);
    float street = float(random.Range(0, kSquares + 1)) * kBlock - kBlock / 2;
    float along = random.Range(-kBlock / 2, CityExtent());
    bool northSouth = i % 2 == 0;
    Vec3 at = northSouth ? Vec3{street, 0, along} : Vec3{along, 0, street};
    Vec3 dir = northSouth ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    if (random.Range(0, 2) == 1) dir = -dir;
    o.SetPosition(at);
    o.SetRotation(Quat::LookRotation(dir));
    walkers_.push_back({&o, dir});
  }
}

// Ten towers beside the first buildings, their own logic switched off: Step() turns their gun
// heads and fires them.
void HeavyRenderScene::AddTowers() {
  Scene& scene = *game_.scene();
  const char* kinds[] = {"tower", "tower_flames", "tower_plazma"};
  for (int i = 0; i < kTowers; ++i) {
    const SceneObject* original = scene.FindWithTag(kinds[i % 3]);
    if (!original) continue;
    Vec3 at{float(i % kSquares) * kBlock + 22, 0, float(i / kSquares * 3 + 1) * kBlock - 22};
    SceneObject& tower = scene.Instantiate(*original, at, Quat::Identity());
    if (auto* gun = tower.Get<TowerGun>()) gun->enabled = false;
    towers_.push_back(&tower);
  }
}

void HeavyRenderScene::Step(float dt) {
  float extent = CityExtent();
  for (Walker& w : walkers_) {
    Vec3 next = w.object->position() + w.direction * (kWalkSpeed * dt);
    if (next.x < -kBlock / 2 || next.z < -kBlock / 2 || next.x > extent || next.z > extent) {
      w.direction = -w.direction;
      w.object->SetRotation(Quat::LookRotation(w.direction));
      continue;
    }
    w.object->SetPosition(next);
  }
  FireTowers();
}

void HeavyRenderScene::FireTowers() {
  for (SceneObject* tower : towers_) {
    SceneObject* head = tower->FindChild("GunHead");
    if (!head) continue;
    const Walker* nearest = nullptr;
    float best = 1e9f;
    for (const Walker& w : walkers_) {
      float d = Distance(w.object->position(), tower->position());
      if (d < best) best = d, nearest = &w;
    }
    if (nearest) head->LookAt(nearest->object->position() + Vec3{0, 2, 0});
    if (auto* shots = head->GetInChildren<ParticleEffect>()) {
      shots->loop = true;
      if (!shots->playing || game_.clock.now - shots->startedAt > kShotInterval) shots->Play();
    }
  }
}

}  // namespace mf
