#pragma once
// A seeded random source. Float ranges include both ends; integer ranges exclude the upper end.
// The engine's output is fixed by the standard, and every range is drawn from it by this class's
// own arithmetic, so a seed gives the same draws with every standard library (native and browser).
// Tests can queue exact draws with Script(): each draw then takes the next queued value as it
// stands (an integer draw truncates it) until the queue runs dry.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>

namespace mf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) {
    engine_.seed(seed);
    scripted_.clear();
  }
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An integer in [min, max); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  void Script(std::initializer_list<float> draws) { scripted_.insert(scripted_.end(), draws); }
  void Script(float draw) { scripted_.push_back(draw); }
  std::size_t ScriptedLeft() const { return scripted_.size(); }

  // The engine's whole state as text (scripted draws are not part of it), and back: a source set
  // to a state draws on exactly as the one it was read from. SetState answers false, and leaves
  // the source as it was, for a text that is not such a state.
  std::string State() const;
  bool SetState(const std::string& state);

 private:
  std::mt19937_64 engine_;
  std::deque<float> scripted_;
};

}  // namespace mf
