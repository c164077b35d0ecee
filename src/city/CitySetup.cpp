// The city's scene start: reads the level's parameters and the carried resources, derives the
// level's tuning, lays buildings and empty lots out on the grid at random, builds the street grids,
// works out the starting population and hands it out.
#include <algorithm>

#include "campaign/LevelParameters.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityCamera.h"
#include "city/CityManager.h"
#include "city/LevelOutcomeSink.h"
#include "platform/Blink.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/UiElements.h"
#include "store/PlayerSettings.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

// Side of a grid square in world units. Buildings stand at multiples of it, and street corners lie
// half a side off.
constexpr float kSquareSide = 60;
// Buildings and empty lots share this layer.
constexpr int kSelectableLayer = 8;

// Gives nullptr both when the object is missing and when it lacks the component, so callers need a
// single test.
template <class T>
T* FindComponent(const Scene& scene, std::string_view name) {
  SceneObject* o = scene.Find(name);
  return o ? o->Get<T>() : nullptr;
}

// Does nothing if the scene has no such element, so it can be called for optional screens.
template <class T>
void SetEnabled(const Scene& scene, std::string_view name, bool enabled) {
  if (T* c = FindComponent<T>(scene, name)) c->enabled = enabled;
}

void SetLabel(const Scene& scene, std::string_view name, const std::string& text) {
  if (Text* label = FindComponent<Text>(scene, name)) label->text = text;
}

CityCamera* CameraInput(const Scene& scene) {
  SceneObject* camera = scene.FindWithTag("MainCamera");
  return camera ? camera->Get<CityCamera>() : nullptr;
}

// Which shares a kind's set-up draws, in the order citizen, police, infected.
struct KindShares {
  bool citizens, police, infected;
};
// Indexed by building kind, so the rows must stay in the order of the kind constants. A false
// entry leaves the pool untouched for that kind.
constexpr std::array<KindShares, kBuildingKindCount> kSharesByKind{{
    {true, true, true},     // flat
    {false, false, false},  // police station
    {true, true, true},     // lab
    {true, true, true},     // hospital
    {true, true, true},     // survival centre
    {false, true, true},    // barracks
    {true, true, true},     // bank
    {true, true, true},     // flat_8
}};

}  // namespace

void CityManager::Start() {
  Scene& s = scene();
  PreferencesStore& prefs = game().prefs;

  ApplyQualityLevel(prefs.GetInt(PrefKeys::kQsLevel));
  // The player's sound setting and volume hold from the city's first frame, whatever scene came
  // before (the calibration mutes itself while it runs).
  game().device.audioVolume = PlayerSettings::AudioVolume(prefs);
  killsSession = unitsTrainedSession = populationSession = buildingsSession = 0;
  adjustZombieSendTimeTimeInit = Now();
  SetEnabled<Image>(s, "EmptySpaceForBannerImage", false);
  if (s.Find("LoadingUzsklanda")) ShowLoadingScreen(true);

  fpsArray.assign(std::max(fpsCounts, 1), 0);
  qsFastChecked = qsFastestChecked = qsFantasticChecked = false;
  qsBeautifulChecked = qsGoodChecked = qsSimpleChecked = false;
  if (prefs.GetInt(PrefKeys::kQualityTested) == 1 && !qsChecked) {
    if (s.Find("LoadingUzsklanda")) {
      ShowLoadingScreen(false);
      if (SceneObject* camera = s.FindWithTag("MainCamera"))
        if (auto* c = camera->Get<Camera>()) c->bloom = prefs.GetInt(PrefKeys::kQsLevel) == 5;
    }
    if (CityCamera* input = CameraInput(s)) input->BlockTouches(false);
    SetEnabled<Canvas>(s, "CanvasControls", true);
    qsChecked = true;
  }

  const int mission = prefs.GetInt(PrefKeys::kCurrentMission);
  SetLabel(s, "LvlValue", std::to_string(mission + 1));
  squaresSize = prefs.GetInt(PrefKeys::kSquaresSize, squaresSize);
  // Without a usable stored difficulty the selected level's own stands in, not a city of one
  // infected that is won at once.
  difficulty = prefs.GetInt(PrefKeys::kDifficulty, CampaignDifficulty(mission));
  if (qsChecked) {
    sendEnemyTimeDelayMin = prefs.GetFloat(PrefKeys::kSendEnemyTimeDelayMin);
    sendEnemyTimeDelayMax = prefs.GetFloat(PrefKeys::kSendEnemyTimeDelayMax);
  } else {
    // The calibration run: the heaviest city the game makes, pouring zombies out of every building.
    sendEnemyTimeDelayMin = sendEnemyTimeDelayMax = 0;
    squaresSize = 10;
  }
  squaresSize = std::clamp(squaresSize, kMinSquaresSize, kMaxSquaresSize);
  newSurvivalUnitTime = prefs.GetFloat(PrefKeys::kNewSurvivalUnitTime);
  gold = prefs.GetFloat(PrefKeys::kGoldActual);
  cure = prefs.GetFloat(PrefKeys::kCureActual);
  kills = prefs.GetInt(PrefKeys::kZombieKills);
  blue = prefs.GetFloat(PrefKeys::kBlueActual);

  lvl = 1;
  SetLvlInit();
  survivalStage = hospitalStage = flatStage = labStage = 1;
  militaryStage = policeStage = bankStage = flat8Stage = 1;
  ReadPowerUps();
  SetStageInit();
  ComputeBuildingsSet();
  if (PrefKeys::IsTutorialLevel(prefs)) {
    buildingsSet[kKindFlat] = 8;
    buildingsSet[kKindLab] = 1;
    buildingsSet[kKindMilitary] = 1;
    buildingsSet[kKindBank] = 1;
    buildingsSet[kKindFlat8] = 7;
  }
  newSurvivalUnitTimeInit = initTimeUpdateStats = Now();
  citizensCount = infectedCount = 0;
  FindDisplays();
  if (auto* panels = gameObject().Get<LevelOutcomeSink>()) panels->LevelSetUp();
  // Closing the building panel frees the controls; the calibration run keeps them blocked behind
  // its loading screen until the city reloads.
  if (!qsChecked && s.Find("LoadingUzsklanda")) ShowLoadingScreen(true);

  CreateBuildings();
  CreatePathPoints();
  CreateBuildingEntryPoints();
  CalculatePopulation();
  SetUpFlats();
  SetUpPolice();
  SetUpLabs();
  SetUpHospitals();
  SetUpSurvival();
  SetUpMilitary();
  SetUpBanks();
  SetUpFlats8();
  SetUpLikuciai();
  SetPrices();
  populationSession = GetNonInfectedCountOverall();
}

void CityManager::ShowLoadingScreen(bool shown) {
  Scene& s = scene();
  SetEnabled<Image>(s, "LoadingUzsklanda", shown);
  SetEnabled<Text>(s, "LoadingText", shown);
  SetEnabled<Image>(s, "LoadingBarTrack", shown);
  SetEnabled<Image>(s, "LoadingBar", shown);
  if (!shown) return;
  if (CityCamera* input = CameraInput(s)) input->BlockTouches(true);
  SetEnabled<Canvas>(s, "CanvasControls", false);
}

// Caches the displays for later use; an element missing from the scene leaves its pointer null.
void CityManager::FindDisplays() {
  const Scene& s = scene();
  InfectedVsNonInfectedSlider = FindComponent<Slider>(s, "InfectedVsNonInfectedSlider");
  InfectedCountText = FindComponent<Text>(s, "InfectedCountText");
  NonInfectedCountText = FindComponent<Text>(s, "NonInfectedCountText");
  GoldText = FindComponent<Text>(s, "GoldText");
  CureText = FindComponent<Text>(s, "CureText");
  BlueText = FindComponent<Text>(s, "BlueText");
}

// Changes the fields in place, so a second call would add the steps again.
void CityManager::SetLvlInit() {
  float l = float(lvl);
  // The time shrinks with the level but not below 1: 20 with a step of 0.5 becomes 19.5 at level
  // 1.
  zombieChangeTime = std::max(zombieChangeTime - infectedToZombieTimeStepByLvl * l, 1.0f);
  zombieInfectsCitizensPerSec += zombieInfectesCitizensStepByLvl * l;
  zombieInfectsMilitaryPerSec += zombieInfectesMilitaryStepByLvl * l;
  zombieInfectsPolicemanPerSec += zombieInfectesPolicemanStepByLvl * l;
}

void CityManager::ReadPowerUps() {
  const PreferencesStore& prefs = game().prefs;
  auto readBonuses = [&](int multiplier, int KindState::*bonus) {
    for (int k = 0; k < kBuildingKindCount; ++k)
      kinds[size_t(k)].*bonus = prefs.GetInt(
          PrefKeys::PowerUpMaxUnitsKey(multiplier, kBuildingKinds[size_t(k)].fieldSuffix));
  };
  if (prefs.GetInt(PrefKeys::kPowerUpUsedMaxUnits3X) > 0) {
    powerUpUsedMaxUnits3X = true;
    readBonuses(3, &KindState::powerUpMaxUnits3X);
  } else if (prefs.GetInt(PrefKeys::kPowerUpUsedMaxUnits2X) > 0) {
    powerUpUsedMaxUnits2X = true;
    readBonuses(2, &KindState::powerUpMaxUnits2X);
  }
  if (prefs.GetInt(PrefKeys::kPowerUpUsedCure2X) > 0) {
    powerUpUsedCure2X = true;
    powerUpFasterCure2X = prefs.GetFloat(PrefKeys::kPowerUpFasterCure2X);
  }
  if (prefs.GetInt(PrefKeys::kPowerUpUsedGold2X) > 0) {
    powerUpUsedGold2X = true;
    powerUpFasterGold2X = prefs.GetFloat(PrefKeys::kPowerUpFasterGold2X);
  }
  if (prefs.GetInt(PrefKeys::kPowerUpUsedCitizensDamage3X) > 0) {
    powerUpUsedCitizensDamage3X = true;
    powerUpCitizensDamage3X = prefs.GetFloat(PrefKeys::kPowerUpCitizensDamage3X);
  } else if (prefs.GetInt(PrefKeys::kPowerUpUsedCitizensDamage2X) > 0) {
    powerUpUsedCitizensDamage2X = true;
    powerUpCitizensDamage2X = prefs.GetFloat(PrefKeys::kPowerUpCitizensDamage2X);
  }
}

void CityManager::SetStageInit() {
  const std::array<int, kBuildingKindCount> stages{flatStage,     policeStage,   labStage,
                                                   hospitalStage, survivalStage, militaryStage,
                                                   bankStage,     flat8Stage};
  for (int k = 0; k < kBuildingKindCount; ++k) {
    KindState& kind = kinds[size_t(k)];
    int bonus = powerUpUsedMaxUnits3X   ? kind.powerUpMaxUnits3X
                : powerUpUsedMaxUnits2X ? kind.powerUpMaxUnits2X
                                        : 0;
    kind.maxUnits += unitsIncreaseByStage * stages[size_t(k)] + bonus;
  }

  healHumansPerTime += healStepIncreaseByStage * float(hospitalStage);
  blueProductionStep += blueStepIncreaseByStage * float(hospitalStage);
  cureProductionStep =
      powerUpFasterCure2X + (cureProductionStep + cureStepIncreaseByStage * float(labStage));
  goldProductionStep =
      powerUpFasterGold2X + (goldProductionStep + goldStepIncreaseByStage * float(bankStage));
  militaryKillsPerSec += militaryKillsIncreaseByStage * float(militaryStage);
  militaryTrainPerSec += militaryTrainStepIncreaseByStage * float(militaryStage);
  policemanKillsPerSec += policemanKillsIncreaseByStage * float(policeStage);
  policemanTrainPerSec += policeTrainStepIncreaseByStage * float(policeStage);
  citizenKillsPerSec = citizenKillsPerSec + citizenKillsIncreaseByStage * float(survivalStage);
  if (powerUpUsedCitizensDamage3X)
    citizenKillsPerSec += powerUpCitizensDamage3X;
  else if (powerUpUsedCitizensDamage2X)
    citizenKillsPerSec += powerUpCitizensDamage2X;
}

// Each share is cut down to a whole number, in the order of the kind constants. A 10 by 10 grid
// gets 38 flats, 4 police stations, 4 hospitals, 7 survival centres and 38 of the second flat
// kind. That makes 91 buildings and leaves 9 squares for empty lots.
void CityManager::ComputeBuildingsSet() {
  double q = double(float(squaresSize * squaresSize));
  buildingsSet = {int(q * 0.38), int(q * 0.04), 0, int(q * 0.04), int(q * 0.07), 0, 0,
                  int(q * 0.38)};
}

// ---- The grid ----

int CityManager::GetRandomFreeSquare() {
  const int n = squaresSize;
  // Random tries are quick while the grid is mostly empty. After eleven misses the full scan takes
  // over, so a nearly full grid cannot keep the loop running.
  for (int attempt = 0; attempt < 11; ++attempt) {
    // The fraction is cut off, so a side of 10 draws from 0 to 100.9 and gives whole numbers up to
    // 100. The added 0.9 gives the highest number nearly the same chance as the others.
    int m = int(game().random.Range(0.0f, float(n * n) + 0.9f));
    if (squares[GetSquareY(m)][GetSquareX(m)] == 0) return m;
  }
  return GetFirstFreeSquare();
}

// The scan does not stop at a hit, so the result is the last free square in row order. Numbers
// start at 1: on a side of 10, row 2 and column 3 give 24. A full grid gives 0.
int CityManager::GetFirstFreeSquare() const {
  int found = 0;
  for (int row = 0; row < squaresSize; ++row)
    for (int col = 0; col < squaresSize; ++col)
      if (squares[row][col] == 0) found = row * squaresSize + col + 1;
  return found;
}

int CityManager::GetFreeSquareCount() const {
  int free = 0;
  for (const auto& row : squares) free += int(std::count(row.begin(), row.end(), 0));
  return free;
}

Building& CityManager::PlaceBuilding(const SceneObject& original, int kind, int squareNumber,
                                     int copyNumber) {
  int row = GetSquareY(squareNumber), col = GetSquareX(squareNumber);
  // Marks the square as taken so that later draws pass over it.
  squares[row][col] = 1;
  SceneObject& copy = scene().Instantiate(
      original, {float(row) * kSquareSide, 0, float(col) * kSquareSide}, Quat::Identity());
  copy.SetName(std::string(kBuildingKinds[kind].namePrefix) + std::to_string(copyNumber));
  copy.SetTag(std::string(kBuildingKinds[kind].tag));
  copy.layer = kSelectableLayer;
  // Used without a null test, so the template must carry a Building; CreateBuildings checks that
  // before calling.
  Building* building = copy.Get<Building>();
  building->cityManagerRef = this;
  // The point lies half a square beyond the building along the column axis, the same spot that
  // entryPoints holds. Row 2 and column 3 give 120 and 180 + 30 = 210.
  building->SetBuildingLineCol(
      {float(row) * kSquareSide, float(col) * kSquareSide + kSquareSide / 2});
  return *building;
}

// Claims its square like a building does, but keeps the template's own rotation and gets no
// Building set-up.
void CityManager::PlaceEmptyLot(const SceneObject& original, int squareNumber, int copyNumber) {
  int row = GetSquareY(squareNumber), col = GetSquareX(squareNumber);
  squares[row][col] = 1;
  SceneObject& copy = scene().Instantiate(
      original, {float(row) * kSquareSide, 0, float(col) * kSquareSide}, original.rotation());
  copy.SetName(std::string(kEmptyLot.namePrefix) + std::to_string(copyNumber));
  copy.layer = kSelectableLayer;
}

// The draw reaches 1 or more in about one case out of six, and only then does a window flicker.
void CityManager::MaybeFlickerWindow(SceneObject& building) {
  float a = game().random.Range(0.0f, 1.2f);
  // Cutting off the fraction picks light 1 or 2, with 3 possible only at the very top of the
  // range. A building without that child stays unlit by Blink.
  int k = int(game().random.Range(1.0f, 3.0f));
  if (int(a) != 1) return;
  if (SceneObject* light = building.FindChild("Cylinder.00" + std::to_string(k)))
    light->Add<Blink>();
}

void CityManager::CreateBuildings() {
  const int n = squaresSize;
  // 0 marks a free square and 1 a taken one.
  squares.assign(n, std::vector<int>(n, 0));
  Scene& s = scene();
  std::array<SceneObject*, kBuildingKindCount> templates{};
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    templates[kind] = s.Find(kBuildingKinds[kind].templateName);
  SceneObject* lotTemplate = s.Find(kEmptyLot.templateName);

  // A kind whose template or Building is missing from the scene data cannot be placed.
  auto placeable = [&](int kind) { return templates[kind] && templates[kind]->Get<Building>(); };
  // Survival centres go first because the first one has a fixed square near the middle, number 51
  // on a side of 10, which must not be taken by a random draw.
  if (placeable(kKindSurvival)) {
    for (int i = 1; i <= buildingsSet[kKindSurvival]; ++i)
      PlaceBuilding(*templates[kKindSurvival], kKindSurvival,
                    i == 1 ? n * n / 2 + 1 : GetRandomFreeSquare(), i);
  }
  for (int kind :
       {kKindFlat, kKindPolice, kKindLab, kKindHospital, kKindMilitary, kKindBank, kKindFlat8}) {
    if (!placeable(kind)) continue;
    for (int i = 1; i <= buildingsSet[kind]; ++i) {
      Building& b = PlaceBuilding(*templates[kind], kind, GetRandomFreeSquare(), i);
      if (kind == kKindFlat || kind == kKindFlat8) MaybeFlickerWindow(b.gameObject());
    }
  }

  // Counted once all buildings stand; one lot per free square then fills the grid completely.
  emptySequence = GetFreeSquareCount();
  if (lotTemplate) {
    for (int i = 1; i <= emptySequence; ++i) PlaceEmptyLot(*lotTemplate, GetRandomFreeSquare(), i);
  }
  // Must wait until the last copy is made, because it switches off parts of the templates.
  RetireTemplates(templates, lotTemplate);
}

void CityManager::RetireTemplates(const std::array<SceneObject*, kBuildingKindCount>& templates,
                                  SceneObject* lotTemplate) {
  // From here on the tag lookups find only the copies.
  for (SceneObject* t : templates) {
    // A kind without a template in the scene leaves a null entry.
    if (!t) continue;
    t->SetTag("Untagged");
    if (auto* b = t->Get<Building>()) b->enabled = false;
    if (auto* c = t->Get<Collider>()) c->enabled = false;
  }
  if (!lotTemplate) return;
  lotTemplate->SetTag("Untagged");
  if (auto* c = lotTemplate->Get<Collider>()) c->enabled = false;
}

// Computes the street corners, one more per side than there are squares. Five grids hold the same
// corners with different random shifts, so paths along one street need not coincide.
void CityManager::CreatePathPoints() {
  const int n = squaresSize;
  std::array<Grid*, 5> grids{&pathPoints, &pathPoints1, &pathPoints2, &pathPoints3, &pathPoints4};
  for (Grid* g : grids) g->assign(n + 1, std::vector<Vec2>(n + 1));
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      bool border = i == 0 || j == 0 || i == n || j == n;
      for (Grid* g : grids) {
        // Corners on the city's edge stay exact. Inner ones move by up to 5 along both axes
        // together: corner 2, 3 lies at 90, 150 and a shift of 5 puts it at 85, 145.
        float r = border ? 0 : game().random.Range(-5.0f, 5.0f);
        (*g)[i][j] = {float(i) * kSquareSide - kSquareSide / 2 - r,
                      float(j) * kSquareSide - kSquareSide / 2 - r};
      }
    }
  }
}

// Fills one point for each square, including those that hold empty lots.
void CityManager::CreateBuildingEntryPoints() {
  const int n = squaresSize;
  entryPoints.assign(n, std::vector<Vec2>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      entryPoints[i][j] = {float(i) * kSquareSide, float(j) * kSquareSide + kSquareSide / 2};
}

// ---- Population ----

void CityManager::CalculatePopulation() {
  float a = float(buildingsSet[kKindFlat] * kinds[kKindFlat].maxUnits);
  citizensCount =
      int(game().random.Range(populationPercentageInitMin * a, populationPercentageInitMax * a));
  policeCount = citizensCount / 10;
  float x =
      (citizenKillsPerSec * float(citizensCount) + policemanKillsPerSec * float(policeCount)) *
      float(difficulty);
  infectedCount = int(x);
  if (infectedCount <= 1) infectedCount = 1;
}

namespace {
int DrawShare(Random& random, int remaining, int buildings) {
  // Avoids dividing by zero in a city without buildings.
  if (buildings <= 0) return 0;
  // Draws up to an even share, cut to a whole number: 400 people over 100 buildings give 0 to 4.
  // Since draws mostly fall below the even share, people remain for SetUpLikuciai.
  return int(random.Range(0.0f, float(remaining) / float(buildings)));
}
}  // namespace

int CityManager::GetRandomCitizenCount() {
  return DrawShare(game().random, citizensCount, GetBuildingCount());
}
int CityManager::GetRandomPoliceCount() {
  return DrawShare(game().random, policeCount, GetBuildingCount());
}
int CityManager::GetRandomInfectedCount() {
  return DrawShare(game().random, infectedCount, GetBuildingCount());
}

void CityManager::SetUpKind(int kind) {
  KindState& state = Kind(kind);
  std::vector<Building*>& list = state.buildings;
  list.clear();
  scene().ForEachWithTag(kBuildingKinds[kind].tag, [&](SceneObject& o) {
    if (auto* b = o.Get<Building>()) list.push_back(b);
  });
  const KindShares shares = kSharesByKind[kind];
  const auto& materials = state.lights;
  for (Building* b : list) {
    int citizens = 0, police = 0, infected = 0;
    if (shares.citizens) citizensCount -= citizens = GetRandomCitizenCount();
    if (shares.police) policeCount -= police = GetRandomPoliceCount();
    if (shares.infected) infectedCount -= infected = GetRandomInfectedCount();
    b->SetUpBuilding(state.maxUnits, maxFloorsPerType[kind], materials[0], materials[1],
                     materials[2], citizens, infected, 0, police, 0, zombieChangeTime,
                     healHumansPerTime, citizenKillsPerSec, militaryKillsPerSec,
                     policemanKillsPerSec, zombieInfectsCitizensPerSec, zombieInfectsMilitaryPerSec,
                     zombieInfectsPolicemanPerSec, militaryTrainPerSec, policemanTrainPerSec,
                     sendEnemyTimeDelayMin, sendEnemyTimeDelayMax);
  }
}

// The order in which Start calls these wrappers decides which kinds draw while the pools are
// fullest.
void CityManager::SetUpFlats() { SetUpKind(kKindFlat); }
void CityManager::SetUpPolice() { SetUpKind(kKindPolice); }
void CityManager::SetUpLabs() { SetUpKind(kKindLab); }
void CityManager::SetUpHospitals() { SetUpKind(kKindHospital); }
void CityManager::SetUpSurvival() { SetUpKind(kKindSurvival); }
void CityManager::SetUpMilitary() { SetUpKind(kKindMilitary); }
void CityManager::SetUpBanks() { SetUpKind(kKindBank); }
void CityManager::SetUpFlats8() { SetUpKind(kKindFlat8); }

Building* CityManager::RandomFlat() {
  int f = int(game().random.Range(0.0f, float(buildingsSet[kKindFlat] - 1)));
  const std::vector<Building*>& flats = KindList(kKindFlat);
  // A city too small for flats has nowhere to put leftovers.
  if (flats.empty()) return nullptr;
  return flats[std::clamp(f, 0, int(flats.size()) - 1)];
}

void CityManager::SetUpLikuciai() {
  if (citizensCount > 0) {
    if (Building* flat = RandomFlat())
      flat->AddCitizenNew(std::min(flat->GetFreeUnitsCount(), citizensCount));
    citizensCount = 0;
  }
  if (infectedCount > 0) {
    Building* receiver = nullptr;
    std::string weak = GetWeakBuilding(std::string(KindTag(kKindSurvival)));
    if (weak != "none") {
      SceneObject* o = scene().Find(weak);
      if (o && o->tag() != KindTag(kKindPolice)) receiver = o->Get<Building>();
    }
    if (!receiver) receiver = RandomFlat();
    if (receiver) receiver->AddInfected(infectedCount);
    infectedCount = 0;
  }
}

// Writes the building prices to the panel; labels that the scene lacks are skipped.
void CityManager::SetPrices() {
  const Scene& s = scene();
  SetLabel(s, "BankBuildCostText", std::to_string(bankPrice));
  SetLabel(s, "HospitalBuildCostText", std::to_string(hospitalPrice));
  SetLabel(s, "LabBuildCostText", std::to_string(labPrice));
  SetLabel(s, "PoliceBuildCostText", std::to_string(policePrice));
  SetLabel(s, "MilitaryBuildCostText", std::to_string(militaryPrice));
  SetLabel(s, "SurvivalBuildCostText", std::to_string(survivalPrice));
}

}  // namespace mf
