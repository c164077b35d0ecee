#pragma once
// The device of a windowed run: links open in the desktop's browser, the refresh rate comes from
// the display the window is on, sounds go to the audio output, and the quality level is kept for
// the renderer (which reads it every frame, so a change applies at once).

#include <string>
#include <string_view>

#include "platform/Device.h"

struct SDL_Window;

namespace mf {

class AudioOutput;

class WindowDevice : public Device {
 public:
  explicit WindowDevice(AudioOutput& audio) : audio_(audio) {}

  // Only web links are handed to the desktop; anything else is refused (and still recorded).
  void OpenLink(const std::string& url) override;
  void PlaySound(std::string_view effect) override;
  void SetQualityLevel(int level) override;
  // Reads the refresh rate of the window's display (60 when the display does not say).
  void ReadDisplay(SDL_Window* window);

  static bool IsWebLink(std::string_view url);

 private:
  AudioOutput& audio_;
};

}  // namespace mf
