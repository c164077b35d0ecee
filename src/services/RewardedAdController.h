#pragma once
// Rewarded videos of one scene, on the scene object tagged "ads": one video is loaded when the
// scene starts and can be shown once; when the service grants the reward, the RewardSink on the
// scene's "Internal" object is told the requested reward type: 0 opens the menu's prize wheel, 1
// doubles the end screen's bonus (doubled, stored in the city's gold, success buttons shown); any
// other type grants nothing. A video closed before its reward runs nothing. What goes wrong is
// written to the debug log.

#include <memory>
#include <string>

#include "platform/Component.h"

namespace mf {

class RewardedVideo;

class RewardedAdController final : public ComponentOf<RewardedAdController> {
 public:
  static constexpr int kRewardWheelSpin = 0;
  static constexpr int kRewardDoubleGold = 1;

  std::string _adUnitId = "murkfield.reward.clip";

  void Start() override { LoadAd(); }
  void LoadAd();
  // Shows the held video when it can be shown; otherwise does nothing.
  void ShowAd(int type);
  void DestroyAd();
  // Whether a held video can be shown now.
  bool CanShowAd() const;

  // The controller on the scene's "ads" object, or null.
  static RewardedAdController* Of(const Scene& scene);

 private:
  void OnLoaded(std::shared_ptr<RewardedVideo> video, const std::string& error);
  void GrantReward(int type);

  std::shared_ptr<RewardedVideo> rewardedAd_;
};

}  // namespace mf
