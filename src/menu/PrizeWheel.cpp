#include "menu/PrizeWheel.h"

#include <cmath>
#include <string>

#include "menu/WheelPicture.h"
#include "platform/Game.h"
#include "platform/Math.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr const char* kWheel = "WheelImage";
constexpr const char* kSpinButton = "WheelSpinButton";
constexpr const char* kSpinLabel = "WheelSpinText";
constexpr const char* kPrizeDialogElements[] = {"PrizeDialog", "PrizeCancelButton", "PrizeText",
                                                "PrizeImage", "PrizeTitleText"};
constexpr float kMinSpeed = 1.5f, kMaxSpeed = 3;  // degrees per frame
constexpr float kSlowdown = 0.1f;                 // per second of frame delta

}  // namespace

// Keeps the pose from the scene so that ResetWheel can return to it.
void PrizeWheel::Start() {
  if (SceneObject* wheel = UiAccess::Element(scene(), kWheel))
    wheelRotationInitQ = wheel->localRotation;
  UpdateRewards();
}

void PrizeWheel::UpdateRewards() {
  for (int i = 0; i < kPrizes; ++i)
    UiAccess::SetText(scene(), "Prize" + std::to_string(i + 1) + "Text",
                      std::to_string(prizeRewards[i]));
}

void PrizeWheel::ActivateWheel() {
  wheelRotationActive = true;
  wheelRotationAngleActual = game().random.Range(kMinSpeed, kMaxSpeed);
  UiAccess::SetInteractable(scene(), kSpinButton, false);
  UiAccess::Hide(scene(), kSpinButton);
  UiAccess::Hide(scene(), kSpinLabel);
}

void PrizeWheel::Update() {
  const Clock& clock = game().clock;
  if (wheelRotationActive) {
    if (wheelRotationAngleActual > 0) {
      // Speed drops by time but is applied per frame. From 2 it takes 20 seconds to stop; at 30
      // frames per second that is about 600 frames averaging 1 degree, or some 600 degrees.
      wheelRotationAngleActual -= kSlowdown * clock.deltaTime;
      if (SceneObject* wheel = UiAccess::Element(scene(), kWheel))
        wheel->localRotation =
            wheel->localRotation * Quat::AngleAxis(wheelRotationAngleActual, {0, 0, 1});
    } else {
      // Clearing the flag makes this branch run once per spin, so initTime marks the stop and is
      // not pushed forward.
      wheelRotationActive = false;
      initTime = clock.now;
      showDialog = true;
    }
  }
  if (clock.now - initTime > timeToDelay && showDialog) {
    // Cleared before paying, so one spin pays once.
    showDialog = false;
    ShowPrizeDialog();
    UpdatePrizeText();
  }
}

void PrizeWheel::LateUpdate() { WheelPicture::Lay(scene(), WheelAngle()); }

void PrizeWheel::ShowPrizeDialog() {
  for (const char* name : kPrizeDialogElements) UiAccess::Show(scene(), name);
}

float PrizeWheel::WheelAngle() const {
  SceneObject* wheel = UiAccess::Element(scene(), kWheel);
  return wheel ? wheel->localRotation.EulerAngles().z : 0;
}

int PrizeWheel::PrizeNumberAt(float angle) {
  // Written as a negated range so that NaN, which fails both comparisons, also gives 0.
  if (!(angle >= 0 && angle <= 360)) return 0;
  // 360 / 45 would be 8, one past the last sector index 7. Below 315 the division is enough: 100
  // degrees gives sector 2.
  if (angle >= 315) return 4;  // the last sector takes 360 itself
  return WheelPicture::PrizeOfSector(int(angle / 45));
}

int PrizeWheel::PrizeAt(float angle) const {
  const int number = PrizeNumberAt(angle);
  return number == 0 ? kNoSectorPrize : prizeRewards[number - 1];
}

void PrizeWheel::UpdatePrizeText() {
  const int prize = PrizeAt(WheelAngle());
  UiAccess::SetText(scene(), "PrizeText", std::to_string(prize));
  PreferencesStore& prefs = game().prefs;
  const float gold = prefs.GetFloat(PrefKeys::kGoldActual) + float(prize);
  prefs.SetFloat(PrefKeys::kGoldActual, gold);
  UiAccess::SetText(scene(), "GoldValue", WholePartText(gold));
}

// Makes the button pressable again but does not show it; ActivateWheel hid it as well.
void PrizeWheel::ResetWheel() {
  if (SceneObject* wheel = UiAccess::Element(scene(), kWheel))
    wheel->localRotation = wheelRotationInitQ;
  UiAccess::SetInteractable(scene(), kSpinButton, true);
}

}  // namespace mf
