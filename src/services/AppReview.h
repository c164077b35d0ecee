#pragma once
// The review prompt after some won levels, on the city's "Internal" object. Review() starts the
// exchange with the review service and returns at once: a ticket is asked for; when one comes,
// the prompt is launched with it, and once that is over the ticket is dropped. A failed request
// ends the exchange silently; whether the player rated is never known or recorded.

#include <memory>

#include "platform/Component.h"

namespace mf {

class ReviewPrompt;
struct ReviewTicket;

class AppReview final : public ComponentOf<AppReview> {
 public:
  AppReview() { SkipFrameSteps(); }
  void Review();
  // True from Review() until the exchange has ended.
  bool InProgress() const { return inProgress_; }

 private:
  void OnTicket(std::shared_ptr<ReviewTicket> ticket, const std::string& error);

  std::shared_ptr<ReviewPrompt> _reviewManager;
  std::shared_ptr<ReviewTicket> _playReviewInfo;
  bool inProgress_ = false;
};

}  // namespace mf
