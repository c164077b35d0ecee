// The consent controller of the menu (the privacy button, the consent errors) and the review
// prompt's two steps.

#include <gtest/gtest.h>

#include <memory>

#include "menu/MenuFixture.h"
#include "platform/TestGame.h"
#include "services/AppReview.h"
#include "services/ConsentController.h"
#include "services/ServiceFakes.h"

namespace mf {
namespace {

using testing::FakeConsent;
using testing::FakeReview;
using testing::MenuGame;

bool PrivacyButtonInteractable(MenuGame& t) {
  return t.scene().Find("PrivacyPolicyButton")->Get<Button>()->interactable;
}

TEST(Consent, ThePrivacyButtonWorksOnlyWhileTheServiceHasAForm) {
  MenuGame t;
  auto consent = std::make_shared<FakeConsent>();
  // Has to be in place before Open, since the form is requested while the menu starts.
  t.game.services.consent = consent;
  t.Open();
  EXPECT_EQ(consent->forms, 1) << "the consent form is asked for at the start";
  t.Click("SettingsButton");
  EXPECT_FALSE(PrivacyButtonInteractable(t));
  consent->formAvailable = true;
  // The service's state changes while the settings are open, and the button follows within one
  // frame.
  t.Frames(1);
  EXPECT_TRUE(PrivacyButtonInteractable(t));
  t.Click("PrivacyPolicyButton");
  EXPECT_EQ(consent->privacyForms, 1);
  // Both error lines expected in the next test contain this word, so finding none shows that the
  // successful path logged neither.
  for (const std::string& line : t.game.debugLog.lines())
    EXPECT_EQ(line.find("consent"), std::string::npos) << line;
  EXPECT_FALSE(t.Shown("DialogConsentError"));
}

TEST(Consent, AServiceErrorIsLoggedAndShownInTheConsentErrorDialog) {
  struct Case {
    std::string infoError, privacyError, logged;
  } cases[] = {
      {"offline", "", "Failed to gather consent with error: offline"},
      {"", "form gone", "Failed to show consent privacy form with error: form gone"},
  };
  for (const Case& c : cases) {
    MenuGame t;
    auto consent = std::make_shared<FakeConsent>();
    consent->infoError = c.infoError;
    consent->privacyError = c.privacyError;
    consent->formAvailable = true;
    t.game.services.consent = consent;
    t.Open();
    // The gathering error appears during Open, but the privacy form is shown only on request, so
    // its error needs the two clicks.
    if (!c.privacyError.empty()) {
      t.Click("SettingsButton");
      t.Click("PrivacyPolicyButton");
    }
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(t.game.debugLog.lines().empty());
    EXPECT_EQ(t.game.debugLog.lines().back(), c.logged);
    EXPECT_TRUE(t.Shown("DialogConsentError"));
    const std::string shown = t.LabelText("TextConsentError");
    EXPECT_NE(shown.find(c.infoError + c.privacyError), std::string::npos) << shown;
    t.Click("ButtonCancelConsentError");
    EXPECT_FALSE(t.Shown("DialogConsentError"));
  }
}

// Sets the fake service before the scene with AppReview is built; app points to a component that
// belongs to the scene.
struct CityWithReview {
  testing::TestGame t;
  std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>();
  AppReview* app = nullptr;
  CityWithReview() {
    t.game.services.review = review;
    t.Load([this](Scene& s) { app = &s.Create("Internal").Add<AppReview>(); });
  }
};

TEST(Review, ATicketLaunchesThePromptAndTheExchangeEndsWhenItIsOver) {
  CityWithReview city;
  city.app->Review();
  EXPECT_EQ(city.review->launches, 1);
  // The fake holds the prompt open until End is called, so the exchange is still running here.
  EXPECT_TRUE(city.app->InProgress());
  city.review->End();
  EXPECT_FALSE(city.app->InProgress());
}

TEST(Review, AFailedTicketRequestEndsSilently) {
  CityWithReview city;
  city.review->error = "quota";
  city.app->Review();
  EXPECT_EQ(city.review->requests, 1);
  // The request was made but gave no ticket, so there is nothing to launch, and the exchange has
  // to close without End being called.
  EXPECT_EQ(city.review->launches, 0);
  EXPECT_FALSE(city.app->InProgress());
}

}  // namespace
}  // namespace mf
