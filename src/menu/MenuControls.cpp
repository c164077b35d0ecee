#include "menu/MenuControls.h"

#include <charconv>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "campaign/LevelParameters.h"
#include "menu/ControlMenu.h"
#include "menu/MapManager.h"
#include "menu/MenuManager.h"
#include "menu/PrizeWheel.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "services/ConsentController.h"
#include "services/Leaderboard.h"
#include "services/RewardedAdController.h"
#include "store/PlayerSettings.h"
#include "store/PrefKeys.h"
#include "text/MenuTranslate.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr int kCitySceneIndex = 1;  // the scene Play loads

// One row per dialog, used both to register it in Awake and to show or hide it. The names are
// looked up in the scene on each use, so they must match the scene's object names exactly.
struct DialogSpec {
  MenuControls::Dialog dialog;
  std::string_view panel;
  std::vector<std::string_view> buttons;
  std::vector<std::string_view> labels;
  bool MenuManager::*flag;  // null: the dialog has no flag
  const char* close;        // the handler that closes it (the back key)
};

// Every dialog of the menu with the elements it shows and hides. The language dialog also carries
// the Italian, Japanese and Korean buttons, so every language of the menu can be chosen.
const std::vector<DialogSpec>& Dialogs() {
  using D = MenuControls::Dialog;
  // Built on the first call and kept for the life of the program, so the references that SpecOf
  // hands out stay valid.
  static const std::vector<DialogSpec> dialogs = {
      {D::Quit,
       "QuitDialog",
       {"QuitYesButton", "QuitNoButton"},
       {"QuitText"},
       &MenuManager::quitDialogActive,
       "OnClickQuitNo"},
      {D::Tutorial,
       "TutorialDialog",
       {"TutorialYesButton", "TutorialNoButton"},
       {"TutorialText"},
       nullptr,
       "OnClickTutorialNo"},
      {D::Settings,
       "SettingsDialog",
       {"SettingsCancelButton", "LanguageButton", "QualityButton", "SoundButton", "FacebookButton",
        "TwitterButton", "PrivacyPolicyButton", "SettingsOpenButton"},
       {"SettingsText", "QualityText", "PrivacyPolicyText"},
       &MenuManager::settingsDialogActive,
       "OnClickCancelSettings"},
      {D::Rate,
       "RateDialog",
       {"RateNoButton", "RateYesButton"},
       {"RateText"},
       &MenuManager::rateDialogActive,
       "OnClickCancelRate"},
      {D::SignIn,
       "SignInDialog",
       {"SignInNoButton", "SignInYesButton"},
       {"SignInText"},
       &MenuManager::loginDialogActive,
       "OnClickCancelSignIn"},
      {D::Language,
       "LanguageDialog",
       {"LanguageCancelButton", "EnButton", "RuButton", "EsButton", "DeButton", "FrButton",
        "PrButton", "ItButton", "JpButton", "KrButton"},
       {"EnText", "RuText", "EsText", "DeText", "FrText", "PrText", "ItText", "JpText", "KrText"},
       &MenuManager::languageDialogActive,
       "OnClickCancelLanguage"},
      {D::Quality,
       "QualityDialog",
       {"QualityCancelButton", "FastestButton", "FastButton", "SimpleButton", "GoodButton",
        "BeautifulButton", "FantasticButton"},
       {"FastestText", "FastText", "SimpleText", "GoodText", "BeautifulText", "FantasticText"},
       &MenuManager::qualityDialogActive,
       "OnClickCancelQuality"},
      {D::ConsentError,
       "DialogConsentError",
       {"ButtonCancelConsentError"},
       {"TextConsentError"},
       nullptr,
       "HideConsentError"},
  };
  return dialogs;
}

const DialogSpec& SpecOf(MenuControls::Dialog dialog) {
  for (const DialogSpec& entry : Dialogs())
    if (entry.dialog == dialog) return entry;
  // A dialog without a row falls back to the first one, the quit dialog, so a new Dialog value
  // needs its row in the table.
  return Dialogs().front();
}

// The language buttons' handlers and their codes (the Portuguese code is "pr").
struct LanguageHandler {
  const char* handler;
  const char* code;
};
// The handler names are the ones bound in Awake, and the code is passed on unchanged to
// MenuTranslate::SetLanguage.
constexpr LanguageHandler kLanguageHandlers[] = {
    {"OnClickEn", "en"}, {"OnClickRu", "ru"}, {"OnClickEs", "es"},
    {"OnClickPt", "pr"}, {"OnClickDe", "de"}, {"OnClickFr", "fr"},
    {"OnClickIt", "it"}, {"OnClickJp", "jp"}, {"OnClickKr", "kr"},
};

// The quality buttons in level order 0 to 5, with their handlers and labels.
struct QualityButton {
  const char* handler;
  const char* button;
  const char* label;
};
// The position in this table is the quality level given to SetQs and compared with the stored one,
// so the order matters. The loops run to MenuManager::kQualityLevels and need a row for each
// level.
constexpr QualityButton kQualityButtons[] = {
    {"SetQualityFastest", "FastestButton", "FastestText"},
    {"SetQualityFast", "FastButton", "FastText"},
    {"SetQualitySimple", "SimpleButton", "SimpleText"},
    {"SetQualityGood", "GoodButton", "GoodText"},
    {"SetQualityBeautiful", "BeautifulButton", "BeautifulText"},
    {"SetQualityFantastic", "FantasticButton", "FantasticText"},
};

constexpr Color kHighlightColor{1, 1, 1, 1};
constexpr Color kPlainColor{0.75f, 0.18f, 0.18f, 1};

// Map buttons that select nothing.
constexpr int kInertMapButtons[] = {24, 25, 30, 32};
constexpr std::string_view kMapButtonPrefix = "ButtonMap_";

// The wheel dialog: what ShowWheelDialog shows, and HideWheelDialog hides, around the prize dialog.
// Its shade covers the whole menu, so nothing beneath the dialog can be pressed while it is open.
constexpr const char* kWheelElements[] = {
    "WheelShade",  "PrizeWheelFonasImage", "WheelImage",  "Prize1Text",  "Prize2Text",
    "Prize3Text",  "Prize4Text",           "Prize5Text",  "Prize6Text",  "Prize7Text",
    "Prize8Text",  "Prize1Image",          "Prize2Image", "Prize3Image", "Prize4Image",
    "Prize5Image", "Prize6Image",          "Prize7Image", "Prize8Image", "WheelArrowImage",
    "WheelText",   "WheelCloseButton"};
// Kept apart from the other wheel elements because HideWheelDialog hides them at a different
// moment, after the wheel has been reset.
constexpr const char* kWheelSpinElements[] = {"WheelSpinButton", "WheelSpinText"};
constexpr const char* kPrizeDialogElements[] = {"PrizeDialog", "PrizeCancelButton", "PrizeText",
                                                "PrizeImage", "PrizeTitleText"};

// Buttons that open a link, and the link each opens.
struct LinkButton {
  const char* button;
  std::string MenuControls::*link;
};
// Pairs a button with a pointer to the member that holds its link, so the link is read when
// UpdateLinkButtons runs and not when the table is built.
constexpr LinkButton kLinkButtons[] = {
    {"RateButton", &MenuControls::appUrl},
    {"FacebookButton", &MenuControls::fbLink},
    {"TwitterButton", &MenuControls::twitterLink},
};

// Enables or disables every element component of one object.
void SetElementEnabled(SceneObject* element, bool on) {
  if (!element) return;
  if (auto* image = element->Get<Image>()) image->enabled = on;
  if (auto* button = element->Get<Button>()) button->enabled = on;
  if (auto* text = element->Get<Text>()) text->enabled = on;
}

}  // namespace

void MenuControls::Awake() {
  UiSystem& ui = scene().ui();
  using D = Dialog;
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"OnClickPlay", [this] { OnClickPlay(); }},
      {"OnClickResume", [this] { OnClickResume(); }},
      {"OnClickQuit", [this] { ShowDialog(D::Quit); }},
      {"OnClickQuitYes", [this] { game().device.Quit(); }},
      {"OnClickQuitNo", [this] { HideDialog(D::Quit); }},
      {"OnClickTutorial", [this] { ShowDialog(D::Tutorial); }},
      {"OnClickTutorialNo", [this] { HideDialog(D::Tutorial); }},
      {"OnClickTutorialYes", [this] { OnClickTutorialYes(); }},
      {"OnClickSettings", [this] { OnClickSettings(); }},
      {"OnClickCancelSettings", [this] { HideDialog(D::Settings); }},
      {"OnFbClick", [this] { game().device.OpenLink(fbLink); }},
      {"OnTwitterClick", [this] { game().device.OpenLink(twitterLink); }},
      {"OnGooglePlusClick", [this] { game().device.OpenLink(gPlusLink); }},
      {"OnClickPrivacyPolicy", [this] { OnClickPrivacyPolicy(); }},
      {"OnClickSound", [this] { OnClickSound(); }},
      {"OnClickLanguage", [this] { ShowDialog(D::Language); }},
      {"OnClickCancelLanguage", [this] { HideDialog(D::Language); }},
      {"OnClickQuality", [this] { ShowQuality(); }},
      {"OnClickCancelQuality", [this] { HideQuality(); }},
      {"OnClickRate", [this] { ShowDialog(D::Rate); }},
      {"OnClickCancelRate", [this] { HideDialog(D::Rate); }},
      {"OnClickYesRate", [this] { OnClickYesRate(); }},
      {"OnClickLeaderboard", [this] { OnClickLeaderboard(); }},
      {"OnClickSignIn", [this] { OnClickSignIn(); }},
      {"OnClickCancelSignIn", [this] { HideDialog(D::SignIn); }},
      {"HideConsentError", [this] { HideDialog(D::ConsentError); }},
      {"OnClickMap", [this] { OnClickMap(); }},
      {"OnClickPrize", [this] { OnClickPrize(); }},
      {"SpinWheel", [this] { SpinWheel(); }},
      {"HideWheelDialog", [this] { HideWheelDialog(); }},
      {"HidePrizeDialog", [this] { HidePrizeDialog(); }},
  };
  for (const auto& [name, fn] : handlers) ui.Bind(name, fn);
  for (const LanguageHandler& l : kLanguageHandlers) {
    std::string code = l.code;
    ui.Bind(l.handler, [this, code] { ChooseLanguage(code); });
  }
  for (int level = 0; level < MenuManager::kQualityLevels; ++level)
    ui.Bind(kQualityButtons[level].handler, [this, level] { ChooseQuality(level); });
  // Every dialog is modal: while it is open nothing beneath it takes input.
  for (const DialogSpec& entry : Dialogs()) {
    std::vector<std::string> members(entry.buttons.begin(), entry.buttons.end());
    members.insert(members.end(), entry.labels.begin(), entry.labels.end());
    ui.AddDialog(std::string(entry.panel), std::move(members), entry.close);
  }
}

// Looked up on the same object at each call; callers check for null and go on without it.
MenuManager* MenuControls::Manager() const { return gameObject().Get<MenuManager>(); }

// Switches what ControlMenu::Update checks first. A camera glide already under way still finishes,
// since LateUpdate does not look at this flag.
void MenuControls::SetMapInput(bool active) {
  if (auto* control = gameObject().Get<ControlMenu>()) control->inputActive = active;
}

void MenuControls::ShowDialog(Dialog dialog) { SetDialogShown(dialog, true); }

void MenuControls::HideDialog(Dialog dialog) { SetDialogShown(dialog, false); }

// The one path by which the table's dialogs open and close, so that elements and flag change
// together. Names that are not in the scene are skipped, and the tutorial and consent error
// dialogs have no flag to set.
void MenuControls::SetDialogShown(Dialog dialog, bool shown) {
  const DialogSpec& entry = SpecOf(dialog);
  SetElementEnabled(scene().Find(entry.panel), shown);
  for (std::string_view name : entry.buttons) SetElementEnabled(scene().Find(name), shown);
  for (std::string_view name : entry.labels) SetElementEnabled(scene().Find(name), shown);
  if (MenuManager* manager = Manager(); manager && entry.flag) manager->*entry.flag = shown;
}

// Reads the panel's image instead of the MenuManager flag, because two of the dialogs have no
// flag.
bool MenuControls::IsDialogShown(Dialog dialog) const {
  SceneObject* panel = scene().Find(SpecOf(dialog).panel);
  Image* image = panel ? panel->Get<Image>() : nullptr;
  return image && image->enabled;
}

void MenuControls::OnClickPlay() {
  // A campaign level: a tutorial flag left by a game closed during the tutorial must not turn it
  // into the tutorial's city.
  game().prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 0);
  // Runs after the tutorial flag is cleared, since it loads the city with whatever the store holds
  // by then.
  StartSelectedLevel();
}

void MenuControls::Update() {
  SceneObject* button = scene().Find("ResumeButton");
  SceneObject* caption = scene().Find("ResumeButton/ResumeButtonCaption");
  const std::optional<int>& saved = game().resumableLevel;
  bool shown = saved.has_value() && game().resumeLevel;
  SetElementEnabled(button, shown);
  SetElementEnabled(caption, shown);
  Text* text = caption ? caption->Get<Text>() : nullptr;
  if (!shown || !text) return;
  text->text =
      MenuTranslate::ActiveText(scene(), "resumeLevelText") + " " + std::to_string(*saved + 1);
}

void MenuControls::OnClickResume() {
  SetMapInput(false);
  if (game().resumeLevel) game().resumeLevel();
}

// Plays the level in the store's current mission. Map input goes off first so that no tap can
// change the selection any more, and the parameters are stored before the scene load is asked for
// because the city takes them from the store.
void MenuControls::StartSelectedLevel() {
  SetMapInput(false);
  GameContext& g = game();
  LevelParameters params = WritePlayParameters(g.prefs, g.random);
  // Reporting is optional: without an analytics service the level starts all the same. The index
  // reported is the one the parameters were worked out for.
  if (g.services.analytics) g.services.analytics->LevelStart(params.levelIndex);
  g.LoadScene(kCitySceneIndex);
}

// Starts the tutorial as level index 0, which has a 5 x 5 grid and option 1; its difficulty is 3
// whether or not the quality test has been done. It calls StartSelectedLevel directly, because
// OnClickPlay would set the tutorial flag back to 0.
void MenuControls::OnClickTutorialYes() {
  PreferencesStore& prefs = game().prefs;
  prefs.SetInt(PrefKeys::kLvlActual, 2);
  prefs.SetInt(PrefKeys::kTutorialCompleted, 0);
  // Replaces the player's selection on the map; WritePlayParameters reads this key to find the
  // level.
  prefs.SetInt(PrefKeys::kCurrentMission, 0);
  prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 1);
  StartSelectedLevel();
}

void MenuControls::OnClickSettings() {
  // The label is filled before the dialog opens, at each opening, so it never shows an outdated
  // name or version. A missing label does not keep the dialog from opening.
  if (SceneObject* label = scene().Find("SettingsText"))
    if (auto* text = label->Get<Text>())
      text->text = game().device.productName + " " + game().device.version;
  ShowDialog(Dialog::Settings);
}

void MenuControls::OnClickSound() {
  MenuManager* manager = Manager();
  PreferencesStore& prefs = game().prefs;
  // The stored value decides and not the sprite on screen; a value other than 0 or 1 leaves
  // setting and sprite alone.
  const int stored = prefs.GetInt(PrefKeys::kSoundEnabled);
  if (stored == 1) {
    prefs.SetInt(PrefKeys::kSoundEnabled, 0);
    if (manager) manager->ActivateSoundOffSprite();
  } else if (stored == 0) {
    prefs.SetInt(PrefKeys::kSoundEnabled, 1);
    // Sound switched on at a volume of 0 would still be silent: it comes back at full volume.
    if (PrefKeys::ReadSetting(prefs, PrefKeys::kSoundVolume) == 0)
      PlayerSettings::SetSoundVolume(prefs, 100);
    if (manager) manager->ActivateSoundOnSprite();
  }
}

void MenuControls::OnClickLeaderboard() {
  Leaderboard* board = gameObject().Get<Leaderboard>();
  // A missing Leaderboard is treated like a player who is not signed in, so the sign-in dialog
  // opens in both cases.
  if (!board || !board->IsAuthenticated()) {
    ShowDialog(Dialog::SignIn);
    return;
  }
  // The current kill count is handed over before the board is opened, so that the request to show
  // it follows the new score.
  board->OnAddScoreToLeaderBoard(game().prefs.GetInt(PrefKeys::kZombieKills));
  board->OnShowLeaderBoard();
}

void MenuControls::OnClickSignIn() {
  if (Leaderboard* board = gameObject().Get<Leaderboard>()) {
    board->DoAuthenticate();
    board->OnShowLeaderBoard();
  }
  // Closes the dialog whether or not a Leaderboard was there to sign in to.
  HideDialog(Dialog::SignIn);
}

void MenuControls::OnClickPrivacyPolicy() {
  // The consent controller sits on the object tagged "ads" and not on this one; without it the
  // button does nothing.
  SceneObject* ads = scene().FindWithTag("ads");
  if (auto* consent = ads ? ads->Get<ConsentController>() : nullptr) consent->OpenPrivacyOptions();
}

// Hides a button whose link is empty and brings it back when the link is set, so it has to run
// again after a link changes. It switches the object itself, whereas SetDialogShown switches
// components, so opening the settings dialog does not bring a hidden button back.
void MenuControls::UpdateLinkButtons() {
  for (const LinkButton& entry : kLinkButtons)
    if (SceneObject* button = UiAccess::Element(scene(), entry.button))
      button->SetActive(!(this->*entry.link).empty());
}

// Asks for the ad with the wheel spin as its reward and leaves the wheel closed here; without an
// ad controller the press has no effect.
void MenuControls::OnClickPrize() {
  if (RewardedAdController* ads = RewardedAdController::Of(scene()))
    ads->ShowAd(RewardedAdController::kRewardWheelSpin);
}

void MenuControls::RewardGranted(int type) {
  if (type == RewardedAdController::kRewardWheelSpin) ShowWheelDialog();
}

// Shows the dialog ready to spin and stops map input. It must be closed through HideWheelDialog,
// which is where map input comes back on.
void MenuControls::ShowWheelDialog() {
  for (const char* name : kWheelElements) UiAccess::Show(scene(), name);
  for (const char* name : kWheelSpinElements) UiAccess::Show(scene(), name);
  SetMapInput(false);
}

bool MenuControls::IsWheelDialogShown() const {
  // The background image stands for the whole dialog, as it is shown and hidden along with the
  // other wheel elements.
  return UiAccess::IsShown(scene(), "PrizeWheelFonasImage");
}

void MenuControls::HideWheelDialog() {
  for (const char* name : kWheelElements) UiAccess::Hide(scene(), name);
  // The prize dialog lies within the wheel dialog, so closing the wheel also closes a prize still
  // on show.
  HidePrizeDialog();
  // The reset comes before the spin button and its label are hidden, so whatever it does to them,
  // they end up hidden.
  if (auto* wheel = PrizeWheelOf()) wheel->ResetWheel();
  for (const char* name : kWheelSpinElements) UiAccess::Hide(scene(), name);
  // Turns map input on without looking at what it was before ShowWheelDialog.
  SetMapInput(true);
}

// Closes the prize alone; the wheel stays open and map input stays off until HideWheelDialog.
void MenuControls::HidePrizeDialog() {
  for (const char* name : kPrizeDialogElements) UiAccess::Hide(scene(), name);
}

void MenuControls::SpinWheel() {
  if (auto* wheel = PrizeWheelOf()) wheel->ActivateWheel();
}

// The PrizeWheel component sits on the background image's object. Callers check for null, so a
// scene without it still opens and closes the dialog.
PrizeWheel* MenuControls::PrizeWheelOf() const {
  SceneObject* background = UiAccess::Element(scene(), "PrizeWheelFonasImage");
  return background ? background->Get<PrizeWheel>() : nullptr;
}

void MenuControls::OnClickYesRate() {
  game().device.OpenLink(appUrl);
  HideDialog(Dialog::Rate);
}

// All language buttons end here, each with its own code; the dialog closes even when there is no
// MenuTranslate to take it.
void MenuControls::ChooseLanguage(const std::string& code) {
  if (auto* translate = gameObject().Get<MenuTranslate>()) translate->SetLanguage(code);
  HideDialog(Dialog::Language);
}

void MenuControls::ShowQuality() {
  ShowDialog(Dialog::Quality);
  // Both steps work on interactable and colour, which SetDialogShown does not touch, so they
  // refresh the buttons at each opening.
  CheckQualityButtons();
  HighLightQualityButton();
}

void MenuControls::HideQuality() { HideDialog(Dialog::Quality); }

void MenuControls::CheckQualityButtons() {
  // Fastest, at level 0, is opened only while the stored maximum is 0. The loop switches buttons
  // on and never off, so with another maximum Fastest keeps the state it had.
  const bool fastestAllowed = game().prefs.GetInt(PrefKeys::kQsLevelMax) == 0;
  for (int level = 0; level < MenuManager::kQualityLevels; ++level) {
    SceneObject* element = scene().Find(kQualityButtons[level].button);
    Button* button = element ? element->Get<Button>() : nullptr;
    if (!button) continue;
    if (level > 0 || fastestAllowed) button->interactable = true;
  }
}

void MenuControls::HighLightQualityButton() {
  // Compares with the stored level, so exactly one label is highlighted when the store holds 0 to
  // 5, and none for another value.
  const int current = game().prefs.GetInt(PrefKeys::kQsLevel);
  for (int level = 0; level < MenuManager::kQualityLevels; ++level) {
    SceneObject* element = scene().Find(kQualityButtons[level].label);
    if (Text* text = element ? element->Get<Text>() : nullptr)
      text->color = level == current ? kHighlightColor : kPlainColor;
  }
}

void MenuControls::ChooseQuality(int level) {
  // SetQs comes before the highlight, which takes the current level from the store and not from
  // this argument.
  if (MenuManager* manager = Manager()) manager->SetQs(level);
  HideQuality();
  HighLightQualityButton();
}

void MenuControls::OnClickMap() {
  // One handler serves all map buttons, so the level is taken from the name of the pressed one:
  // "ButtonMap_7" gives 7. Without a selected element there is nothing to read.
  SceneObject* pressed = scene().ui().CurrentSelected();
  if (!pressed) return;
  std::string_view name = pressed->name();
  if (name.starts_with(kMapButtonPrefix)) name.remove_prefix(kMapButtonPrefix.size());
  int level = 0;
  // The number stays 0 when the rest of the name does not start with digits.
  std::from_chars(name.data(), name.data() + name.size(), level);
  for (int inert : kInertMapButtons)
    if (level == inert) return;
  game().prefs.SetInt(PrefKeys::kCurrentMission, level);
  // Repaints the whole board and fills the level panel. Unlike MapManager::SetCurrent, this path
  // neither moves the camera nor makes columns rise or sink.
  if (auto* map = gameObject().Get<MapManager>()) map->CheckUnlocked(level);
}

}  // namespace mf
