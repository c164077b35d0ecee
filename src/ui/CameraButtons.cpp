/*
 * Binds a pair of handlers for each row of a table, which write true or false into one
 * ControlInput flag, and two more handlers that call the camera directly. The handlers move
 * nothing themselves: they only leave the flag set between press and release.
 */
#include "ui/CameraButtons.h"

#include <string>

#include "platform/Scene.h"
#include "ui/ControlInput.h"

namespace mf {

namespace {

// A new hold button needs only a row here; both names must match those the scene's buttons invoke.
struct HoldButton {
  const char* press;
  const char* release;
  bool ControlInput::*flag;
};

constexpr HoldButton kHoldButtons[] = {
    {"OnClickRotateCameraLeft", "OnReleaseRotateCameraLeft", &ControlInput::rotateLeft},
    {"OnClickRotateCameraRight", "OnReleaseRotateCameraRight", &ControlInput::rotateRight},
    {"OnClickCameraZoomIn", "OnReleaseCameraZoomIn", &ControlInput::zoomIn},
    {"OnClickCameraZoomOut", "OnReleaseCameraZoomOut", &ControlInput::zoomOut},
    {"OnClickCameraMoveLeft", "OnReleaseCameraMoveLeft", &ControlInput::moveLeft},
    {"OnClickCameraMoveRight", "OnReleaseCameraMoveRight", &ControlInput::moveRight},
    {"OnClickCameraMoveForward", "OnReleaseCameraMoveForward", &ControlInput::moveForward},
    {"OnClickCameraMoveBackward", "OnReleaseCameraMoveBackward", &ControlInput::moveBackward},
};

}  // namespace

ControlInput* CameraButtons::Camera() const {
  SceneObject* holder = scene().FindWithTag("MainCamera");
  return holder ? holder->Get<ControlInput>() : nullptr;
}

void CameraButtons::Awake() {
  UiSystem& ui = scene().ui();
  for (const HoldButton& b : kHoldButtons) {
    // The member pointer is copied into the lambda, and the lambda into both handlers, so nothing
    // refers to the loop's variables later. The handlers do keep this component's pointer and must
    // not run after it is gone.
    auto set = [this, flag = b.flag](bool held) {
      if (ControlInput* camera = Camera()) camera->*flag = held;
    };
    ui.Bind(b.press, [set] { set(true); });
    ui.Bind(b.release, [set] { set(false); });
  }
  ui.Bind("OnClickCameraHome", [this] {
    if (ControlInput* camera = Camera()) camera->ResetCamera();
  });
  ui.Bind("OnClick2D", [this] {
    if (ControlInput* camera = Camera()) camera->SetMode();
  });
}

}  // namespace mf
