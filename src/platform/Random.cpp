#include "platform/Random.h"

#include <limits>
#include <sstream>

namespace mf {

float Random::Range(float min, float max) {
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
  constexpr double kSteps = double((1u << 24) - 1);
  double unit = double(engine_() >> 40) / kSteps;
  return float(double(min) + (double(max) - double(min)) * unit);
}

int Random::Range(int min, int maxExclusive) {
  if (!scripted_.empty()) {
    float v = scripted_.front();
    scripted_.pop_front();
    return int(v);
  }
  if (maxExclusive <= min) return min;
  // The game's own draw rather than a standard distribution, whose algorithm differs between
  // standard libraries: a 64-bit output below the largest multiple of the span, modulo the span.
  // Rejecting the outputs above that multiple keeps every value equally likely.
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(min));
  const std::uint64_t rejectFrom =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = engine_();
  while (draw >= rejectFrom) draw = engine_();
  return int(std::int64_t(min) + std::int64_t(draw % span));
}

std::string Random::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool Random::SetState(const std::string& state) {
  std::istringstream in(state);
  std::mt19937_64 read;
  if (!(in >> read)) return false;
  std::string extra;
  if (in >> extra) return false;
  engine_ = read;
  return true;
}

}  // namespace mf
