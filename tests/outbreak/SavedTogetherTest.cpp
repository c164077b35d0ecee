// What the city writes together: a power-up with its bonuses and the gold it cost, and a level's
// end with its resources and completion keys. Each is killed after every one of its writes; the
// store then holds all of it or none of it.
#include <gtest/gtest.h>

#include "ChildProcesses.h"
#include "KilledWrites.h"
#include "outbreak/OutbreakCity.h"
#include "store/PrefKeys.h"
#include "store/TempFolder.h"

namespace mf::testing {
namespace {

class SavedTogether : public ::testing::Test {
 protected:
  std::string File() const { return (folder / "preferences.sqlite3").string(); }
  void Reset() { std::filesystem::remove(File()); }
  TempFolder folder;
};

TEST_F(SavedTogether, APowerUpIsSavedWithAllItsBonusesAndItsPriceOrNotAtAll) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  KillAtEveryWrite(
      File(), [&] { Reset(); },
      [](StopAfterWrite& store) {
        store.SetFloat(PrefKeys::kGoldActual, 5000);  // carried into the level
        OutbreakCity c(3, &store);
        c.Place(kKindFlat, 0, 0, {.citizens = 3});
        c.city().kinds[kKindFlat].maxUnits = 170;
        c.city().gold = 5000;
        store.Arm();
        c.city().PowerUp("maxUnits2X");
      },
      [](const PreferencesStore& store, int write) {
        const bool bought = write == 0;
        EXPECT_EQ(store.GetInt(PrefKeys::kPowerUpUsedMaxUnits2X), bought ? 1 : 0);
        for (auto suffix : PrefKeys::kPowerUpKindSuffixes)
          EXPECT_EQ(store.HasKey(PrefKeys::PowerUpMaxUnitsKey(2, suffix)), bought) << suffix;
        EXPECT_EQ(store.GetInt(PrefKeys::PowerUpMaxUnitsKey(2, "Flat")), bought ? 170 : 0);
        EXPECT_EQ(store.GetFloat(PrefKeys::kGoldActual), bought ? 3000.0f : 5000.0f);
      });
}

TEST_F(SavedTogether, AWonLevelIsSavedWithItsResourcesAndCompletionKeysOrNotAtAll) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  KillAtEveryWrite(
      File(), [&] { Reset(); },
      [](StopAfterWrite& store) {
        store.SetInt(PrefKeys::kCurrentMission, 12);
        store.SetInt(PrefKeys::kQualityTested, 1);
        store.SetFloat(PrefKeys::kGoldActual, 800);
        OutbreakCity c(3, &store);
        c.Place(kKindFlat, 0, 0, {.citizens = 3});
        CityManager& city = c.city();
        city.gold = 1234.5f;
        city.cure = 20;
        city.blue = 30;
        city.kills = 77;
        c.game.clock.frameCount = 15;  // a frame of the city's tick, which tests the outcome
        store.Arm();
        city.Update();
      },
      [](const PreferencesStore& store, int write) {
        const bool saved = write == 0;
        EXPECT_EQ(store.GetInt(PrefKeys::MissionCompletedKey(12)), saved ? 1 : 0);
        EXPECT_EQ(store.GetInt(PrefKeys::kMissionUnlockedNew), saved ? 12 : 0);
        EXPECT_EQ(store.GetFloat(PrefKeys::kGoldActual), saved ? 1234.5f : 800.0f);
        EXPECT_EQ(store.GetFloat(PrefKeys::kCureActual), saved ? 20.0f : 0.0f);
        EXPECT_EQ(store.GetFloat(PrefKeys::kBlueActual), saved ? 30.0f : 0.0f);
        EXPECT_EQ(store.GetInt(PrefKeys::kZombieKills), saved ? 77 : 0);
      });
}

}  // namespace
}  // namespace mf::testing
