#pragma once
// The game's sound: an SDL audio device playing short effects synthesised once at start ("shot",
// "flame", "plasma", "explosion", "groan", "click"), mixed when they overlap, under one global
// volume. Without a sound device it stays silent and says so in one line on stderr.

#include <memory>
#include <string_view>

namespace mf {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the default audio device and prepares the effects. False (and silent) when there is no
  // device; that is not an error for the game, which carries on without sound.
  bool Open();
  bool IsOpen() const;
  // Starts an effect by name; unknown names and a closed device play nothing.
  void Play(std::string_view effect);
  // Global volume 0..1 (values outside are clamped); 0 mutes.
  void SetVolume(float volume);
  float Volume() const;
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mf
