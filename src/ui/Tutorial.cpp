#include "ui/Tutorial.h"

#include <algorithm>
#include <limits>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Camera.h"
#include "platform/Dreifuoti.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/GameplayControls.h"
#include "ui/TutorialDialogPlacer.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

using TextKey = std::string GameplayTranslate::*;
using G = GameplayTranslate;

// The marker lies just over the roof of what it marks, so from any view it covers that building
// and no neighbour behind it.
constexpr float kMarkerOverRoof = 1.5f;
// The tutorial's city has one bank; the player builds the second.
constexpr int kBanksAfterBuilding = 2;

// The policeman controls are left out on purpose: the DisableAllButtonsExcept methods switch off
// this whole list, and what is missing from it is the exception.
const char* const kPanelButtons[] = {"CloseBuildingButton", "BuildingUpgradesButton",
                                     "MilitaryButton", "CitizenButton", "InfectedButton"};
// BankBuildButton is not listed, which is what keeps it usable in
// DisableBuildingButtonsExceptBank.
const char* const kBuildButtons[] = {"CloseBuildButton",    "LabBuildButton",
                                     "HospitalBuildButton", "PoliceBuildButton",
                                     "SurvivalBuildButton", "MilitaryBuildButton"};
// The skip button is not a dialog part, so it stays up while the dialog is hidden and the player
// acts.
const char* const kDialogParts[] = {Tutorial::kDialog, Tutorial::kHeader,     Tutorial::kText,
                                    Tutorial::kGotIt,  Tutorial::kGotItLabel, Tutorial::kCounter};

// The eight corners of an object's collider box, in the world.
std::vector<Vec3> BoxCorners(const SceneObject& o) {
  const Collider* box = o.Get<Collider>();
  // Without a collider a unit cube around the object's origin is taken, half a unit to each side.
  // TransformPoint then applies the object's own place, turn and scale.
  Vec3 c = box ? box->center : Vec3{}, h = box ? box->size * 0.5f : Vec3::One() * 0.5f;
  std::vector<Vec3> corners;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f})
        corners.push_back(o.TransformPoint(c + Vec3{sx * h.x, sy * h.y, sz * h.z}));
  return corners;
}

// The height of the top of an object's collider box, in the world.
float TopOf(const SceneObject& o) {
  float top = o.position().y;
  for (Vec3 corner : BoxCorners(o)) top = std::max(top, corner.y);
  return top;
}

// The policeman card and its action set, where the player trains and sends policemen.
const std::vector<std::string> kPolicemanControls = {"PolicemanButton", "PolicemanButtonBorder"};

}  // namespace

// One step of the sequence. A timed step opens `stepDelayTime` after the previous one was
// acknowledged; a triggered one when the flag of step `after` is set (shown or ended) and its
// condition holds; a chained one only from the got-it action of the step before it.
struct Tutorial::Step {
  enum class Opening { Timed, Triggered, Chained };
  int number = 0;
  Opening opening = Opening::Timed;
  TextKey text = nullptr;
  TextKey header = nullptr;  // nullptr: an empty header
  bool keepHeader = false;   // the header of the previous dialog stays
  int after = 0;
  bool afterShown = false;  // `after` must have been shown (else ended)
  bool (Tutorial::*condition)() const = nullptr;
  void (Tutorial::*onOpen)() = nullptr;
  std::string_view cameraTag = {};    // the camera flies to the first building with this tag
  std::string_view buildingTag = {};  // the building the step asks for, kept clear of the dialog
  std::vector<std::string> elements = {};  // panel elements the step asks for, kept clear too
};

const std::vector<Tutorial::Step>& Tutorial::Steps() {
  using O = Step::Opening;
  using T = Tutorial;
  static const std::vector<Step> steps = {
      {.number = 1,
       .opening = O::Timed,
       .text = &G::tutorialStep1Text,
       .onOpen = &T::PauseAndHoldZombies},
      {.number = 2, .opening = O::Timed, .text = &G::tutorialStep2Text, .header = &G::infectedText},
      {.number = 3, .opening = O::Timed, .text = &G::tutorialStep3Text, .header = &G::zombieText},
      {.number = 4, .opening = O::Timed, .text = &G::tutorialStep4Text, .header = &G::citizenText},
      {.number = 5, .opening = O::Timed, .text = &G::tutorialStep5Text, .header = &G::policeText},
      {.number = 6, .opening = O::Timed, .text = &G::tutorialStep6Text, .header = &G::militaryText},
      {.number = 7, .opening = O::Timed, .text = &G::tutorialStep7Text},
      {.number = 8,
       .opening = O::Timed,
       .text = &G::tutorialStep8Text,
       .header = &G::flatBuildingText,
       .cameraTag = KindTag(kKindFlat8)},
      {.number = 9,
       .opening = O::Timed,
       .text = &G::tutorialStep9Text,
       .header = &G::survivalBuildingText,
       .cameraTag = KindTag(kKindSurvival)},
      {.number = 10,
       .opening = O::Timed,
       .text = &G::tutorialStep10Text,
       .header = &G::bankBuildingText,
       .cameraTag = KindTag(kKindBank)},
      {.number = 11,
       .opening = O::Timed,
       .text = &G::tutorialStep11Text,
       .header = &G::labBuildingText,
       .cameraTag = KindTag(kKindLab)},
      {.number = 12,
       .opening = O::Timed,
       .text = &G::tutorialStep12Text,
       .header = &G::hospitalBuildingText,
       .cameraTag = KindTag(kKindHospital)},
      {.number = 13,
       .opening = O::Timed,
       .text = &G::tutorialStep13Text,
       .header = &G::policeBuildingText,
       .cameraTag = KindTag(kKindPolice)},
      {.number = 14,
       .opening = O::Timed,
       .text = &G::tutorialStep14Text,
       .header = &G::militaryBuildingText,
       .cameraTag = KindTag(kKindMilitary)},
      {.number = 15,
       .opening = O::Timed,
       .text = &G::tutorialStep15Text,
       .header = &G::resourcesText},
      {.number = 16,
       .opening = O::Timed,
       .text = &G::tutorialStep16Text,
       .onOpen = &T::MarkPoliceStation,
       .buildingTag = KindTag(kKindPolice)},
      {.number = 17,
       .opening = O::Triggered,
       .text = &G::tutorialStep17Text,
       .keepHeader = true,
       .after = 16,
       .condition = &T::PoliceStationSelected,
       .onOpen = &T::OpenTrainingStep,
       .elements = kPolicemanControls},
      {.number = 18,
       .opening = O::Triggered,
       .text = &G::tutorialStep18Text,
       .keepHeader = true,
       .after = 17,
       .afterShown = true,
       .condition = &T::PoliceTrained,
       .onOpen = &T::OpenSkyscraperAsk,
       .buildingTag = KindTag(kKindFlat)},
      {.number = 19,
       .opening = O::Triggered,
       .text = &G::tutorialStep19Text,
       .keepHeader = true,
       .after = 18,
       .condition = &T::SkyscraperSelected,
       .onOpen = &T::OpenSkyscraperFight,
       .elements = kPolicemanControls},
      {.number = 20,
       .opening = O::Triggered,
       .text = &G::tutorialStep20Text,
       .keepHeader = true,
       .after = 19,
       .afterShown = true,
       .condition = &T::SelectedCleared,
       .onOpen = &T::OpenCleared},
      {.number = 21,
       .opening = O::Triggered,
       .text = &G::tutorialStep21Text,
       .keepHeader = true,
       .after = 20,
       .onOpen = &T::OpenBuildAsk,
       .buildingTag = kEmptyLot.tag,
       .elements = {"BankBuildButton"}},
      {.number = 22,
       .opening = O::Triggered,
       .text = &G::tutorialStep22Text,
       .keepHeader = true,
       .after = 21,
       .condition = &T::BankBuilt,
       .onOpen = &T::OpenBuilt},
      {.number = 24,
       .opening = O::Chained,
       .text = &G::tutorialStep24Text,
       .header = &G::buildingEvacuation},
      {.number = 25, .opening = O::Chained, .text = &G::tutorialStep25Text},
      {.number = 26, .opening = O::Chained, .text = &G::tutorialStep26Text},
  };
  return steps;
}

const Tutorial::Step* Tutorial::FindStep(int step) {
  for (const Step& s : Steps())
    if (s.number == step) return &s;
  // Reached for 23, which the table skips, and for 0, the value of lastOpened_ before the first
  // step opens.
  return nullptr;
}

// ---- Look-ups ----

CityManager* Tutorial::city() const { return gameObject().Get<CityManager>(); }
GameplayControls* Tutorial::controls() const { return gameObject().Get<GameplayControls>(); }
GameplayTranslate* Tutorial::texts() const { return gameObject().Get<GameplayTranslate>(); }

ControlInput* Tutorial::camera() const {
  SceneObject* o = scene().FindWithTag("MainCamera");
  return o ? o->Get<ControlInput>() : nullptr;
}

SceneObject* Tutorial::SelectedObject() const {
  SceneObject* canvas = UiAccess::Element(scene(), BuildingStats::kCanvasName);
  BuildingStats* stats = canvas ? canvas->Get<BuildingStats>() : nullptr;
  SceneObject* o = stats ? stats->building() : nullptr;
  // The panel may still point at a building that has been destroyed, and the conditions must not
  // read its units.
  return o && !o->destroyed() ? o : nullptr;
}

Building* Tutorial::FirstBuilding(std::string_view tag) const {
  SceneObject* o = scene().FindWithTag(tag);
  return o ? o->Get<Building>() : nullptr;
}

float Tutorial::Now() const { return game().clock.now; }

// ---- Scene start and the sequencer ----

void Tutorial::Start() {
  if (PrefKeys::TutorialPending(game().prefs)) {
    PrepareTutorial();
    return;
  }
  EnableAllBuildingButtons();
  EnableAllButtons();
  ShowMarker(false);
  SetDrift(false);
  tutorialActive = false;
  HideTutorialCanvas();
}

void Tutorial::PrepareTutorial() {
  currentStep = 1;
  initTime = Now();
  ShowTutorialCanvas();
  // The canvas stays on for the skip button while the dialog waits for step 1 to come due.
  HideTutorialDialog();
  ShowMarker(false);
  tutorialActive = true;
  tutorialLevel = true;
  // The player can neither use the controls nor touch the city until the got-it of step 16 gives
  // both back.
  SetControlsCanvas(false);
  SetCannotTouch(true);
  stepActive.fill(false);
  stepEnded.fill(false);
  // Step 1 has no real predecessor, so the unused entry 0 stands in as one that has ended.
  stepEnded[0] = true;
  lastOpened_ = 0;
  PlaceOnScreen();
}

void Tutorial::Update() {
  if (!tutorialActive) return;
  // A level that is won or lost under the tutorial ends it without a word: the end screen is the
  // player's next step, and nothing of the tutorial may reach into it.
  if (CityManager* c = city(); c && c->outcome != LevelOutcome::Running) {
    tutorialActive = false;
    HideTutorialCanvas();
    return;
  }
  for (const Step& step : Steps()) {
    // stepActive is not cleared when a dialog closes, so a step opens once per run even if its
    // condition holds again later.
    if (stepActive[step.number] || !ReadyToOpen(step)) continue;
    ActivateTutorialStep(step.number);
    // One step a frame: the next one is judged only after this step's opening action has changed
    // the city, the panels and the marks.
    break;
  }
  // Repeated every frame because the camera, the window size and the panels can move what must be
  // kept clear.
  PlaceOnScreen();
}

bool Tutorial::ReadyToOpen(const Step& step) const {
  switch (step.opening) {
    case Step::Opening::Timed:
      // initTime is set when the tutorial is prepared and at each got-it, so the delay counts from
      // the last acknowledgement.
      return PreviousEnded(step.number) && Now() - initTime > stepDelayTime;
    case Step::Opening::Triggered:
      // Steps 18 and 20 wait for their predecessor to be shown, the other triggered steps for it
      // to be ended. Some opening actions set their own stepEnded mark, as step 18 does, so step
      // 19 waits only for a skyscraper to be selected.
      if (!(step.afterShown ? stepActive[step.after] : stepEnded[step.after])) return false;
      return !step.condition || (this->*step.condition)();
    case Step::Opening::Chained:
      return false;
  }
  return false;
}

bool Tutorial::PoliceStationSelected() const {
  SceneObject* o = SelectedObject();
  return o && o->tag() == KindTag(kKindPolice);
}

bool Tutorial::PoliceTrained() const {
  Building* station = FirstBuilding(KindTag(kKindPolice));
  return station && station->GetPolicemanUnitsCountInBuilding() >= 5;
}

bool Tutorial::SkyscraperSelected() const {
  SceneObject* o = SelectedObject();
  return o && o->tag() == KindTag(kKindFlat);
}

bool Tutorial::SelectedCleared() const {
  SceneObject* o = SelectedObject();
  Building* b = o ? o->Get<Building>() : nullptr;
  // With nothing selected this is false, so closing the panel does not pass for a cleared
  // building.
  return b && b->zombiesList.empty();
}

bool Tutorial::BankBuilt() const {
  CityManager* c = city();
  return c && c->GetBuildingCountByTag(std::string(KindTag(kKindBank))) >= kBanksAfterBuilding;
}

void Tutorial::ActivateTutorialStep(int step) {
  const Step* s = FindStep(step);
  if (!s) return;
  if (s->onOpen) (this->*s->onOpen)();
  if (!s->cameraTag.empty()) FlyTo(s->cameraTag);
  GameplayTranslate* t = texts();
  UiAccess::SetText(scene(), kText, t ? t->*s->text : std::string());
  if (!s->keepHeader)
    UiAccess::SetText(scene(), kHeader, s->header && t ? t->*s->header : std::string());
  UiAccess::SetText(scene(), kCounter, std::to_string(step) + " / " + std::to_string(kLastStep));
  ShowTutorialDialog();
  stepActive[step] = true;
  lastOpened_ = step;
  PlaceOnScreen();
}

// ---- The got-it actions ----

void Tutorial::NextStep() {
  initTime = Now();
  // For steps 1 to 16 and 24 to 26 currentStep is the number of the open dialog. Steps 17 to 22
  // raise it as they open, so their got-it arrives one case later: step 17 opens at 17, makes it
  // 18, and its button runs case 18. While it is 17, with the player looking for the police
  // station, no case matches and only initTime changes.
  switch (currentStep) {
    case 16:  // the player now plays, with the marker over the police station
      // Releases step 17, which then opens as soon as a police station is selected.
      stepEnded[16] = true;
      currentStep = 17;
      HideTutorialDialog();
      SetControlsCanvas(true);
      SetCannotTouch(false);
      ResumeGame();
      return;
    case 18:  // the player trains policemen in the open police-station panel
      ResumeGame();
      SetCannotTouch(false);
      HideTutorialDialog();
      return;
    case 19:
      ResetCamera();
      SetCannotTouch(false);
      HideTutorialDialog();
      return;
    case 20:  // the player sends policemen into the skyscraper
      // Touch stays blocked here, as OpenSkyscraperFight left it; the player works in the panel
      // that is already open, and the selection step 20 looks at is kept.
      HideTutorialDialog();
      return;
    case 21:
      // Step 21 has no condition, so this mark alone opens it at the next Update.
      stepEnded[20] = true;
      SetCannotTouch(false);
      HideTutorialDialog();
      return;
    case 22:  // the player touches the marked lot and builds a bank
      SetCannotTouch(false);
      ResetCamera();
      CancelBuilding();
      HideTutorialDialog();
      return;
    case 23:
      ShowMarker(false);
      SetDrift(false);
      currentStep = 24;
      // Chained steps never pass ReadyToOpen, so this call and the one in the next case are the
      // only way they open.
      ActivateTutorialStep(24);
      return;
    case 24:
    case 25:
      ActivateTutorialStep(++currentStep);
      return;
    case 26:
      EndTutorial();
      return;
    default:
      if (currentStep >= 1 && currentStep <= 15) Acknowledge(currentStep);
  }
}

void Tutorial::Acknowledge(int step) {
  stepEnded[step] = true;
  // Moves on by one, and Update opens the next timed step once the delay has passed.
  currentStep = step + 1;
  ResetCamera();
  HideTutorialDialog();
}

void Tutorial::EndTutorial() {
  // Undoes whatever state the steps may have left: blocked touch, pause, camera, open panel,
  // hidden controls, held zombies, marker and disabled buttons. None of it depends on currentStep,
  // so the method can be called at any point of the sequence.
  SetCannotTouch(false);
  ResumeGame();
  ResetCamera();
  CancelBuilding();
  SetControlsCanvas(true);
  if (CityManager* c = city()) c->LetZombieMovement();
  HideTutorialCanvas();
  game().prefs.SetInt(PrefKeys::kTutorialCompleted, 1);
  if (CityManager* c = city()) c->SetTutorialInfectedCounts();
  ShowMarker(false);
  SetDrift(false);
  EnableAllBuildingButtons();
  EnableAllButtons();
  // The sequencer stops here: a trigger whose condition already holds (a cleared skyscraper
  // after a skip) must not open a step over the ordinary level.
  tutorialActive = false;
  HideTutorialDialog();
}

// ---- What the triggered steps do when they open ----

void Tutorial::PauseAndHoldZombies() {
  // OpenTrainingStep and the later steps rely on this order of pauses: the game stands still from
  // step 1 until the got-it of step 16, while the zombies are held until EndTutorial.
  PauseGame();
  if (CityManager* c = city()) c->RestrictZombieMovement();
}

void Tutorial::MarkPoliceStation() {
  MoveMarker(KindTag(kKindPolice));
  ShowMarker(true);
  SetDrift(true);
}

void Tutorial::OpenTrainingStep() {
  currentStep += 1;
  if (Building* station = FirstBuilding(KindTag(kKindPolice))) EmptyUnits(*station);
  DisableAllButtonsExceptTrain();
}

void Tutorial::OpenSkyscraperAsk() {
  stepEnded[18] = true;
  currentStep += 1;
  CancelBuilding();
  MoveMarker(KindTag(kKindFlat));
  EnableAllButtons();
  SetCannotTouch(true);
}

void Tutorial::OpenSkyscraperFight() {
  stepEnded[19] = true;
  currentStep += 1;
  SetCannotTouch(true);
  SceneObject* o = SelectedObject();
  if (Building* flat = o ? o->Get<Building>() : nullptr) {
    EmptyUnits(*flat);
    // The building is emptied and then given a zombie before SelectedCleared is first asked; left
    // empty, it would let step 20 open at the next Update. EmptyUnits has taken the old units off
    // the city's count, and CountUnits adds the new one.
    flat->AddZombie(1);
    if (CityManager* c = city()) c->CountUnits(1);
  }
  DisableAllButtonsExceptAddPolice();
}

void Tutorial::OpenCleared() {
  currentStep += 1;
  HideTutorialDialog();
  CancelBuilding();
  // The pause lasts through this dialog until OpenBuildAsk resumes the game.
  PauseGame();
  SetCannotTouch(true);
  ResetCamera();
  EnableAllButtons();
}

void Tutorial::OpenBuildAsk() {
  stepEnded[21] = true;
  currentStep += 1;
  ResumeGame();
  MoveMarker(kEmptyLot.tag);
  ResetCamera();
  DisableBuildingButtonsExceptBank();
}

void Tutorial::OpenBuilt() {
  currentStep += 1;
  HideTutorialDialog();
  CancelBuilding();
  SetCannotTouch(true);
  PauseGame();
  // Ends the bank-only restriction set by OpenBuildAsk.
  EnableAllBuildingButtons();
}

void Tutorial::EmptyUnits(Building& building) {
  // The city's count is lowered first, while the building still holds the units to be counted. The
  // lists are cleared directly, so without this line the count would go on including them.
  if (CityManager* c = building.cityManagerRef) c->CountUnits(-building.GetUnitsCount());
  building.citizensList.clear();
  building.infectedList.clear();
  building.militaryList.clear();
  building.policemanList.clear();
  building.zombiesList.clear();
}

// ---- The city, the camera and the panels ----

void Tutorial::SetCannotTouch(bool blocked) {
  // This and the helpers after it do nothing when the component they need is not in the scene, so
  // the steps call them without checks.
  if (ControlInput* c = camera()) c->cannotTouch = blocked;
}

void Tutorial::ResetCamera() {
  if (ControlInput* c = camera()) c->ResetCamera();
}

void Tutorial::CancelBuilding() {
  if (GameplayControls* c = controls()) c->OnClickCancelBuilding();
}

void Tutorial::PauseGame() {
  if (CityManager* c = city()) c->PauseGame();
}

void Tutorial::ResumeGame() {
  if (CityManager* c = city()) c->ResumeGame();
}

void Tutorial::SetControlsCanvas(bool enabled) {
  UiAccess::SetCanvasByName(scene(), "CanvasControls", enabled);
}

void Tutorial::FlyTo(std::string_view tag) {
  SceneObject* o = scene().FindWithTag(tag);
  ControlInput* c = camera();
  if (o && c) c->SetCameraTargetPos(o->position());
}

void Tutorial::EnableAllButtons() {
  for (const char* name : kPanelButtons) UiAccess::SetInteractable(scene(), name, true);
}

void Tutorial::DisableAllButtonsExceptTrain() {
  for (const char* name : kPanelButtons) UiAccess::SetInteractable(scene(), name, false);
}

void Tutorial::DisableAllButtonsExceptAddPolice() { DisableAllButtonsExceptTrain(); }

void Tutorial::EnableAllBuildingButtons() {
  for (const char* name : kBuildButtons) UiAccess::SetInteractable(scene(), name, true);
}

void Tutorial::DisableBuildingButtonsExceptBank() {
  for (const char* name : kBuildButtons) UiAccess::SetInteractable(scene(), name, false);
}

// ---- The tutorial layer and the marker ----

void Tutorial::ShowTutorialCanvas() { UiAccess::SetCanvasByName(scene(), kCanvas, true); }
void Tutorial::HideTutorialCanvas() { UiAccess::SetCanvasByName(scene(), kCanvas, false); }

void Tutorial::ShowTutorialDialog() {
  for (const char* name : kDialogParts) UiAccess::Show(scene(), name);
}

void Tutorial::HideTutorialDialog() {
  for (const char* name : kDialogParts) UiAccess::Hide(scene(), name);
}

void Tutorial::MoveMarker(std::string_view tag) {
  SceneObject* target = scene().FindWithTag(tag);
  if (!target) return;
  markedName_ = target->name();
  Vec3 p = target->position();
  float height = TopOf(*target) + kMarkerOverRoof;
  if (SceneObject* plane = UiAccess::Element(scene(), kMarkerPlane))
    plane->SetPosition({p.x, height, p.z});
  if (SceneObject* arrow = UiAccess::Element(scene(), kArrow))
    arrow->SetPosition({p.x, height + kArrowAbovePlane, p.z});
}

void Tutorial::ShowMarker(bool shown) {
  if (SceneObject* plane = UiAccess::Element(scene(), kMarkerPlane)) {
    if (auto* r = plane->Get<MeshRenderer>()) r->enabled = shown;
    // A tap on the marker or its arrow selects what it marks, only while it shows.
    if (auto* c = plane->Get<Collider>()) c->enabled = shown;
  }
  // The arrow shows with the plane: an arrow left over nothing would point at nothing.
  if (SceneObject* arrow = UiAccess::Element(scene(), kArrow))
    for (SceneObject* piece : arrow->children())
      if (auto* r = piece->Get<MeshRenderer>()) r->enabled = shown;
}

void Tutorial::SetDrift(bool on) {
  if (SceneObject* arrow = UiAccess::Element(scene(), kArrow))
    if (auto* drift = arrow->Get<Dreifuoti>()) drift->enabled = on;
}

SceneObject* Tutorial::MarkedBuilding() const {
  SceneObject* plane = UiAccess::Element(scene(), kMarkerPlane);
  auto* r = plane ? plane->Get<MeshRenderer>() : nullptr;
  if (!r || !r->enabled) return nullptr;
  SceneObject* marked = scene().Find(markedName_);
  return marked && !marked->destroyed() ? marked : nullptr;
}

// ---- Placing the dialog ----

std::vector<std::string> Tutorial::ElementsToKeepClear() const {
  // lastOpened_ keeps its value after the dialog closes, so the skip button goes on avoiding these
  // elements while the player uses them.
  const Step* s = FindStep(lastOpened_);
  return s ? s->elements : std::vector<std::string>{};
}

SceneObject* Tutorial::BuildingToKeepClear() const {
  const Step* s = FindStep(lastOpened_);
  if (!s) return nullptr;
  // The tour's steps show the building the camera flew to; the later ones the one to touch.
  std::string_view tag = s->buildingTag.empty() ? s->cameraTag : s->buildingTag;
  return tag.empty() ? nullptr : scene().FindWithTag(tag);
}

namespace {

// Grows the box by a screen point of a world point in front of the camera.
void Include(const Camera& camera, Vec2 screen, Vec3 world, Vec2& lo, Vec2& hi) {
  Vec3 p = camera.WorldToScreenPoint(world, screen);
  // A point behind the camera has no usable screen position, so it must not stretch the box.
  if (p.z <= 0) return;
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}

// Turns screen pixels into interface units: at scale 2, a width of 400 pixels is 200 units.
Rect InUnits(Rect pixels, float scale) {
  return {pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
}

}  // namespace

std::vector<Rect> Tutorial::KeepClearRects(Vec2 screen, float scale) const {
  std::vector<Rect> rects;
  for (const std::string& name : ElementsToKeepClear())
    if (SceneObject* e = UiAccess::Element(scene(), name))
      rects.push_back(InUnits(scene().ui().ScreenRect(*e, screen), scale));
  SceneObject* building = BuildingToKeepClear();
  SceneObject* cameraObject = scene().FindWithTag("MainCamera");
  const Camera* cam = cameraObject ? cameraObject->Get<Camera>() : nullptr;
  // The panel elements found so far are still returned when the step names no building or there is
  // no camera.
  if (!building || !cam) return rects;
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so the first point included sets both corners.
  Vec2 lo{kFar, kFar}, hi{-kFar, -kFar};
  for (Vec3 corner : BoxCorners(*building)) Include(*cam, screen, corner, lo, hi);
  SceneObject* plane = UiAccess::Element(scene(), kMarkerPlane);
  // A visible marker joins the building's box, so the two make one rectangle; a hidden one takes
  // up no room.
  if (auto* r = plane ? plane->Get<MeshRenderer>() : nullptr; r && r->enabled)
    for (Vec3 corner : BoxCorners(*plane)) Include(*cam, screen, corner, lo, hi);
  // If no corner was in front of the camera, the box is still inside out and is dropped.
  if (lo.x < hi.x && lo.y < hi.y)
    rects.push_back(InUnits({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, scale));
  return rects;
}

std::vector<Rect> Tutorial::TopBarRects(Vec2 screen, float scale) const {
  std::vector<Rect> rects;
  const SceneObject* bar = UiAccess::Element(scene(), kTopBar);
  if (!bar) return rects;
  // The bar's shown children are taken one by one and not the bar itself, so gaps between them
  // stay free for the skip button.
  for (const SceneObject* e : bar->children())
    if (scene().ui().IsShown(*e))
      rects.push_back(InUnits(scene().ui().ScreenRect(*e, screen), scale));
  return rects;
}

void Tutorial::PlaceOnScreen() {
  Vec2 screen = game().device.screenSize;
  float scale = scene().ui().ScaleOf(screen);  // the player's interface size included
  if (scale <= 0) return;
  Rect root{0, 0, screen.x / scale, screen.y / scale};
  std::vector<Rect> keepClear = KeepClearRects(screen, scale);
  // The top bar takes three rows on an upright window and five on an upright phone: the dialog
  // keeps off it where a spot allows, and the skip button, waiting for the player, always.
  std::vector<Rect> topBar = TopBarRects(screen, scale);
  if (UiAccess::IsShown(scene(), kDialog)) {
    LayOutDialog(TutorialDialogPlacer::PlaceAvoiding(TutorialDialogPlacer::DialogSpots(root),
                                                     keepClear, topBar, RectOf(kDialog)));
    return;
  }
  keepClear.insert(keepClear.end(), topBar.begin(), topBar.end());
  SetRect(kSkip, TutorialDialogPlacer::Place(TutorialDialogPlacer::SkipSpots(root), keepClear,
                                             RectOf(kSkip)));
}

void Tutorial::LayOutDialog(Rect d) {
  constexpr float pad = 28, row = 100, counterWidth = 150, top = 100, gap = 14, gotItWidth = 340;
  constexpr float skipWidth = TutorialDialogPlacer::kSkipSize.x;
  SetRect(kDialog, d);
  SetRect(kHeader, {pad, 18, d.width - 2 * pad - counterWidth, 72});
  SetRect(kCounter, {d.width - pad - counterWidth, 18, counterWidth, 72});
  float inner = d.width - 2 * pad, bottom = d.height - pad - row;
  // Wide: the skip button at the left of the bottom row, the got-it button at the right, both
  // narrower in a dialog with less room (an upright phone's), down to `narrowestInRow`.
  constexpr float narrowestInRow = 250;
  const float half = (d.width - 3 * pad) / 2;
  if (half >= narrowestInRow) {
    const float skip = std::min(skipWidth, half), gotIt = std::min(gotItWidth, half);
    SetRect(kGotIt, {d.width - pad - gotIt, bottom, gotIt, row});
    SetRect(kSkip, {d.x + pad, d.y + bottom, skip, row});
    SetRect(kText, {pad, top, inner, bottom - top - gap});
    return;
  }
  // Narrow: the got-it button across the bottom, the skip button above it.
  SetRect(kGotIt, {pad, bottom, inner, row});
  SetRect(kSkip, {d.x + pad, d.y + bottom - row - gap, inner, row});
  SetRect(kText, {pad, top, inner, bottom - row - 2 * gap - top});
}

void Tutorial::SetRect(const char* name, Rect rect) {
  SceneObject* o = UiAccess::Element(scene(), name);
  auto* rt = o ? o->Get<RectTransform>() : nullptr;
  if (!rt) return;
  rt->stretch = false;
  rt->anchor = rt->pivot = {0, 0};
  rt->offset = {rect.x, rect.y};
  rt->size = {rect.width, rect.height};
  // The place is worked out for the screen's shape: the layout's places for other shapes, where
  // it starts, give way to it.
  rt->narrow = rt->tall = rt->uprightPhone = rt->sidewaysPhone = std::nullopt;
}

Rect Tutorial::RectOf(const char* name) const {
  SceneObject* o = UiAccess::Element(scene(), name);
  auto* rt = o ? o->Get<RectTransform>() : nullptr;
  // Reads back what SetRect wrote. For an element with another anchor or pivot, the offset is not
  // its top left corner.
  return rt ? Rect{rt->offset.x, rt->offset.y, rt->size.x, rt->size.y} : Rect{};
}

}  // namespace mf
