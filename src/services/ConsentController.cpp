#include "services/ConsentController.h"

#include "platform/Game.h"
#include "platform/Services.h"
#include "platform/UiElements.h"
#include "services/ConsentErrorSink.h"
#include "text/MenuTranslate.h"

namespace mf {

namespace {

constexpr const char* kGatherFailed = "Failed to gather consent with error: ";
constexpr const char* kPrivacyFormFailed = "Failed to show consent privacy form with error: ";

}  // namespace

void ConsentController::Start() {
  // Sets the button before the request goes out, so it does not wait for the first frame step.
  Update();
  ConsentForm* consent = game().services.consent.get();
  if (!consent) return;
  consent->RequestInfoUpdate([this](const std::string& error) { OnInfoUpdated(error); });
}

void ConsentController::OnInfoUpdated(const std::string& error) {
  // Set on failure as well: the answer has come, and the button then depends on the service alone.
  infoUpdated_ = true;
  if (!error.empty()) {
    ShowError(kGatherFailed, error);
    return;
  }
  game().services.consent->LoadAndShowFormIfRequired([this](const std::string& formError) {
    if (!formError.empty()) ShowError(kGatherFailed, formError);
  });
}

void ConsentController::Update() {
  SceneObject* element = scene().Find(privacyButton);
  Button* button = element ? element->Get<Button>() : nullptr;
  if (!button) return;
  ConsentForm* consent = game().services.consent.get();
  // Checked anew on each call, so the button follows a change in the service without being told.
  button->interactable = infoUpdated_ && consent && consent->PrivacyOptionsAvailable();
}

void ConsentController::OpenPrivacyOptions() {
  ConsentForm* consent = game().services.consent.get();
  if (!consent) return;
  consent->ShowPrivacyOptionsForm([this](const std::string& error) {
    if (!error.empty()) ShowError(kPrivacyFormFailed, error);
  });
}

void ConsentController::ShowError(const std::string& prefix, const std::string& error) {
  game().debugLog.Write(prefix + error);
  SceneObject* internal = scene().FindWithTag("Internal");
  auto* sink = internal ? internal->Get<ConsentErrorSink>() : nullptr;
  if (!sink) return;
  if (SceneObject* label = scene().Find(errorLabel); label && label->Get<Text>())
    label->Get<Text>()->text =
        MenuTranslate::ActiveText(scene(), "consentErrorText") + "\n" + error;
  sink->ShowConsentError();
}

}  // namespace mf
