#pragma once
// Where the consent service's errors are shown: the menu's controller on the scene's "Internal"
// object implements it (MenuControls opens its consent error dialog), so ConsentController
// reaches the dialog without depending on the menu. The error's text is already in the dialog's
// label when it is called.

namespace mf {

class ConsentErrorSink {
 public:
  virtual void ShowConsentError() = 0;

 protected:
  ~ConsentErrorSink() = default;
};

}  // namespace mf
