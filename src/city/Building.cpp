// Building set-up, placement, the unit lists and their counts, the switches the panel flips and the
// floating display. The per-frame step and the fights are in BuildingTick.cpp.
#include "city/Building.h"

#include <algorithm>
#include <numeric>

#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "city/MessageLine.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/SceneObject.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"

namespace mf {

namespace {

// Appends an object's own renderers before those of its children, so the list follows the tree
// depth first. The caller clears the list beforehand.
void CollectRenderers(const SceneObject& o, std::vector<MeshRenderer*>& out) {
  for (auto& c : o.components())
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) out.push_back(r);
  for (SceneObject* child : o.children()) CollectRenderers(*child, out);
}

float Sum(const std::vector<float>& list) {
  return std::accumulate(list.begin(), list.end(), 0.0f);
}

// The health missing from the wounded of a list.
float MissingHealth(const std::vector<float>& list) {
  // Entries at 1 or above add nothing: a list of 0.4, 1 and 0.7 gives 0.6 + 0.3 = 0.9.
  float missing = 0;
  for (float v : list)
    if (v < 1) missing += 1 - v;
  return missing;
}

// Null when either the child or the component is absent, so the fields filled from it are tested
// before each use in the display code.
template <class T>
T* ChildComponent(const SceneObject& o, std::string_view path) {
  SceneObject* child = o.FindChild(path);
  return child ? child->Get<T>() : nullptr;
}

}  // namespace

float Building::Now() const { return game().clock.now; }
float Building::DeltaTime() const { return game().clock.deltaTime; }

void Building::Awake() {
  // The template's pointers would name the template's own display; every copy finds its own.
  nonInfectedCanvas = ChildComponent<Canvas>(gameObject(), kDisplayName);
  nonInfectedCanvasText = ChildComponent<Text>(gameObject(), kDisplayCountPath);
  nonInfectedCanvasSlider = ChildComponent<Slider>(gameObject(), kDisplayHealthPath);
  warningImage = ChildComponent<Image>(gameObject(), kDisplayWarningPath);
  threatPlate = ChildComponent<Image>(gameObject(), kDisplayThreatPlatePath);
  zombiesBadge = {ChildComponent<Image>(gameObject(), kDisplayZombiesSignPath),
                  ChildComponent<Text>(gameObject(), kDisplayZombiesCountPath)};
  infectedBadge = {ChildComponent<Image>(gameObject(), kDisplayInfectedSignPath),
                   ChildComponent<Text>(gameObject(), kDisplayInfectedCountPath)};
  meshRenderers.clear();
  floorPieces_.clear();
}

// Order matters here. maxUnit has to be set before the Create calls, because CreateHealthy caps
// each group by the room left. Starting from empty lists with room for 100, a request for 80
// citizens, 15 military and 10 police gives 80, 15 and 5, since citizens are placed first and
// police last. Infected and zombies take no part in that limit.
void Building::SetUpBuilding(int unit, int floors, const Material* on, const Material* off,
                             const Material* zombie, int citizens, int infected, int military,
                             int police, int zombies, float zombieChangeTime_,
                             float healHumansPerTime_, float citizenKillsPerSec_,
                             float militaryKillsPerSec_, float policemanKillsPerSec_,
                             float zombieInfectsCitizensPerSec_, float zombieInfectsMilitaryPerSec_,
                             float zombieInfectsPolicemanPerSec_, float militaryTrainPerSec_,
                             float policemanTrainPerSec_, float sendEnemyTimeDelayMin_,
                             float sendEnemyTimeDelayMax_) {
  zombieChangeTime = zombieChangeTime_;
  healHumansPerTime = healHumansPerTime_;
  citizenKillsPerSec = citizenKillsPerSec_;
  militaryKillsPerSec = militaryKillsPerSec_;
  policemanKillsPerSec = policemanKillsPerSec_;
  zombieInfectsCitizensPerSec = zombieInfectsCitizensPerSec_;
  zombieInfectsMilitaryPerSec = zombieInfectsMilitaryPerSec_;
  zombieInfectsPolicemanPerSec = zombieInfectsPolicemanPerSec_;
  militaryTrainPerSec = militaryTrainPerSec_;
  policemanTrainPerSec = policemanTrainPerSec_;
  sendEnemyTimeDelayMin = sendEnemyTimeDelayMin_;
  sendEnemyTimeDelayMax = sendEnemyTimeDelayMax_;
  lightsOn = on;
  lightsOff = off;
  lightsZombie = zombie;
  maxUnit = unit;
  maxFloors = floors;

  CreateCitizens(citizens);
  CreateInfected(infected);
  CreateMilitary(military);
  CreatePoliceman(police);
  CreateZombies(zombies);

  fightTimeInit = Now();
  zombieTimeInit = Now();

  // CacheFloorPieces reads meshRenderers, so the renderers are collected first. The floor
  // materials come last, once the unit lists, the materials and the floor pieces are all in place.
  meshRenderers.clear();
  CollectRenderers(gameObject(), meshRenderers);
  CacheFloorPieces();
  SetFloorMaterials();
}

// Reads each floor's number once from its object name, so later code need not parse it again.
// "Floor12" loses its prefix and builds 1, then 1 * 10 + 2 = 12. One character that is not a
// digit, as in "Floor2b", rejects the whole number and gives the piece 1 << 30 instead.
void Building::CacheFloorPieces() {
  floorPieces_.clear();
  for (MeshRenderer* r : meshRenderers) {
    const SceneObject& o = r->gameObject();
    if (o.tag() != "floor") continue;
    std::string_view name = o.name();
    if (name.substr(0, 5) == "Floor") name.remove_prefix(5);
    int number = 0;
    bool digits = !name.empty();
    for (char ch : name) {
      if (ch < '0' || ch > '9')
        digits = false;
      else
        number = number * 10 + (ch - '0');
    }
    // A floor piece whose name carries no number is a template fault; it stays dark.
    floorPieces_.push_back({r, digits ? number : 1 << 30});
  }
}

// Rebuilds the three attack point lists together, so that one index means the same point in each
// of them and every point starts neither busy nor active. A negative count is raised to 0, because
// assign would take it as a huge unsigned size.
void Building::SetBuildingLineCol(Vec2 xy) {
  int count = std::max(attackPointsCount, 0);
  attackPoints.assign(count, Vec2{});
  attackPointsBusy.assign(count, false);
  attackPointsActive.assign(count, false);
  buildingEntryPoint = xy;
  for (int k = 0; k < count; ++k) {
    // Points stand 2 apart in a row, each at its own random distance below the entry. For an entry
    // at (50, 40), point 3 gets x = 50 - 19 + 6 = 37 and a y between 32 and 33.5.
    float d = game().random.Range(6.5f, 8.0f);
    attackPoints[k] = {xy.x - 19 + 2.0f * float(k), xy.y - d};
  }
}

void Building::Start() {
  if (SceneObject* panel = scene().Find("CanvasBuilding"))
    if (auto* line = panel->Get<MessageLine>()) infoText = line->MessageLabel();
  if (SceneObject* internal = scene().FindWithTag("Internal")) {
    if (auto* texts = internal->Get<GameplayTranslate>()) {
      notEnougGold = texts->notEnoughGoldText;
      notEnougCure = texts->notEnoughCureText;
      notEnougBlue = texts->notEnoughElixir;
    }
  }
  sendEnemyTimeInit = Now();
  UpdateBuildingCanvasStats();
  if (gameObject().tag() != KindTag(kKindSurvival))
    blowParticle = ChildComponent<ParticleEffect>(gameObject(), "BlowParticle");
}

// ---- Units ----

void Building::CreateHealthy(std::vector<float>& list, int count) {
  // Free room can be negative, since the Add methods do not look at maxUnit; the outer max turns
  // that, or a negative request, into an empty list.
  int free = GetFreeUnitsCount();
  list.assign(std::max(std::min(free, count), 0), 1.0f);
}

void Building::CreateCitizens(int count) { CreateHealthy(citizensList, count); }
void Building::CreateMilitary(int count) { CreateHealthy(militaryList, count); }
void Building::CreatePoliceman(int count) { CreateHealthy(policemanList, count); }

void Building::CreateInfected(int count) {
  infectedList.assign(std::max(count, 0), 1.0f);
  // SetUpBuilding starts zombieTimeInit itself, so only the flag is set here. With it set, a later
  // AddInfected leaves the running timer alone.
  if (count > 0) infectedCreating = true;
}

void Building::CreateZombies(int count) { zombiesList.assign(std::max(count, 0), 1.0f); }

// Each list entry is one unit and its value is that unit's health, so an arrival keeps the health
// it is given here.
void Building::AddCitizen(float health) { citizensList.push_back(health); }
void Building::AddPolice(float health) { policemanList.push_back(health); }
void Building::AddMilitary(float health) { militaryList.push_back(health); }
void Building::AddZombie(float health) { zombiesList.push_back(health); }

void Building::AddCitizenNew(int count) {
  if (count > 0) citizensList.insert(citizensList.end(), count, 1.0f);
}

// Only the first group restarts zombieTimeInit. People infected while infectedCreating is set join
// the running interval and do not push it back.
void Building::AddInfected(int count) {
  if (!infectedCreating) {
    zombieTimeInit = Now();
    infectedCreating = true;
  }
  if (count > 0) infectedList.insert(infectedList.end(), count, 1.0f);
}

namespace {
// Takes the unit added last and returns its health, so the caller can pass it on. The list must
// not be empty, because back and pop_back are undefined on an empty vector.
float PopBack(std::vector<float>& list) {
  float value = list.back();
  list.pop_back();
  return value;
}
}  // namespace

float Building::RemoveCitizen() { return PopBack(citizensList); }
float Building::RemovePolice() { return PopBack(policemanList); }
float Building::RemoveMilitary() { return PopBack(militaryList); }

// ---- Counts and sums ----

int Building::GetFreeUnitsCount() const { return maxUnit - GetNonInfectedUnitsCount(); }

// Counts heads whatever their health, so a badly wounded unit still takes up a full place in
// GetFreeUnitsCount.
int Building::GetNonInfectedUnitsCount() const {
  return int(citizensList.size() + policemanList.size() + militaryList.size());
}

int Building::GetUnitsCount() const {
  return GetNonInfectedUnitsCount() + int(infectedList.size() + zombiesList.size());
}

// These are sums of health, not head counts: two units at 1 and 0.5 give 1.5.
float Building::GetZombiesHealthActual() const { return Sum(zombiesList); }
float Building::GetCitizensHealthActual() const { return Sum(citizensList); }
float Building::GetMilitaryHealthActual() const { return Sum(militaryList); }
float Building::GetPolicemanHealthActual() const { return Sum(policemanList); }
float Building::GetInfectedHealthActual() const { return Sum(infectedList); }

bool Building::IsHasFreeBaricades() const {
  // The smaller bound keeps the index inside attackPointsBusy even if attackPointsCount differs
  // from the size the list was built with. With no points the answer is false.
  int count = std::min(attackPointsCount, int(attackPointsBusy.size()));
  for (int k = 0; k < count; ++k)
    if (!attackPointsBusy[k]) return true;
  return false;
}

// ---- Healing and training ----

void Building::TrainPolice() {
  trainStatePoliceman = true;
  // Requests add up: each call asks for one more unit, also while training is already switched on.
  policeTrainRequired += 1;
}

void Building::TrainMilitary() {
  trainStateMilitary = true;
  militaryTrainRequired += 1;
}

float Building::healingRequiredInfected() const {
  float left = 0;
  // Here a value is the infection still left, not health, so it is summed directly. Entries below
  // 0 count as 0 and cannot offset the others: 0.4 and -0.1 give 0.4.
  for (float infection : infectedList) left += std::max(infection, 0.0f);
  return left;
}

// The limit applies to the whole list and is strict. Three citizens at 0.6 miss 1.2 in all and
// need healing, while one at 0.3 misses only 0.7 and does not.
bool Building::IsHealingRequiredCitizens() const { return MissingHealth(citizensList) > 1; }
bool Building::IsHealingRequiredMilitary() const { return MissingHealth(militaryList) > 1; }
bool Building::IsHealingRequiredPoliceman() const { return MissingHealth(policemanList) > 1; }
float Building::healingRequiredCitizens() const { return MissingHealth(citizensList); }
float Building::healingRequiredMilitary() const { return MissingHealth(militaryList); }
float Building::healingRequiredPoliceman() const { return MissingHealth(policemanList); }

// ---- Dispatch and pause switches ----

void Building::AdjustZombieSendTime(float min, float max) {
  sendEnemyTimeDelayMin = min;
  sendEnemyTimeDelayMax = max;
}

void Building::ResetFightInterval() { fightTimeInit = Now(); }

void Building::ResumeGame() {
  // Counting from now keeps the time spent paused out of the dispatch delay.
  sendEnemyTimeInit = Now();
  pauseGame = false;
}

// ---- Display ----

void Building::UpdateBuildingCanvasStats() {
  int healthy = GetNonInfectedUnitsCount();
  ShowThreat();
  // A building without healthy people keeps its display while the outbreak is inside it: the
  // threat row then tells the player what holds it.
  if (nonInfectedCanvas) nonInfectedCanvas->enabled = healthy > 0 || !IsClean();
  if (nonInfectedCanvasText) nonInfectedCanvasText->enabled = healthy > 0;
  if (nonInfectedCanvasSlider) nonInfectedCanvasSlider->enabled = healthy > 0;
  if (healthy == 0) {
    if (warningImage) warningImage->enabled = false;
    return;
  }
  if (nonInfectedCanvasText) nonInfectedCanvasText->text = std::to_string(healthy);
  if (nonInfectedCanvasSlider) {
    float health =
        GetCitizensHealthActual() + GetPolicemanHealthActual() + GetMilitaryHealthActual();
    nonInfectedCanvasSlider->value = health / float(healthy);
  }
  bool infectedWaiting = IsHealingRequiredInfected() && !healStateInfected;
  bool woundedWaiting = (IsHealingRequiredCitizens() && !healStateCitizens) ||
                        (IsHealingRequiredMilitary() && !healStateMilitary) ||
                        (IsHealingRequiredPoliceman() && !healStatePoliceman);
  if (!warningImage) return;
  warningImage->enabled = infectedWaiting || woundedWaiting;
  warningImage->sprite = infectedWaiting ? kInfectedWarningSprite : kHealingWarningSprite;
  warningImage->color = infectedWaiting ? Color{1, 0.35f, 0.3f} : Color{1, 0.8f, 0.1f};
}

void Building::ShowThreat() {
  auto show = [](ThreatBadge& badge, std::size_t count) {
    if (badge.sign) badge.sign->enabled = count > 0;
    if (!badge.count) return;
    badge.count->enabled = count > 0;
    badge.count->text = std::to_string(count);
  };
  show(zombiesBadge, zombiesList.size());
  show(infectedBadge, infectedList.size());
  if (threatPlate) threatPlate->enabled = !IsClean();
}

void Building::ShowInfo(const std::string& message) {
  // Does nothing while infoText is null, as when Start found no stats panel to take it from.
  if (infoText) infoText->text = message;
}

}  // namespace mf
