/*
 * Plays named effects through an SDL device whose callback pulls float samples from one mixer on
 * SDL's audio thread. Open prepares the effects and the volume before it lets the callback run;
 * after that, Play and SetVolume change the mixer under the device lock. Without a device Play
 * does nothing, while a volume is kept for a later Open.
 */
#include "frontend/AudioOutput.h"

#include <SDL.h>

#include <iostream>
#include <optional>

#include "frontend/SoundEffects.h"
#include "frontend/SoundMixer.h"

namespace mf {

struct AudioOutput::Impl {
  SDL_AudioDeviceID device = 0;
  bool ownsSubsystem = false;
  std::optional<SoundEffects> effects;
  SoundMixer mixer;  // touched by the audio thread: only under the device lock
  float volume = 1;

  static void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<Impl*>(self)->mixer.Mix(reinterpret_cast<float*>(stream),
                                        static_cast<size_t>(bytes) / sizeof(float));
  }
};

AudioOutput::AudioOutput() : impl_(std::make_unique<Impl>()) {}

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
  if (impl_->device) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::cerr << "murkfield: no sound (" << SDL_GetError() << "); playing silently\n";
      return false;
    }
    impl_->ownsSubsystem = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &Impl::Callback;
  want.userdata = impl_.get();
  // Only the rate may differ from the request, so the callback can rely on mono floats; the
  // effects are then synthesised at the rate granted, or they would play at the wrong pitch.
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!impl_->device) {
    std::cerr << "murkfield: no sound device (" << SDL_GetError() << "); playing silently\n";
    Close();
    return false;
  }
  impl_->effects.emplace(have.freq);
  impl_->mixer.SetVolume(impl_->volume);
  // SDL opens devices paused, so the setup above needs no lock.
  SDL_PauseAudioDevice(impl_->device, 0);
  return true;
}

bool AudioOutput::IsOpen() const { return impl_->device != 0; }

void AudioOutput::Play(std::string_view effect) {
  if (!impl_->device) return;
  const std::vector<float>* samples = impl_->effects->Find(effect);
  if (!samples) return;
  SDL_LockAudioDevice(impl_->device);
  impl_->mixer.Play(*samples);
  SDL_UnlockAudioDevice(impl_->device);
}

void AudioOutput::SetVolume(float volume) {
  if (volume == impl_->volume) return;  // called every frame; lock only on a change
  impl_->volume = volume;
  if (!impl_->device) {
    impl_->mixer.SetVolume(volume);
    return;
  }
  SDL_LockAudioDevice(impl_->device);
  impl_->mixer.SetVolume(volume);
  SDL_UnlockAudioDevice(impl_->device);
}

float AudioOutput::Volume() const { return impl_->mixer.volume(); }

void AudioOutput::Close() {
  // The device goes first, since its callback uses the mixer in Impl. The subsystem is shut down
  // only if Open started it, and the resets make a second Close harmless.
  if (impl_->device) SDL_CloseAudioDevice(impl_->device);
  impl_->device = 0;
  if (impl_->ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  impl_->ownsSubsystem = false;
}

}  // namespace mf
