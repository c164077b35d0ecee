// A bot game killed at random moments: whatever the game had written to its store before the
// kill reads back afterwards, and the game starts again on that store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "ChildProcesses.h"
#include "TempFolder.h"
#include "app/Bot.h"
#include "app/CityLaunch.h"
#include "app/PreferencesSetup.h"
#include "platform/Game.h"
#include "platform/SqlitePreferences.h"
#include "scenes/SceneRegistry.h"

namespace mf {
namespace {

// The store of the game, which reports every write on a pipe: "begin" before it and "done" once it
// is on disk (after it, or at the end of the group of writes it belongs to), each with the key and
// its value as --prefs lists them (a deletion has no value).
class ReportingStore : public PreferencesStore {
 public:
  ReportingStore(PreferencesStore& inner, int fd) : inner_(inner), fd_(fd) {}
  std::int32_t GetInt(const std::string& k, std::int32_t f) const override {
    return inner_.GetInt(k, f);
  }
  float GetFloat(const std::string& k, float f) const override { return inner_.GetFloat(k, f); }
  std::string GetString(const std::string& k, const std::string& f) const override {
    return inner_.GetString(k, f);
  }
  void SetInt(const std::string& k, std::int32_t v) override {
    Write(k, v, [&] { inner_.SetInt(k, v); });
  }
  void SetFloat(const std::string& k, float v) override {
    Write(k, v, [&] { inner_.SetFloat(k, v); });
  }
  void SetString(const std::string& k, const std::string& v) override {
    Write(k, v, [&] { inner_.SetString(k, v); });
  }
  bool HasKey(const std::string& k) const override { return inner_.HasKey(k); }
  std::optional<PreferenceValue> Find(const std::string& k) const override {
    return inner_.Find(k);
  }
  void DeleteKey(const std::string& k) override {
    Logged(k, "-", [&] { inner_.DeleteKey(k); });
  }
  void BeginGroup() override {
    inner_.BeginGroup();
    ++groupDepth_;
  }
  void EndGroup() override {
    inner_.EndGroup();
    if (--groupDepth_ > 0) return;
    for (const auto& [key, shown] : unsaved_) Report("done", key, shown);
    unsaved_.clear();
  }
  bool savingHeldUp() const override { return inner_.savingHeldUp(); }
  void RetryHeldWrites() override { inner_.RetryHeldWrites(); }
  void DeleteAll() override { ADD_FAILURE() << "a game never erases its whole store"; }
  void Flush() override { inner_.Flush(); }
  std::vector<PreferenceEntry> All() const override { return inner_.All(); }

 private:
  template <class Apply>
  void Write(const std::string& key, PreferenceValue value, Apply apply) {
    std::string line = FormatPreferenceLine({key, value});
    Logged(key, line.substr(line.find('\t') + 1), apply);
  }
  template <class Apply>
  void Logged(const std::string& key, const std::string& shown, Apply apply) {
    Report("begin", key, shown);
    apply();
    if (groupDepth_ > 0)
      unsaved_.emplace_back(key, shown);
    else
      Report("done", key, shown);
  }
  void Report(const char* phase, const std::string& key, const std::string& value) {
    std::string line = std::string(phase) + "\t" + key + "\t" + value + "\n";
    if (write(fd_, line.data(), line.size()) != ssize_t(line.size())) _exit(5);
  }
  PreferencesStore& inner_;
  int fd_;
  int groupDepth_ = 0;
  std::vector<std::pair<std::string, std::string>> unsaved_;  // written in the open group
};

// Plays with the bot on the store in `folder` until killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int seed, int fd) {
  Options options;
  options.dataDir = folder.string();
  OpenedStore opened = OpenPreferences(options);
  if (!opened.store) _exit(3);
  ReportingStore store(*opened.store, fd);
  Device device;
  Game game(store, device);
  game.random.Seed(seed);
  RegisterScenes(game, Assets{MURKFIELD_DATA_DIR});
  PrepareCityLaunch(store, game.random, 1 + seed % 100);
  game.LoadSceneNow(kCityScene);
  Bot bot(seed);
  for (;;) {
    bot.Feed(game);
    game.Frame(1.0f / 30);
  }
}

// What the store must hold for each key after the kill: the value of its last finished write, or,
// when a write had begun but not finished, either that one or the one before.
struct Expected {
  std::string done = "absent";
  std::string begun;
};

std::string Shown(const PreferencesStore& store, const std::string& key) {
  for (const auto& entry : store.All()) {
    if (entry.key != key) continue;
    std::string line = FormatPreferenceLine(entry);
    return line.substr(line.find('\t') + 1);
  }
  return "-";
}

TEST(KillDuringPlay, EveryWriteBeforeTheKillReadsBackAndTheGameStartsAgain) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  std::mt19937 draws(19);
  std::map<std::string, Expected> expected;
  int writes = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      PlayUntilKilled(folder.path(), round + 1, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution(200, 2500)(draws)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game stopped by itself";
    std::string log;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) log.append(buffer, size_t(n));
    close(fds[0]);
    std::istringstream lines(log);
    std::string phase, key, rest;
    while (std::getline(lines, phase, '\t') && std::getline(lines, key, '\t') &&
           std::getline(lines, rest)) {
      Expected& e = expected[key];
      if (phase == "begin") {
        e.begun = rest;
        continue;
      }
      e.done = rest;
      e.begun.clear();
      ++writes;
    }

    auto reopened = SqlitePreferences::Open((folder / kPreferencesFileName).string());
    ASSERT_TRUE(reopened.store) << reopened.reason;
    for (auto& [name, e] : expected) {
      std::string now = Shown(*reopened.store, name);
      std::string before = e.done == "absent" ? "-" : e.done;
      if (e.begun.empty()) {
        EXPECT_EQ(now, before) << name;
        continue;
      }
      EXPECT_TRUE(now == before || now == e.begun) << name << " is " << now;
      e.done = now;  // whichever the kill left, the next round goes on from it
      e.begun.clear();
    }
  }
  EXPECT_GT(writes, 10) << "the games wrote too little for the kills to mean anything";
  TempFolder scratch;
  std::string command = std::string("'") + MURKFIELD_BINARY +
                        "' --headless --frames 30 --data-dir '" + folder.path().string() +
                        "' >/dev/null 2>'" + (scratch / "err").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(scratch / "err");
}

}  // namespace
}  // namespace mf
