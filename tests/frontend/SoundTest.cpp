// The synthesised effects and the mixer: every effect the game plays exists and is a short, clean
// sound; overlapping effects add up, the volume scales and mutes, loud sums stay within range, and
// the output carries on silently without a sound device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "frontend/AudioOutput.h"
#include "frontend/SoundEffects.h"
#include "frontend/SoundMixer.h"

namespace mf {
namespace {

// Checks the sound path from the synthesised samples to the device. The effect tests judge buffers
// found by name, with Peak giving the largest absolute sample. The mixer tests play constant
// buffers, so the sums can be worked out by hand. The output tests choose SDL's audio driver
// through an environment variable, set before Open and cleared at the end so that it doesn't reach
// later tests.
float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(SoundEffects, EveryEffectIsAShortCleanSound) {
  SoundEffects effects(48000);
  for (const char* name : {"shot", "flame", "plasma", "explosion", "groan", "click"}) {
    SCOPED_TRACE(name);
    const std::vector<float>* s = effects.Find(name);
    ASSERT_NE(s, nullptr);
    // At 48000 samples a second the bounds are 480 samples (10 ms) and 96000 samples (two
    // seconds).
    EXPECT_GT(s->size(), 48000u / 100);
    EXPECT_LT(s->size(), 48000u * 2);
    EXPECT_GT(Peak(*s), 0.2f);
    EXPECT_LE(Peak(*s), 1.0f);
    EXPECT_LT(std::fabs(s->front()), 0.01f) << "starts with a click";
    EXPECT_LT(std::fabs(s->back()), 0.01f) << "ends with a click";
    // Peak can't reveal a NaN, because std::max keeps its first argument when the comparison is
    // false, so each sample is tested here.
    for (float v : *s) ASSERT_TRUE(std::isfinite(v));
  }
  EXPECT_EQ(effects.Find("no such effect"), nullptr);
  EXPECT_EQ(effects.Names().size(), 6u);
}

TEST(SoundEffects, FollowTheDevicesSampleRate) {
  SoundEffects slow(22050), fast(48000);
  for (const std::string& name : fast.Names()) {
    double seconds = static_cast<double>(fast.Find(name)->size()) / 48000;
    EXPECT_NEAR(static_cast<double>(slow.Find(name)->size()) / 22050, seconds, 0.001) << name;
  }
}

TEST(SoundMixer, OverlappingEffectsAddUpUnderTheVolume) {
  std::vector<float> a(100, 0.2f), b(50, 0.1f);
  SoundMixer mixer;
  mixer.Play(a);
  mixer.Play(b);
  // Mixing 80 samples runs past the end of `b` (50) but leaves 20 of `a`, which the second call
  // plays at 0.2 * 0.5 before silence.
  std::vector<float> out(80);
  mixer.Mix(out.data(), out.size());
  EXPECT_FLOAT_EQ(out[0], 0.3f);
  EXPECT_FLOAT_EQ(out[49], 0.3f);
  EXPECT_FLOAT_EQ(out[50], 0.2f);
  EXPECT_EQ(mixer.activeVoices(), 1u) << "the finished effect is dropped";
  mixer.SetVolume(0.5f);
  mixer.Mix(out.data(), out.size());
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_FLOAT_EQ(out[19], 0.1f);
  EXPECT_FLOAT_EQ(out[20], 0) << "past the end of the longer effect";
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST(SoundMixer, VolumeIsClampedAndZeroMutes) {
  struct Case {
    float asked, kept;
  };
  SoundMixer mixer;
  // NaN compares false with both limits, so a plain clamp could let it through; it must become 0.
  for (auto [asked, kept] : {Case{2, 1}, Case{-1, 0}, Case{NAN, 0}, Case{0.25f, 0.25f}}) {
    mixer.SetVolume(asked);
    EXPECT_FLOAT_EQ(mixer.volume(), kept) << asked;
  }
  std::vector<float> loud(10, 0.9f);
  mixer.SetVolume(0);
  mixer.Play(loud);
  // Prefilled with ones, so a Mix that left the buffer untouched or added to it would fail.
  std::vector<float> out(10, 1);
  mixer.Mix(out.data(), out.size());
  for (float v : out) EXPECT_EQ(v, 0);
}

TEST(SoundMixer, LoudSumsStayInRangeAndTooManyVoicesDropTheOldest) {
  std::vector<float> loud(1000, 0.9f), late(1000, -0.9f);
  SoundMixer mixer;
  for (size_t i = 0; i < SoundMixer::kMaxVoices; ++i) mixer.Play(loud);
  std::vector<float> out(10);
  mixer.Mix(out.data(), out.size());
  // The plain sum is 0.9 times the voice count; limiting it must not make it quiet.
  EXPECT_GT(out[0], 0.95f);
  EXPECT_LE(out[0], 1.0f);
  mixer.Play(late);
  EXPECT_EQ(mixer.activeVoices(), SoundMixer::kMaxVoices);
  mixer.Mix(out.data(), out.size());
  EXPECT_GT(out[0], 0.95f) << "fifteen loud voices and one inverted one still sum high";
}

TEST(AudioOutput, WithoutASoundDeviceThePlayerHearsNothingAndNothingFails) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioOutput audio;
  EXPECT_FALSE(audio.Open());
  EXPECT_FALSE(audio.IsOpen());
  audio.SetVolume(0.4f);
  EXPECT_FLOAT_EQ(audio.Volume(), 0.4f);
  audio.Play("explosion");
  audio.Close();
  unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioOutput, PlaysOnADeviceAndKeepsTheVolumeSetBeforeOpening) {
  // SDL's dummy driver needs no sound hardware, so Open can succeed on any machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput audio;
  audio.SetVolume(0.3f);
  ASSERT_TRUE(audio.Open());
  EXPECT_FLOAT_EQ(audio.Volume(), 0.3f);
  for (const char* name : {"shot", "groan", "unknown"}) audio.Play(name);
  audio.SetVolume(0);
  EXPECT_FLOAT_EQ(audio.Volume(), 0);
  audio.Close();
  EXPECT_FALSE(audio.IsOpen());
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace mf
