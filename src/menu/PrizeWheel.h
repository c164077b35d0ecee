#pragma once
// The prize wheel of the menu, on the wheel dialog's background "PrizeWheelFonasImage". A spin
// starts at a random speed in degrees per frame and slows by 0.1 times the frame delta each frame
// until it stops; one second later the prize under the arrow is shown in the prize dialog and
// added to the saved gold. One spin per opening of the dialog: the spin button stays off until
// ResetWheel(). The wheel's picture follows the wheel's rotation (WheelPicture), so the prize
// drawn under the arrow is the one the angle pays.

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class PrizeWheel final : public ComponentOf<PrizeWheel> {
 public:
  static constexpr int kPrizes = 8;
  // Gold of "Prize1Text" .. "Prize8Text".
  std::array<int, kPrizes> prizeRewards{400, 200, 800, 400, 2000, 200, 3000, 1000};
  bool wheelRotationActive = false;
  float wheelRotationAngleActual = 0;  // degrees per frame
  Quat wheelRotationInitQ;
  bool showDialog = false;
  float initTime = 0;
  float timeToDelay = 1;
  // What an angle outside every sector pays.
  static constexpr int kNoSectorPrize = 99;

  void Start() override;
  void Update() override;
  // Lays the wheel's picture out for the rotation of this frame.
  void LateUpdate() override;
  void UpdateRewards();
  void ActivateWheel();
  void ShowPrizeDialog();
  // Pays the prize under the arrow: shown in "PrizeText", added to "vir_goldActual", new gold in
  // "GoldValue".
  void UpdatePrizeText();
  void ResetWheel();

  // The prize number 1..8 of a wheel angle in [0, 360), or 0 outside every sector.
  static int PrizeNumberAt(float angle);
  // The gold an angle pays.
  int PrizeAt(float angle) const;
  // The wheel's angle about its z axis in degrees, in [0, 360).
  float WheelAngle() const;
};

}  // namespace mf
