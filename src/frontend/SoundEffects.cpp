#include "frontend/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/Math.h"

namespace mf {

namespace {

// White noise from a small linear congruential generator.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1;
  }

 private:
  uint32_t state_ = 0x9E3779B9u;
};

// A one-pole low-pass filter; `amount` near 0 keeps only the rumble, 1 lets everything through.
class LowPass {
 public:
  explicit LowPass(float amount) : amount_(amount) {}
  float operator()(float x) { return last_ += amount_ * (x - last_); }

 private:
  float amount_;
  float last_ = 0;
};

float Sine(float phase) { return std::sin(2 * kPi * phase); }

// Renders `seconds` of sound, sample by sample, with the time in seconds and the sample rate, and
// scales it so that its loudest sample is `peak`.
std::vector<float> Render(int rate, float seconds, float peak,
                          const std::function<float(float)>& sample) {
  std::vector<float> out(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) / rate);
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0)
    for (float& s : out) s *= peak / loudest;
  // A few milliseconds of fade at both ends, so no effect starts or stops with a click.
  size_t fade = std::min(out.size() / 2, static_cast<size_t>(rate / 400));
  for (size_t i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / fade;
    out[i] *= g;
    out[out.size() - 1 - i] *= g;
  }
  return out;
}

}  // namespace

SoundEffects::SoundEffects(int sampleRate) : sampleRate_(sampleRate) {
  const float dt = 1.0f / sampleRate;
  {  // a short bright tick
    effects_["click"] = Render(sampleRate, 0.04f, 0.45f,
                               [](float t) { return Sine(1800 * t) * std::exp(-t * 220); });
  }
  {  // a crack of noise over a low thump
    Noise noise;
    LowPass tone(0.5f);
    effects_["shot"] = Render(sampleRate, 0.28f, 0.8f, [&](float t) {
      return tone(noise.Next()) * std::exp(-t * 28) + 0.7f * Sine(110 * t) * std::exp(-t * 22);
    });
  }
  {  // a roar of filtered noise that flickers
    Noise noise, flicker;
    LowPass roar(0.12f), wobble(0.002f);
    effects_["flame"] = Render(sampleRate, 0.65f, 0.6f, [&](float t) {
      float envelope = std::min(t / 0.06f, 1.f) * (1 - t / 0.65f);
      float crackle = 0.6f + 4 * std::fabs(wobble(flicker.Next()));
      return roar(noise.Next()) * envelope * crackle;
    });
  }
  {  // a falling whistle with a buzz
    float phase = 0;
    effects_["plasma"] = Render(sampleRate, 0.42f, 0.55f, [&, dt](float t) {
      float frequency = 300 + 1200 * std::exp(-t * 7) + 40 * Sine(28 * t);
      phase += frequency * dt;
      float tone = Sine(phase) + 0.3f * (Sine(2 * phase) > 0 ? 1.f : -1.f);
      return tone * std::exp(-t * 5);
    });
  }
  {  // a crack, then a long rumble with a dropping boom
    Noise noise;
    LowPass rumble(0.04f), crack(0.6f);
    float phase = 0;
    effects_["explosion"] = Render(sampleRate, 1.5f, 0.9f, [&, dt](float t) {
      phase += (40 + 50 * std::exp(-t * 5)) * dt;
      return 3 * rumble(noise.Next()) * std::exp(-t * 3) + 0.6f * Sine(phase) * std::exp(-t * 4) +
             0.5f * crack(noise.Next()) * std::exp(-t * 50);
    });
  }
  {  // a low, wavering, filtered sawtooth
    LowPass throat(0.06f);
    float phase = 0;
    effects_["groan"] = Render(sampleRate, 1.1f, 0.5f, [&, dt](float t) {
      phase += (88 + 14 * Sine(2.7f * t) - 22 * t) * dt;
      float saw = 2 * (phase - std::floor(phase)) - 1;
      float envelope = std::min(t / 0.18f, 1.f) * std::min((1.1f - t) / 0.3f, 1.f);
      return throat(saw) * envelope * (0.8f + 0.2f * Sine(5 * t));
    });
  }
}

const std::vector<float>* SoundEffects::Find(std::string_view name) const {
  auto it = effects_.find(name);
  return it == effects_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundEffects::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, samples] : effects_) names.push_back(name);
  return names;
}

}  // namespace mf
