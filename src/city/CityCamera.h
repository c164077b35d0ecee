#pragma once
// The camera's controls as the city steers them: touches blocked behind the loading screen, the
// orbit the graphics calibration turns, the camera held still while the game is paused. The
// camera's input component implements it (ui/ControlInput), on the object tagged "MainCamera".

namespace mf {

class CityCamera {
 public:
  virtual void BlockTouches(bool blocked) = 0;
  virtual void OrbitLeft() = 0;
  virtual void HoldStill(bool paused) = 0;

 protected:
  ~CityCamera() = default;
};

}  // namespace mf
