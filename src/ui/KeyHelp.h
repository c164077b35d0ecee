#pragma once
// The key help: every key and mouse action of the city, over the game. F1 and the "?" button
// beside the top bar show and hide it; its close button, Escape and F1 again hide it. While it
// shows, a shade under it takes the clicks meant for the city. Lives on the city's "Internal"
// object and steps on the interface clock.

#include "platform/Component.h"

namespace mf {

class KeyHelp final : public ComponentOf<KeyHelp> {
 public:
  static constexpr const char* kCanvasName = "CanvasKeyHelp";

  KeyHelp() { RunOnInterfaceTime(); }
  // Binds "OnClickKeyHelp" (show or hide) and "HideKeyHelp".
  void Awake() override;
  // F1.
  void Update() override;

  void Toggle() { SetShown(!Shown()); }
  void SetShown(bool shown);
  bool Shown() const;
};

}  // namespace mf
