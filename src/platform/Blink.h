#pragma once
// Makes the mesh of its object flicker in occasional bursts: lit for 30 to 300 seconds, then
// toggled on and off every 0.001 to 0.1 seconds for 3 to 10 seconds, always ending lit. Acts only
// on its own object's MeshRenderer and draws from the looks-only random source, so it never
// shifts the game's own draws. Used on window lights in both scenes.

#include "platform/Component.h"

namespace mf {

class Blink final : public ComponentOf<Blink> {
 public:
  // Seconds; the "Init" fields hold the clock's `now` when the matching period began.
  bool blinking = false;
  float blinkingTime = 0, blinkingTimeInit = 0;
  float checkBlinkingTime = 0, checkBlinkingTimeInit = 0;
  float changeBlinkingTime = 0, changeBlinkingTimeInit = 0;

  void Start() override;
  void Update() override;

 private:
  // Draws the three lengths afresh and starts their periods now.
  void DrawTimes();
};

}  // namespace mf
