#pragma once
// The local review service: a small "Enjoying Murkfield?" dialog over the running scene, whose
// rate button opens the game's page and whose other button just closes it. Without an address for
// the page (the build gives it) there is nowhere to rate, so no ticket is handed out and nothing
// is shown. Which button the player chose is not recorded.

#include <string>

#include "platform/Services.h"

namespace mf {

class GameContext;

class LocalReviewPrompt final : public ReviewPrompt {
 public:
  static constexpr const char* kFormName = "ReviewDialog";

  LocalReviewPrompt(GameContext& game, std::string pageUrl)
      : game_(game), pageUrl_(std::move(pageUrl)) {}
  void RequestReviewFlow(Requested done) override;
  void LaunchReviewFlow(std::shared_ptr<ReviewTicket> ticket, std::function<void()> done) override;

 private:
  void Finish(bool rate, const std::function<void()>& done);

  GameContext& game_;
  std::string pageUrl_;
};

}  // namespace mf
