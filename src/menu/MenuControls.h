#pragma once
// The handlers of the menu's buttons and the show and hide operations of its dialogs. A dialog is
// a panel image with buttons and labels that stay in the scene and are disabled while it is
// hidden; showing enables every one of them (a button's image and button component both) and sets
// the dialog's flag on MenuManager; hiding undoes both. Every dialog is modal: while one is open
// only the topmost one's buttons take presses and the map takes no input. Play turns the selected level into the next city level's parameters and loads the
// city. Handlers are bound by name when the component wakes; it lives on the menu's "Internal"
// object and finds its neighbours there at the moment of use.

#include <string>

#include "platform/Component.h"

namespace mf {

class MenuManager;

class MenuControls final : public ComponentOf<MenuControls> {
 public:
  enum class Dialog { Quit, Tutorial, Settings, Rate, SignIn, Language, Quality, ConsentError };

  // The maker's pages, opened in the system's browser.
  std::string fbLink = "https://murkfield.example/social/facebook";
  std::string twitterLink = "https://murkfield.example/social/twitter";
  std::string gPlusLink = "https://murkfield.example/social/gplus";
  std::string privacyPolicyLink = "https://murkfield.example/privacy";  // no handler opens it
  std::string appUrl = "https://murkfield.example/store";
  // The leaderboard the kill count is reported to.
  std::string leaderboardId = "murkfield_leaderboard";

  // Binds every handler of the table to this component.
  void Awake() override;

  void ShowDialog(Dialog dialog);
  void HideDialog(Dialog dialog);
  bool IsDialogShown(Dialog dialog) const;

  void OnClickPlay();
  void OnClickTutorialYes();
  void OnClickSettings();
  void OnClickSound();
  void OnClickLeaderboard();
  void OnClickSignIn();
  void OnClickPrivacyPolicy();
  void OnClickYesRate();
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
  void SetDialogShown(Dialog dialog, bool shown);
  void SetMapInput(bool active);
};

}  // namespace mf
