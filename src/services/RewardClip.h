#pragma once
// The local rewarded video: a short news bulletin about the outbreak, drawn with the interface's
// own elements on a service form ("RewardClip"). It runs for `duration` seconds of game time with
// a countdown; at the end the reward is granted and the clip closes. Its close button ends it at
// any time, and closing early grants nothing.

#include <functional>
#include <string>

#include "platform/Component.h"

namespace mf {

class RewardClip final : public ComponentOf<RewardClip> {
 public:
  static constexpr const char* kFormName = "RewardClip";
  static constexpr float kDuration = 10;
  static constexpr int kMapCells = 6;  // the news map is kMapCells x kMapCells districts

  // Opens the clip in `scene`; `rewarded` runs once it has played to the end.
  static RewardClip& Open(Scene& scene, std::function<void()> rewarded);

  float duration = kDuration;
  float elapsed = 0;

  void Update() override;
  // Ends the clip without the reward.
  void Close();
  int SecondsLeft() const;

 private:
  void Animate();

  std::function<void()> rewarded_;
};

}  // namespace mf
