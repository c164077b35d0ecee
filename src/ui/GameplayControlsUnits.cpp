// The building panel: opening and closing it, the unit cards, the action sets and their add,
// remove, train and heal buttons.

#include <string>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/GameplayControls.h"
#include "ui/MovableKind.h"
#include "ui/NumberFormat.h"
#include "ui/TextAnimation.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

// ShowInfectedButtons shows the border and the cancel button every time, and the rest only when
// there is something to heal. HideInfectedButtons walks this whole list, so an element shown there
// but not named here would stay on screen.
const char* const kInfectedSet[] = {"InfectedButtonBorder",  "InfectedCancelButton",
                                    "InfectedHealButton",    "InfectedHealText",
                                    "InfectedHealPriceText", "InfectedHealPriceImage"};

}  // namespace

// Swaps the city controls for the building panel and tells the camera about it. HideBuildingCanvas
// undoes the same canvases and camera flags, so a flag added here needs its counterpart there.
void GameplayControls::ShowBuildingCanvas() {
  if (ControlInput* c = camera()) c->buildingCanvasActive = true;
  // A refusal message from the last building, such as the full or not enough gold text, must not
  // greet this one.
  SetInfo("");
  // An upgrades dialog left open when the panel last closed belonged to another building: its
  // blow-up must not reach a survival centre selected now.
  HideUpgrades();
  UiAccess::SetCanvasByTag(scene(), "CanvasBuilding", true);
  UiAccess::SetCanvasByTag(scene(), "CanvasControls", false);
  if (ControlInput* c = camera()) c->cannotTouch = true;
}

void GameplayControls::HideBuildingCanvas() {
  if (ControlInput* c = camera()) c->buildingCanvasActive = false;
  // Nothing of this building stays open into the next building's panel.
  CloseActionSets();
  HideUpgrades();
  UiAccess::SetCanvasByTag(scene(), "CanvasBuilding", false);
  if (BuildingStats* s = stats()) s->updateStats = false;
  UiAccess::SetCanvasByTag(scene(), "CanvasControls", true);
  if (ControlInput* c = camera()) c->cannotTouch = false;
}

// Zombie movement and the camera target are dealt with here and not in HideBuildingCanvas, so
// calling that method directly closes the panel without touching either.
void GameplayControls::OnClickCancelBuilding() {
  if (CityManager* c = city()) c->LetZombieMovement();
  if (ControlInput* c = camera()) c->ResetCameraTargetPos();
  HideBuildingCanvas();
}

void GameplayControls::ShowCard(const MovableKind& kind, bool shown) {
  for (const std::string& name : kind.CardElements()) UiAccess::SetShown(scene(), name, shown);
  // A hidden card takes its change number with it, and it does not come back with the card.
  if (shown) return;
  // The change number is not one of CardElements, so the loop above does not reach it.
  SceneObject* change = UiAccess::Element(scene(), kind.Name("QtyTextLoss"));
  if (auto* animation = change ? change->Get<TextAnimation>() : nullptr) animation->StopAnimation();
}

void GameplayControls::ShowButtons(const MovableKind& kind) {
  CloseActionSets();
  for (const MovableKind* other : MovableKind::All())
    if (other != &kind) ShowCard(*other, false);
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c) return;
  for (const char* rest : {"ButtonBorder", "CancelButton", "AddHeaderText", "RemoveHeaderText"})
    UiAccess::Show(scene(), kind.Name(rest));
  const std::string& tag = SelectedObject()->tag();
  // Units move only between their home buildings and the others; only the home ones train.
  if (tag != kind.homeTag) LayOutMoves(kind, *b, *c);
  LayOutHeal(kind, *b);
  if (kind.trains() && tag == kind.homeTag) LayOutTraining(kind, *b, *c);
}

void GameplayControls::LayOutMoves(const MovableKind& kind, const Building& b,
                                   const CityManager& c) {
  const Scene& s = scene();
  const std::string home(kind.homeTag), unitType(kind.unitType);
  const float rate = b.*kind.killRate;
  const int free = b.GetFreeUnitsCount();
  const int waiting = c.GetUnitsInBuildingByTag(home, unitType);
  const int inside = int((b.*kind.list).size());
  const int homeSpace = c.GetFreeSpaceByTagActual(home);
  auto outsideFiveToTen = [](int n) { return n < 5 || n > 10; };
  auto showMove = [&](const char* verb, const ActionAmount& amount, bool offered, int count) {
    if (!offered) return;
    std::string group = kind.Name(verb);
    std::string word(amount.word);
    UiAccess::Show(s, group + "Button" + std::string(amount.suffix));
    UiAccess::Show(s, group + word + "Text");
    UiAccess::Show(s, group + word + "DamageText");
    UiAccess::Show(s, group + word + "DamageImage");
    // Two decimals at most, as the cards show their strengths (not 0.09299999).
    UiAccess::SetText(s, group + word + "DamageText", NumberFormat::Strength(rate * float(count)));
  };
  const auto& [one, five, ten, max] = kActionAmounts;
  showMove("Add", one, true, 1);
  showMove("Add", five, free > 4 && waiting > 4, 5);
  showMove("Add", ten, free > 9 && waiting > 9, 10);
  bool addMax = free >= waiting && waiting >= 1 && outsideFiveToTen(waiting);
  showMove("Add", max, addMax, waiting);
  if (addMax) UiAccess::SetText(s, kind.Name("AddMaxText"), "+ " + std::to_string(waiting));
  showMove("Remove", one, homeSpace > 0 && inside > 0, 1);
  showMove("Remove", five, homeSpace > 4 && inside > 4, 5);
  showMove("Remove", ten, homeSpace > 9 && inside > 9, 10);
  bool removeMax = homeSpace >= inside && inside >= 1 && outsideFiveToTen(inside);
  showMove("Remove", max, removeMax, inside);
  if (removeMax) UiAccess::SetText(s, kind.Name("RemoveMaxText"), "- " + std::to_string(inside));
}

// Offers healing only while this kind needs it and is not already being healed. The price is cut
// to whole numbers for display, so 12.7 reads 12.
void GameplayControls::LayOutHeal(const MovableKind& kind, const Building& b) {
  if (!(b.*kind.isHealingRequired)() || b.*kind.healState) return;
  for (const char* rest : {"HealButton", "HealText", "HealPriceText", "HealPriceImage"})
    UiAccess::Show(scene(), kind.Name(rest));
  UiAccess::SetText(scene(), kind.Name("HealPriceText"),
                    std::to_string(int((b.*kind.healingRequired)())));
}

void GameplayControls::LayOutTraining(const MovableKind& kind, const Building& b,
                                      const CityManager& c) {
  const float price = c.*kind.trainPrice;
  const int trainMax = (c.*kind.trainMax)();
  const int free =
      c.TraineePlaces(b, c.KindList(kind.stationKind));  // where this station's trainees can go
  const std::string caption = Message(&GameplayTranslate::trainText);
  auto showTrain = [&](const ActionAmount& amount, bool offered, const std::string& priceText) {
    if (!offered) return;
    std::string train = kind.Name("Train");
    std::string word(amount.word);
    for (const std::string& rest : {"Button" + std::string(amount.suffix), word + "Text",
                                    word + "PriceText", word + "PriceImage"})
      UiAccess::Show(scene(), train + rest);
    UiAccess::SetText(scene(), train + word + "Text", caption + " " + std::to_string(amount.count));
    UiAccess::SetText(scene(), train + word + "PriceText", priceText);
  };
  const auto& [one, five, ten, max] = kActionAmounts;
  showTrain(one, true, NumberFormat::Decimal(price));
  showTrain(five, free > 4 && c.gold >= 5 * price && trainMax > 4, std::to_string(int(5 * price)));
  showTrain(ten, free >= 10 && c.gold >= 10 * price && trainMax > 9,
            std::to_string(int(10 * price)));
}

// Hides every element the set could have, whatever was laid out, so it is harmless on a set that
// was never opened. HideBuildingCanvas calls it for all three kinds, which also brings every card
// back, since each kind is an "other" to the remaining two.
void GameplayControls::HideButtons(const MovableKind& kind) {
  for (const MovableKind* other : MovableKind::All())
    if (other != &kind) ShowCard(*other, true);
  for (const std::string& name : kind.ActionSetElements()) UiAccess::Hide(scene(), name);
}

void GameplayControls::CloseActionSets() {
  for (const MovableKind* kind : MovableKind::All()) HideButtons(*kind);
  HideInfectedButtons();
}

void GameplayControls::ShowInfectedButtons() {
  CloseActionSets();
  UiAccess::Show(scene(), "InfectedButtonBorder");
  UiAccess::Show(scene(), "InfectedCancelButton");
  Building* b = SelectedBuilding();
  if (!b || b->healStateInfected || b->infectedList.empty()) return;
  for (const char* name : {"InfectedHealButton", "InfectedHealText", "InfectedHealPriceImage",
                           "InfectedHealPriceText"})
    UiAccess::Show(scene(), name);
  UiAccess::SetText(scene(), "InfectedHealPriceText",
                    std::to_string(int(b->healingRequiredInfected())));
}

void GameplayControls::HideInfectedButtons() {
  for (const char* name : kInfectedSet) UiAccess::Hide(scene(), name);
}

int GameplayControls::PressedAmount(const MovableKind& kind, std::string_view family) const {
  SceneObject* pressed = scene().ui().CurrentSelected();
  return pressed ? AmountFromName(kind, family, pressed->name()) : 0;
}

// Takes the amount from the button's name, which must be the kind's stem, then the family, then a
// suffix from kActionAmounts. "CitizenAddButtonMax" with family "AddButton" leaves "Max" and gives
// the citizens now waiting in their home buildings. A name of another kind or family gives 0.
int GameplayControls::AmountFromName(const MovableKind& kind, std::string_view family,
                                     std::string_view name) const {
  std::string prefix = kind.Name(family);
  if (name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  // An entry with count 0 has no fixed amount; it is passed over here and counted afresh below.
  for (const ActionAmount& amount : kActionAmounts)
    if (amount.count != 0 && rest == amount.suffix) return amount.count;
  if (rest != "Max") return 0;
  CityManager* c = city();
  if (!c) return 0;
  if (family == "AddButton")
    return c->GetUnitsInBuildingByTag(std::string(kind.homeTag), std::string(kind.unitType));
  if (family == "TrainButton") return kind.trains() ? (c->*kind.trainMax)() : 0;
  // Other families, such as removing, take Max as all units of this kind inside the selected
  // building.
  Building* b = SelectedBuilding();
  return b ? int((b->*kind.list).size()) : 0;
}

// Moves units from their home buildings into the selected one. Both checks come before the first
// move, so a refused order moves nobody, and the buttons stay open for a smaller choice.
void GameplayControls::Add(const MovableKind& kind, int amount) {
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c) return;
  const std::string tag = SelectedObject()->tag();
  const std::string home(kind.homeTag), unitType(kind.unitType);
  int cap = c->GetMaxUnitsByTag(tag);
  // Only units that are not infected count against the limit. With a limit of 10 and 8 inside,
  // adding 2 passes and adding 5 is refused.
  if (cap < amount + b->GetNonInfectedUnitsCount()) {
    SetInfo(texts() ? texts()->GetFullMessageByBuildingType(tag) : std::string());
    return;
  }
  if (c->GetUnitsInBuildingByTag(home, unitType) < amount) {
    SetInfo(Message(kind.notEnoughText));
    return;
  }
  for (int i = 0; i < amount; ++i) {
    b->ResetFightInterval();
    // The health of the unit taken out is handed to the one added, so moving does not heal anyone.
    float health = c->RemoveUnitFromBuilding(home, unitType);
    (b->*kind.add)(health);
  }
  HideButtons(kind);
}

void GameplayControls::Remove(const MovableKind& kind, int amount) {
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c) return;
  const std::string home(kind.homeTag), unitType(kind.unitType);
  // Held by reference, so the loop below sees the list as it is after each removal. A copy would
  // never run empty.
  std::vector<float>& list = b->*kind.list;
  if (list.empty()) return;
  if (c->GetFreeSpaceByTagActual(home) < amount) {
    SetInfo(texts() ? texts()->GetFullMessageByBuildingType(home) : std::string());
    return;
  }
  // A button laid out for more units than fighting has left moves the ones that are there.
  for (int i = 0; i < amount && !list.empty(); ++i)
    c->AddUnitToBuilding(home, unitType, (b->*kind.remove)());
  HideButtons(kind);
}

void GameplayControls::Train(const MovableKind& kind, int amount) {
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c || !kind.trains()) return;
  switch (c->TrainUnits(*b, kind.stationKind, amount, c->*kind.trainPrice, (c->*kind.trainMax)(),
                        kind.train)) {
    case PurchaseRefusal::None:
      SetInfo("");  // an earlier refusal no longer holds
      HideButtons(kind);
      return;
    case PurchaseRefusal::NoRoom:
      SetInfo(Message(&GameplayTranslate::limiteTrainText));
      return;
    default:
      SetInfo(Message(&GameplayTranslate::notEnoughGoldText));
  }
}

// Starts healing through the kind's own setter and closes the set. Unlike Train it makes no check
// of gold here.
void GameplayControls::Heal(const MovableKind& kind) {
  if (Building* b = SelectedBuilding()) (b->*kind.setHealState)();
  HideButtons(kind);
}

void GameplayControls::OnClickInfectedHeal() {
  if (Building* b = SelectedBuilding()) b->SetHealStateInfected();
  HideInfectedButtons();
}

}  // namespace mf
