#pragma once
// Kills a process in the middle of a group of preferences writes. A child process opens the store
// file, runs a set-up and then an operation on it, and stops for good right after the operation's
// n-th write (SetInt, SetFloat, SetString, DeleteKey or DeleteAll) has returned; the parent then
// kills it with SIGKILL, so nothing of the operation's rest or of the child's shutdown runs, and
// the test reads what the file holds.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "platform/SqlitePreferences.h"

namespace mf::testing {

// Passes everything to the store underneath; once armed, stops the process after the n-th write.
class StopAfterWrite : public PreferencesStore {
 public:
  StopAfterWrite(PreferencesStore& store, int stopAt, int signalFd)
      : store_(store), stopAt_(stopAt), fd_(signalFd) {}
  void Arm() { armed_ = true; }

  std::int32_t GetInt(const std::string& k, std::int32_t f = 0) const override {
    return store_.GetInt(k, f);
  }
  float GetFloat(const std::string& k, float f = 0) const override { return store_.GetFloat(k, f); }
  std::string GetString(const std::string& k, const std::string& f = {}) const override {
    return store_.GetString(k, f);
  }
  bool HasKey(const std::string& k) const override { return store_.HasKey(k); }
  std::optional<PreferenceValue> Find(const std::string& k) const override {
    return store_.Find(k);
  }
  std::vector<PreferenceEntry> All() const override { return store_.All(); }
  void SetInt(const std::string& k, std::int32_t v) override {
    store_.SetInt(k, v);
    Counted();
  }
  void SetFloat(const std::string& k, float v) override {
    store_.SetFloat(k, v);
    Counted();
  }
  void SetString(const std::string& k, const std::string& v) override {
    store_.SetString(k, v);
    Counted();
  }
  void DeleteKey(const std::string& k) override {
    store_.DeleteKey(k);
    Counted();
  }
  void DeleteAll() override {
    store_.DeleteAll();
    Counted();
  }
  void Flush() override { store_.Flush(); }
  void BeginGroup() override { store_.BeginGroup(); }
  void EndGroup() override { store_.EndGroup(); }
  bool savingHeldUp() const override { return store_.savingHeldUp(); }
  void RetryHeldWrites() override { store_.RetryHeldWrites(); }

  // Tells the parent that the process is where it should be killed, and waits for it.
  void Stop(char what) const {
    if (write(fd_, &what, 1) != 1) _exit(4);
    for (;;) pause();
  }

 private:
  void Counted() {
    if (armed_ && ++writes_ == stopAt_) Stop('w');
  }
  PreferencesStore& store_;
  int stopAt_, fd_;
  int writes_ = 0;
  bool armed_ = false;
};

enum class KilledAt { NthWrite, End };

// Runs `run` in a child on the store in `file`; `run` calls Arm() where the operation begins. The
// child is killed right after the operation's `stopAt`-th write, or after `run` returned when it
// made fewer writes (KilledAt::End).
inline KilledAt RunKilledAfterWrite(const std::string& file, int stopAt,
                                    const std::function<void(StopAfterWrite&)>& run) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    auto opened = SqlitePreferences::Open(file);
    if (!opened.store) _exit(3);
    StopAfterWrite store(*opened.store, stopAt, pipeFds[1]);
    run(store);
    store.Stop('e');
  }
  close(pipeFds[1]);
  char where = 0;
  bool told = read(pipeFds[0], &where, 1) == 1;
  close(pipeFds[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(told) << "the child failed before its operation was done";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  return where == 'w' ? KilledAt::NthWrite : KilledAt::End;
}

// Kills the operation after each of its writes in turn, then after its end, and calls `check`
// with the file's store after each kill; the stopping write's number (0 for the end) is given.
inline void KillAtEveryWrite(const std::string& file, const std::function<void()>& reset,
                             const std::function<void(StopAfterWrite&)>& run,
                             const std::function<void(const PreferencesStore&, int)>& check) {
  for (int n = 1;; ++n) {
    reset();
    KilledAt at = RunKilledAfterWrite(file, n, run);
    auto opened = SqlitePreferences::Open(file);
    ASSERT_TRUE(opened.store) << opened.reason;
    SCOPED_TRACE(at == KilledAt::End ? "killed after the operation"
                                     : "killed after write " + std::to_string(n));
    check(*opened.store, at == KilledAt::End ? 0 : n);
    if (at == KilledAt::End) {
      EXPECT_GT(n, 1) << "the operation made no write";
      return;
    }
  }
}

}  // namespace mf::testing
