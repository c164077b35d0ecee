#pragma once
// The guided tutorial of the first level, on the city's controller object (tag "Internal"): a
// sequence of dialogs over the paused city that introduces the unit kinds, flies the camera past
// each kind of building and explains the resources, then has the player do three things for real
// through the ordinary panels: train five policemen in the police station, send policemen into a
// skyscraper until its zombie is dead, and build a second bank on an empty lot. A marker plane with
// a bobbing arrow stands over the building the player is asked to touch, and the dialog keeps clear
// of whatever its text asks the player to touch.
//
// Steps open in order, at most one a frame: the timed ones (1 to 16) half a second after the
// previous one was acknowledged, the triggered ones (17 to 22) when the city shows what the
// player was asked to do; 24 to 26 follow each other on the got-it button. The sequencer stops
// for good once the tutorial has ended, so no trigger opens a step after a skip.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class Building;
class CityManager;
class ControlInput;
class GameplayControls;
class GameplayTranslate;
class SceneObject;

class Tutorial final : public ComponentOf<Tutorial> {
 public:
  static constexpr int kStepCount = 27;  // step numbers 1..27; 23 and 27 are never shown
  static constexpr int kLastStep = 26;   // the step counter reads "n / 26"

  // Element names of the tutorial layer, the marker and the panel buttons it switches.
  static constexpr const char* kCanvas = "CanvasTutorial";
  static constexpr const char* kDialog = "TutorialDialog";
  static constexpr const char* kHeader = "TutorialHeaderText";
  static constexpr const char* kText = "TutorialText";
  static constexpr const char* kGotIt = "GotItButton";
  static constexpr const char* kGotItLabel = "GotItText";
  static constexpr const char* kCounter = "TutorialStepText";
  static constexpr const char* kSkip = "SkipTutorialButton";
  static constexpr const char* kMarkerPlane = "Plane";
  static constexpr const char* kTopBar = "CanvasResources";
  static constexpr const char* kArrow = "arrow";
  static constexpr float kArrowAbovePlane = 26;  // where the arrow's tip floats over the plane

  // Indexed by step number; index 0 stands for "before step 1" and is always ended.
  std::array<bool, kStepCount + 1> stepActive{};  // the dialog of step n has been shown
  std::array<bool, kStepCount + 1> stepEnded{};   // step n acknowledged or its trigger fired
  float stepDelayTime = 0.5f;
  int currentStep = 0;  // selects what the got-it action does
  float initTime = 0;   // `now` at the last acknowledgement (or at the start)
  bool tutorialActive = false;
  // This scene was started as the tutorial: the end screen then offers to play it again.
  bool tutorialLevel = false;
  void Start() override;
  void Update() override;

  void PrepareTutorial();
  // The got-it action of the open dialog.
  void NextStep();
  void EndTutorial();
  void SkipTutorial() { EndTutorial(); }
  void ShowTutorialCanvas();
  void HideTutorialCanvas();
  void ShowTutorialDialog();
  void HideTutorialDialog();
  // Opens the dialog of one step: its actions on opening, then its texts and the dialog.
  void ActivateTutorialStep(int step);

  // The five building-panel buttons the tutorial switches (close, upgrades, soldier and citizen
  // cards, infected); the policeman card and its actions always stay usable.
  void EnableAllButtons();
  void DisableAllButtonsExceptTrain();
  void DisableAllButtonsExceptAddPolice();
  // The six build-panel buttons other than the bank.
  void EnableAllBuildingButtons();
  void DisableBuildingButtonsExceptBank();

  // The element names and world objects the open step asks the player to touch (for tests and
  // the dialog's placement).
  std::vector<std::string> ElementsToKeepClear() const;
  SceneObject* BuildingToKeepClear() const;
  // The building or lot under the shown marker; null while the marker is hidden.
  SceneObject* MarkedBuilding() const;

 private:
  struct Step;
  static const std::vector<Step>& Steps();
  static const Step* FindStep(int step);

  CityManager* city() const;
  GameplayControls* controls() const;
  GameplayTranslate* texts() const;
  ControlInput* camera() const;
  SceneObject* SelectedObject() const;
  Building* FirstBuilding(std::string_view tag) const;
  float Now() const;

  bool ReadyToOpen(const Step& step) const;
  bool PoliceStationSelected() const;
  bool PoliceTrained() const;
  bool SkyscraperSelected() const;
  bool SelectedCleared() const;
  bool PreviousEnded(int step) const { return stepEnded[step - 1]; }
  bool BankBuilt() const;

  void Acknowledge(int step);  // the got-it action A
  void SetCannotTouch(bool blocked);
  void ResetCamera();
  void CancelBuilding();
  void PauseGame();
  void ResumeGame();
  void SetControlsCanvas(bool enabled);
  void FlyTo(std::string_view tag);
  // Puts the marker and its arrow over the roof of the first object with `tag`.
  void MoveMarker(std::string_view tag);
  void ShowMarker(bool shown);
  void SetDrift(bool on);
  // Empties the five unit lists of a building.
  static void EmptyUnits(Building& building);
  void PauseAndHoldZombies();
  void MarkPoliceStation();
  void OpenTrainingStep();
  void OpenSkyscraperAsk();
  void OpenSkyscraperFight();
  void OpenCleared();
  void OpenBuildAsk();
  void OpenBuilt();

  // Places the dialog (or, while none shows, the skip button) clear of what the step asks for.
  void PlaceOnScreen();
  std::vector<Rect> KeepClearRects(Vec2 screen, float scale) const;
  // The shown displays and buttons of the top bar, which the waiting skip button keeps clear of.
  std::vector<Rect> TopBarRects(Vec2 screen, float scale) const;
  void LayOutDialog(Rect dialog);
  void SetRect(const char* name, Rect rect);
  Rect RectOf(const char* name) const;
  int lastOpened_ = 0;      // the step whose dialog opened last
  std::string markedName_;  // the name of what the marker was last put over
};

}  // namespace mf
