#pragma once
// The game's sound effects, synthesised once into mono float samples: "shot", "flame", "plasma",
// "explosion", "groan" and "click". Noise comes from a fixed-seed generator, so every run sounds
// the same and the game's own random sources are left alone.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mf {

class SoundEffects {
 public:
  explicit SoundEffects(int sampleRate);
  // The samples of an effect (-1..1), or nullptr for an unknown name.
  const std::vector<float>* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  int sampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
  std::map<std::string, std::vector<float>, std::less<>> effects_;
};

}  // namespace mf
