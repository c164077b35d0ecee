#pragma once
// What a rewarded video tells the interface above the services when its reward is granted: the
// requested reward type (RewardedAdController::kRewardWheelSpin, kRewardDoubleGold). The scene's
// controller on its "Internal" object implements it (the menu's MenuControls opens the prize
// wheel, the city's GameplayControls doubles the end screen's bonus), so the services call it
// without depending on the menu or the city's panels. A type the scene has no use for grants
// nothing.

namespace mf {

class RewardSink {
 public:
  virtual void RewardGranted(int type) = 0;

 protected:
  ~RewardSink() = default;
};

}  // namespace mf
