#pragma once
// Tests that start other processes (the game program, or a child killed on purpose) skip where no
// process can be started, as under node in the browser build. The probe starts a real child.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mf {

inline bool ChildProcessesStart() {
  static const bool start = [] {
    pid_t child = fork();
    if (child == 0) _exit(0);
    if (child < 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return true;
  }();
  return start;
}

}  // namespace mf

#define SKIP_WITHOUT_CHILD_PROCESSES() \
  if (!::mf::ChildProcessesStart()) GTEST_SKIP() << "this build cannot start other processes"
