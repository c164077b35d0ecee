#pragma once
// One building of the city and the people inside it. Five lists of floats hold the units, one entry
// per unit, oldest first: the health of a citizen, policeman, soldier or zombie (1 = full), or the
// infection still to be cured of an infected person (1 = freshly infected). Every frame the
// building turns infected into zombies, cures and heals what the player switched on, trains
// recruits, lets humans and zombies fight every few seconds and refreshes its windows and floating
// display. The rates are the building's own copies of the city's, taken at set-up.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Materials.h"
#include "platform/Math.h"

namespace mf {

class CityManager;
class SceneObject;
struct MeshRenderer;
struct Text;
struct Slider;
struct Canvas;
struct Image;
struct Button;
struct ParticleEffect;

class Building final : public ComponentOf<Building> {
 public:
  // The floating display's children in every building template.
  static constexpr const char* kDisplayName = "BuildingDisplay";
  static constexpr const char* kDisplayCountPath = "BuildingDisplay/HealthyCount";
  static constexpr const char* kDisplayHealthPath = "BuildingDisplay/HealthyHealth";
  static constexpr const char* kDisplayWarningPath = "BuildingDisplay/HealingWarning";
  // The warning's two looks: wounded units wait for healing (a yellow triangle), or infected
  // wait for a cure (the infected sign in red, which wins when both hold: they turn into zombies).
  static constexpr const char* kHealingWarningSprite = "warning";
  static constexpr const char* kInfectedWarningSprite = "infected";
  // The display's threat row, shown while zombies or infected are inside: each count beside a
  // sign of its own and in a colour of its own, apart from the white healthy count, so that a
  // building the outbreak holds stands out even to a player who cannot tell the colours apart.
  static constexpr const char* kDisplayThreatPlatePath = "BuildingDisplay/ThreatPlate";
  static constexpr const char* kDisplayZombiesSignPath = "BuildingDisplay/ZombiesSign";
  static constexpr const char* kDisplayZombiesCountPath = "BuildingDisplay/ZombiesCount";
  static constexpr const char* kDisplayInfectedSignPath = "BuildingDisplay/InfectedSign";
  static constexpr const char* kDisplayInfectedCountPath = "BuildingDisplay/InfectedCount";

  // ---- Units, oldest first ----
  std::vector<float> citizensList;
  std::vector<float> infectedList;
  std::vector<float> militaryList;
  std::vector<float> policemanList;
  std::vector<float> zombiesList;

  int maxUnit = 0;    // capacity for healthy units; infected and zombies take no places
  int maxFloors = 0;  // floors shown by the windows
  std::vector<MeshRenderer*> meshRenderers;  // every renderer of the building and its children
  const Material* lightsOn = nullptr;
  const Material* lightsOff = nullptr;
  const Material* lightsZombie = nullptr;

  float zombieChangeTime = 5;  // seconds for one infected person to turn
  float zombieTimeInit = 0;    // start of the current turning wait

  bool healStateInfected = false;
  bool healStateCitizens = false;
  bool healStateMilitary = false;
  bool healStatePoliceman = false;
  bool trainStateMilitary = false;
  bool trainStatePoliceman = false;

  float fightTimeInterval = 2.5f;
  float fightTimeInit = 0;  // time of the last fight
  float floorMaterialUpdInterval = 1;
  float floorMaterialTimeInit = 0;  // time of the last display refresh

  float healHumansPerTime = 0;  // health restored, and resource spent, per second
  // Damage dealt per fight by one citizen, soldier or policeman to the zombies.
  float citizenKillsPerSec = 0;
  float militaryKillsPerSec = 0;
  float policemanKillsPerSec = 0;
  // Damage dealt per fight by one zombie to the citizens, soldiers and policemen.
  float zombieInfectsCitizensPerSec = 0;
  float zombieInfectsMilitaryPerSec = 0;
  float zombieInfectsPolicemanPerSec = 0;
  float militaryTrainPerSec = 0;  // training progress per second
  float policemanTrainPerSec = 0;

  // Damages of the last fight.
  float zombiesDamage = 0;
  float militaryDamage = 0;
  float policemanDamage = 0;
  float citizensDamage = 0;

  float sendEnemyTimeDelay = 5;  // current wait before the next dispatch test
  float sendEnemyTimeInit = 0;   // start of that wait
  int sentZombies = 0;           // hordes of this building still in the streets
  float sendEnemyTimeDelayMin = 1;
  float sendEnemyTimeDelayMax = 5;

  float militaryActual = 0;       // progress of the soldier in training, 0 .. 1
  float policeActual = 0;         // progress of the policeman in training, 0 .. 1
  int militaryTrainRequired = 0;  // trainees still queued
  int policeTrainRequired = 0;

  CityManager* cityManagerRef = nullptr;
  bool pauseGame = false;
  bool infectedCreating = false;  // the turning timer runs
  bool stopMoving = false;        // zombie dispatch is blocked

  // The floating display above the building: healthy count, their average health, the display
  // itself and a warning that someone needs healing or curing.
  Text* nonInfectedCanvasText = nullptr;
  Slider* nonInfectedCanvasSlider = nullptr;
  Canvas* nonInfectedCanvas = nullptr;
  Image* warningImage = nullptr;
  // The threat row: a dark plate, and a sign and a count for the zombies and for the infected.
  struct ThreatBadge {
    Image* sign = nullptr;
    Text* count = nullptr;
  };
  Image* threatPlate = nullptr;
  ThreatBadge zombiesBadge, infectedBadge;

  Vec2 buildingEntryPoint;             // middle of the street in front of the building
  std::vector<Vec2> attackPoints;      // where hordes stand to hit a barricade
  std::vector<bool> attackPointsBusy;  // reserved by a horde
  bool hasBaricade = false;
  int attackPointsCount = 20;
  bool hasTower = false;
  SceneObject* barricade = nullptr;
  SceneObject* tower1 = nullptr;
  SceneObject* tower2 = nullptr;
  std::vector<bool> attackPointsActive;  // a horde is hitting the barricade from there
  // Counts the barricades raised and fallen; a reservation made under another count is void.
  int barricadeEra = 0;

  ParticleEffect* blowParticle = nullptr;
  Button* blowButton = nullptr;
  Image* blowImage = nullptr;
  Text* blowText = nullptr;
  int sequence = 0;  // hordes created so far, used in their names

  Text* infoText = nullptr;  // the information line of the building panel
  std::string notEnougGold;
  std::string notEnougCure;
  std::string notEnougBlue;

  // ---- Set-up and placement ----
  void SetUpBuilding(int unit, int floors, const Material* on, const Material* off,
                     const Material* zombie, int citizens, int infected, int military, int police,
                     int zombies, float zombieChangeTime, float healHumansPerTime,
                     float citizenKillsPerSec, float militaryKillsPerSec,
                     float policemanKillsPerSec, float zombieInfectsCitizensPerSec,
                     float zombieInfectsMilitaryPerSec, float zombieInfectsPolicemanPerSec,
                     float militaryTrainPerSec, float policemanTrainPerSec,
                     float sendEnemyTimeDelayMin, float sendEnemyTimeDelayMax);
  // Sets the entry point and lays the attack points out in a row in front of it.
  void SetBuildingLineCol(Vec2 xy);
  // Finds this copy's own floating display among its children.
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Units ----
  // Replace a list by `count` new units of value 1; the healthy kinds only up to the free places.
  void CreateCitizens(int count);
  void CreateInfected(int count);
  void CreateMilitary(int count);
  void CreatePoliceman(int count);
  void CreateZombies(int count);
  void AddCitizen(float health);
  void AddPolice(float health);
  void AddMilitary(float health);
  void AddZombie(float health);
  void AddCitizenNew(int count);
  // Appends `count` freshly infected; the first infected starts the turning timer.
  void AddInfected(int count);
  // Take the last unit of the list out and return its value; the list must not be empty.
  float RemoveCitizen();
  float RemovePolice();
  float RemoveMilitary();

  // ---- Counts and sums ----
  int GetFreeUnitsCount() const;  // negative when the building holds more than its capacity
  int GetNonInfectedUnitsCount() const;
  int GetUnitsCount() const;  // everyone inside: healthy, infected and zombies
  int GetPolicemanUnitsCountInBuilding() const { return int(policemanList.size()); }
  int GetMilitaryUnitsCountInBuilding() const { return int(militaryList.size()); }
  float GetZombiesHealthActual() const;
  float GetCitizensHealthActual() const;
  float GetMilitaryHealthActual() const;
  float GetPolicemanHealthActual() const;
  float GetInfectedHealthActual() const;
  // The building holds no infected and no zombies: it works (produces) and may be a safe target.
  bool IsClean() const { return infectedList.empty() && zombiesList.empty(); }
  // At least one attack point is not reserved by a horde, so the building can be attacked.
  bool IsHasFreeBaricades() const;

  // ---- Healing and training switches ----
  void SetHealStateInfected() { healStateInfected = true; }
  void SetHealStateCitizens() { healStateCitizens = true; }
  void SetHealStateMilitary() { healStateMilitary = true; }
  void SetHealStatePoliceman() { healStatePoliceman = true; }
  void TrainPolice();
  void TrainMilitary();
  // More than one full unit of health is missing from the list.
  bool IsHealingRequiredCitizens() const;
  bool IsHealingRequiredMilitary() const;
  bool IsHealingRequiredPoliceman() const;
  bool IsHealingRequiredInfected() const { return !infectedList.empty(); }
  // The health missing from the list, summed over its wounded.
  float healingRequiredCitizens() const;
  float healingRequiredMilitary() const;
  float healingRequiredPoliceman() const;
  // Blue elixir a full cure of the building's infected takes: the infection each has left.
  float healingRequiredInfected() const;

  // ---- Dispatch and pause switches ----
  void StopMoving() { stopMoving = true; }
  void LetMoving() { stopMoving = false; }
  void AdjustZombieSendTime(float min, float max);
  // The next fight comes a full interval from now.
  void ResetFightInterval();
  // A paused building shows its state as it stands, so that a frozen city (a dialog, the end of
  // the level) never keeps a threat that is gone.
  void PauseGame() {
    pauseGame = true;
    UpdateBuildingCanvasStats();
  }
  void ResumeGame();

  // ---- Fighting and turning ----
  void InfectedToZombie(int count);
  // Share a damage out over one list, front to back (see BuildingTick.cpp).
  void MiliataryDamage(float damage);
  void PolicemanDamage(float damage);
  void CitizensDamage(float damage);
  void ZombieDamage(float damage);
  // Remove the units at 0 or below; dead humans become infected, dead zombies pay the city.
  void RemoveUnusedMilitary();
  void RemoveUnusedPolice();
  void RemoveUnusedCitizens();
  void RemoveUnusedZombie();
  void RemoveUnusedInfected();

  // ---- Display ----
  void UpdateBuildingCanvasStats();
  void SetFloorMaterials();

  // Outbreak operations

  // ---- Zombie dispatch (BuildingDispatch.cpp) ----
  // The last step of every per-frame step: at each expiry of the dispatch wait a new wait is drawn,
  // and a building its zombies have taken sends one of them into the streets.
  void DispatchTest();
  // One dispatch attempt: the limits and the last-zombie rule, then one of the three choosers.
  void SendEnemy();
  // Takes `count` zombies out, oldest first, and starts a horde for each toward `weakBuilding`.
  void MoveZombie(int count, const std::string& weakBuilding);

  // ---- Barricades and towers (BuildingDefences.cpp) ----
  void BuildBarricade();
  void BuildTower();        // machine guns
  void BuildTowerFlames();  // flame guns
  void BuildTowerPlazma();  // plasma guns
  // Reserves a free attack point and answers its position; (0, 0) when none is free.
  Vec2 GetRandomFreeBaricade();
  // The attack point at that place is no longer reserved or attacked from.
  void FreeBaricade(Vec2 barricadePoint);
  // A horde stands at that attack point and hits the barricade from there.
  void SetBaricadeAttackingState(Vec2 barricadePoint);
  // The hordes at their attack points wear the barricade down; a fallen one frees every point.
  void UpdateBaricadeStats();
  // A barricade was raised or fell: every attack point is free and unmarked, and reservations
  // made before are void.
  void StartBarricadeEra();

  // ---- Abandon and blow up (BuildingLifecycle.cpp) ----
  // Sends every healthy unit home: citizens, then policemen, then soldiers, each last one first.
  void Abandon();
  // The explosion; barricade and towers go with the building.
  void BlowBuilding();
  // Takes down the barricade and the towers (blowing up or destroying the building).
  void RemoveDefences();
  void ShowBlowButton();
  void HideBlowButton();

 private:
  // Replaces the pair of towers by two copies of the template tagged `templateTag`.
  void BuildTowerPair(const char* templateTag);
  void SetBlowControls(bool shown);
  int AttackPointAt(Vec2 point) const;  // index of the attack point at that place, or -1

 public:
  // End of outbreak operations

 private:
  float Now() const;
  float DeltaTime() const;
  void CreateHealthy(std::vector<float>& list, int count);
  void CacheFloorPieces();
  void Turn();
  void CureInfected();
  // Heals the last wounded unit of `list`; false when nobody needed it or the potion ran short.
  bool HealLast(std::vector<float>& list);
  // Advances one training queue; appends a recruit to `recruits` when one is done.
  void Train(bool& state, float& actual, float perSec, int& required, std::vector<float>& recruits);
  void Fight();
  void RefreshDisplay();
  void ShowThreat();
  // Takes `damage` from the units of `list` in passes front to back; the dead stay in the list.
  void ShareDamage(std::vector<float>& list, float damage);
  // Removes the units at 0 or below and answers how many there were.
  static int RemoveDead(std::vector<float>& list);
  void ShowInfo(const std::string& message);

  // The floor pieces among meshRenderers with their floor numbers, read once at set-up.
  struct FloorPiece {
    MeshRenderer* renderer;
    int floor;
  };
  std::vector<FloorPiece> floorPieces_;
};

}  // namespace mf
