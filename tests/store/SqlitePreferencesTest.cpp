// The SQLite store on disk: what survives reopening and a killed process, the documented file
// format, and how it tells a file that is not a store from one it cannot open.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sstream>

#include "ChildProcesses.h"
#include "FloatBits.h"
#include "KilledWrites.h"
#include "LockingChild.h"
#include "TempFolder.h"
#include "platform/SqlitePreferences.h"
#include "services/ServiceDatabase.h"

namespace mf {
namespace {

using Status = SqlitePreferences::OpenStatus;

class SqlitePreferencesTest : public ::testing::Test {
 public:
  std::string File() const { return (folder / "preferences.sqlite3").string(); }

  std::unique_ptr<SqlitePreferences> OpenStore(
      SqlitePreferences::Access access = SqlitePreferences::Access::ReadWrite) {
    auto opened = SqlitePreferences::Open(File(), access);
    EXPECT_EQ(opened.status, Status::Opened) << opened.reason;
    return std::move(opened.store);
  }

  // Runs SQL on the file through a connection of its own, as a player's sqlite3 shell would.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
  }

  // The rows of a query, each as its columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**) {
          std::string row;
          for (int i = 0; i < n; ++i)
            row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
          static_cast<std::vector<std::string>*>(out)->push_back(row);
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
  }

  // Another connection that holds the file's write lock until ReleaseLock(), as a second game or
  // a sqlite3 shell inside a transaction would.
  sqlite3* HoldWriteLock() {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    return other;
  }
  static void ReleaseLock(sqlite3* other) {
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }

  TempFolder folder;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveReopening) {
  {
    auto prefs = OpenStore();
    prefs->SetInt("vir_currentMission", 31);
    prefs->SetFloat("vir_goldActual", 1234.56f);
    prefs->SetString("vir_language", "jp");
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
    prefs->SetInt("vir_qsLevel", 2);
    prefs->SetFloat("vir_qsLevel", 0.25f);  // the last write's type wins
  }
  auto prefs = OpenStore();
  EXPECT_EQ(prefs->GetInt("vir_currentMission"), 31);
  EXPECT_EQ(FloatBits(prefs->GetFloat("vir_goldActual")), FloatBits(1234.56f));
  EXPECT_EQ(prefs->GetString("vir_language"), "jp");
  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_EQ(prefs->GetFloat("vir_qsLevel"), 0.25f);
  EXPECT_EQ(prefs->GetInt("vir_qsLevel", -1), -1);
  EXPECT_EQ(prefs->All().size(), 4u);
}

TEST_F(SqlitePreferencesTest, DeleteAllSurvivesReopening) {
  OpenStore()->SetInt("a", 1);
  OpenStore()->DeleteAll();
  EXPECT_TRUE(OpenStore()->All().empty());
}

// A child process opens the store, writes, tells the parent it is done and waits; the parent kills
// it with SIGKILL, so nothing of the child's shutdown runs, and then reads the file.
TEST_F(SqlitePreferencesTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    auto opened = SqlitePreferences::Open(File());
    if (!opened.store) _exit(3);
    opened.store->SetFloat("vir_goldActual", 4321.5f);
    opened.store->SetInt("vir_missionCompleted12", 1);
    opened.store->SetString("vir_language", "fr");
    opened.store->SetInt("vir_zombieKills", 7);
    opened.store->DeleteKey("vir_zombieKills");
    char done = 'w';
    if (write(pipeFds[1], &done, 1) != 1) _exit(4);
    for (;;) pause();
  }
  close(pipeFds[1]);
  char signal = 0;
  ASSERT_EQ(read(pipeFds[0], &signal, 1), 1) << "the child failed before writing";
  close(pipeFds[0]);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto prefs = OpenStore();
  EXPECT_EQ(prefs->GetFloat("vir_goldActual"), 4321.5f);
  EXPECT_EQ(prefs->GetInt("vir_missionCompleted12"), 1);
  EXPECT_EQ(prefs->GetString("vir_language"), "fr");
  EXPECT_FALSE(prefs->HasKey("vir_zombieKills"));
}

TEST_F(SqlitePreferencesTest, TheFileIsOneDocumentedTableReadableWithSqlite) {
  {
    auto prefs = OpenStore();
    prefs->SetInt("vir_qsLevel", 3);
    prefs->SetFloat("vir_goldActual", 2.5f);
    prefs->SetString("vir_language", "ru");
  }
  EXPECT_EQ(Rows("SELECT name FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{"preferences"});
  EXPECT_EQ(Rows("SELECT key, type, typeof(value), value FROM preferences ORDER BY key"),
            (std::vector<std::string>{"vir_goldActual|float|real|2.5", "vir_language|text|text|ru",
                                      "vir_qsLevel|int|integer|3"}));
  // The table refuses a type outside the three.
  sqlite3* db = nullptr;
  sqlite3_open(File().c_str(), &db);
  EXPECT_NE(
      sqlite3_exec(db, "INSERT INTO preferences VALUES('x', 'bool', 1)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(SqlitePreferencesTest, ReadsAFileWrittenByHandAndIgnoresRowsOfTheWrongShape) {
  Sql("CREATE TABLE preferences(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
      "('int','float','text')), value);"
      "INSERT INTO preferences VALUES('vir_qsLevel', 'int', 4), ('vir_goldActual', 'float', 3000),"
      "('vir_cureActual', 'float', 12.75), ('vir_language', 'text', 'es'),"
      "('vir_mode', 'int', 'two'), ('vir_blueActual', 'float', NULL), ('vir_playClicked', 'int', "
      "99999999999);");
  auto prefs = OpenStore();
  EXPECT_EQ(prefs->GetInt("vir_qsLevel"), 4);
  EXPECT_EQ(prefs->GetFloat("vir_goldActual"), 3000.0f);
  EXPECT_EQ(prefs->GetFloat("vir_cureActual"), 12.75f);
  EXPECT_EQ(prefs->GetString("vir_language"), "es");
  EXPECT_FALSE(prefs->HasKey("vir_mode"));
  EXPECT_EQ(prefs->ignoredKeys(),
            (std::vector<std::string>{"vir_blueActual", "vir_mode", "vir_playClicked"}));
  // Ignored rows stay in the file until the game writes those keys again.
  prefs->SetInt("vir_mode", 1);
  EXPECT_EQ(Rows("SELECT value FROM preferences WHERE key = 'vir_mode'"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(Rows("SELECT count(*) FROM preferences"), std::vector<std::string>{"7"});
}

TEST_F(SqlitePreferencesTest, TellsFilesThatAreNotAStoreFromFilesItCannotOpen) {
  struct Case {
    const char* what;
    std::function<void(SqlitePreferencesTest&)> make;
    Status status;
    const char* reasonPart;
  };
  const Case cases[] = {
      {"garbage bytes", [](auto& t) { WriteFile(t.File(), std::string(4096, '\x5a')); },
       Status::NotAStore, "not a SQLite database"},
      {"a text file", [](auto& t) { WriteFile(t.File(), "vir_goldActual=3000\n"); },
       Status::NotAStore, "not a SQLite database"},
      {"another program's database", [](auto& t) { t.Sql("CREATE TABLE scores(name, points)"); },
       Status::NotAStore, "another program (tables: scores)"},
      {"a preferences table of another shape",
       [](auto& t) { t.Sql("CREATE TABLE preferences(name, value)"); }, Status::NotAStore,
       "other columns"},
      {"a database with a damaged page",
       [](auto& t) {
         t.Sql(
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
             "PRAGMA journal_mode = DELETE;");
         for (int i = 0; i < 200; ++i)
           t.Sql("INSERT INTO preferences VALUES('k" + std::to_string(i) + "', 'text', '" +
                 std::string(100, 'v') + "')");
         std::string bytes = ReadFile(t.File());
         for (size_t i = 4096 + 8; i < 4096 + 200; ++i)
           bytes[i] = '\xff';  // the root page's cell index
         WriteFile(t.File(), bytes);
       },
       Status::NotAStore, "damaged"},
      {"an empty file", [](auto& t) { WriteFile(t.File(), ""); }, Status::Opened, ""},
      {"a folder in its place", [](auto& t) { std::filesystem::create_directory(t.File()); },
       Status::Failed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(File());
    c.make(*this);
    auto opened = SqlitePreferences::Open(File());
    EXPECT_EQ(opened.status, c.status) << opened.reason;
    EXPECT_NE(opened.reason.find(c.reasonPart), std::string::npos) << opened.reason;
    EXPECT_EQ(opened.store != nullptr, c.status == Status::Opened);
  }
}

TEST_F(SqlitePreferencesTest, AFileThatIsNotAStoreIsLeftUntouched) {
  const std::string bytes = "not a database, but someone's notes\n";
  WriteFile(File(), bytes);
  EXPECT_EQ(SqlitePreferences::Open(File()).status, Status::NotAStore);
  EXPECT_EQ(ReadFile(File()), bytes);
}

TEST_F(SqlitePreferencesTest, ReadOnlyOpeningNeverChangesTheFile) {
  OpenStore()->SetInt("vir_qsLevel", 5);
  auto before = ReadFile(File());
  {
    std::ostringstream errors;  // outlives the store, which reports into it as it closes
    auto prefs = OpenStore(SqlitePreferences::Access::ReadOnly);
    EXPECT_EQ(prefs->GetInt("vir_qsLevel"), 5);
    prefs->SetErrorStream(errors);
    prefs->SetInt("vir_qsLevel", 1);
    EXPECT_TRUE(prefs->writeFailing());
    EXPECT_NE(errors.str().find("vir_qsLevel"), std::string::npos);
  }
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(OpenStore()->GetInt("vir_qsLevel"), 5);
}

TEST_F(SqlitePreferencesTest, AFailedWriteKeepsTheValueForTheRunAndSaysSoOnce) {
  std::ostringstream errors;  // outlives the store, which reports into it as it closes
  auto prefs = OpenStore();
  prefs->SetErrorStream(errors);
  Sql("DROP TABLE preferences");  // the file changed under the game
  prefs->SetInt("vir_zombieKills", 5);
  prefs->SetInt("vir_zombieKills", 6);
  prefs->RetryHeldWrites();
  EXPECT_EQ(prefs->GetInt("vir_zombieKills"), 6);
  EXPECT_TRUE(prefs->writeFailing());
  std::string report = errors.str();
  EXPECT_NE(report.find("cannot save the preference vir_zombieKills"), std::string::npos) << report;
  EXPECT_NE(report.find("progress is not being saved"), std::string::npos) << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

// Another process (a second game, a sqlite3 shell) holds the file's write lock: the game's writes
// wait only a moment, are kept in order, and reach the file once the lock is gone; the error
// stream says once that saving stopped and once that it works again.
TEST_F(SqlitePreferencesTest, WritesToALockedFileAreKeptAndMadeInOrderOnceItIsFree) {
  std::ostringstream errors;
  auto prefs = OpenStore();
  prefs->SetErrorStream(errors);
  prefs->SetInt("vir_SoundEnabled", 1);
  sqlite3* other = HoldWriteLock();

  prefs->SetInt("vir_SoundEnabled", 0);  // the player mutes while the file is locked
  prefs->SetInt("vir_zombieKills", 5);
  prefs->SetInt("vir_zombieKills", 6);
  {
    PreferencesGroup group(*prefs);
    prefs->SetFloat("vir_goldActual", 10);
    prefs->DeleteKey("vir_mode");
  }
  prefs->RetryHeldWrites();
  EXPECT_TRUE(prefs->savingHeldUp());
  EXPECT_EQ(prefs->GetInt("vir_SoundEnabled"), 0) << "the game reads what it wrote";
  EXPECT_EQ(Rows("SELECT value FROM preferences WHERE key = 'vir_SoundEnabled'"),
            std::vector<std::string>{"1"});

  ReleaseLock(other);
  prefs->RetryHeldWrites();
  EXPECT_FALSE(prefs->savingHeldUp());
  EXPECT_EQ(
      Rows("SELECT key, value FROM preferences ORDER BY key"),
      (std::vector<std::string>{"vir_SoundEnabled|0", "vir_goldActual|10.0", "vir_zombieKills|6"}));
  std::string report = errors.str();
  EXPECT_NE(report.find("progress is not being saved"), std::string::npos) << report;
  EXPECT_NE(report.find("progress is being saved again"), std::string::npos) << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;
}

// Writes still held up when the game closes get one last, longer chance.
TEST_F(SqlitePreferencesTest, HeldUpWritesAreMadeWhenTheStoreClosesIfTheLockIsGoneByThen) {
  std::ostringstream errors;
  auto prefs = OpenStore();
  prefs->SetErrorStream(errors);
  sqlite3* other = HoldWriteLock();
  prefs->SetInt("vir_currentMission", 12);
  ASSERT_TRUE(prefs->savingHeldUp());
  ReleaseLock(other);
  prefs.reset();
  EXPECT_EQ(OpenStore()->GetInt("vir_currentMission"), 12);
}

// The local services' tables share the store's connection and queue: while another process holds
// the file, their writes are held with the game's own instead of each waiting for the file, and
// reach it once it is free.
TEST_F(SqlitePreferencesTest,
       TheServicesWritesWaitInTheStoresQueueWhileAnotherProcessHoldsTheFile) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  std::ostringstream errors;
  auto prefs = OpenStore();
  prefs->SetErrorStream(errors);
  ServiceDatabase services(*prefs);
  const char* kAchievements[] = {"apprentice", "advanced", "expert", "master", "guru", "king"};
  {
    testing::LockingChild holder(File(), testing::LockingChild::Lock::SqliteWrite);
    ASSERT_TRUE(holder.locked());
    for (const char* id : kAchievements) EXPECT_TRUE(services.ReportProgress(id, 100));
    EXPECT_TRUE(services.AddScore("kills", 1000000));
    prefs->SetInt("vir_zombieKills", 1000000);
    EXPECT_TRUE(prefs->savingHeldUp()) << "held for later, not waited for";
    EXPECT_FALSE(services.FindAchievement("apprentice"));
    prefs->RetryHeldWrites();
    EXPECT_TRUE(prefs->savingHeldUp());
  }
  prefs->RetryHeldWrites();
  EXPECT_FALSE(prefs->savingHeldUp());
  for (const char* id : kAchievements) EXPECT_TRUE(services.FindAchievement(id)) << id;
  ASSERT_EQ(services.BestScores("kills", 5).size(), 1u);
  EXPECT_EQ(services.BestScores("kills", 5).front().score, 1000000);
  EXPECT_EQ(Rows("SELECT value FROM preferences WHERE key = 'vir_zombieKills'"),
            std::vector<std::string>{"1000000"});
}

// What cannot be written before the game ends is named once on the error stream.
TEST_F(SqlitePreferencesTest, ProgressThatCannotBeSavedBeforeExitIsNamedOnce) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  std::ostringstream errors;
  auto prefs = OpenStore();
  prefs->SetErrorStream(errors);
  testing::LockingChild holder(File(), testing::LockingChild::Lock::SqliteWrite);
  ASSERT_TRUE(holder.locked());
  {
    PreferencesGroup levelEnd(*prefs);
    prefs->SetFloat("vir_goldActual", 50000);
    prefs->SetInt("vir_zombieKills", 640);
  }
  prefs->SaveBeforeExit();
  EXPECT_TRUE(prefs->savingHeldUp());
  prefs.reset();
  std::string report = errors.str();
  EXPECT_NE(report.find("progress made in this run is lost"), std::string::npos) << report;
  EXPECT_NE(report.find("vir_goldActual, vir_zombieKills"), std::string::npos) << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << "held up, then lost: " << report;
}

// The store's file removed, or replaced by another, while the game runs: the next write notices
// and makes a new file holding everything of the run, the services' tables too.
TEST_F(SqlitePreferencesTest, AStoreRemovedOrReplacedDuringPlayIsWrittenAnew) {
  const std::function<void(const std::string&)> changes[] = {
      [](const std::string& file) { std::filesystem::remove(file); },
      [&](const std::string& file) {
        std::string other = file + ".other";
        SqlitePreferences::Open(other).store->SetInt("vir_currentMission", 40);
        std::filesystem::rename(other, file);
      },
  };
  for (const auto& change : changes) {
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(File() + side);
    std::ostringstream errors;
    auto prefs = OpenStore();
    prefs->SetErrorStream(errors);
    ServiceDatabase services(*prefs);
    prefs->SetFloat("vir_goldActual", 50000);
    change(File());
    prefs->SetInt("vir_zombieKills", 640);  // the level's win
    EXPECT_TRUE(services.ReportProgress("apprentice", 100));
    EXPECT_FALSE(prefs->savingHeldUp()) << errors.str();
    EXPECT_NE(errors.str().find("was removed or replaced"), std::string::npos) << errors.str();
    EXPECT_EQ(Rows("SELECT key, value FROM preferences ORDER BY key"),
              (std::vector<std::string>{"vir_goldActual|50000.0", "vir_zombieKills|640"}));
    EXPECT_EQ(Rows("SELECT achievement FROM local_achievements"),
              std::vector<std::string>{"apprentice"});
  }
}

// A group killed after any of its writes leaves none of them; after its end, all of them.
TEST_F(SqlitePreferencesTest, AGroupReachesTheFileWholeOrNotAtAll) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  OpenStore()->SetInt("vir_zombieKills", 3);
  testing::KillAtEveryWrite(
      File(), [] {},
      [](testing::StopAfterWrite& store) {
        store.Arm();
        PreferencesGroup outer(store);
        store.SetFloat("vir_goldActual", 50);
        {
          PreferencesGroup inner(store);  // a nested group commits with the outer one
          store.SetInt("vir_missionCompleted4", 1);
          store.DeleteKey("vir_zombieKills");
        }
        store.SetString("vir_language", "it");
      },
      [](const PreferencesStore& store, int write) {
        const bool whole = write == 0;
        EXPECT_EQ(store.HasKey("vir_goldActual"), whole);
        EXPECT_EQ(store.HasKey("vir_missionCompleted4"), whole);
        EXPECT_EQ(store.HasKey("vir_zombieKills"), !whole);
        EXPECT_EQ(store.HasKey("vir_language"), whole);
      });
}

}  // namespace
}  // namespace mf
