#include "scenes/StreetTemplates.h"

#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "scenes/ShapePieces.h"
#include "streets/Baricade.h"
#include "streets/EnemyZidinys.h"
#include "streets/HealthBar.h"
#include "streets/TowerGun.h"

namespace mf {

namespace {

// Below the ground and away from the city, where the templates wait to be copied.
constexpr Vec3 kTemplateStand{-2000, -1000, -2000};
// Taller than life, so that a walking zombie reads as a figure from the home view of the largest
// city; its body for the towers' trigger volumes keeps the size of a person-sized zombie.
constexpr float kZombieHeight = 7;
constexpr float kZombieBodyRadius = 1;  // world units
constexpr float kZombieBodyCentre = 2;  // world units above the feet
constexpr float kTowerRange = 45;       // radius of a tower's trigger volume
constexpr float kTowerHeight = 24;      // the gun head sits on top
constexpr float kBarricadeFront = 20;   // from the building's middle toward its entry point

void DefineStreetMaterials(MaterialLibrary& m) {
  m.Define("zombieSkin", {0.42f, 0.58f, 0.32f});
  m.Define("barricadeWood", {0.45f, 0.32f, 0.18f});
  m.Define("barricadeWire", {0.5f, 0.5f, 0.52f});
  m.Define("healthBack", {0.35f, 0.05f, 0.05f});
  m.Define("healthFill", {0.2f, 0.85f, 0.25f}, {0.1f, 0.5f, 0.1f, 1});
  m.Define("towerConcrete", {0.5f, 0.5f, 0.52f});
  m.Define("gunMetal", {0.2f, 0.22f, 0.25f});
  m.Define("flameTank", {0.8f, 0.3f, 0.1f});
  m.Define("plazmaCoil", {0.3f, 0.6f, 1.0f}, {0.2f, 0.5f, 1.0f, 1});
}

// A piece whose material is named.
SceneObject& Piece(Scene& scene, SceneObject& parent, const char* name, MeshShape shape,
                   const char* material, Vec3 position, Vec3 scale) {
  return AddShape(scene, &parent, name, shape, scene.materials.Find(material), position, scale);
}

SceneObject& Root(Scene& scene, const char* name) {
  SceneObject& o = scene.Create(name);
  o.SetTag(name);
  o.SetPosition(kTemplateStand);
  return o;
}

// One object carries the whole horde, figure and all: there are thousands of them.
void BuildZombie(Scene& scene) {
  SceneObject& root = Root(scene, "zidinys");
  root.localScale = Vec3::One() * kZombieHeight;
  auto& figure = root.Add<MeshRenderer>();
  figure.mesh = MeshShape::Figure;
  figure.material = scene.materials.Find("zombieSkin");
  auto& body = root.Add<Collider>();  // in the figure's unit space
  body.shape = ColliderShape::Sphere;
  body.center = {0, kZombieBodyCentre / kZombieHeight, 0};
  body.radius = kZombieBodyRadius / kZombieHeight;
  body.enabled = false;
  root.Add<ParticleEffect>().kind = ParticleKind::Blood;
  auto& anim = root.Add<Animator>();
  anim.SetBool("walk", false);
  anim.SetBool("attack", false);
  root.Add<EnemyZidinys>();
}

void BuildBarricade(Scene& scene) {
  SceneObject& root = Root(scene, "baricade");
  Piece(scene, root, "Wall", MeshShape::Box, "barricadeWood", {0, 0.5f, kBarricadeFront},
        {40, 3, 1});
  Piece(scene, root, "PlankLeft", MeshShape::Box, "barricadeWood", {-10, 1, kBarricadeFront + 0.8f},
        {14, 0.8f, 0.5f})
      .localRotation = Quat::Euler({0, 0, 20});
  Piece(scene, root, "PlankRight", MeshShape::Box, "barricadeWood", {10, 1, kBarricadeFront + 0.8f},
        {14, 0.8f, 0.5f})
      .localRotation = Quat::Euler({0, 0, -20});
  Piece(scene, root, "Wire", MeshShape::Cylinder, "barricadeWire", {0, 2.4f, kBarricadeFront},
        {0.3f, 40, 0.3f})
      .localRotation = Quat::Euler({0, 0, 90});

  SceneObject& bar = scene.Create(Baricade::kHealthBarName, &root);
  bar.localPosition = {0, 7, kBarricadeFront};
  bar.Add<HealthBar>();
  auto& slider = bar.Add<Slider>();
  slider.value = 1;
  Piece(scene, bar, "Back", MeshShape::Box, "healthBack", {0, 0, -0.1f}, {12, 1, 0.2f});
  SceneObject& fill = scene.Create("Fill", &bar);
  Piece(scene, fill, "Bar", MeshShape::Box, "healthFill", {}, {12, 1, 0.3f});
  root.Add<Baricade>();
}

struct TowerLook {
  const char* tag;
  const char* gunMaterial;
  ParticleKind shots;
};

void BuildTower(Scene& scene, const TowerLook& look) {
  SceneObject& root = Root(scene, look.tag);
  auto& range = root.Add<Collider>();
  range.shape = ColliderShape::Sphere;
  range.radius = kTowerRange;
  range.isTrigger = true;
  range.enabled = false;
  Piece(scene, root, "Base", MeshShape::Cylinder, "towerConcrete", {0, kTowerHeight / 2, 0},
        {4, kTowerHeight, 4});
  SceneObject& head = scene.Create(TowerGun::kGunHeadName, &root);
  head.localPosition = {0, kTowerHeight + 1, 0};
  Piece(scene, head, "Housing", MeshShape::Box, look.gunMaterial, {}, {3, 2, 3});
  Piece(scene, head, "Barrel", MeshShape::Cylinder, "gunMetal", {0, 0, 2.5f}, {0.6f, 4, 0.6f})
      .localRotation = Quat::Euler({90, 0, 0});
  SceneObject& muzzle = scene.Create("Muzzle", &head);
  muzzle.localPosition = {0, 0, 4.5f};
  auto& shots = muzzle.Add<ParticleEffect>();
  shots.kind = look.shots;
  shots.loop = true;
  root.Add<TowerGun>();
}

}  // namespace

void BuildStreetTemplates(Scene& scene) {
  DefineStreetMaterials(scene.materials);
  BuildZombie(scene);
  BuildBarricade(scene);
  for (const TowerLook& look : {TowerLook{"tower", "gunMetal", ParticleKind::MuzzleFlash},
                                TowerLook{"tower_flames", "flameTank", ParticleKind::Flame},
                                TowerLook{"tower_plazma", "plazmaCoil", ParticleKind::Plasma}})
    BuildTower(scene, look);
}

}  // namespace mf
