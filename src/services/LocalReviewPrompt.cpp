#include "services/LocalReviewPrompt.h"

#include "platform/Game.h"
#include "services/ServiceOverlay.h"

namespace mf {

void LocalReviewPrompt::RequestReviewFlow(Requested done) {
  if (pageUrl_.empty()) {
    // Callers tell failure by the null ticket and the message; a granted ticket comes with an
    // empty message.
    game_.Post([done] { done(nullptr, "the build has no page to rate the game on"); });
    return;
  }
  game_.Post([done] { done(std::make_shared<ReviewTicket>(), ""); });
}

void LocalReviewPrompt::LaunchReviewFlow(std::shared_ptr<ReviewTicket> ticket,
                                         std::function<void()> done) {
  Scene* scene = game_.scene();
  if (!ticket || !scene) {
    game_.Post(done);
    return;
  }
  auto text = [scene](const char* key) { return ServiceOverlay::TextOf(*scene, key); };
  SceneObject& panel =
      ServiceOverlay::Open(*scene, kFormName, {1000, 560}, {0.09f, 0.13f, 0.18f, 1},
                           [this, done] { Finish(false, done); });
  Image& star = ServiceOverlay::AddImage(panel, "ReviewStarImage", "star", {1, 0.8f, 0.2f, 1},
                                         {0, -180}, {120, 120});
  Text& title = ServiceOverlay::AddText(panel, "ReviewTitleText", text("reviewTitleText"), {0, -70},
                                        {900, 80}, 48);
  Text& body = ServiceOverlay::AddText(panel, "ReviewBodyText", text("reviewBodyText"), {0, 40},
                                       {900, 120}, 34);
  SceneObject& rate = ServiceOverlay::AddButton(panel, "ReviewRateButton", text("reviewRateText"),
                                                {-220, 190}, {380, 110}, {0.18f, 0.56f, 0.25f, 1},
                                                [this, done] { Finish(true, done); });
  SceneObject& later = ServiceOverlay::AddButton(
      panel, "ReviewLaterButton", text("reviewLaterText"), {220, 190}, {380, 110},
      {0.3f, 0.3f, 0.33f, 1}, [this, done] { Finish(false, done); });
  // On an upright phone the form is taller and its answers stand one above the other.
  ServiceOverlay::OnUprightPhone(panel, {}, {680, 860});
  ServiceOverlay::OnUprightPhone(star.gameObject(), {0, -330}, {120, 120});
  ServiceOverlay::OnUprightPhone(title.gameObject(), {0, -210}, {620, 80});
  ServiceOverlay::OnUprightPhone(body.gameObject(), {0, -40}, {620, 240});
  ServiceOverlay::OnUprightPhone(rate, {0, 180}, {560, 110});
  ServiceOverlay::OnUprightPhone(later, {0, 320}, {560, 110});
}

void LocalReviewPrompt::Finish(bool rate, const std::function<void()>& done) {
  if (Scene* scene = game_.scene()) ServiceOverlay::Close(*scene, kFormName);
  if (rate) game_.device.OpenLink(pageUrl_);
  done();
}

}  // namespace mf
