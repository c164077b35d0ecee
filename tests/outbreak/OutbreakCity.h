#pragma once
// A small headless city for the outbreak tests: the real building, lot and street templates, the
// city's controller with its tick switched off (so no outcome test pauses the city under a test),
// street grids without jitter (so every distance and tie is exact), and buildings placed by hand
// on the squares a test names.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/ObjectRef.h"
#include "scenes/CityTemplates.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StreetTemplates.h"
#include "streets/EnemyZidinys.h"

namespace mf::testing {

constexpr float kSquare = 60;

// A horde seen through its name and serial, since an arrived horde is removed at once: `->`
// reaches it while it is in the scene, `ended()` tells that it died or arrived.
struct HordeRef {
  Scene* scene = nullptr;
  ObjectRef ref;
  EnemyZidinys* get() const {
    SceneObject* o = scene ? ref.Resolve(*scene) : nullptr;
    return o ? o->Get<EnemyZidinys>() : nullptr;
  }
  EnemyZidinys* operator->() const {
    EnemyZidinys* h = get();
    if (!h) throw std::runtime_error("the horde is no longer in the scene");
    return h;
  }
  bool ended() const {
    EnemyZidinys* h = get();
    return !h || h->destroyed;
  }
};

struct Units {
  int citizens = 0, infected = 0, military = 0, police = 0, zombies = 0;
};

class OutbreakCity : public GameHarness {
 public:
  // `store`: the preferences the game uses instead of the city's own in-memory ones.
  explicit OutbreakCity(int squaresSize = 3, PreferencesStore* store = nullptr)
      : GameHarness(store) {
    game.RegisterScene(kCityScene, [](Scene& s) {
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      CityManager& city = internal.Add<CityManager>();
      city.enabled = false;
      DefineWindowMaterials(s, city);
      BuildCityTemplates(s);
      BuildStreetTemplates(s);
      s.Create("Camera").SetTag("MainCamera");
    });
    game.LoadSceneNow(kCityScene);
    CityManager& c = city();
    c.squaresSize = squaresSize;
    CityManager::Grid grid(squaresSize + 1, std::vector<Vec2>(squaresSize + 1));
    for (int i = 0; i <= squaresSize; ++i)
      for (int j = 0; j <= squaresSize; ++j) grid[i][j] = Corner(i, j);
    for (auto* g : {&c.pathPoints, &c.pathPoints1, &c.pathPoints2, &c.pathPoints3, &c.pathPoints4})
      *g = grid;
    c.CreateBuildingEntryPoints();
    c.sendEnemyTimeDelayMin = c.sendEnemyTimeDelayMax = 1;
  }

  static Vec2 Corner(int i, int j) {
    return {i * kSquare - kSquare / 2, j * kSquare - kSquare / 2};
  }
  static Vec2 Entry(int row, int col) { return {row * kSquare, col * kSquare + kSquare / 2}; }

  Scene& scene() { return *game.scene(); }
  CityManager& city() { return *scene().FindWithTag("Internal")->Get<CityManager>(); }
  Building& building(const std::string& name) {
    SceneObject* o = scene().Find(name);
    EXPECT_NE(o, nullptr) << "no building " << name;
    return *o->Get<Building>();
  }

  // A building of a kind on square (row, col), named as the city names its copies, with the
  // city's rates and the units given, entered in the city's kind list.
  Building& Place(int kind, int row, int col, Units units = {}) {
    Scene& s = scene();
    CityManager& c = city();
    SceneObject& copy = s.Instantiate(*s.Find(kBuildingKinds[kind].templateName),
                                      {row * kSquare, 0, col * kSquare}, Quat::Identity());
    copy.SetName(std::string(kBuildingKinds[kind].namePrefix) +
                 std::to_string(c.KindList(kind).size() + 1));
    copy.SetTag(std::string(kBuildingKinds[kind].tag));
    copy.layer = 8;
    Building& b = *copy.Get<Building>();
    b.cityManagerRef = &c;
    b.SetBuildingLineCol(Entry(row, col));
    auto [on, off, zombie] = c.Kind(kind).lights;
    b.SetUpBuilding(c.Kind(kind).maxUnits, c.maxFloorsPerType[kind], on, off, zombie,
                    units.citizens, units.infected, units.military, units.police, units.zombies,
                    c.zombieChangeTime, c.healHumansPerTime, c.citizenKillsPerSec,
                    c.militaryKillsPerSec, c.policemanKillsPerSec, c.zombieInfectsCitizensPerSec,
                    c.zombieInfectsMilitaryPerSec, c.zombieInfectsPolicemanPerSec,
                    c.militaryTrainPerSec, c.policemanTrainPerSec, c.sendEnemyTimeDelayMin,
                    c.sendEnemyTimeDelayMax);
    // Nothing turns or fights unless a test wants it.
    b.zombieChangeTime = 1e9f;
    b.fightTimeInterval = 1e9f;
    b.sendEnemyTimeDelay = 1e9f;
    c.KindList(kind).push_back(&b);
    return b;
  }

  // An empty lot on square (row, col), named as the city names its lots.
  SceneObject& PlaceLot(int row, int col) {
    SceneObject& original = *scene().Find(kEmptyLot.templateName);
    SceneObject& lot =
        scene().Instantiate(original, {row * kSquare, 0, col * kSquare}, original.rotation());
    lot.SetName(std::string(kEmptyLot.namePrefix) + std::to_string(++city().emptySequence));
    lot.SetTag(std::string(kEmptyLot.tag));
    lot.layer = 8;
    return lot;
  }

  // A horde sent by `from` toward `to` now, as the dispatch sends one, with the health given.
  HordeRef Send(Building& from, Building& to, float health = 1) {
    from.zombiesList.push_back(health);
    from.sentZombies += 1;
    from.MoveZombie(1, to.gameObject().name());
    return {&scene(), ObjectRef(Hordes().back()->gameObject())};
  }

  std::vector<EnemyZidinys*> Hordes() {
    std::vector<EnemyZidinys*> found;
    for (SceneObject* o : scene().FindAllWithTag(EnemyZidinys::kStreetTag))
      found.push_back(o->Get<EnemyZidinys>());
    return found;
  }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) game.Frame(dt);
  }
  // Runs frames until `done` holds or `seconds` of game time pass; answers whether it held.
  template <class F>
  bool RunUntil(F&& done, float seconds, float dt = kDt) {
    for (float t = 0; t < seconds; t += dt) {
      if (done()) return true;
      game.Frame(dt);
    }
    return done();
  }

  static constexpr float kDt = 0.1f;
};

}  // namespace mf::testing
