#pragma once
// The engine's debug log: lines written by the platform-service code (sign-in, videos, consent),
// never shown to the player. The most recent lines are kept in memory, and each line also goes to
// `echo` when one is set (the command line's --verbose).

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>

namespace mf {

class DebugLog {
 public:
  void Write(const std::string& line);
  const std::deque<std::string>& lines() const { return lines_; }
  std::ostream* echo = nullptr;
  static constexpr std::size_t kKept = 64;

 private:
  std::deque<std::string> lines_;
};

}  // namespace mf
