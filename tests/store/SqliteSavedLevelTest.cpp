// The saved level in the preferences file: parts add up in order, the first part of a level
// replaces the last level's, a level put aside goes where no start looks, the preferences beside
// it stay as they are, and a process killed while it saves leaves whole parts only.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "ChildProcesses.h"
#include "TempFolder.h"
#include "platform/SqliteSavedLevel.h"

namespace mf {
namespace {

std::unique_ptr<SqlitePreferences> OpenStore(const TempFolder& folder) {
  auto opened = SqlitePreferences::Open((folder.path() / "preferences.sqlite3").string());
  EXPECT_TRUE(opened.store) << opened.reason;
  return std::move(opened.store);
}

TEST(SqliteSavedLevel, KeepsItsPartsInOrderBesideThePreferences) {
  TempFolder folder;
  {
    auto store = OpenStore(folder);
    store->SetInt("vir_gold", 3000);
    SqliteSavedLevel saved(*store);
    EXPECT_FALSE(saved.Load());
    ASSERT_TRUE(saved.Append("start\n", true));
    ASSERT_TRUE(saved.Append("one\n", false));
    ASSERT_TRUE(saved.Append(std::string("two\0bytes\n", 10), false));
    EXPECT_EQ(saved.Load(), std::string("start\none\ntwo\0bytes\n", 20));
  }
  // Across a reopening of the file, which is still a store of ours with its keys.
  auto store = OpenStore(folder);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("vir_gold"), 3000);
  EXPECT_EQ(store->All().size(), 1u);
  SqliteSavedLevel saved(*store);
  EXPECT_EQ(saved.Load()->substr(0, 10), "start\none\n");
  // A new level's first part replaces the whole last level.
  ASSERT_TRUE(saved.Append("another\n", true));
  EXPECT_EQ(saved.Load(), "another\n");
  saved.Clear();
  EXPECT_FALSE(saved.Load());
}

TEST(SqliteSavedLevel, PutsALevelAsideWhereNoStartFindsIt) {
  TempFolder folder;
  auto store = OpenStore(folder);
  SqliteSavedLevel saved(*store);
  saved.Append("old damaged\n", true);
  saved.PutAside();
  saved.Append("damaged\n", true);
  saved.Append("again\n", false);
  saved.PutAside();
  EXPECT_FALSE(saved.Load());
  std::string aside;
  sqlite3_exec(
      store->connection(), "SELECT data FROM saved_level_aside ORDER BY part",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0];
        return 0;
      },
      &aside, nullptr);
  EXPECT_EQ(aside, "damaged\nagain\n");
}

// A child saves numbered parts as fast as it can and is killed at a random moment: the saved text
// is always parts 0, 1, 2, ... whole and in order, and the last one the child finished is there.
TEST(SqliteSavedLevel, AKilledSaveLeavesWholePartsOnly) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  std::mt19937 pick(17);
  for (int round = 0; round < 6; ++round) {
    TempFolder folder;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      auto store = SqlitePreferences::Open((folder.path() / "preferences.sqlite3").string());
      if (!store.store) _exit(2);
      SqliteSavedLevel saved(*store.store);
      for (int part = 0;; ++part) {
        std::string text = "part " + std::to_string(part) + " " + std::string(500, 'x') + "\n";
        if (!saved.Append(text, part == 0)) _exit(3);
        if (write(pipeFds[1], &part, sizeof part) != sizeof part) _exit(4);
      }
    }
    close(pipeFds[1]);
    int done = -1, got = 0;
    // Wait for a first whole save, then kill the child a little later.
    ASSERT_EQ(read(pipeFds[0], &got, sizeof got), ssize_t(sizeof got));
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + pick() % 60));
    kill(child, SIGKILL);
    while (read(pipeFds[0], &got, sizeof got) == ssize_t(sizeof got)) done = got;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

    auto store = OpenStore(folder);
    ASSERT_TRUE(store);
    SqliteSavedLevel saved(*store);
    auto text = saved.Load();
    ASSERT_TRUE(text);
    std::string expected;
    int parts = 0;
    while (expected.size() < text->size())
      expected += "part " + std::to_string(parts++) + " " + std::string(500, 'x') + "\n";
    EXPECT_EQ(*text, expected) << "round " << round;
    EXPECT_GE(parts, done + 1) << "a finished save is missing";
  }
}

}  // namespace
}  // namespace mf
