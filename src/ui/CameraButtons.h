#pragma once
// The handlers of the city's camera buttons, bound by name into the scene's interface: each press
// handler sets a hold flag of the camera's ControlInput and the matching release handler clears
// it; the home button resets the view and the mode button toggles 2D and 3D. Lives on the object
// tagged "Internal"; each handler finds the camera input through the object tagged "MainCamera".

#include "platform/Component.h"

namespace mf {

class ControlInput;

class CameraButtons final : public ComponentOf<CameraButtons> {
 public:
  void Awake() override;

 private:
  ControlInput* Camera() const;
};

}  // namespace mf
