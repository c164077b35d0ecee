// Moving units between buildings: the home pools of citizens (survival centres), policemen (police
// stations) and soldiers (barracks), the capacity and training questions of the building panel,
// the arrival of a horde's zombie, and holding zombie dispatch while a panel is open.
#include <algorithm>
#include <string>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/SceneObject.h"

namespace mf {

namespace {

// The sum of one field over a list of buildings.
template <class T>
T SumOf(const std::vector<Building*>& list, T Building::*field) {
  // Value initialization starts the sum at zero for int and float fields alike, so an empty list
  // gives 0.
  T sum{};
  for (Building* b : list) sum += b->*field;
  return sum;
}

// The list of a building that holds units of a type, or nullptr for an unknown type.
std::vector<float>* UnitList(Building& b, const std::string& unitType) {
  // The pointer leads into the building itself, so whatever a caller adds or erases through it
  // changes the building.
  if (unitType == "citizen") return &b.citizensList;
  if (unitType == "police") return &b.policemanList;
  if (unitType == "military") return &b.militaryList;
  if (unitType == "infected") return &b.infectedList;
  if (unitType == "zombie") return &b.zombiesList;
  return nullptr;
}

// Each type accepted here is also known to UnitList, which lets AddUnitToBuilding dereference that
// result without a null test.
bool IsHumanType(const std::string& unitType) {
  return unitType == "citizen" || unitType == "police" || unitType == "military";
}

// The home kind of a movable type and the home type of a home kind.
struct HomePair {
  const char* unitType;
  int homeKind;
};
constexpr HomePair kHomes[] = {
    {"citizen", kKindSurvival}, {"police", kKindPolice}, {"military", kKindMilitary}};

// The home kind's index, or -1 for a type without a home.
int HomeKindOf(const std::string& unitType) {
  for (const HomePair& h : kHomes)
    if (unitType == h.unitType) return h.homeKind;
  return -1;
}

const char* HomeTypeOf(const std::string& tag) {
  for (const HomePair& h : kHomes)
    if (tag == KindTag(h.homeKind)) return h.unitType;
  return nullptr;
}

}  // namespace

// Hands out the city's own list, not a copy. A tag that belongs to no kind gives nullptr, so
// callers test before looping.
std::vector<Building*>* CityManager::ListByTag(const std::string& tag) {
  int kind = KindIndexOfTag(tag);
  return kind < 0 ? nullptr : &KindList(kind);
}

const std::vector<Building*>* CityManager::ListByTag(const std::string& tag) const {
  int kind = KindIndexOfTag(tag);
  return kind < 0 ? nullptr : &KindList(kind);
}

// Only zombies get in by this route; other types are ignored. The loop does not stop at a match,
// so each building of the kind that bears the name receives one.
void CityManager::AddUnitsToBuilding(const std::string& buildingTag,
                                     const std::string& buildingName, const std::string& unitType,
                                     float health) {
  auto* list = ListByTag(buildingTag);
  if (!list || unitType != "zombie") return;
  for (Building* b : *list)
    if (b->gameObject().name() == buildingName) b->AddZombie(health);
}

// Searches in list order and takes the longest-held unit of the first building that has one. The
// result is that unit's health, and 0 also stands for nothing taken.
float CityManager::RemoveUnitFromBuilding(const std::string& buildingTag,
                                          const std::string& unitType) {
  auto* list = ListByTag(buildingTag);
  if (!list || unitType == "infected") return 0;
  for (Building* b : *list) {
    std::vector<float>* units = UnitList(*b, unitType);
    if (!units) return 0;
    if (units->empty()) continue;
    // The health must be read before the erase, which destroys the element.
    float health = units->front();
    units->erase(units->begin());
    return health;
  }
  return 0;
}

void CityManager::AddUnitToBuilding(const std::string& buildingTag, const std::string& unitType,
                                    float unitHealth) {
  auto* list = ListByTag(buildingTag);
  if (!list || !IsHumanType(unitType)) return;
  // A negative capacity would turn into a huge number as size_t, so it is raised to 0 first. The
  // limit is compared with this type's list alone, not with everybody inside the building.
  size_t cap = size_t(std::max(GetMaxUnitsByTag(buildingTag), 0));
  for (Building* b : *list) {
    std::vector<float>& units = *UnitList(*b, unitType);
    if (units.size() >= cap) continue;
    units.push_back(unitHealth);
    return;
  }
}

int CityManager::GetUnitsInBuildingByTag(const std::string& buildingTag,
                                         const std::string& unitType) const {
  auto* list = ListByTag(buildingTag);
  if (!list) return 0;
  int sum = 0;
  for (Building* b : *list)
    if (std::vector<float>* units = UnitList(*b, unitType)) sum += int(units->size());
  return sum;
}

int CityManager::GetMaxUnitsByTag(const std::string& tag) const {
  int kind = KindIndexOfTag(tag);
  return kind < 0 ? 0 : Kind(kind).maxUnits;
}

// Counts only the kind's home type against the total capacity: 3 survival centres of 20 places
// holding 45 citizens leave 3 * 20 - 45 = 15.
int CityManager::GetMaxUnitsByTagActual(const std::string& tag) const {
  const char* homeType = HomeTypeOf(tag);
  if (!homeType) return 0;
  int buildings = int(ListByTag(tag)->size());
  return buildings * GetMaxUnitsByTag(tag) - GetUnitsInBuildingByTag(tag, homeType);
}

// Unlike GetMaxUnitsByTagActual, this adds up what each building itself reports as free.
int CityManager::GetFreeSpaceByTagActual(const std::string& tag) const {
  if (!HomeTypeOf(tag)) return 0;
  int free = 0;
  for (Building* b : *ListByTag(tag)) free += b->GetFreeUnitsCount();
  return free;
}

int CityManager::GetPolicemanTrainRequiredOverall() const {
  return SumOf(KindList(kKindPolice), &Building::policeTrainRequired);
}

int CityManager::GetMilitaryTrainRequiredOverall() const {
  return SumOf(KindList(kKindMilitary), &Building::militaryTrainRequired);
}

float CityManager::GetPolicemanTrainRequiredActualOverall() const {
  return SumOf(KindList(kKindPolice), &Building::policeActual);
}

float CityManager::GetMilitaryTrainRequiredActualOverall() const {
  return SumOf(KindList(kKindMilitary), &Building::militaryActual);
}

int CityManager::GetPolicemanTrainMax() const {
  return int(KindList(kKindPolice).size()) * trainLimited - GetPolicemanTrainRequiredOverall();
}

int CityManager::GetMilitaryTrainMax() const {
  return int(KindList(kKindMilitary).size()) * trainLimited - GetMilitaryTrainRequiredOverall();
}

namespace {

// Human places a station has left for trainees: its free places less the trainees it has queued.
int TraineeRoom(const Building& b) {
  // Both queues count because either sort of trainee will need a place here: 12 free places with 3
  // and 4 queued leave 5. The result can be negative.
  return b.GetFreeUnitsCount() - b.policeTrainRequired - b.militaryTrainRequired;
}

// Compares addresses, so only the very same building object counts as a member.
bool IsStationOf(const Building& b, const std::vector<Building*>& stations) {
  return std::find(stations.begin(), stations.end(), &b) != stations.end();
}

// A station a trainee may be sent to when the one that trained it is full.
bool TakesOthersTrainees(const Building& b) { return b.zombiesList.empty() && TraineeRoom(b) > 0; }

}  // namespace

// The training station comes first and may hold zombies as long as it has room. The others are
// tried in list order and must be free of zombies too. A building outside the list gets nullptr.
Building* CityManager::TraineeStation(Building& trainedIn,
                                      const std::vector<Building*>& stations) const {
  if (!IsStationOf(trainedIn, stations)) return nullptr;
  if (TraineeRoom(trainedIn) > 0) return &trainedIn;
  for (Building* b : stations)
    if (TakesOthersTrainees(*b)) return b;
  return nullptr;
}

int CityManager::TraineePlaces(const Building& trainedIn,
                               const std::vector<Building*>& stations) const {
  if (!IsStationOf(trainedIn, stations)) return 0;
  // An overbooked station counts as 0 rather than reducing what the others offer. With -2 here, 5
  // in a zombie-free station and 8 in one with zombies, the answer is 5. The conditions mirror
  // TraineeStation.
  int places = std::max(TraineeRoom(trainedIn), 0);
  for (const Building* b : stations)
    if (b != &trainedIn && TakesOthersTrainees(*b)) places += TraineeRoom(*b);
  return places;
}

PurchaseRefusal CityManager::TrainUnits(Building& trainedIn, int stationKind, int amount,
                                        float price, int queueRoom, void (Building::*train)()) {
  const std::vector<Building*>& stations = KindList(stationKind);
  if (queueRoom < amount || TraineePlaces(trainedIn, stations) < amount)
    return PurchaseRefusal::NoRoom;
  if (gold < price * float(amount)) return PurchaseRefusal::NotEnoughGold;
  for (int i = 0; i < amount; ++i) {
    Building* station = TraineeStation(trainedIn, stations);
    if (!station) continue;
    AddTrainedCount();
    (station->*train)();
  }
  RemoveGold(price * float(amount));
  return PurchaseRefusal::None;
}

int CityManager::ReturnUnitsToHome(Building& building, const std::string& unitType, int count) {
  int homeKind = HomeKindOf(unitType);
  if (homeKind < 0) return 0;
  const std::string home(KindTag(homeKind));
  std::vector<float>& units = *UnitList(building, unitType);
  int moved = 0;
  for (; moved < count && !units.empty(); ++moved) {
    float health = units.back();
    units.pop_back();
    AddUnitToBuilding(home, unitType, health);
  }
  return moved;
}

// Stops movement building by building; LetZombieMovement is the counterpart that visits the same
// buildings.
void CityManager::RestrictZombieMovement() {
  ForEachBuildingInSwitchOrder([](Building& b) { b.StopMoving(); });
}

void CityManager::LetZombieMovement() {
  ForEachBuildingInSwitchOrder([](Building& b) { b.LetMoving(); });
}

}  // namespace mf
