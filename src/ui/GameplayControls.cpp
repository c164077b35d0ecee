/*
 * Connects the layout's handler names to this component and finds the objects that the handlers
 * work on. Awake binds the table of names and enters the dialogs, and Start writes the labels that
 * have no text key. The look-ups keep no pointer between calls: each one searches the component's
 * own object or the scene again and gives nullptr when the object or component is absent, so
 * callers test the result before use. SelectedBuilding builds on SelectedObject, which builds on
 * stats, and a gap at one step passes through as nullptr.
 */
#include "ui/GameplayControls.h"

#include <utility>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/FinishTextAnimation.h"
#include "ui/MovableKind.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

using Handler = void (GameplayControls::*)();

// Every handler the layout's buttons and the camera reach by name.
const std::pair<const char*, Handler> kHandlers[] = {
    {"ShowBuildingCanvas", &GameplayControls::ShowBuildingCanvas},
    {"HideBuildingCanvas", &GameplayControls::HideBuildingCanvas},
    {"OnClickCancelBuilding", &GameplayControls::OnClickCancelBuilding},
    {"ShowCitizenCard", &GameplayControls::ShowCitizenCard},
    {"HideCitizenCard", &GameplayControls::HideCitizenCard},
    {"ShowPolicemanCard", &GameplayControls::ShowPolicemanCard},
    {"HidePolicemanCard", &GameplayControls::HidePolicemanCard},
    {"ShowMilitaryCard", &GameplayControls::ShowMilitaryCard},
    {"HideMilitaryCard", &GameplayControls::HideMilitaryCard},
    {"ShowCitizenButtons", &GameplayControls::ShowCitizenButtons},
    {"ShowPolicemanButtons", &GameplayControls::ShowPolicemanButtons},
    {"ShowMilitaryButtons", &GameplayControls::ShowMilitaryButtons},
    {"ShowInfectedButtons", &GameplayControls::ShowInfectedButtons},
    {"HideCitizenButtons", &GameplayControls::HideCitizenButtons},
    {"HidePolicemanButtons", &GameplayControls::HidePolicemanButtons},
    {"HideMilitaryButtons", &GameplayControls::HideMilitaryButtons},
    {"HideInfectedButtons", &GameplayControls::HideInfectedButtons},
    {"OnClickCitizenAdd", &GameplayControls::OnClickCitizenAdd},
    {"OnClickPolicemanAdd", &GameplayControls::OnClickPolicemanAdd},
    {"OnClickMilitaryAdd", &GameplayControls::OnClickMilitaryAdd},
    {"OnClickCitizenRemove", &GameplayControls::OnClickCitizenRemove},
    {"OnClickPolicemanRemove", &GameplayControls::OnClickPolicemanRemove},
    {"OnClickMilitaryRemove", &GameplayControls::OnClickMilitaryRemove},
    {"OnClickPolicemanTrain", &GameplayControls::OnClickPolicemanTrain},
    {"OnClickMilitaryTrain", &GameplayControls::OnClickMilitaryTrain},
    {"OnClickCitizenHeal", &GameplayControls::OnClickCitizenHeal},
    {"OnClickPolicemanHeal", &GameplayControls::OnClickPolicemanHeal},
    {"OnClickMilitaryHeal", &GameplayControls::OnClickMilitaryHeal},
    {"OnClickInfectedHeal", &GameplayControls::OnClickInfectedHeal},
    {"OnClickBuildBank", &GameplayControls::OnClickBuildBank},
    {"OnClickBuildHospital", &GameplayControls::OnClickBuildHospital},
    {"OnClickBuildLab", &GameplayControls::OnClickBuildLab},
    {"OnClickBuildPolice", &GameplayControls::OnClickBuildPolice},
    {"OnClickBuildMilitary", &GameplayControls::OnClickBuildMilitary},
    {"OnClickBuildSurvival", &GameplayControls::OnClickBuildSurvival},
    {"OnClickCancelBuild", &GameplayControls::OnClickCancelBuild},
    {"HideBuildCanvas", &GameplayControls::HideBuildCanvas},
    {"OnClickNextLevel", &GameplayControls::OnClickNextLevel},
    {"ShowUpgrades", &GameplayControls::ShowUpgrades},
    {"HideUpgrades", &GameplayControls::HideUpgrades},
    {"OnClickBarricadsUpgrade", &GameplayControls::OnClickBarricadsUpgrade},
    {"OnClickTowerUpgrade", &GameplayControls::OnClickTowerUpgrade},
    {"OnClickTowerUpgradeFlames", &GameplayControls::OnClickTowerUpgradeFlames},
    {"OnClickTowerUpgradePlazma", &GameplayControls::OnClickTowerUpgradePlazma},
    {"OnClickPowerupBlowBuilding", &GameplayControls::OnClickPowerupBlowBuilding},
    {"OnClickBlowBuilding", &GameplayControls::OnClickBlowBuilding},
    {"OnClickDestroy", &GameplayControls::OnClickDestroy},
    {"OnClickAbandon", &GameplayControls::OnClickAbandon},
    {"OnClickPowerups", &GameplayControls::OnClickPowerups},
    {"OnClickCancelPowerups", &GameplayControls::OnClickCancelPowerups},
    {"CheckPowerUpStatus", &GameplayControls::CheckPowerUpStatus},
    {"OnClickPowerupMaxUnits2X", &GameplayControls::OnClickPowerupMaxUnits2X},
    {"OnClickPowerupMaxUnits3X", &GameplayControls::OnClickPowerupMaxUnits3X},
    {"OnClickPowerupMaxUnits2XFasterCure", &GameplayControls::OnClickPowerupMaxUnits2XFasterCure},
    {"OnClickPowerupMaxUnits2XFasterGold", &GameplayControls::OnClickPowerupMaxUnits2XFasterGold},
    {"OnClickPowerupMaxUnits2XCitizensMoreDamage",
     &GameplayControls::OnClickPowerupMaxUnits2XCitizensMoreDamage},
    {"OnClickPowerupMaxUnits3XCitizensMoreDamage",
     &GameplayControls::OnClickPowerupMaxUnits3XCitizensMoreDamage},
    {"OnClickStageInfo", &GameplayControls::OnClickStageInfo},
    {"OnClickCancelStageInfo", &GameplayControls::OnClickCancelStageInfo},
    {"ShowStageInfo", &GameplayControls::ShowStageInfo},
    {"HideStageInfo", &GameplayControls::HideStageInfo},
    {"OnClickPause", &GameplayControls::OnClickPause},
    {"ShowQuitToMenu", &GameplayControls::ShowQuitToMenu},
    {"HideQuitToMenu", &GameplayControls::HideQuitToMenu},
    {"OnClickYesQuitToMenu", &GameplayControls::OnClickYesQuitToMenu},
    {"OnClickNoQuitToMenu", &GameplayControls::OnClickNoQuitToMenu},
    {"OnClickMenu", &GameplayControls::OnClickMenu},
    {"OnClickRestart", &GameplayControls::OnClickRestart},
    {"OnClickClaim", &GameplayControls::OnClickClaim},
    {"OnClickClaimDouble", &GameplayControls::OnClickClaimDouble},
    {"ShowSuccessButtons", &GameplayControls::ShowSuccessButtons},
    {"HideSuccessButtons", &GameplayControls::HideSuccessButtons},
    {"OnClickNextStepTutorial", &GameplayControls::OnClickNextStepTutorial},
    {"OnClickSkipTutorial", &GameplayControls::OnClickSkipTutorial},
    {"OnClickRestartTutorial", &GameplayControls::OnClickRestartTutorial},
};

// Labels that no text key fills, with the key whose text says what they show.
const std::pair<const char*, std::string GameplayTranslate::*> kUnkeyedLabels[] = {
    {"BankHeaderText", &GameplayTranslate::bankBuildingText},
    {"BuildingAbandonText", &GameplayTranslate::buildingEvacuation},
};

}  // namespace

void GameplayControls::Awake() {
  BindHandlers();
  // The dialogs name their closing handlers by text, such as "HideQuitToMenu", and those names are
  // the ones in the handler table.
  AddDialogs();
}

// A handler becomes reachable by adding its row to kHandlers. The name is plain text, so the
// compiler does not notice when it differs from the name in the layout. Each bound function holds
// this component's pointer and must not be called once the component is gone.
void GameplayControls::BindHandlers() {
  // The handler is copied into the lambda under its own name because C++ before C++20 does not let
  // a lambda capture a structured binding directly.
  for (const auto& [name, handler] : kHandlers)
    scene().ui().Bind(name, [this, handler = handler] { (this->*handler)(); });
}

void GameplayControls::Start() {
  // The texts are copied into the labels once, here. Without the text table Message gives an empty
  // string, and the labels are set to that.
  for (const auto& [label, key] : kUnkeyedLabels) UiAccess::SetText(scene(), label, Message(key));
}

// These three wrappers let the inline handlers in the header name a kind while MovableKind is only
// forward-declared there.
const MovableKind& GameplayControls::Citizens() { return MovableKind::Citizens(); }
const MovableKind& GameplayControls::Policemen() { return MovableKind::Policemen(); }
const MovableKind& GameplayControls::Soldiers() { return MovableKind::Soldiers(); }

CityManager* GameplayControls::city() const { return gameObject().Get<CityManager>(); }

// The statistics sit on the building panel's canvas, not on this object, so both the canvas and
// its component can be absent.
BuildingStats* GameplayControls::stats() const {
  SceneObject* canvas = UiAccess::Element(scene(), BuildingStats::kCanvasName);
  return canvas ? canvas->Get<BuildingStats>() : nullptr;
}

// The camera is a separate scene object found by its tag, and the flags the panels set on it are
// members of its ControlInput.
ControlInput* GameplayControls::camera() const {
  SceneObject* o = scene().FindWithTag("MainCamera");
  return o ? o->Get<ControlInput>() : nullptr;
}

GameplayTranslate* GameplayControls::texts() const { return gameObject().Get<GameplayTranslate>(); }

FinishTextAnimation* GameplayControls::tally() const {
  return gameObject().Get<FinishTextAnimation>();
}

// The selection belongs to BuildingStats. Nothing is remembered here, so two calls in one handler
// can differ if the selection changes between them.
SceneObject* GameplayControls::SelectedObject() const {
  BuildingStats* s = stats();
  return s ? s->building() : nullptr;
}

// A selected object without a Building component also gives nullptr. A result other than nullptr
// therefore means that there was a selected object too.
Building* GameplayControls::SelectedBuilding() const {
  SceneObject* o = SelectedObject();
  return o ? o->Get<Building>() : nullptr;
}

void GameplayControls::SetInfo(const std::string& message) {
  // The label pointer is tested after the statistics themselves. When either is missing the
  // message is dropped and the handler carries on.
  if (BuildingStats* s = stats(); s && s->infoText) s->infoText->text = message;
}

// The key is a pointer to a string member, so one function serves each text, as in
// Message(&GameplayTranslate::noSpaceText). The caller gets its own copy of the string.
std::string GameplayControls::Message(std::string GameplayTranslate::*key) const {
  GameplayTranslate* t = texts();
  return t ? t->*key : std::string();
}

}  // namespace mf
