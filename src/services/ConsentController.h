#pragma once
// The player's consent, on the menu's "ads" object. At scene start it refreshes the consent
// service's information and shows its form when the player has not answered it yet; the privacy
// button ("PrivacyPolicyButton") is interactable only while the service has a privacy-options form
// to show, and not before the refresh has answered. OpenPrivacyOptions() shows that form. Failures
// are written to the debug log and shown in the menu's consent-error dialog (the ConsentErrorSink
// on the scene's "Internal" object).

#include <string>

#include "platform/Component.h"

namespace mf {

class ConsentController final : public ComponentOf<ConsentController> {
 public:
  std::string privacyButton = "PrivacyPolicyButton";
  std::string errorLabel = "TextConsentError";

  void Start() override;
  // Keeps the privacy button's interactable state in step with the service.
  void Update() override;
  void OpenPrivacyOptions();
  bool InfoUpdated() const { return infoUpdated_; }

 private:
  void OnInfoUpdated(const std::string& error);
  // Logs `prefix` + error and shows the error to the player.
  void ShowError(const std::string& prefix, const std::string& error);

  bool infoUpdated_ = false;
};

}  // namespace mf
