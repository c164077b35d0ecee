#pragma once
// The handlers of the menu's buttons and the show and hide operations of its dialogs. A dialog is
// a panel image with buttons and labels that stay in the scene and are disabled while it is
// hidden; showing enables every one of them (a button's image and button component both) and sets
// the dialog's flag on MenuManager; hiding undoes both. Every dialog is modal: while one is open
// only the topmost one's buttons take presses and the map takes no input. Play turns the selected
// level into the next city level's parameters and loads the city. Handlers are bound by name when
// the component wakes; it lives on the menu's "Internal" object and finds its neighbours there at
// the moment of use.

#include <string>

#include "platform/Component.h"
#include "services/ConsentErrorSink.h"
#include "services/RewardSink.h"

namespace mf {

class MenuManager;
class PrizeWheel;

class MenuControls final : public ComponentOf<MenuControls>,
                           public RewardSink,
                           public ConsentErrorSink {
 public:
  enum class Dialog { Quit, Tutorial, Settings, Rate, SignIn, Language, Quality, ConsentError };

  // The maker's pages, opened in the system's browser; the build gives the addresses (CMake cache
  // variables), and a link without one is not offered.
  std::string fbLink = MURKFIELD_FACEBOOK_URL;
  std::string twitterLink = MURKFIELD_TWITTER_URL;
  std::string gPlusLink = MURKFIELD_GPLUS_URL;
  std::string privacyPolicyLink = MURKFIELD_PRIVACY_URL;  // no handler opens it
  std::string appUrl = MURKFIELD_GAME_PAGE_URL;

  // Binds every handler of the table to this component.
  void Awake() override;
  void Start() override { UpdateLinkButtons(); }
  // Keeps the resume button in step with the saved level and the language.
  void Update() override;
  void OnClickResume();
  // Shows the link buttons ("RateButton", "FacebookButton", "TwitterButton") whose link has an
  // address and takes the others out of the menu.
  void UpdateLinkButtons();

  void ShowDialog(Dialog dialog);
  void HideDialog(Dialog dialog);
  bool IsDialogShown(Dialog dialog) const;
  void ShowConsentError() override { ShowDialog(Dialog::ConsentError); }

  void OnClickPlay();
  void OnClickTutorialYes();
  void OnClickSettings();
  void OnClickSound();
  void OnClickLeaderboard();
  void OnClickSignIn();
  void OnClickPrivacyPolicy();
  void OnClickYesRate();
  // The prize wheel: a rewarded video of type 0, whose reward opens the wheel dialog.
  void OnClickPrize();
  void ShowWheelDialog();
  // The wheel video's reward opens the wheel dialog; other rewards are not the menu's.
  void RewardGranted(int type) override;
  bool IsWheelDialogShown() const;
  void HideWheelDialog();
  void HidePrizeDialog();
  void SpinWheel();
  // Stores and applies a language code, then hides the language dialog.
  void ChooseLanguage(const std::string& code);
  // Quality dialog: shows it, then enables its buttons and highlights the current level.
  void ShowQuality();
  void HideQuality();
  void CheckQualityButtons();
  void HighLightQualityButton();
  // A quality button: applies `level`, hides the dialog, highlights the level.
  void ChooseQuality(int level);
  // A map button "ButtonMap_" + n: selects level n (except 24, 25, 30 and 32).
  void OnClickMap();

 private:
  // Writes the selected level's parameters and loads the city (Play and the tutorial's Yes).
  void StartSelectedLevel();
  MenuManager* Manager() const;
  PrizeWheel* PrizeWheelOf() const;
  void SetDialogShown(Dialog dialog, bool shown);
  void SetMapInput(bool active);
};

}  // namespace mf
