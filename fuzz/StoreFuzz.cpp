// Fuzz target: the preferences store reader. The input is either the bytes of a store file (when
// it begins with SQLite's header) or rows of the preferences table, one a line,
// "key<TAB>type<TAB>value", inserted as they stand: a value that is a whole number goes in as an
// INTEGER, a number as a REAL, anything else (NaN too, as the store keeps it) as TEXT, so rows of
// every mismatch are made. The store is then opened as the game opens it, and every key is read
// with each of the three reads and listed as --prefs lists it. Last, the game itself plays on it:
// the city and then the menu are built on the store as the game reads it, and each runs a few
// seconds of game time, so that whatever the stored values are, the game that uses them is fuzzed
// too. The city comes first because the menu's first-run set-up replaces the stored resources.
// Its level is then brought to an end (the outbreak cleared, or, while hordes still walk, every
// healthy unit gone), so that the end screen counts its tally up with the stored gold and the
// bonus is claimed, as a player ends a level.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/PreferencesSetup.h"
#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/SqlitePreferences.h"
#include "scenes/SceneRegistry.h"
#include "store/ValidatedPreferences.h"
#include "ui/FinishTextAnimation.h"
#include "ui/GameplayControls.h"

namespace {

const std::string& StoreFile() {
  static const std::string file = [] {
    std::string pattern = "/tmp/murkfield-fuzz-store-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    return pattern;
  }();
  return file;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  char* end = nullptr;
  long long whole = std::strtoll(value.c_str(), &end, 10);
  if (!value.empty() && *end == '\0') {
    sqlite3_bind_int64(statement, index, whole);
    return;
  }
  double real = std::strtod(value.c_str(), &end);
  if (!value.empty() && *end == '\0' && !std::isnan(real))
    sqlite3_bind_double(statement, index, real);
  else
    sqlite3_bind_text(statement, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
}

// A store whose table holds the rows of `text`; false when SQLite refuses it as a whole.
bool WriteRows(const std::string& file, const std::string& text) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return sqlite3_close(db), false;
  sqlite3_exec(db,
               "CREATE TABLE preferences(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
               "('int','float','text')), value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)", -1, &insert,
                     nullptr);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    auto tab1 = line.find('\t');
    auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    std::string key = line.substr(0, tab1), type = line.substr(tab1 + 1, tab2 - tab1 - 1);
    sqlite3_bind_text(insert, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, type.c_str(), int(type.size()), SQLITE_TRANSIENT);
    Bind(insert, 3, line.substr(tab2 + 1));
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return true;
}

// Frames of each scene: long enough for the city's first fights and for its once-a-second
// checks to run a few times.
constexpr int kFramesPerScene = 60;
constexpr float kFrameSeconds = 0.1f;

// The end screen's tally counts five a frame; a few seconds' play is counted well within this.
constexpr int kMostTallyFrames = 3000;

// A game that stalls is a fault the fuzzer reports like a crash.
[[noreturn]] void Stop(const char* why) {
  std::fprintf(stderr, "store fuzz: %s\n", why);
  std::abort();
}

// Empties the lists that end the level at the city's next outcome test, counting the units as
// lost so that the city's standing rules hold.
void EndTheLevel(mf::CityManager& city) {
  const bool hordesWalk = city.WalkingHordes() > 0;
  city.ForEachBuildingInSwitchOrder([&](mf::Building& b) {
    for (auto* list :
         hordesWalk ? std::initializer_list<std::vector<float>*>{&b.citizensList, &b.policemanList,
                                                                 &b.militaryList}
                    : std::initializer_list<std::vector<float>*>{&b.infectedList, &b.zombiesList}) {
      city.CountUnits(-int(list->size()));
      list->clear();
    }
  });
}

// Plays the city's level to its end screen, counts the tally up and claims the bonus.
void PlayToTheEndScreen(mf::Game& game) {
  mf::SceneObject* internal = game.scene() ? game.scene()->FindWithTag("Internal") : nullptr;
  auto* city = internal ? internal->Get<mf::CityManager>() : nullptr;
  auto* tally = internal ? internal->Get<mf::FinishTextAnimation>() : nullptr;
  auto* controls = internal ? internal->Get<mf::GameplayControls>() : nullptr;
  if (!city || !tally || !controls || city->calculationActive) return;
  EndTheLevel(*city);
  for (int frame = 0; frame < kFramesPerScene && city->outcome == mf::LevelOutcome::Running;
       ++frame)
    game.Frame(kFrameSeconds);
  if (city->outcome == mf::LevelOutcome::Running) {
    if (city->pauseGame) return;  // a tutorial step holds the city
    Stop("the level did not end once its outbreak or its healthy units were gone");
  }
  for (int frame = 0; frame < kMostTallyFrames && tally->animationIsActive; ++frame)
    game.Frame(kFrameSeconds);
  if (tally->animationIsActive) Stop("the end screen's tally never finished counting");
  controls->OnClickClaim();
  game.Frame(kFrameSeconds);
}

void PlayOn(mf::PreferencesStore& stored) {
  std::ostringstream warnings;
  mf::ValidatedPreferences prefs(stored, warnings);
  mf::Device device;
  mf::Game game(prefs, device);
  mf::RegisterScenes(game, mf::Assets{MURKFIELD_DATA_DIR});
  for (int scene : {mf::kCityScene, mf::kMenuScene}) {
    game.LoadSceneNow(scene);
    for (int frame = 0; frame < kFramesPerScene; ++frame) game.Frame(kFrameSeconds);
    if (scene == mf::kCityScene) PlayToTheEndScreen(game);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& file = StoreFile();
  for (const char* side : {"", "-wal", "-shm", "-journal"}) std::remove((file + side).c_str());
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.rfind("SQLite format 3", 0) == 0)
    std::ofstream(file, std::ios::binary) << bytes;
  else if (!WriteRows(file, bytes))
    return 0;
  auto opened = mf::SqlitePreferences::Open(file);
  if (!opened.store) return 0;
  for (const auto& entry : opened.store->All()) {
    mf::FormatPreferenceLine(entry);
    opened.store->GetInt(entry.key);
    opened.store->GetFloat(entry.key);
    opened.store->GetString(entry.key);
  }
  PlayOn(*opened.store);
  return 0;
}
