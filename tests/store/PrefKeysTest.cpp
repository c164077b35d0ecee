// The keys formed at run time, the first-run defaults and the one-time set-up of the open levels.

#include <gtest/gtest.h>

#include "ChildProcesses.h"
#include "KilledWrites.h"
#include "TempFolder.h"
#include "store/PrefKeys.h"

namespace mf {
namespace {

using namespace PrefKeys;

// Runs the key builders and the set-up functions and compares their results with literal keys and
// values. Most of the work happens on a MemoryPreferences made inside the test, so no state passes
// from one test to another; the kill test uses a SQLite file in a temporary folder instead. The
// set-up tests share one pattern: bring a store into a known state, call the function, then read
// the keys back, and where a function must act once only, call it again and look for changes.
TEST(PrefKeys, FormedKeysAppendTheLevelOrKind) {
  struct Case {
    std::string key, expected;
  };
  // PowerUpMaxUnitsKey appends the kind as given, while PowerUpMaxUnitsKeyForTag first turns a
  // lower-case tag into its suffix: "flat_8" becomes "Flat_8", so both forms reach the same key.
  const Case cases[] = {
      {MissionCompletedKey(31), "vir_missionCompleted31"},
      {MissionCompletedKey(0), "vir_missionCompleted0"},
      {MissionUnlockedKey(1), "vir_missionUnlocked1"},
      {MissionUnlockedKey(99), "vir_missionUnlocked99"},
      {PowerUpMaxUnitsKey(2, "Flat_8"), "vir_powerUpMaxUnits2XFlat_8"},
      {PowerUpMaxUnitsKey(3, "Survival"), "vir_powerUpMaxUnits3XSurvival"},
      {PowerUpMaxUnitsKeyForTag(2, "flat"), "vir_powerUpMaxUnits2XFlat"},
      {PowerUpMaxUnitsKeyForTag(3, "flat_8"), "vir_powerUpMaxUnits3XFlat_8"},
      {PowerUpMaxUnitsKeyForTag(2, "military"), "vir_powerUpMaxUnits2XMilitary"},
      {PowerUpMaxUnitsKeyForTag(2, "empty"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(PrefKeys, EveryKindTagHasItsOwnCapacityKey) {
  const char* tags[] = {"survival", "lab",    "flat", "hospital",
                        "military", "police", "bank", "flat_8"};
  // Tags and kPowerUpKindSuffixes are compared by index, so both lists must keep the same order:
  // index 7 pairs "flat_8" with "Flat_8".
  for (size_t i = 0; i < std::size(tags); ++i)
    EXPECT_EQ(PowerUpMaxUnitsKeyForTag(3, tags[i]),
              "vir_powerUpMaxUnits3X" + std::string(kPowerUpKindSuffixes[i]));
}

TEST(PrefKeys, LevelKeysAreIndependentOfEachOther) {
  MemoryPreferences prefs;
  prefs.SetInt(MissionCompletedKey(12), 1);
  // GetInt gives 0 for an absent key as well as for a stored 0, which is why the HasKey checks
  // follow.
  for (int level = 0; level < 100; ++level)
    EXPECT_EQ(prefs.GetInt(MissionCompletedKey(level)), level == 12 ? 1 : 0) << level;
  // The key for level 1 is a prefix of the key for 12, and that one is a prefix of the key for
  // 120, so a lookup by prefix instead of by whole key would fail here.
  EXPECT_FALSE(prefs.HasKey(MissionCompletedKey(1)));
  EXPECT_FALSE(prefs.HasKey(MissionCompletedKey(120)));
}

TEST(FirstRunDefaults, AnEmptyStoreGetsTheStartingValues) {
  MemoryPreferences prefs;
  ASSERT_TRUE(IsFirstRun(prefs));
  EXPECT_TRUE(WriteFirstRunDefaults(prefs, "de"));
  EXPECT_FALSE(IsFirstRun(prefs));
  EXPECT_EQ(prefs.GetFloat(kGoldActual), 3000.0f);
  EXPECT_EQ(prefs.GetFloat(kCureActual), 200.0f);
  EXPECT_EQ(prefs.GetFloat(kBlueActual), 200.0f);
  EXPECT_EQ(prefs.GetInt(kLvlActual), 2);
  EXPECT_EQ(prefs.GetInt(kNotFirstTime), 1);
  EXPECT_EQ(prefs.GetInt(kSoundEnabled), 1);
  EXPECT_EQ(prefs.GetInt(kCurrentMission), 1);
  EXPECT_EQ(prefs.GetInt(MissionUnlockedKey(1)), 1);
  // Reading 0 would also succeed on an absent key; HasKey shows that the zero was really written.
  EXPECT_TRUE(prefs.HasKey(kZombieKills));
  EXPECT_EQ(prefs.GetInt(kZombieKills), 0);
  EXPECT_EQ(prefs.GetString(kLanguage), "de");
  // The ten keys read above are the whole set-up, so a new default must be added here and to the
  // key list of the kill test.
  EXPECT_EQ(prefs.All().size(), 10u);
}

// A first start killed at any point leaves either a store that is still to be set up, or a whole
// set-up: never the marker without the sound, the level, its unlock flag or the language.
TEST(FirstRunDefaults, AKillDuringTheSetUpLeavesAllOfItOrNone) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  const std::string file = (folder / "preferences.sqlite3").string();
  const std::vector<std::string> keys = {
      kGoldActual,   kCureActual,     kBlueActual,           kLvlActual,   kNotFirstTime,
      kSoundEnabled, kCurrentMission, MissionUnlockedKey(1), kZombieKills, kLanguage};
  // The file is removed as preparation because a store that is already set up would make
  // WriteFirstRunDefaults write nothing.
  testing::KillAtEveryWrite(
      file, [&] { std::filesystem::remove(file); },
      [](testing::StopAfterWrite& store) {
        store.Arm();
        WriteFirstRunDefaults(store, "ru");
      },
      [&](const PreferencesStore& store, int) {
        // The number of the write is ignored: either outcome is accepted at a kill point, as long
        // as all ten keys agree with the first-run marker.
        const bool setUp = !IsFirstRun(store);
        for (const auto& key : keys) EXPECT_EQ(store.HasKey(key), setUp) << key;
        if (setUp) {
          EXPECT_EQ(store.GetString(kLanguage), "ru");
        }
      });
}

TEST(FirstRunDefaults, ProgressOfAnEarlierRunIsKept) {
  MemoryPreferences prefs;
  WriteFirstRunDefaults(prefs, "de");
  prefs.SetFloat(kGoldActual, 150.5f);
  prefs.SetInt(kZombieKills, 40);
  // False means that nothing was written; the changed gold and kill count would otherwise fall
  // back to 3000 and 0.
  EXPECT_FALSE(WriteFirstRunDefaults(prefs, "de"));
  EXPECT_EQ(prefs.GetFloat(kGoldActual), 150.5f);
  EXPECT_EQ(prefs.GetInt(kZombieKills), 40);
}

TEST(FirstRunDefaults, OnlyTheValueOneMarksAStoreAsSetUp) {
  // The marker is compared with 1, not merely looked up: a store holding 0, 2 or -1 there still
  // receives the defaults.
  for (std::int32_t marker : {0, 2, -1}) {
    MemoryPreferences prefs;
    prefs.SetInt(kNotFirstTime, marker);
    EXPECT_TRUE(WriteFirstRunDefaults(prefs, "de")) << marker;
    EXPECT_EQ(prefs.GetFloat(kGoldActual), 3000.0f);
  }
}

TEST(SetUpMissionMax, ScansTheUnlockFlagsOnlyWhenTheCountAlreadyExists) {
  struct Case {
    const char* what;
    bool hasMissionMax;
    std::vector<std::pair<int, std::int32_t>> unlocked;  // level, flag value
    std::int32_t expected;
  };
  // With an old count the highest flagged level in the range wins, whatever the order of writing:
  // 22, 30 and 26 give 30. Level 33 lies past the end, and level 28 with flag 2 is passed over,
  // which leaves 24.
  const Case cases[] = {
      {"fresh store", false, {}, 20},
      {"fresh store ignores stray flags", false, {{25, 1}}, 20},
      {"old count, no flags", true, {}, 20},
      {"old count, last flag of 20..32 wins", true, {{22, 1}, {30, 1}, {26, 1}}, 30},
      {"old count, level 32 is the last scanned", true, {{32, 1}, {33, 1}}, 32},
      {"old count, flags outside the range", true, {{19, 1}, {40, 1}}, 20},
      {"old count, a flag other than 1 does not count", true, {{24, 1}, {28, 2}}, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferences prefs;
    // 50 is none of the expected results, so an old count left in place would show up in each case
    // that has one.
    if (c.hasMissionMax) prefs.SetInt(kMissionMax, 50);
    for (auto [level, flag] : c.unlocked) prefs.SetInt(MissionUnlockedKey(level), flag);
    SetUpMissionMax(prefs);
    EXPECT_EQ(prefs.GetInt(kMissionMax), c.expected);
    EXPECT_EQ(prefs.GetInt(kMissionMaxSet), 1);
  }
}

TEST(SetUpMissionMax, RunsOnlyOnce) {
  MemoryPreferences prefs;
  SetUpMissionMax(prefs);
  prefs.SetInt(kMissionMax, 40);  // the map opened more levels since
  // The first call left 20. A second scan would now find the count present and level 30 flagged,
  // and would lower 40 to 30.
  prefs.SetInt(MissionUnlockedKey(30), 1);
  SetUpMissionMax(prefs);
  EXPECT_EQ(prefs.GetInt(kMissionMax), 40);
}

}  // namespace
}  // namespace mf
