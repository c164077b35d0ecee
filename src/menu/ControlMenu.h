#pragma once
// The camera of the campaign map: a drag slides the camera over the board along x and z, a tap
// (a touch that did not travel, see UiSystem::kTapSlop) on an open level's marker selects that
// level, and the camera glides 0.3 units per frame towards its target, never leaving the box from
// -10 to 25 in x and z. Touches are ignored over the Play and prize buttons and the reserved strip,
// left of the left panel's right edge, while a tap's glide is under way, while map input is off
// (Play loads the city), while a dialog is open and when the touch began on a button. With no touch
// screen the mouse acts as one touch. Lives on the menu's "Internal" object; the camera is the
// scene object tagged "MainCamera".

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace mf {

class SceneObject;

class ControlMenu final : public ComponentOf<ControlMenu> {
 public:
  static constexpr float kGlideStep = 0.3f;  // units per frame
  static constexpr float kBoxMin = -10;
  static constexpr float kBoxMax = 25;
  static constexpr float kRayLength = 1000;

  SceneObject* camMenu = nullptr;
  // Names of the four interface elements whose rectangles limit the touches.
  std::string leftButton = "LeftPanel";
  std::string playButton = "PlayButton";
  std::string prizeButton = "PrizeButton";
  std::string bannerSpace = "BannerSpace";

  bool inputActive = false;
  Vec3 firstpoint;
  Vec3 secondpoint;
  float xRot = 0;
  float zRot = 0;
  Vec3 newTargetPoint;
  bool mouseMoving = false;
  bool areaClicked = false;
  Vec3 cameraOffset{-1, 0, -4};

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Heads for the marker at world (x, y, z); `y` is not used.
  void SetCameraPos(float x, float y, float z);

 private:
  // This frame's touches; with none, the mouse's primary button as one touch.
  std::vector<Touch> Touches();
  bool PointerOver(const std::string& element, Vec2 point) const;
  void SelectTapped(const Ray& ray);

  Vec2 lastMousePosition_;
};

}  // namespace mf
