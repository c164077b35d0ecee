#pragma once
// The one owner of a city level, on the scene object tagged "Internal" of the city scene. It holds
// the square grid and the buildings of each kind, the population still to be handed out while the
// level is laid out, the three resources, the tuning values every building copies at set-up, the
// street grids the hordes walk on, this level's counters, the pause flag and the record of the
// graphics calibration. Its scene start lays the level out (CitySetup.cpp); its per-frame step
// (CityTick.cpp) refreshes the displays, produces, brings survivors and decides the outcome.
//
// Sources: CityManager.cpp (resources, counters, saving), CitySetup.cpp (level set-up and city
// generation), CityTick.cpp (the tick), CityCounts.cpp (counts and target choosers),
// CityPause.cpp (pause and resume), QualityCalibration.cpp (graphics calibration).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "city/BuildingKind.h"
#include "city/KindState.h"
#include "platform/Component.h"
#include "platform/Materials.h"
#include "platform/Math.h"

namespace mf {

class Building;
class SceneObject;
struct Text;
struct Slider;

enum class LevelOutcome { Running, Won, Lost };

// Why the city refused a purchase the player asked for (a building, a power-up); None when it
// took the price and did it.
enum class PurchaseRefusal {
  None,
  NotEnoughGold,
  NotForSale,
  NoLotChosen,
  InfectedInside,
  NoRoom,  // training: the queue or the stations are full
};

class CityManager final : public ComponentOf<CityManager> {
 public:
  using Grid = std::vector<std::vector<Vec2>>;

  // ---- Each building kind by kind index: capacity (the defaults in kind order), window
  // materials, capacity bonuses and buildings ----
  std::array<KindState, kBuildingKindCount> kinds{KindState(120), KindState(60), KindState(60),
                                                  KindState(60),  KindState(80), KindState(50),
                                                  KindState(20),  KindState(80)};
  int unitsIncreaseByStage = 50;
  // By kind index: flat, police, lab, hospital, survival, military, bank, flat_8.
  std::array<int, 8> maxFloorsPerType{12, 6, 6, 6, 8, 5, 1, 8};
  std::array<int, 8> buildingsSet{1, 0, 0, 0, 1, 0, 0, 1};  // buildings to place, by kind index
  std::vector<std::vector<int>> squares;  // [row][col]: 1 once something stands there
  int squaresSize = 5;
  // Grid sides the set-up accepts; a stored value outside them is brought inside.
  static constexpr int kMinSquaresSize = 1, kMaxSquaresSize = 40;

  // ---- Fight rates (per fight), copied by every building ----
  float citizenKillsPerSec = 0.03f;
  float militaryKillsPerSec = 0.6f;
  float policemanKillsPerSec = 0.3f;
  float zombieInfectsCitizensPerSec = 0.26f;
  float zombieInfectsMilitaryPerSec = 0.26f;
  float zombieInfectsPolicemanPerSec = 0.26f;
  float infectedToZombieTimeStepByLvl = 0.01f;
  float zombieInfectesCitizensStepByLvl = 0.01f;
  float zombieInfectesMilitaryStepByLvl = 0.01f;
  float zombieInfectesPolicemanStepByLvl = 0.01f;

  // ---- Population still to be handed out while the city is laid out ----
  int citizensCount = 0;
  int infectedCount = 0;
  int policeCount = 0;
  int zombiesNotInBuildingCount = 0;  // hordes walking the streets

  // ---- City displays ----
  Slider* InfectedVsNonInfectedSlider = nullptr;
  Text* InfectedCountText = nullptr;
  Text* NonInfectedCountText = nullptr;
  Text* GoldText = nullptr;
  Text* CureText = nullptr;
  Text* BlueText = nullptr;

  // ---- Resources ----
  float gold = 0;
  float blue = 0;
  float cure = 0;
  float timeUpdateStats = 0.2f;  // seconds between display refreshes and production steps
  float initTimeUpdateStats = 0;

  float militaryTrainPrice = 25;
  float policeTrainPrice = 10;
  float newSurvivalUnitTime = 8;  // seconds between survivor arrivals
  float newSurvivalUnitTimeInit = 0;
  bool pauseGame = false;
  std::string emptyToDestroy;  // the empty lot chosen for building
  Vec3 emptyPosDestroy;

  // ---- Prices in gold ----
  int bankPrice = 1000;
  int survivalPrice = 1000;
  int labPrice = 300;
  int policePrice = 1000;
  int hospitalPrice = 500;
  int militaryPrice = 2000;
  int baricadePrice = 2000;
  int towerPrice = 500;
  int towerPriceFlames = 1000;
  int towerPricePlazma = 1500;

  float populationPercentageInitMin = 0.6f;
  float populationPercentageInitMax = 0.8f;
  int lvl = 1;

  // ---- Stages and their per-stage increments ----
  int survivalStage = 1;
  int hospitalStage = 1;
  int flatStage = 1;
  int labStage = 1;
  int militaryStage = 1;
  int policeStage = 1;
  int bankStage = 1;
  int flat8Stage = 1;
  float cureStepIncreaseByStage = 0.001f;
  float blueStepIncreaseByStage = 0.001f;
  float goldStepIncreaseByStage = 0.001f;
  float healStepIncreaseByStage = 0.001f;
  float militaryTrainStepIncreaseByStage = 0.001f;
  float policeTrainStepIncreaseByStage = 0.001f;
  float citizenKillsIncreaseByStage = 0.001f;
  float militaryKillsIncreaseByStage = 0.001f;
  float policemanKillsIncreaseByStage = 0.001f;

  // ---- Production, training, turning, healing, dispatch ----
  float cureProductionStep = 0.03f;  // healing potion per production step per working hospital
  float blueProductionStep = 0.03f;  // blue elixir per production step per working lab
  float militaryTrainPerSec = 0.1f;
  float policemanTrainPerSec = 0.2f;
  float zombieChangeTime = 5;
  float goldProductionStep = 0.3f;  // gold per production step per working bank
  float healHumansPerTime = 0.25f;
  float sendEnemyTimeDelayMin = 1;
  float sendEnemyTimeDelayMax = 5;

  // ---- Power-ups bought earlier and their bonuses ----
  bool powerUpUsedMaxUnits2X = false;
  bool powerUpUsedMaxUnits3X = false;
  bool powerUpUsedCure2X = false;
  bool powerUpUsedGold2X = false;
  bool powerUpUsedCitizensDamage2X = false;
  bool powerUpUsedCitizensDamage3X = false;
  float powerUpFasterCure2X = 0;
  float powerUpFasterGold2X = 0;
  float powerUpCitizensDamage2X = 0;
  float powerUpCitizensDamage3X = 0;
  int powerUpMaxUnits2XPrice = 2000;
  int powerUpMaxUnits3XPrice = 5000;
  int powerUpCure2XPrice = 6000;
  int powerUpGold2XPrice = 10000;
  int powerUpCitizensDamage2XPrice = 20000;
  int powerUpCitizensDamage3XPrice = 50000;
  int blowBuildingPrice = 5000;
  int trainLimited = 15;  // trainees one police station or barracks may have queued

  int difficulty = 0;
  int kills = 0;  // zombies killed over all levels

  // ---- Graphics calibration ----
  int m_frameCounter = 0;
  float m_timeCounter = 0;
  float m_lastFramerate = 0;
  float m_refreshTime = 0.1f;  // seconds of one sampling window
  int fpsCounts = 50;          // slots of one measurement
  int fpsCountsActual = 0;     // last slot written
  bool calculationActive = false;
  std::vector<int> fpsArray;
  bool qsFantasticChecked = false;
  bool qsBeautifulChecked = false;
  bool qsGoodChecked = false;
  bool qsSimpleChecked = false;
  bool qsFastChecked = false;
  bool qsFastestChecked = false;
  bool qsChecked = false;
  int optimalFps = 25;
  int goodFps = 0;
  int beautifulFps = 0;
  int fantasticFps = 0;
  int simpleFps = 0;
  int fastFps = 0;

  // ---- This level's counters ----
  int killsSession = 0;
  int unitsTrainedSession = 0;
  int populationSession = 0;  // healthy units at the start of the level
  int buildingsSession = 0;
  float adjustZombieSendTimeTimeInterval = 300;
  float adjustZombieSendTimeTimeInit = 0;

  // ---- Streets: five jittered grids of intersections and the entry point of every square ----
  Grid pathPoints;
  Grid pathPoints1;
  Grid pathPoints2;
  Grid pathPoints3;
  Grid pathPoints4;
  Grid entryPoints;
  int emptySequence = 0;  // number in the name of the last empty lot

  // What the outcome test decided; the level stays paused once it is won or lost.
  LevelOutcome outcome = LevelOutcome::Running;
  int lastScore = 0;   // the score announced with the outcome
  int levelStars = 0;  // the result of a won level, 1..3 (LevelRating); 0 until then

  // ---- Resources and counters ----
  void AddGold(float amount) { gold += amount; }
  void AddCure(float amount) { cure += amount; }
  void AddBlue(float amount) { blue += amount; }
  void RemoveGold(float amount) { gold -= amount; }
  void RemoveCure(float amount) { cure -= amount; }
  void RemoveBlue(float amount) { blue -= amount; }
  // One zombie killed in a fight: counted for the level and overall, and paid for with 5 gold.
  void ZombieKill();
  // Units made (positive) or lost (negative) for a cause, net since the level began: zombies
  // killed, trainees finished, survivors, hordes destroyed, buildings destroyed with their people,
  // the tutorial's set-ups. Moving, turning and curing only carry units from one list to another,
  // so the population less this stays the same all level long (CityInvariants checks it).
  int unitsMadeOrLost = 0;
  void CountUnits(int units) { unitsMadeOrLost += units; }
  void AddTrainedCount() { unitsTrainedSession += 1; }
  int GetBuildingCountByTag(const std::string& tag) const;
  int GetBuildingCount() const;  // the sum of buildingsSet
  // Carries the resources and the kill count over to the next level through the store.
  void SaveResources();

  // ---- Grid numbering: square m is row (m - 1) div n, column (m - 1) mod n; 0 is row 0, last
  // column
  int GetSquareX(int m) const;  // the column
  int GetSquareY(int m) const;  // the row

  // ---- Level set-up and city generation ----
  void Start() override;
  void SetLvlInit();
  void SetStageInit();
  void CreateBuildings();
  void CreatePathPoints();
  void CreateBuildingEntryPoints();
  void CalculatePopulation();
  void SetUpFlats();
  void SetUpPolice();
  void SetUpLabs();
  void SetUpHospitals();
  void SetUpSurvival();
  void SetUpMilitary();
  void SetUpBanks();
  void SetUpFlats8();
  // Places the citizens and infected the shares left over.
  void SetUpLikuciai();
  void SetPrices();
  int GetRandomCitizenCount();
  int GetRandomPoliceCount();
  int GetRandomInfectedCount();
  int GetRandomFreeSquare();
  int GetFirstFreeSquare() const;
  int GetFreeSquareCount() const;

  // ---- Per-kind records, by kind index ----
  // A kind index outside 0 .. 7 is a fault of the caller: it throws std::out_of_range naming the
  // index rather than answering some other kind's record.
  KindState& Kind(int kind);
  const KindState& Kind(int kind) const;
  std::vector<Building*>& KindList(int kind) { return Kind(kind).buildings; }
  const std::vector<Building*>& KindList(int kind) const { return Kind(kind).buildings; }

  // ---- The tick ----
  void Update() override;

  // ---- Counts and target choice ----
  int GetNonInfectedCountOverall() const;
  int GetInfectedCountOverall() const;
  int GetZombiesCountOverall() const;
  // Hordes walking the streets now, counted in the scene (the dead and the arrived do not walk).
  int WalkingHordes() const;
  std::string GetWeakBuilding(const std::string& excludeBuildingName) const;
  std::string GetFirstAliveBuilding(const std::string& excludeBuildingName) const;
  std::string GetBuildingRandom(const std::string& excludeBuildingName);
  Vec2 GetBuildingEntryPoint(Vec2 xy) const;

  // ---- Pause and resume ----
  void PauseGame();
  void ResumeGame();
  // The top bar's resources and the city's infected and healthy totals, as they are now. The tick
  // shows them at each production step; while the city stands still the speed controls do.
  void ShowDisplays();

  // ---- Graphics calibration ----
  int CalculateFps() const;
  void SetQuality();
  void SetQsAfterCalculation();
  void SetQsFastest();
  void SetQsFast();
  void SetQsSimple();
  void SetQsGood();
  void SetQsBeautiful();
  void SetQsFantastic();

  // Outbreak operations

  // ---- Moving units between buildings (CityMoves.cpp) ----
  // Pools are all buildings of one kind, walked in list order. Unit types: "citizen", "police",
  // "military", "infected", "zombie"; any other tag or type changes nothing and answers 0.
  // An arriving horde: one zombie of that health joins the building named `buildingName`.
  void AddUnitsToBuilding(const std::string& buildingTag, const std::string& buildingName,
                          const std::string& unitType, float health);
  // Takes the longest-held unit of the type out of the first building of the kind that has one
  // and answers its health; 0 when the kind has none.
  float RemoveUnitFromBuilding(const std::string& buildingTag, const std::string& unitType);
  // Returns one unit to the first building of the kind whose list of that type is below the cap.
  void AddUnitToBuilding(const std::string& buildingTag, const std::string& unitType,
                         float unitHealth);
  int GetUnitsInBuildingByTag(const std::string& buildingTag, const std::string& unitType) const;
  int GetMaxUnitsByTag(const std::string& tag) const;  // the kind's capacity
  // Home kinds only: units of the kind's own type that can still be returned without loss.
  int GetMaxUnitsByTagActual(const std::string& tag) const;
  // Home kinds only: free human places over all the kind's buildings.
  int GetFreeSpaceByTagActual(const std::string& tag) const;
  int GetPolicemanTrainRequiredOverall() const;
  int GetMilitaryTrainRequiredOverall() const;
  float GetPolicemanTrainRequiredActualOverall() const;
  float GetMilitaryTrainRequiredActualOverall() const;
  int GetPolicemanTrainMax() const;  // trainees that may still be queued
  int GetMilitaryTrainMax() const;
  // Where a trainee of the station `trainedIn` (one of `stations`) goes: that station while it
  // has room, else the first of `stations` with room that holds no zombie; nullptr when none has.
  // Room is the free human places less the trainees already queued there.
  Building* TraineeStation(Building& trainedIn, const std::vector<Building*>& stations) const;
  // How many trainees of `trainedIn` the stations can take in all, by the same choice.
  int TraineePlaces(const Building& trainedIn, const std::vector<Building*>& stations) const;
  // The player's order to train `amount` units in the station `trainedIn` of the kind
  // `stationKind` at `price` each, `queueRoom` being how many more the queue takes. Refused when
  // the queue or the stations have no room for them all, then when the gold falls short;
  // otherwise takes the price and queues each trainee with `train` at the station it goes to.
  PurchaseRefusal TrainUnits(Building& trainedIn, int stationKind, int amount, float price,
                             int queueRoom, void (Building::*train)());
  // Sends at most `count` "citizen", "police" or "military" units of `building` back to the
  // type's home pool, the last unit first; stops when none is left and answers how many went.
  int ReturnUnitsToHome(Building& building, const std::string& unitType, int count);

  // ---- Hordes in the streets (CityHordes.cpp) ----
  // Pauses or resumes every horde that walks the streets now, and its animator.
  void SetHordesPaused(bool paused);

  // ---- Holding zombie dispatch while a panel is open (CityMoves.cpp) ----
  void RestrictZombieMovement();
  void LetZombieMovement();

  // ---- Outbreak pacing (CityPacing.cpp) ----
  // Every five minutes: fast dispatch while few hordes are out, the level's delays otherwise.
  void AdjustSendEnemyTime();
  // The city tick's test of the pacing timer (it runs also while the city is paused).
  void AdjustPacingWhenDue();
  // The tutorial's end: every flat of both kinds holds exactly one zombie and no infected.
  void SetTutorialInfectedCounts();

  // ---- Building lifecycle (CityLifecycle.cpp) ----
  void SetEmptyToDestroy(const std::string& name, Vec3 pos);
  // Raises a new, empty building of that kind on the remembered lot.
  void CreateBuildingNew(const std::string& tag);
  // The player's order to build: when the kind is for sale, the gold covers its price and the
  // remembered lot and the kind's template are there, takes the price and raises the building;
  // otherwise changes nothing and answers why.
  PurchaseRefusal BuyBuilding(int kind);
  // The player's order to fortify a building: `build` (a barricade or a pair of towers) at the
  // price in the field `price`. Refused while any infected or zombie is inside, then when the
  // gold falls short; otherwise takes the price and builds.
  PurchaseRefusal BuyDefence(Building& building, int CityManager::*price,
                             void (Building::*build)());
  // Replaces the building by an empty lot; hordes near it die, hordes heading for it turn away.
  void DestroyBuilding(const std::string& tag, const std::string& buildingName);
  void ShowBlowButtons();
  void HideBlowButtons();

  // ---- Power-ups (CityPowerUps.cpp) ----
  // Takes the price and applies the power-up ("maxUnits2X", "maxUnits3X", "cure2X", "gold2X",
  // "citizensDamage2X", "citizensDamage3X"; "blow" only takes its price). When the gold falls
  // short of the price, or the name is none of these, changes nothing and answers why.
  PurchaseRefusal PowerUp(const std::string& powerUp);
  void SetPowerUpPrices();

  // Every building of the eight kinds in the order hospitals, labs, militaries, police, flats,
  // banks, flats_8, survivals (the order of the city-wide switches).
  template <class F>
  void ForEachBuildingInSwitchOrder(F&& visit) {
    for (int kind : {kKindHospital, kKindLab, kKindMilitary, kKindPolice, kKindFlat, kKindBank,
                     kKindFlat8, kKindSurvival})
      for (Building* b : KindList(kind)) visit(*b);
  }

 private:
  // The kind list selected by a tag, or nullptr for "empty" and anything else.
  std::vector<Building*>* ListByTag(const std::string& tag);
  const std::vector<Building*>* ListByTag(const std::string& tag) const;
  // A name for a raised building of the kind that no standing object carries.
  std::string NewBuildingName(int kind) const;
  // The kind's scene template, when it is there and carries a Building.
  SceneObject* KindTemplate(int kind) const;
  void ReplaceByEmptyLot(const SceneObject& building);  // a new empty lot where it stands
  void SweepHordesAfterDestruction(Vec3 position, const std::string& buildingName);
  void SetBlowButtons(bool shown);
  void MultiplyCapacities(int factor);
  void MultiplyCitizenDamage(int factor, const char* bonusKey);

 public:
  // End of outbreak operations

 private:
  float Now() const;
  // Set-up helpers.
  void ReadPowerUps();
  void ComputeBuildingsSet();
  void SetUpKind(int kind);
  Building& PlaceBuilding(const SceneObject& original, int kind, int squareNumber, int copyNumber);
  void PlaceEmptyLot(const SceneObject& original, int squareNumber, int copyNumber);
  // One flat in six gets a flickering window light.
  void MaybeFlickerWindow(SceneObject& building);
  void RetireTemplates(const std::array<SceneObject*, 8>& templates, SceneObject* lotTemplate);
  // The flat the leftovers go to, or nullptr when the city has none.
  Building* RandomFlat();
  void ShowLoadingScreen(bool shown);
  void FindDisplays();
  // Tick helpers.
  void RefreshDisplaysAndProduce();
  void BringSurvivors();
  void TestOutcome();
  int LevelScore(bool won) const;
  // The end-of-level display: the win or game-over panel and the tally.
  void AnnounceOutcome(bool won, int populationChange, int score);
  // Pause helpers.
  void ForEachBuildingInPauseOrder(const std::function<void(Building&)>& visit);
  // Calibration helpers.
  void CalibrationStep();
  void SampleFrameRate();
  // Keeps the camera orbiting behind the loading screen and shows how far the measuring has come
  // on its bar (0..1 of the measured levels).
  void ShowCalibrationProgress();
  float CalibrationProgress() const;
  bool MeasurementFull() const;
  void StartMeasurement();
  void ApplyQualityLevel(int level);
};

}  // namespace mf
