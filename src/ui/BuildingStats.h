#pragma once
// The live figures of the building panel, on its canvas object "CanvasBuilding": which building is
// selected (every panel handler reads it), the counts of its five kinds of unit with a rising
// change number whenever one changes, average health bars, curing and healing progress, the
// city's training queues, the time to the next fight, and the strength of the zombies against
// the humans. The refresh runs on every 15th frame while the panel shows a building.

#include <string>

#include "city/MessageLine.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RestingRect.h"

namespace mf {

class Building;
class CityManager;
class SceneObject;
class TextAnimation;
struct Button;
struct Image;
struct Slider;
struct Text;

class BuildingStats final : public ComponentOf<BuildingStats>, public MessageLine {
 public:
  BuildingStats() { RunOnInterfaceTime(); }
  static constexpr const char* kCanvasName = "CanvasBuilding";
  static constexpr long kRefreshEveryFrames = 15;

  Image* militaryTrainImage = nullptr;
  Image* policeTrainImage = nullptr;
  Text* zombiesQtyText = nullptr;
  Text* infectedQtyText = nullptr;
  Text* citizensQtyText = nullptr;
  Text* militaryQtyText = nullptr;
  Text* policemanQtyText = nullptr;
  Text* buildQtyText = nullptr;  // humans and infected over the building's capacity
  Text* militaryTrainText = nullptr;
  Text* policeTrainText = nullptr;
  Text* infoText = nullptr;  // the panel's message label
  Text* MessageLabel() const override { return infoText; }
  bool updateStats = false;  // the panel shows a building
  bool updateMilitary = false;
  bool updatePolice = false;
  int maxUnit = 0;  // denominator of buildQtyText: the selected building's own capacity
  int zombiesQtyLast = 0;
  int infectedQtyLast = 0;
  int citizensQtyLast = 0;
  int militaryQtyLast = 0;
  int policeQtyLast = 0;
  Text* zombiesQtyLoss = nullptr;
  Text* infectedQtyIncrease = nullptr;
  Text* citizensQtyLoss = nullptr;
  Text* militaryQtyLoss = nullptr;
  Text* policeQtyLoss = nullptr;
  TextAnimation* zombiesQtyAnim = nullptr;
  TextAnimation* infectedQtyAnim = nullptr;
  TextAnimation* citizensQtyAnim = nullptr;
  TextAnimation* militaryQtyAnim = nullptr;
  TextAnimation* policeQtyAnim = nullptr;
  Button* infectedHealButton = nullptr;
  Button* militaryHealButton = nullptr;
  Button* policemanHealButton = nullptr;
  Button* citizensHealButton = nullptr;
  Text* infectedHealText = nullptr;
  Text* militaryHealText = nullptr;
  Text* policemanHealText = nullptr;
  Text* citizensHealText = nullptr;
  Slider* zombieHealthSlider = nullptr;
  Slider* citizensHealthSlider = nullptr;
  Slider* militaryHealthSlider = nullptr;
  Slider* policemanHealthSlider = nullptr;
  Text* zombieDamageText = nullptr;
  Text* militaryDamageText = nullptr;
  Text* policemanDamageText = nullptr;
  Text* citizensDamageText = nullptr;
  Image* fightTimerImage = nullptr;
  Image* infectedCureImage = nullptr;
  Image* citizensHealingImage = nullptr;
  Image* militaryHealingImage = nullptr;
  Image* policemanHealingImage = nullptr;
  Text* zombiesDamageOverallText = nullptr;  // the zombies' total strength
  Text* ZombiesDamageOverallText = nullptr;  // the humans' total strength
  Image* zombiesDamageOverallImage = nullptr;
  Image* ZombiesDamageOverallImage = nullptr;

  // Finds the panel's elements; the buildings read infoText from their first frame on.
  void Awake() override;
  void Start() override;
  void Update() override;

  // Selects the building of that name and fills the panel for it.
  void SetBuilding(const std::string& buildingName);
  void CheckTrain();
  void CheckHealRequired();
  // The selected building while it still stands (the selection outlives the panel), or nullptr.
  SceneObject* building() const;

 private:
  CityManager* city() const;
  Building* SelectedComponent() const;
  void Refresh(const Building& b);
  // The parts of the refresh that only show the building's state, also used when selecting.
  void ShowHealth(const Building& b);
  void ShowProgress(const Building& b);
  void ShowCapacity(const Building& b);
  void ShowFightTimer(const Building& b);
  void ShowStrengths(const Building& b);
  void ShowChanges(const Building& b);
  void RememberCounts(const Building& b);
  void ShowTrainingProgress();

  SceneObject* building_ = nullptr;
  std::string buildingName_;
  unsigned long long buildingSerial_ = 0;
  // The strength icons' laid-out rectangles, which the ratio of the strengths scales.
  RestingRect zombieIconRect_, humanIconRect_;
};

}  // namespace mf
