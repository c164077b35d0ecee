#pragma once
// A second process that holds a file's lock until it is released or destroyed: the write lock of
// a SQLite file (as a sqlite3 shell inside a transaction holds it), or an advisory lock on a file
// (as a second game holds its data folder's).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace mf::testing {

class LockingChild {
 public:
  enum class Lock { SqliteWrite, Advisory };

  LockingChild(const std::string& file, Lock lock) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(release[1]);
      if (!Take(file, lock)) _exit(3);
      char byte = 'l';
      if (write(ready[1], &byte, 1) != 1) _exit(4);
      while (read(release[0], &byte, 1) > 0) {
      }
      _exit(0);  // the locks go with the process
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char byte = 0;
    locked_ = child_ > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
  }
  ~LockingChild() { Release(); }
  LockingChild(const LockingChild&) = delete;
  LockingChild& operator=(const LockingChild&) = delete;

  bool locked() const { return locked_; }
  // Ends the child, and with it the lock.
  void Release() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (child_ > 0) waitpid(child_, nullptr, 0);
    child_ = -1;
    locked_ = false;
  }

 private:
  static bool Take(const std::string& file, Lock lock) {
    if (lock == Lock::Advisory) {
      int fd = open(file.c_str(), O_RDWR | O_CREAT, 0644);
      return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    sqlite3* db = nullptr;
    return sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
           sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  pid_t child_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

}  // namespace mf::testing
