#pragma once
// The application and device: quit, product name and version, system language, links, screen
// wake, refresh rate, audio volume, quality level and target frame rate, and sound effects.
// This base works headless and records what it was asked; the window front end overrides the
// parts that reach the real system.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace mf {

class Device {
 public:
  virtual ~Device() = default;

  void Quit() { quitRequested = true; }
  bool quitRequested = false;

  std::string productName = "Murkfield";
  std::string version = MURKFIELD_VERSION;
  // The system language as an English name ("English", "Russian", "Japanese", ...).
  std::string systemLanguage = "English";

  // Opens a link in the system's link handler.
  virtual void OpenLink(const std::string& url) { openedLinks.push_back(url); }
  std::vector<std::string> openedLinks;

  bool keepScreenAwake = false;
  int refreshRate = 60;      // hertz
  float audioVolume = 1;     // 0 mutes every sound of the game
  float interfaceScale = 1;  // the player's size of the interface, 0.8 .. 1.5 of the standard
  // A phone: a small screen played by touch. Its interface is drawn larger (UiSystem), so text
  // stays readable and every button takes a fingertip.
  bool phone = false;
  bool fullscreen = false;  // the window fills the screen (the front end follows it)
  bool showFrameRate = false;
  int targetFrameRate = -1;  // -1: the platform's default
  int qualityLevel = 0;      // 0 fastest .. 5 fantastic
  virtual void SetQualityLevel(int level) { qualityLevel = level; }

  // Plays a short effect by name ("shot", "flame", "plasma", "explosion", "groan", "click").
  // This base keeps the most recent ones, so a long headless run does not grow without end.
  virtual void PlaySound(std::string_view effect);
  std::deque<std::string> playedSounds;
  static constexpr std::size_t kSoundsKept = 64;

  // The screen (window) size in pixels.
  Vec2 screenSize{1280, 720};
};

// "English" for a locale such as "en_GB.UTF-8", "Russian" for "ru_RU", and so on; "English"
// for anything unknown.
std::string LanguageNameFromLocale(std::string_view locale);

// The locale that names the language of messages, as POSIX orders the variables: LC_ALL, then
// LC_MESSAGES, then LANG, the first that is set and not empty; empty when none is. `lookup`
// reads one variable (std::getenv in the game) and returns null for an unset one.
std::string MessagesLocale(const std::function<const char*(const char*)>& lookup);

}  // namespace mf
