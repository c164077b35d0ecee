#include "ui/Tooltips.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "city/BuildingKind.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"
#include "text/GameplayTranslate.h"
#include "ui/ControlInput.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

using Line = std::string GameplayTranslate::*;

// The buttons that show an icon or a sign only, and what they say.
const std::pair<std::string_view, Line> kButtonLines[] = {
    {"PowerupsButton", &GameplayTranslate::tipPowerups},
    {"StageInfoButton", &GameplayTranslate::tipStageInfo},
    {"PauseButton", &GameplayTranslate::tipQuit},
    {"ButtonCameraHome", &GameplayTranslate::tipHome},
    {"NextThreatButton", &GameplayTranslate::tipNextThreat},
    {"Button2D", &GameplayTranslate::tipMode},
    {"ButtonZoomIn", &GameplayTranslate::tipZoomIn},
    {"ButtonZoomOut", &GameplayTranslate::tipZoomOut},
    {"ButtonRotateLeft", &GameplayTranslate::tipRotate},
    {"ButtonRotateRight", &GameplayTranslate::tipRotate},
    {"ButtonMoveForward", &GameplayTranslate::tipPan},
    {"ButtonMoveBackward", &GameplayTranslate::tipPan},
    {"ButtonMoveLeft", &GameplayTranslate::tipPan},
    {"ButtonMoveRight", &GameplayTranslate::tipPan},
    {"SpeedPauseButton", &GameplayTranslate::tipPause},
    {"Speed1Button", &GameplayTranslate::tipSpeed},
    {"Speed2Button", &GameplayTranslate::tipSpeed},
    {"Speed3Button", &GameplayTranslate::tipSpeed},
    {"KeyHelpButton", &GameplayTranslate::tipKeyHelp},
    {"SettingsOpenButton", &GameplayTranslate::tipSettings},
    {"BuildingDestroyButton", &GameplayTranslate::tipDestroy},
};

// Each building kind's name and what it is for, by kind index; then the empty lot's line.
const std::pair<Line, Line> kKindLines[kBuildingKindCount] = {
    {&GameplayTranslate::flatBuildingText, &GameplayTranslate::flatDescription},
    {&GameplayTranslate::policeBuildingText, &GameplayTranslate::policeDescription},
    {&GameplayTranslate::labBuildingText, &GameplayTranslate::labDescription},
    {&GameplayTranslate::hospitalBuildingText, &GameplayTranslate::hospitalDescription},
    {&GameplayTranslate::survivalBuildingText, &GameplayTranslate::survivalDescription},
    {&GameplayTranslate::militaryBuildingText, &GameplayTranslate::militaryDescription},
    {&GameplayTranslate::bankBuildingText, &GameplayTranslate::bankDescription},
    {&GameplayTranslate::flat8BuildingText, &GameplayTranslate::flatDescription},
};

constexpr Vec2 kBelowPointer{18, 28};  // reference units from the pointer to the line's corner

}  // namespace

std::string Tooltips::TextAt(Vec2 point) const {
  const GameplayTranslate* texts = gameObject().Get<GameplayTranslate>();
  if (!texts) return {};
  const Scene& s = scene();
  // A button takes the point even when it has no line of its own; the building behind it must not
  // answer through it.
  if (SceneObject* button = s.ui().ButtonAt(point, game().device.screenSize)) {
    for (const auto& [name, line] : kButtonLines)
      if (button->name() == name) return texts->*line;
    return {};
  }
  SceneObject* cameraHolder = s.FindWithTag("MainCamera");
  const ControlInput* camera = cameraHolder ? cameraHolder->Get<ControlInput>() : nullptr;
  // The same conditions that keep the city from being touched silence its buildings and lots.
  // PointerBlocked is asked as well, because the point may lie on an element that is not a button.
  if (!camera || camera->cannotTouch || camera->pauseGame || camera->quitDialog ||
      camera->PointerBlocked(point))
    return {};
  SceneObject* hit = camera->SelectableAt(point);
  if (!hit) return {};
  // The empty lot is tested before the kinds and gives its description alone, without a name in
  // front.
  if (hit->tag() == kEmptyLot.tag) return texts->emptyLotDescription;
  int kind = KindIndexOfTag(hit->tag());
  if (kind < 0) return {};
  // The index comes from KindIndexOfTag, so the rows of kKindLines must stay in the order of the
  // kinds.
  const auto& [name, description] = kKindLines[kind];
  return texts->*name + ": " + texts->*description;
}

// Taking the starting position here keeps the first frame from counting as a move.
void Tooltips::Start() { lastPointer_ = game().input.mousePosition(); }

void Tooltips::Update() {
  const Input& in = game().input;
  Vec2 pointer = in.mousePosition();
  bool moved = pointer != lastPointer_;
  lastPointer_ = pointer;
  pointerMoved_ = pointerMoved_ || moved;
  if (in.touchCount() > 0) {
    restingFor_ = 0;
    UpdateTouch();
    return;
  }
  touchHeldFor_ = 0;
  if (moved || !pointerMoved_ || in.GetMouseButton()) {
    restingFor_ = 0;
    UiAccess::Hide(scene(), kElementName);
    return;
  }
  // A line whose subject went from under the resting pointer (the end of the level covers the
  // city, a panel closed) goes with it, and the new subject's line comes after a new rest.
  if (UiAccess::IsShown(scene(), kElementName) &&
      TextAt(pointer) != UiAccess::TextOf(scene(), kElementName)) {
    restingFor_ = 0;
    UiAccess::Hide(scene(), kElementName);
    return;
  }
  if (HeldPast(restingFor_, kRestTime)) ShowAt(pointer, /*aboveFirst=*/false);
}

bool Tooltips::HeldPast(float& heldFor, float threshold) const {
  // Comparing before and after the addition gives a single true: with a threshold of 0.35, going
  // from 0.34 to 0.36 returns true and from 0.36 to 0.38 false. Callers reset heldFor to 0 to arm
  // it again.
  bool before = heldFor >= threshold;
  heldFor += game().interfaceClock.deltaTime;
  return !before && heldFor >= threshold;
}

void Tooltips::UpdateTouch() {
  const Input& in = game().input;
  // A second finger or a drift beyond the tap distance ends the hold, and the timer starts over
  // from 0.
  const bool still = in.touchCount() == 1 && in.PrimaryHeld() &&
                     UiSystem::WithinTapSlop(in, game().device.screenSize);
  if (!still) {
    touchHeldFor_ = 0;
    UiAccess::Hide(scene(), kElementName);
    return;
  }
  if (!HeldPast(touchHeldFor_, kLongPressTime)) return;
  // Only a press that shows a line becomes a long press; a held button without one still clicks.
  if (ShowAt(in.PrimaryPosition(), /*aboveFirst=*/true)) scene().ui().MarkLongPress();
}

bool Tooltips::ShowAt(Vec2 point, bool aboveFirst) {
  std::string line = TextAt(point);
  if (line.empty()) return false;
  UiAccess::SetText(scene(), kElementName, line);
  Place(point, aboveFirst);
  UiAccess::Show(scene(), kElementName);
  return true;
}

// Puts the line right of the pointer and below it (above it first for a finger, which would
// cover it), on the other side where it does not fit, kept inside the screen.
void Tooltips::Place(Vec2 point, bool aboveFirst) {
  SceneObject* element = UiAccess::Element(scene(), kElementName);
  auto* rect = element ? element->Get<RectTransform>() : nullptr;
  Vec2 screen = game().device.screenSize;
  float scale = scene().ui().ScaleOf(screen);
  if (!rect || scale <= 0) return;
  // Pixels are divided by the scale to get interface units: at scale 2 the pixel (200, 100) is
  // (100, 50), and the line's corner goes to (118, 78).
  Vec2 at = point * (1 / scale) + kBelowPointer;
  Vec2 room{screen.x / scale - rect->size.x, screen.y / scale - rect->size.y};
  const float above = point.y / scale - kBelowPointer.y - rect->size.y;
  if (aboveFirst ? above >= 0 : at.y > room.y) at.y = above;
  rect->anchor = rect->pivot = {0, 0};
  // Sideways the line is pushed back inside, not flipped over. Where it is larger than the screen,
  // room is negative; the max keeps the upper bound from falling under the lower one, which
  // std::clamp requires, and the line starts at 0.
  rect->offset = {std::clamp(at.x, 0.0f, std::max(room.x, 0.0f)),
                  std::clamp(at.y, 0.0f, std::max(room.y, 0.0f))};
}

}  // namespace mf
