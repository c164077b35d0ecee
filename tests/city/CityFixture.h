#pragma once
// Headless cities for the city tests, on an in-memory store.
// CityGame: the real city scene (scene 1) built from the game's data, with a level's parameters.
// BareCity: a scene holding only the controller object with its CityManager and no templates, so a
// test places exactly the buildings it needs (AddBuilding) and drives them frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "LevelSetup.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "scenes/SceneRegistry.h"

namespace mf::testing {

constexpr float kCityDt = 1.0f / 30.0f;

struct CityHarness : GameHarness {
  void Frames(int n, float dt = kCityDt) {
    for (int i = 0; i < n; ++i) game.Frame(dt);
  }
  // Runs frames until the frame count is the next multiple of 15, when the city tick works.
  void RunToTickFrame(float dt = kCityDt) {
    do game.Frame(dt);
    while (game.clock.frameCount % 15 != 0);
  }
  Scene& scene() { return *game.scene(); }
  CityManager& city() { return *scene().FindWithTag("Internal")->Get<CityManager>(); }
  Building& building(const std::string& name) {
    SceneObject* o = scene().Find(name);
    EXPECT_NE(o, nullptr) << "no building " << name;
    return *o->Get<Building>();
  }
  // Sets a unit list by hand, counting the units it makes or loses as a cause, as the city's
  // checks of the sanitizer build expect of everything that is not a move.
  void SetUnits(std::vector<float>& list, std::vector<float> units) {
    city().CountUnits(int(units.size()) - int(list.size()));
    list = std::move(units);
  }
};

struct CityGame : CityHarness {
  CityGame() { RegisterScenes(game, Assets{MURKFIELD_DATA_DIR}); }
  // Writes the level, builds the city scene and runs its first frame (the city's set-up).
  CityManager& Open(const LevelSetup& level = {}) {
    level.WriteTo(prefs);
    game.LoadSceneNow(kCityScene);
    game.Frame(kCityDt);
    return city();
  }
};

struct BareCity : CityHarness {
  BareCity() {
    LevelSetup{.squaresSize = 1, .difficulty = 0}.WriteTo(prefs);
    game.RegisterScene(kCityScene, [](Scene& s) {
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      internal.Add<CityManager>();
    });
    game.LoadSceneNow(kCityScene);
    game.Frame(kCityDt);
  }

  // A building of a kind with the city's rates, its units given, entered in the city's kind list.
  Building& AddBuilding(int kind, const std::string& name, int citizens = 0, int infected = 0,
                        int military = 0, int police = 0, int zombies = 0, int capacity = 200) {
    SceneObject& o = scene().Create(name);
    o.SetTag(std::string(kBuildingKinds[kind].tag));
    Building& b = o.Add<Building>();
    CityManager& c = city();
    b.cityManagerRef = &c;
    b.SetBuildingLineCol({0, 30});
    b.SetUpBuilding(capacity, c.maxFloorsPerType[kind], nullptr, nullptr, nullptr, citizens,
                    infected, military, police, zombies, c.zombieChangeTime, c.healHumansPerTime,
                    c.citizenKillsPerSec, c.militaryKillsPerSec, c.policemanKillsPerSec,
                    c.zombieInfectsCitizensPerSec, c.zombieInfectsMilitaryPerSec,
                    c.zombieInfectsPolicemanPerSec, c.militaryTrainPerSec, c.policemanTrainPerSec,
                    c.sendEnemyTimeDelayMin, c.sendEnemyTimeDelayMax);
    c.KindList(kind).push_back(&b);
    return b;
  }
  // A building that keeps the level from ending: one citizen and one infected who never turns.
  Building& AddKeeper() {
    Building& b = AddBuilding(kKindFlat8, "KEEPER", 1, 1);
    b.zombieChangeTime = 1e9f;
    return b;
  }
};

inline float Sum(const std::vector<float>& list) {
  float s = 0;
  for (float v : list) s += v;
  return s;
}

}  // namespace mf::testing
