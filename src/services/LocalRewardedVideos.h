#pragma once
// The local rewarded-video service: every load gives a reward clip (RewardClip) that can be shown
// once (the scene's RewardedAdController holds it, so it goes with the scene). With rewards
// switched off (the command line's --rewards off) every load answers that no video is available.
// Answers come on the game thread at the start of the next frame.

#include <memory>

#include "platform/Services.h"

namespace mf {

class GameContext;

class LocalRewardedVideos final : public RewardedVideos {
 public:
  LocalRewardedVideos(GameContext& game, bool enabled) : game_(game), enabled_(enabled) {}
  void Load(const std::string& adUnitId, Loaded done) override;

 private:
  GameContext& game_;
  bool enabled_;
};

}  // namespace mf
