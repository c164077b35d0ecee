#include "services/RewardedAdController.h"

#include "platform/Game.h"
#include "platform/Services.h"
#include "services/RewardSink.h"

namespace mf {

RewardedAdController* RewardedAdController::Of(const Scene& scene) {
  SceneObject* ads = scene.FindWithTag("ads");
  return ads ? ads->Get<RewardedAdController>() : nullptr;
}

void RewardedAdController::LoadAd() {
  // The old video goes before the new request, so a failed load leaves none to show.
  if (rewardedAd_) DestroyAd();
  RewardedVideos* videos = game().services.rewardedVideos.get();
  if (!videos) return;
  videos->Load(_adUnitId, [this](std::shared_ptr<RewardedVideo> video, const std::string& error) {
    OnLoaded(std::move(video), error);
  });
}

void RewardedAdController::OnLoaded(std::shared_ptr<RewardedVideo> video,
                                    const std::string& error) {
  // Checked before the null video, since a failed load brings both an error and no video.
  if (!error.empty()) {
    game().debugLog.Write("Rewarded ad failed to load an ad with error : " + error);
    return;
  }
  if (!video) {
    game().debugLog.Write(
        "Unexpected error: Rewarded load event fired with null ad and null error.");
    return;
  }
  rewardedAd_ = std::move(video);
}

bool RewardedAdController::CanShowAd() const { return rewardedAd_ && rewardedAd_->CanShowAd(); }

void RewardedAdController::ShowAd(int type) {
  if (!CanShowAd()) return;
  // The type is bound to this showing and comes back when the reward is granted.
  rewardedAd_->Show([this, type] { GrantReward(type); });
}

void RewardedAdController::DestroyAd() {
  if (!rewardedAd_) return;
  rewardedAd_->Destroy();
  rewardedAd_.reset();
}

void RewardedAdController::GrantReward(int type) {
  SceneObject* internal = scene().FindWithTag("Internal");
  RewardSink* sink = internal ? internal->Get<RewardSink>() : nullptr;
  if (sink) sink->RewardGranted(type);
}

}  // namespace mf
