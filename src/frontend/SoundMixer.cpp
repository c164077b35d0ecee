/*
 * Adds up the playing voices in the caller's buffer, then scales and limits the sum; a voice only
 * points at its samples and is dropped once Mix has read to their end.
 */
#include "frontend/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace mf {

namespace {

// Passes quiet sums unchanged and bends loud ones smoothly towards 1.
float SoftLimit(float x) {
  constexpr float knee = 0.8f;
  float magnitude = std::fabs(x);
  if (magnitude <= knee) return x;
  // The tanh term never passes 1, so neither does the result: a sum of 1 gives 0.8 + 0.2 *
  // tanh(1), about 0.95.
  float limited = knee + (1 - knee) * std::tanh((magnitude - knee) / (1 - knee));
  return x < 0 ? -limited : limited;
}

}  // namespace

void SoundMixer::Play(const std::vector<float>& samples) {
  if (samples.empty()) return;
  // Voices stand in starting order, so the first is the oldest.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({&samples, 0});
}

void SoundMixer::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

void SoundMixer::Mix(float* out, size_t frames) {
  std::fill(out, out + frames, 0.f);
  for (Voice& voice : voices_) {
    size_t count = std::min(frames, voice.samples->size() - voice.position);
    const float* from = voice.samples->data() + voice.position;
    for (size_t i = 0; i < count; ++i) out[i] += from[i];
    voice.position += count;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
  for (size_t i = 0; i < frames; ++i) out[i] = SoftLimit(out[i] * volume_);
}

}  // namespace mf
