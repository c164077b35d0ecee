/*
 * Hands out single-use clips through posted answers, each holding either a clip and an empty error
 * or no clip and a message.
 */
#include "services/LocalRewardedVideos.h"

#include "platform/Game.h"
#include "services/RewardClip.h"

namespace mf {

namespace {

class LocalClip final : public RewardedVideo {
 public:
  explicit LocalClip(GameContext& game) : game_(game) {}
  bool CanShowAd() const override { return !spent_ && game_.scene(); }
  void Show(std::function<void()> rewarded) override {
    if (!CanShowAd()) return;
    // Spent as soon as it starts, so a second Show cannot open another form, even if the first is
    // closed early.
    spent_ = true;
    RewardClip::Open(*game_.scene(), std::move(rewarded));
  }
  // Blocks a later Show; a clip already playing is left running.
  void Destroy() override { spent_ = true; }

 private:
  GameContext& game_;
  bool spent_ = false;
};

}  // namespace

void LocalRewardedVideos::Load(const std::string&, Loaded done) {
  if (!enabled_) {
    game_.Post([done] { done(nullptr, "no video available: rewards are switched off"); });
    return;
  }
  auto clip = std::make_shared<LocalClip>(game_);
  game_.Post([done, clip] { done(clip, ""); });
}

}  // namespace mf
