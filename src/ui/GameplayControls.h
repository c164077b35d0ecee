#pragma once
// The handlers of the city's panels, on the city's controller object (tag "Internal"): the
// building panel with its unit cards and action sets (moving, training and healing units), the
// build panel of an empty lot, the upgrades dialog, destroy and abandon, the power-up panel, the
// stage information and quit dialogs, and the end-of-level screen with its claims. The panels keep
// no state of their own: they read and write the city, the selected building (BuildingStats), the
// camera's flags (ControlInput) and the texts of the active language (GameplayTranslate).
// Every handler is bound by its own name to the scene's interface, so the layout's buttons reach
// it.
//
// Sources: GameplayControls.cpp (binding, shared look-ups), GameplayControlsUnits.cpp (building
// panel), GameplayControlsPanels.cpp (build, upgrades, power-ups, dialogs, leaving the level),
// GameplayControlsEnd.cpp (end of level), GameplayControlsTutorial.cpp (the tutorial's buttons).

#include <string>
#include <string_view>

#include "city/LevelOutcomeSink.h"
#include "platform/Component.h"
#include "services/RewardSink.h"

namespace mf {

class Building;
class BuildingStats;
class CityManager;
class ControlInput;
class FinishTextAnimation;
class GameplayTranslate;
class SceneObject;
class Tutorial;
struct MovableKind;

class GameplayControls final : public ComponentOf<GameplayControls>,
                               public LevelOutcomeSink,
                               public RewardSink {
 public:
  // Binds every handler name below to this component.
  void Awake() override;
  // Fills the labels that name no text key but read best in the player's language.
  void Start() override;

  // ---- Building panel ----
  void ShowBuildingCanvas();
  // Closes the panel with its action sets and its upgrades dialog.
  void HideBuildingCanvas();
  // Closes the panel and flies the camera back.
  void OnClickCancelBuilding();
  void ShowCitizenCard() { ShowCard(Citizens(), true); }
  void HideCitizenCard() { ShowCard(Citizens(), false); }
  void ShowPolicemanCard() { ShowCard(Policemen(), true); }
  void HidePolicemanCard() { ShowCard(Policemen(), false); }
  void ShowMilitaryCard() { ShowCard(Soldiers(), true); }
  void HideMilitaryCard() { ShowCard(Soldiers(), false); }
  void ShowCitizenButtons() { ShowButtons(Citizens()); }
  void ShowPolicemanButtons() { ShowButtons(Policemen()); }
  void ShowMilitaryButtons() { ShowButtons(Soldiers()); }
  void ShowInfectedButtons();
  void HideCitizenButtons() { HideButtons(Citizens()); }
  void HidePolicemanButtons() { HideButtons(Policemen()); }
  void HideMilitaryButtons() { HideButtons(Soldiers()); }
  void HideInfectedButtons();
  // Add, remove and train read the amount from the name of the pressed button.
  void OnClickCitizenAdd() { Add(Citizens(), PressedAmount(Citizens(), "AddButton")); }
  void OnClickPolicemanAdd() { Add(Policemen(), PressedAmount(Policemen(), "AddButton")); }
  void OnClickMilitaryAdd() { Add(Soldiers(), PressedAmount(Soldiers(), "AddButton")); }
  void OnClickCitizenRemove() { Remove(Citizens(), PressedAmount(Citizens(), "RemoveButton")); }
  void OnClickPolicemanRemove() { Remove(Policemen(), PressedAmount(Policemen(), "RemoveButton")); }
  void OnClickMilitaryRemove() { Remove(Soldiers(), PressedAmount(Soldiers(), "RemoveButton")); }
  void OnClickPolicemanTrain() { Train(Policemen(), PressedAmount(Policemen(), "TrainButton")); }
  void OnClickMilitaryTrain() { Train(Soldiers(), PressedAmount(Soldiers(), "TrainButton")); }
  void OnClickCitizenHeal() { Heal(Citizens()); }
  void OnClickPolicemanHeal() { Heal(Policemen()); }
  void OnClickMilitaryHeal() { Heal(Soldiers()); }
  void OnClickInfectedHeal();

  // The amount of an add, remove or train button from the rest of its name after the family
  // prefix (stem + "AddButton" ...): "1", "5", "10", "Max" (what the kind allows), else 0.
  int AmountFromName(const MovableKind& kind, std::string_view family, std::string_view name) const;
  // The kind's generic handlers, which the named ones above call.
  void ShowCard(const MovableKind& kind, bool shown);
  void ShowButtons(const MovableKind& kind);
  void HideButtons(const MovableKind& kind);
  // Closes every unit action set and the infected one: one set, or the upgrades, at a time.
  void CloseActionSets();
  void Add(const MovableKind& kind, int amount);
  void Remove(const MovableKind& kind, int amount);
  void Train(const MovableKind& kind, int amount);
  void Heal(const MovableKind& kind);

  // ---- Build panel ----
  void OnClickBuildBank();
  void OnClickBuildHospital();
  void OnClickBuildLab();
  void OnClickBuildPolice();
  void OnClickBuildMilitary();
  void OnClickBuildSurvival();
  void OnClickCancelBuild();
  void HideBuildCanvas();

  // ---- Upgrades dialog, destroy and abandon ----
  void ShowUpgrades();
  void HideUpgrades();
  void OnClickBarricadsUpgrade();
  void OnClickTowerUpgrade();
  void OnClickTowerUpgradeFlames();
  void OnClickTowerUpgradePlazma();
  void OnClickPowerupBlowBuilding();
  // The blow control in a building's own display: blows up the building it belongs to, free.
  void OnClickBlowBuilding();
  void OnClickDestroy();
  void OnClickAbandon();

  // ---- Power-up panel ----
  void OnClickPowerups();
  void OnClickCancelPowerups();
  // Greys out the buttons of the power-ups already bought (2X and 3X of a pair together).
  void CheckPowerUpStatus();
  void OnClickPowerupMaxUnits2X();
  void OnClickPowerupMaxUnits3X();
  void OnClickPowerupMaxUnits2XFasterCure();
  void OnClickPowerupMaxUnits2XFasterGold();
  void OnClickPowerupMaxUnits2XCitizensMoreDamage();
  void OnClickPowerupMaxUnits3XCitizensMoreDamage();

  // ---- Stage information, quit dialog, leaving the level ----
  void OnClickStageInfo() { ShowStageInfo(); }
  void OnClickCancelStageInfo() { HideStageInfo(); }
  void ShowStageInfo();
  void HideStageInfo();
  void OnClickPause() { ShowQuitToMenu(); }
  void ShowQuitToMenu();
  void HideQuitToMenu();
  void OnClickYesQuitToMenu() { OnClickMenu(); }
  void OnClickNoQuitToMenu() { HideQuitToMenu(); }
  // Both save the level's resources first.
  void OnClickMenu();
  void OnClickRestart();

  // ---- What the city tells the panels ----
  void LevelSetUp() override;
  // Shows the end screen and counts up its tally.
  void LevelEnded(bool won, const LevelTally& tally) override;

  // ---- End of level ----
  // The won level's result on the end screen: a row of three stars (StarRow).
  static constexpr const char* kResultStarsName = "ResultStars";
  static constexpr const char* kResultStarStem = "ResultStar";
  void ShowWin();
  void ShowGameOver();
  void OnClickClaim();
  // Offers a rewarded video; when it is watched to the end the bonus is multiplied and claimed.
  void OnClickClaimDouble();
  void ShowSuccessButtons();
  // The double-gold video's reward: the end screen's bonus doubled and stored, success buttons
  // shown.
  void RewardGranted(int type) override;
  void HideSuccessButtons();
  // After a won campaign level below the last: plays the next one, as the map's Play would,
  // with the resources saved first.
  void OnClickNextLevel();
  bool HasNextLevel() const;

  // ---- Tutorial ----
  static constexpr const char* kRestartTutorialButton = "ButtonRestartTutorial";
  // The got-it button of the tutorial's dialog.
  void OnClickNextStepTutorial();
  void OnClickSkipTutorial();
  // Plays the tutorial level again from its first step (offered after the tutorial level).
  void OnClickRestartTutorial();

  // Rows of the panels' tables: a building to raise, a fortification, a power-up to buy.
  struct BuildOffer;
  struct Fortification;
  struct PowerUpOffer;

 private:
  static const MovableKind& Citizens();
  static const MovableKind& Policemen();
  static const MovableKind& Soldiers();

  void BindHandlers();
  // Enters the modal dialogs of the city (quit, stage information, upgrades, loading screen).
  void AddDialogs();
  CityManager* city() const;
  BuildingStats* stats() const;
  ControlInput* camera() const;
  GameplayTranslate* texts() const;
  FinishTextAnimation* tally() const;
  Tutorial* tutorial() const;
  // The selected building while it still stands, or nullptr.
  SceneObject* SelectedObject() const;
  Building* SelectedBuilding() const;
  void SetInfo(const std::string& message);
  // The active text of a key (through a member of GameplayTranslate); empty without the table.
  std::string Message(std::string GameplayTranslate::*key) const;
  int PressedAmount(const MovableKind& kind, std::string_view family) const;

  // The groups of an action set that the building's and the city's counts allow.
  void LayOutMoves(const MovableKind& kind, const Building& b, const CityManager& c);
  void LayOutHeal(const MovableKind& kind, const Building& b);
  void LayOutTraining(const MovableKind& kind, const Building& b, const CityManager& c);
  // Shows the shade under the dialogs while one of them is open.
  static constexpr const char* kDialogShade = "DialogShade";
  void ShadeUnderDialogs();
  void Build(const BuildOffer& offer);
  void Fortify(const Fortification& fortification);
  void BuyPowerUp(const PowerUpOffer& offer);
  void ShowEndScreen(bool won);
  // Blows the building up and lays an empty lot in its place.
  void BlowUp(SceneObject& building);
  void LeaveLevel(int sceneIndex);
};

}  // namespace mf
