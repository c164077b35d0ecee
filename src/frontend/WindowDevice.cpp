/*
 * Carries out device requests on the desktop through SDL and the audio output, on top of what the
 * base Device does with them.
 */
#include "frontend/WindowDevice.h"

#include <SDL.h>

#include <iostream>

#include "frontend/AudioOutput.h"

namespace mf {

bool WindowDevice::IsWebLink(std::string_view url) {
  bool scheme = url.starts_with("https://") || url.starts_with("http://");
  // A control character anywhere refuses the link; the cast keeps bytes from 0x80 up, negative
  // where char is signed, from counting as below 0x20.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return scheme;
}

void WindowDevice::OpenLink(const std::string& url) {
  Device::OpenLink(url);
  if (!IsWebLink(url)) {
    std::cerr << "murkfield: not opening a link that is not a web address\n";
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "murkfield: cannot open the link: " << SDL_GetError() << "\n";
}

void WindowDevice::PlaySound(std::string_view effect) {
  Device::PlaySound(effect);
  audio_.Play(effect);
}

void WindowDevice::SetQualityLevel(int level) {
  Device::SetQualityLevel(level < 0 ? 0 : level > 5 ? 5 : level);
}

void WindowDevice::ReadDisplay(SDL_Window* window) {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  // SDL gives a rate of 0 when it is unspecified, so that case takes the same fallback as a failed
  // query.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    refreshRate = mode.refresh_rate;
  else
    refreshRate = 60;
}

}  // namespace mf
