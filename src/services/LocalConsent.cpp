#include "services/LocalConsent.h"

#include "platform/Game.h"
#include "services/ServiceDatabase.h"
#include "services/ServiceOverlay.h"

namespace mf {

LocalConsent::LocalConsent(GameContext& game, std::shared_ptr<ServiceDatabase> database)
    : game_(game), database_(std::move(database)) {
  ReadAnswer();
}

// A readable table without an answer is a success too: it returns true and leaves answered_ false,
// which is what makes the form appear.
bool LocalConsent::ReadAnswer() {
  if (!database_->ok()) return false;
  if (auto consent = database_->ReadConsent()) {
    answered_ = true;
    allowed_ = consent->statisticsAllowed;
  }
  return true;
}

void LocalConsent::RequestInfoUpdate(Done done) {
  std::string error = ReadAnswer() ? "" : database_->error();
  game_.Post([done, error] { done(error); });
}

void LocalConsent::LoadAndShowFormIfRequired(Done done) {
  // With an unusable database the form is skipped, since the answer could not be stored. The error
  // is left empty here because RequestInfoUpdate reports that failure.
  if (answered_ || !database_->ok()) {
    game_.Post([done] { done(""); });
    return;
  }
  ShowForm(done);
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  if (!answered_) {
    game_.Post([done] { done("there is no answer to change yet"); });
    return;
  }
  // The player asked to see the answer again: the back key leaves it as it was.
  ShowForm(done, [this, done] {
    if (Scene* scene = game_.scene()) ServiceOverlay::Close(*scene, kFormName);
    game_.Post([done] { done(""); });
  });
}

void LocalConsent::ShowForm(const Done& done, std::function<void()> onBack) {
  Scene* scene = game_.scene();
  if (!scene) return;
  auto text = [scene](const char* key) { return ServiceOverlay::TextOf(*scene, key); };
  SceneObject& panel = ServiceOverlay::Open(*scene, kFormName, {1100, 640},
                                            {0.09f, 0.13f, 0.18f, 1}, std::move(onBack));
  Text& title = ServiceOverlay::AddText(panel, "ConsentTitleText", text("consentTitleText"),
                                        {0, -230}, {1000, 80}, 48);
  Text& body = ServiceOverlay::AddText(panel, "ConsentBodyText", text("consentBodyText"), {0, -40},
                                       {980, 260}, 34);
  SceneObject& allow = ServiceOverlay::AddButton(
      panel, "ConsentAllowButton", text("consentAllowText"), {-240, 220}, {400, 110},
      {0.18f, 0.56f, 0.25f, 1}, [this, done] { Answer(true, done); });
  SceneObject& deny = ServiceOverlay::AddButton(panel, "ConsentDenyButton", text("consentDenyText"),
                                                {240, 220}, {400, 110}, {0.45f, 0.2f, 0.2f, 1},
                                                [this, done] { Answer(false, done); });
  // On an upright phone the form is taller and its answers stand one above the other.
  ServiceOverlay::OnUprightPhone(panel, {}, {680, 900});
  ServiceOverlay::OnUprightPhone(title.gameObject(), {0, -360}, {620, 80});
  ServiceOverlay::OnUprightPhone(body.gameObject(), {0, -70}, {620, 440});
  ServiceOverlay::OnUprightPhone(allow, {0, 230}, {560, 110});
  ServiceOverlay::OnUprightPhone(deny, {0, 360}, {560, 110});
}

void LocalConsent::Answer(bool allowed, const Done& done) {
  if (Scene* scene = game_.scene()) ServiceOverlay::Close(*scene, kFormName);
  if (!database_->WriteConsent(allowed)) {
    done(database_->error());
    return;
  }
  // Set after the write has succeeded, so a failed write leaves the previous answer in force.
  answered_ = true;
  allowed_ = allowed;
  done("");
}

}  // namespace mf
