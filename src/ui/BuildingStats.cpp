#include "ui/BuildingStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/NumberFormat.h"
#include "ui/TextAnimation.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

// Pairs a scene element's name with the BuildingStats pointer that Awake fills from it, so a new
// widget needs only a field and a table row.
template <class T>
struct ElementField {
  const char* name;
  T* BuildingStats::*field;
};

const ElementField<Text> kLabels[] = {
    {"ZombiesQtyText", &BuildingStats::zombiesQtyText},
    {"InfectedQtyText", &BuildingStats::infectedQtyText},
    {"CitizenQtyText", &BuildingStats::citizensQtyText},
    {"MilitaryQtyText", &BuildingStats::militaryQtyText},
    {"PolicemanQtyText", &BuildingStats::policemanQtyText},
    {"BuildQtyText", &BuildingStats::buildQtyText},
    {"MilitaryTrainText", &BuildingStats::militaryTrainText},
    {"PolicemanTrainText", &BuildingStats::policeTrainText},
    {"BuildingInfoText", &BuildingStats::infoText},
    {"ZombiesQtyTextLoss", &BuildingStats::zombiesQtyLoss},
    {"InfectedQtyTextIncrease", &BuildingStats::infectedQtyIncrease},
    {"CitizenQtyTextLoss", &BuildingStats::citizensQtyLoss},
    {"MilitaryQtyTextLoss", &BuildingStats::militaryQtyLoss},
    {"PolicemanQtyTextLoss", &BuildingStats::policeQtyLoss},
    {"InfectedHealText", &BuildingStats::infectedHealText},
    {"MilitaryHealText", &BuildingStats::militaryHealText},
    {"PolicemanHealText", &BuildingStats::policemanHealText},
    {"CitizenHealText", &BuildingStats::citizensHealText},
    {"ZombieDamageText", &BuildingStats::zombieDamageText},
    {"MilitaryDamageText", &BuildingStats::militaryDamageText},
    {"PolicemanDamageText", &BuildingStats::policemanDamageText},
    {"CitizenDamageText", &BuildingStats::citizensDamageText},
    {"ZombieStrengthText", &BuildingStats::zombiesDamageOverallText},
    {"HumanStrengthText", &BuildingStats::ZombiesDamageOverallText},
};

// The last two rows fill fields whose names differ only in the case of the first letter: the
// lower-case one is the zombies' icon, the capitalised one the humans'. Swapping them compiles
// without complaint and shrinks the wrong icon.
const ElementField<Image> kImages[] = {
    {"MilitaryTrainStateImage", &BuildingStats::militaryTrainImage},
    {"PolicemanTrainStateImage", &BuildingStats::policeTrainImage},
    {"FightTimerImage", &BuildingStats::fightTimerImage},
    {"InfectedCureImage", &BuildingStats::infectedCureImage},
    {"CitizensHealingImage", &BuildingStats::citizensHealingImage},
    {"MilitaryHealingImage", &BuildingStats::militaryHealingImage},
    {"PolicemanHealingImage", &BuildingStats::policemanHealingImage},
    {"ZombieStrengthImage", &BuildingStats::zombiesDamageOverallImage},
    {"HumanStrengthImage", &BuildingStats::ZombiesDamageOverallImage},
};

const ElementField<Slider> kSliders[] = {
    {"FillSliderZombie", &BuildingStats::zombieHealthSlider},
    {"FillSliderCitizen", &BuildingStats::citizensHealthSlider},
    {"FillSliderMilitary", &BuildingStats::militaryHealthSlider},
    {"FillSliderPoliceman", &BuildingStats::policemanHealthSlider},
};

const ElementField<Button> kButtons[] = {
    {"InfectedHealButton", &BuildingStats::infectedHealButton},
    {"MilitaryHealButton", &BuildingStats::militaryHealButton},
    {"PolicemanHealButton", &BuildingStats::policemanHealButton},
    {"CitizenHealButton", &BuildingStats::citizensHealButton},
};

// The five kinds of unit as the overlay counts them.
struct CountedKind {
  // The building's list for this kind, with one float per unit; its size is the count and its
  // values feed the health figures.
  std::vector<float> Building::*list;
  // The count as of the last RememberCounts, against which the next change is measured.
  int BuildingStats::*last;
  Text* BuildingStats::*count;
  // Receives the signed difference, such as "-3", while the count label receives the new total.
  Text* BuildingStats::*change;
  TextAnimation* BuildingStats::*animation;
  // The scene tag by which Start finds the animated object; the widgets above are found by name
  // instead.
  const char* animationTag;
};

const CountedKind kCounted[] = {
    {&Building::zombiesList, &BuildingStats::zombiesQtyLast, &BuildingStats::zombiesQtyText,
     &BuildingStats::zombiesQtyLoss, &BuildingStats::zombiesQtyAnim, "zmb_lost"},
    {&Building::infectedList, &BuildingStats::infectedQtyLast, &BuildingStats::infectedQtyText,
     &BuildingStats::infectedQtyIncrease, &BuildingStats::infectedQtyAnim, "inf_lost"},
    {&Building::citizensList, &BuildingStats::citizensQtyLast, &BuildingStats::citizensQtyText,
     &BuildingStats::citizensQtyLoss, &BuildingStats::citizensQtyAnim, "ctz_lost"},
    {&Building::militaryList, &BuildingStats::militaryQtyLast, &BuildingStats::militaryQtyText,
     &BuildingStats::militaryQtyLoss, &BuildingStats::militaryQtyAnim, "mlt_lost"},
    {&Building::policemanList, &BuildingStats::policeQtyLast, &BuildingStats::policemanQtyText,
     &BuildingStats::policeQtyLoss, &BuildingStats::policeQtyAnim, "plc_lost"},
};

// The heal switches of the four kinds that can be healed or cured.
struct HealedKind {
  Button* BuildingStats::*button;
  Text* BuildingStats::*label;
  // Tells whether this kind needs healing at all; CheckHealRequired asks it on each call.
  bool (Building::*isRequired)() const;
  // True while healing of this kind is switched on, which hides its button and label.
  bool Building::*state;
};

const HealedKind kHealed[] = {
    {&BuildingStats::infectedHealButton, &BuildingStats::infectedHealText,
     &Building::IsHealingRequiredInfected, &Building::healStateInfected},
    {&BuildingStats::militaryHealButton, &BuildingStats::militaryHealText,
     &Building::IsHealingRequiredMilitary, &Building::healStateMilitary},
    {&BuildingStats::policemanHealButton, &BuildingStats::policemanHealText,
     &Building::IsHealingRequiredPoliceman, &Building::healStatePoliceman},
    {&BuildingStats::citizensHealButton, &BuildingStats::citizensHealText,
     &Building::IsHealingRequiredCitizens, &Building::healStateCitizens},
};

float Sum(const std::vector<float>& list) {
  float sum = 0;
  for (float v : list) sum += v;
  return sum;
}

// An empty list gives 0 rather than dividing zero by zero, so the bar of an absent kind stands at
// 0 instead of receiving NaN.
float Average(const std::vector<float>& list) {
  return list.empty() ? 0.0f : Sum(list) / float(list.size());
}

// Callers pass raw ratios and sums that can leave the range, so the clamp to 0..1 happens here for
// all of them. A null image is skipped, as the two setters below skip theirs, so a panel lacking
// an element still works.
void SetFill(Image* image, float fill) {
  if (image) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void SetLabel(Text* label, const std::string& text) {
  if (label) label->text = text;
}

void SetValue(Slider* slider, float value) {
  if (slider) slider->value = value;
}

std::string Count(size_t n) { return std::to_string(n); }

RestingRect LaidOut(Image* image) {
  auto* rect = image ? image->gameObject().Get<RectTransform>() : nullptr;
  return rect ? RestingRect(*rect) : RestingRect();
}

// Scales an icon's object and its drawn rectangle alike.
void ScaleIcon(Image* image, const RestingRect& laidOut, float q) {
  if (!image) return;
  image->gameObject().localScale = {q, q, 1};
  if (auto* rect = image->gameObject().Get<RectTransform>()) laidOut.Apply(*rect, {}, {q, q});
}

}  // namespace

void BuildingStats::Awake() {
  const Scene& s = scene();
  for (const auto& [name, field] : kLabels) this->*field = UiAccess::LabelOf(s, name);
  for (const auto& [name, field] : kImages) this->*field = UiAccess::ImageOf(s, name);
  for (const auto& [name, field] : kSliders) this->*field = UiAccess::SliderOf(s, name);
  for (const auto& [name, field] : kButtons) {
    SceneObject* o = UiAccess::Element(s, name);
    this->*field = o ? o->Get<Button>() : nullptr;
  }
  zombieIconRect_ = LaidOut(zombiesDamageOverallImage);
  humanIconRect_ = LaidOut(ZombiesDamageOverallImage);
}

// A selection made before this runs would lose its remembered counts: with 12 citizens inside, the
// next refresh would then announce "+12". Until it has run the animation pointers are null, and
// their users check for that.
void BuildingStats::Start() {
  for (const CountedKind& kind : kCounted) {
    this->*kind.last = 0;
    SceneObject* o = scene().FindWithTag(kind.animationTag);
    this->*kind.animation = o ? o->Get<TextAnimation>() : nullptr;
  }
}

CityManager* BuildingStats::city() const {
  SceneObject* internal = scene().FindWithTag("Internal");
  return internal ? internal->Get<CityManager>() : nullptr;
}

// The stored pointer is only compared, never dereferenced, because its object may be gone. Finding
// the name again shows that such an object exists, and the serial tells the selected object from a
// later one that has the same name and happens to occupy the same address.
SceneObject* BuildingStats::building() const {
  if (!building_) return nullptr;
  SceneObject* found = scene().Find(buildingName_);
  return found == building_ && found->serial() == buildingSerial_ ? found : nullptr;
}

Building* BuildingStats::SelectedComponent() const {
  SceneObject* o = building();
  return o ? o->Get<Building>() : nullptr;
}

void BuildingStats::SetBuilding(const std::string& buildingName) {
  building_ = scene().Find(buildingName);
  buildingName_ = buildingName;
  buildingSerial_ = building_ ? building_->serial() : 0;
  UiAccess::SetText(scene(), "UpgradesInfoText", "");
  std::string tag = building_ ? building_->tag() : std::string();
  bool survival = tag == KindTag(kKindSurvival);
  for (const char* name : {"BuildingUpgradesButton", "BuildingUpgradesText"})
    UiAccess::SetShown(scene(), name, !survival);

  // Change numbers belong to the building they were counted in.
  for (const CountedKind& kind : kCounted)
    if (TextAnimation* animation = this->*kind.animation) animation->StopAnimation();
  Building* b = SelectedComponent();
  if (b) {
    RememberCounts(*b);
    for (const CountedKind& kind : kCounted)
      SetLabel(this->*kind.count, Count((b->*kind.list).size()));
  }
  UiAccess::SetText(scene(), "BuildingHeaderText",
                    GameplayTranslate::ActiveBuildingTitle(scene(), tag, buildingName));
  updateStats = true;

  CheckTrain();
  if (CityManager* c = city()) {
    if (updateMilitary && c->GetMilitaryTrainRequiredActualOverall() == 0)
      SetFill(militaryTrainImage, 1);
    if (updatePolice && c->GetPolicemanTrainRequiredActualOverall() == 0)
      SetFill(policeTrainImage, 1);
  }
  UiAccess::SetInteractable(scene(), "BuildingDestroyButton", !survival && tag != kEmptyLot.tag);
  if (!b) return;
  SetLabel(zombieDamageText, NumberFormat::Strength(b->zombieInfectsCitizensPerSec));
  SetLabel(militaryDamageText, NumberFormat::Strength(b->militaryKillsPerSec));
  SetLabel(policemanDamageText, NumberFormat::Strength(b->policemanKillsPerSec));
  SetLabel(citizensDamageText, NumberFormat::Strength(b->citizenKillsPerSec));
  // Fill the rest of the panel at once rather than at the next refresh.
  ShowHealth(*b);
  ShowProgress(*b);
  ShowCapacity(*b);
  ShowFightTimer(*b);
  ShowStrengths(*b);
}

// Without a CityManager both queues count as zero. An idle queue gets an empty label and an empty
// image; for a busy one the image is left to ShowTrainingProgress.
void BuildingStats::CheckTrain() {
  CityManager* c = city();
  int military = c ? c->GetMilitaryTrainRequiredOverall() : 0;
  int police = c ? c->GetPolicemanTrainRequiredOverall() : 0;
  updateMilitary = military > 0;
  updatePolice = police > 0;
  SetLabel(militaryTrainText, updateMilitary ? std::to_string(military) : std::string());
  SetLabel(policeTrainText, updatePolice ? std::to_string(police) : std::string());
  if (!updateMilitary) SetFill(militaryTrainImage, 0);
  if (!updatePolice) SetFill(policeTrainImage, 0);
}

// A heal button is shown only while its kind needs healing and healing is not yet on; with no
// building selected all four are hidden. Neither SetBuilding nor Refresh calls this, so whoever
// changes the selection or a heal state has to.
void BuildingStats::CheckHealRequired() {
  Building* b = SelectedComponent();
  for (const HealedKind& kind : kHealed) {
    bool shown = b && (b->*kind.isRequired)() && !(b->*kind.state);
    if (Button* button = this->*kind.button) {
      button->enabled = shown;
      if (auto* image = button->gameObject().Get<Image>()) image->enabled = shown;
    }
    if (Text* label = this->*kind.label) label->enabled = shown;
  }
}

// The check for a vanished building comes before the frame test, so the panel reacts on the next
// frame instead of waiting up to 15. The flag is not cleared here: the cancel handler is invoked
// on each Update until something clears it or selects a standing building.
void BuildingStats::Update() {
  if (!updateStats) return;
  Building* b = SelectedComponent();
  if (!b) {
    // The building went down under the open panel: nothing on the panel can act on it any more.
    scene().ui().Invoke("OnClickCancelBuilding");
    return;
  }
  if (game().interfaceClock.frameCount % kRefreshEveryFrames != 0) return;
  Refresh(*b);
}

void BuildingStats::Refresh(const Building& b) {
  ShowHealth(b);
  ShowProgress(b);
  ShowChanges(b);
  ShowCapacity(b);
  RememberCounts(b);
  CheckTrain();
  ShowTrainingProgress();
  ShowFightTimer(b);
  ShowStrengths(b);
}

void BuildingStats::ShowHealth(const Building& b) {
  SetValue(zombieHealthSlider, Average(b.zombiesList));
  SetValue(citizensHealthSlider, Average(b.citizensList));
  SetValue(militaryHealthSlider, Average(b.militaryList));
  SetValue(policemanHealthSlider, Average(b.policemanList));
}

void BuildingStats::ShowProgress(const Building& b) {
  // With every other infected at 1, this is the cure of the one being treated.
  float infected = float(b.infectedList.size());
  // Four infected at 1, 1, 1 and 0.4 sum to 3.4, and 3.4 - 4 + 1 gives a fill of 0.4.
  SetFill(infectedCureImage, b.healStateInfected ? Sum(b.infectedList) - infected + 1 : 0);
  // The health missing in total, counting 1 as full for each unit: three units at 1, 1 and 0.7
  // give 0.3. Two units at 0.4 and 0.3 give 1.3, which SetFill cuts to 1.
  auto healing = [](const std::vector<float>& list, bool on) {
    return on ? float(list.size()) - Sum(list) : 0.0f;
  };
  SetFill(citizensHealingImage, healing(b.citizensList, b.healStateCitizens));
  SetFill(policemanHealingImage, healing(b.policemanList, b.healStatePoliceman));
  SetFill(militaryHealingImage, healing(b.militaryList, b.healStateMilitary));
}

// Touches only the kinds whose count moved: from 12 to 9 the labels read "9" and "-3", from 9 to
// 11 they read "11" and "+2". Opposite moves between two refreshes cancel out and go unseen.
void BuildingStats::ShowChanges(const Building& b) {
  for (const CountedKind& kind : kCounted) {
    int now = int((b.*kind.list).size());
    int last = this->*kind.last;
    if (now == last) continue;
    SetLabel(this->*kind.count, std::to_string(now));
    SetLabel(this->*kind.change,
             now < last ? "-" + std::to_string(last - now) : "+" + std::to_string(now - last));
    if (TextAnimation* animation = this->*kind.animation) animation->StartAnimation();
  }
}

// Zombies are left out of the numerator, while the infected still take up room.
void BuildingStats::ShowCapacity(const Building& b) {
  maxUnit = b.maxUnit;
  size_t people = b.citizensList.size() + b.infectedList.size() + b.militaryList.size() +
                  b.policemanList.size();
  SetLabel(buildQtyText, Count(people) + "/" + std::to_string(maxUnit));
}

void BuildingStats::RememberCounts(const Building& b) {
  for (const CountedKind& kind : kCounted) this->*kind.last = int((b.*kind.list).size());
}

// The whole part of the city's figure is dropped, so 2.25 fills a quarter of the image and any
// whole number empties it. A queue whose flag is off keeps the 0 that CheckTrain gave it.
void BuildingStats::ShowTrainingProgress() {
  CityManager* c = city();
  if (!c) return;
  auto fraction = [](float v) { return v - std::floor(v); };
  if (updateMilitary)
    SetFill(militaryTrainImage, fraction(c->GetMilitaryTrainRequiredActualOverall()));
  if (updatePolice)
    SetFill(policeTrainImage, fraction(c->GetPolicemanTrainRequiredActualOverall()));
}

void BuildingStats::ShowFightTimer(const Building& b) {
  // Guards the division below; without a positive interval the image keeps its last fill.
  if (b.fightTimeInterval <= 0) return;
  // With a start at 100 and an interval of 20, the time 105 gives 0.25; past 120 the clamp holds
  // the image full.
  SetFill(fightTimerImage, (game().clock.now - b.fightTimeInit) / b.fightTimeInterval);
}

void BuildingStats::ShowStrengths(const Building& b) {
  float zombies =
      NumberFormat::RoundToHundredths(b.zombieInfectsCitizensPerSec * float(b.zombiesList.size()));
  float humans =
      NumberFormat::RoundToHundredths(b.militaryKillsPerSec * float(b.militaryList.size()) +
                                      b.policemanKillsPerSec * float(b.policemanList.size()) +
                                      b.citizenKillsPerSec * float(b.citizensList.size()));
  SetLabel(zombiesDamageOverallText, NumberFormat::TotalStrength(zombies));
  SetLabel(ZombiesDamageOverallText, NumberFormat::TotalStrength(humans));
  // The weaker side's icon shrinks, down to 0.8 of its size; the stronger one stays whole.
  float z = std::max(zombies, 0.01f);
  float h = std::max(humans, 0.01f);
  ScaleIcon(zombiesDamageOverallImage, zombieIconRect_, std::clamp(z / h, 0.8f, 1.0f));
  ScaleIcon(ZombiesDamageOverallImage, humanIconRect_, std::clamp(h / z, 0.8f, 1.0f));
}

}  // namespace mf
