// A whole level of the real city scene with the outbreak running: every horde that leaves a
// building is counted once by the city and by its source until it arrives or dies.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSetup.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "scenes/SceneRegistry.h"
#include "streets/EnemyZidinys.h"

namespace mf::testing {
namespace {

TEST(OutbreakLevel, HordeCountsStayTrueWhileTheOutbreakSpreads) {
  MemoryPreferences prefs;
  LevelSetup{.squaresSize = 5,
             .difficulty = 5,
             .delayMin = 0.5f,
             .delayMax = 1.5f,
             .survivorTime = 8,
             .gold = 0,
             .cure = 0,
             .blue = 0}
      .WriteTo(prefs);
  Device device;
  Game game(prefs, device);
  game.random.Seed(7);
  RegisterScenes(game, Assets{MURKFIELD_DATA_DIR});
  game.LoadSceneNow(kCityScene);

  int mostHordes = 0, arrivals = 0;
  for (int frame = 0; frame < 30 * 150; ++frame) {
    game.Frame(1.0f / 30);
    Scene& scene = *game.scene();
    CityManager& city = *scene.FindWithTag("Internal")->Get<CityManager>();
    int walking = 0;
    for (SceneObject* o : scene.FindAllWithTag(EnemyZidinys::kStreetTag))
      if (!o->Get<EnemyZidinys>()->destroyed) ++walking;
    int sent = 0;
    for (int kind = 0; kind < kBuildingKindCount; ++kind)
      for (Building* b : city.KindList(kind)) {
        ASSERT_GE(b->sentZombies, 0);
        ASSERT_LE(b->sentZombies, 20);
        sent += b->sentZombies;
      }
    ASSERT_EQ(city.zombiesNotInBuildingCount, walking) << "frame " << frame;
    ASSERT_EQ(sent, walking) << "frame " << frame;
    if (walking < mostHordes) ++arrivals;
    mostHordes = std::max(mostHordes, walking);
  }
  EXPECT_GT(mostHordes, 5) << "the outbreak never left its buildings";
  EXPECT_GT(arrivals, 0);
}

}  // namespace
}  // namespace mf::testing
