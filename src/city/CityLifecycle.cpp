// The building lifecycle: raising a building on an empty lot, pulling one down (which leaves an
// empty lot and kills or turns away the hordes around it), and the blow controls.
#include <algorithm>
#include <array>
#include <string>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

constexpr int kSelectableLayer = 8;  // the layer the touch selection hits
constexpr float kEntryOffset = 30;   // from a building's position to its entry point, along z
constexpr float kDestructionReach = 60;
constexpr float kRemovalDelay = 2;

void EnableCollider(SceneObject& o) {
  if (auto* c = o.Get<Collider>()) c->enabled = true;
}

// The gold price of building each kind, by kind index; the two blocks of flats are not for sale.
constexpr std::array<int CityManager::*, kBuildingKindCount> kBuildPrices{
    nullptr,
    &CityManager::policePrice,
    &CityManager::labPrice,
    &CityManager::hospitalPrice,
    &CityManager::survivalPrice,
    &CityManager::militaryPrice,
    &CityManager::bankPrice,
    nullptr};

}  // namespace

void CityManager::SetEmptyToDestroy(const std::string& name, Vec3 pos) {
  emptyToDestroy = name;
  emptyPosDestroy = pos;
}

// The kind's building count plus one, as long as no standing object carries that name; otherwise
// the next free number, so that a lookup by name never meets two buildings.
std::string CityManager::NewBuildingName(int kind) const {
  std::string prefix(kBuildingKinds[kind].namePrefix);
  int n = int(KindList(kind).size()) + 1;
  while (scene().Find(prefix + std::to_string(n))) ++n;
  return prefix + std::to_string(n);
}

SceneObject* CityManager::KindTemplate(int kind) const {
  if (kind < 0 || kind >= kBuildingKindCount) return nullptr;
  SceneObject* original = scene().Find(kBuildingKinds[kind].templateName);
  return original && original->Get<Building>() ? original : nullptr;
}

PurchaseRefusal CityManager::BuyBuilding(int kind) {
  if (kind < 0 || kind >= kBuildingKindCount || !kBuildPrices[kind])
    return PurchaseRefusal::NotForSale;
  float price = float(this->*kBuildPrices[kind]);
  if (gold < price) return PurchaseRefusal::NotEnoughGold;
  if (!scene().Find(emptyToDestroy) || !KindTemplate(kind)) return PurchaseRefusal::NoLotChosen;
  RemoveGold(price);
  CreateBuildingNew(std::string(kBuildingKinds[kind].tag));
  return PurchaseRefusal::None;
}

PurchaseRefusal CityManager::BuyDefence(Building& building, int CityManager::*price,
                                        void (Building::*build)()) {
  if (!building.infectedList.empty() || !building.zombiesList.empty())
    return PurchaseRefusal::InfectedInside;
  const float cost = float(this->*price);
  if (gold < cost) return PurchaseRefusal::NotEnoughGold;
  RemoveGold(cost);
  (building.*build)();
  return PurchaseRefusal::None;
}

void CityManager::CreateBuildingNew(const std::string& tag) {
  int kind = KindIndexOfTag(tag);
  Scene& s = scene();
  SceneObject* lot = s.Find(emptyToDestroy);
  SceneObject* original = KindTemplate(kind);
  if (!lot || !original) return;
  buildingsSession += 1;
  Vec3 lotPosition = lot->position();
  s.Destroy(*lot);
  SceneObject& copy = s.Instantiate(*original, emptyPosDestroy, Quat::Identity());
  copy.SetName(NewBuildingName(kind));
  copy.SetTag(std::string(tag));
  copy.layer = kSelectableLayer;
  Building& b = *copy.Get<Building>();
  b.enabled = true;
  b.cityManagerRef = this;
  const KindState& state = Kind(kind);
  auto [on, off, zombie] = state.lights;
  b.SetUpBuilding(state.maxUnits, maxFloorsPerType[kind], on, off, zombie, 0, 0, 0, 0, 0,
                  zombieChangeTime, healHumansPerTime, citizenKillsPerSec, militaryKillsPerSec,
                  policemanKillsPerSec, zombieInfectsCitizensPerSec, zombieInfectsMilitaryPerSec,
                  zombieInfectsPolicemanPerSec, militaryTrainPerSec, policemanTrainPerSec,
                  sendEnemyTimeDelayMin, sendEnemyTimeDelayMax);
  EnableCollider(copy);
  b.SetBuildingLineCol({lotPosition.x, lotPosition.z + kEntryOffset});
  KindList(kind).push_back(&b);
}

void CityManager::DestroyBuilding(const std::string& tag, const std::string& buildingName) {
  auto* list = ListByTag(tag);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(),
                         [&](Building* b) { return b->gameObject().name() == buildingName; });
  if (it == list->end()) return;
  Building& building = **it;
  SceneObject& object = building.gameObject();
  // The building is gone for the game at once: its defences come down with it, and while its
  // object lingers for the last looks it neither fights nor sends out its zombies.
  building.RemoveDefences();
  building.enabled = false;
  for (SceneObject* child : object.children()) {
    if (auto* r = child->Get<MeshRenderer>()) r->enabled = false;
    if (auto* c = child->Get<Canvas>()) c->enabled = false;  // its floating display and sign
  }
  Vec3 position = object.position();
  CountUnits(-building.GetUnitsCount());  // whoever is still inside goes with it
  list->erase(it);
  // For its last seconds on screen the building is gone for the game: no tap selects it, no look-up
  // finds it and nothing happens inside it.
  if (auto* collider = object.Get<Collider>()) collider->enabled = false;
  scene().Unlist(object);
  building.enabled = false;
  ReplaceByEmptyLot(object);
  SweepHordesAfterDestruction(position, buildingName);
  scene().Destroy(object, kRemovalDelay);
}

void CityManager::ReplaceByEmptyLot(const SceneObject& building) {
  SceneObject* original = scene().Find(kEmptyLot.templateName);
  if (!original) return;
  SceneObject& lot = scene().Instantiate(*original, building.position(), original->rotation());
  emptySequence += 1;
  lot.SetName(std::string(kEmptyLot.namePrefix) + std::to_string(emptySequence));
  lot.layer = kSelectableLayer;
  lot.SetTag(std::string(kEmptyLot.tag));
  EnableCollider(lot);
}

void CityManager::SweepHordesAfterDestruction(Vec3 position, const std::string& buildingName) {
  for (SceneObject* o : scene().FindAllWithTag(EnemyZidinys::kStreetTag)) {
    auto* horde = o->Get<EnemyZidinys>();
    if (!horde) continue;
    if (Distance(o->position(), position) < kDestructionReach)
      horde->DestroyZidinys();
    else
      horde->CleanBuildings(buildingName);
  }
}

void CityManager::ShowBlowButtons() { SetBlowButtons(true); }
void CityManager::HideBlowButtons() { SetBlowButtons(false); }

// Survival centres have no blow control.
void CityManager::SetBlowButtons(bool shown) {
  for (int kind :
       {kKindFlat, kKindBank, kKindFlat8, kKindLab, kKindHospital, kKindPolice, kKindMilitary})
    for (Building* b : KindList(kind)) shown ? b->ShowBlowButton() : b->HideBlowButton();
}

}  // namespace mf
