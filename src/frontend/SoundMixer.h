#pragma once
// Mixes the effects that are playing into one output stream under the global volume. Effects may
// overlap; the oldest gives way when too many play at once. Loud sums are softly limited instead of
// wrapping or clipping hard. Not thread-safe: the audio output calls it under its device lock.

#include <cstddef>
#include <vector>

namespace mf {

class SoundMixer {
 public:
  static constexpr size_t kMaxVoices = 16;

  // Starts playing `samples` (which must outlive the playback) from their beginning.
  void Play(const std::vector<float>& samples);
  // Writes `frames` mono samples into `out`, advancing every voice and dropping finished ones.
  void Mix(float* out, size_t frames);
  // 0..1, clamped; 0 mutes.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  size_t activeVoices() const { return voices_.size(); }

 private:
  struct Voice {
    const std::vector<float>* samples;
    size_t position;
  };
  std::vector<Voice> voices_;
  float volume_ = 1;
};

}  // namespace mf
