/*
 * Runs the review exchange through callbacks: Review() asks for a ticket, OnTicket() launches the
 * prompt with it, and both endings clear the progress flag. Without a review service nothing
 * starts.
 */
#include "services/AppReview.h"

#include "platform/Game.h"
#include "platform/Services.h"

namespace mf {

void AppReview::Review() {
  _reviewManager = game().services.review;
  if (!_reviewManager) return;
  // Set before the request, so that a callback arriving at once can still clear it.
  inProgress_ = true;
  _reviewManager->RequestReviewFlow(
      [this](std::shared_ptr<ReviewTicket> ticket, const std::string& error) {
        OnTicket(std::move(ticket), error);
      });
}

void AppReview::OnTicket(std::shared_ptr<ReviewTicket> ticket, const std::string& error) {
  if (!error.empty() || !ticket) {
    inProgress_ = false;
    return;
  }
  _playReviewInfo = std::move(ticket);
  _reviewManager->LaunchReviewFlow(_playReviewInfo, [this] {
    _playReviewInfo.reset();
    inProgress_ = false;
  });
}

}  // namespace mf
