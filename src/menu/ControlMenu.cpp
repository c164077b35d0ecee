#include "menu/ControlMenu.h"

#include <charconv>
#include <string_view>

#include "menu/MapManager.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/UiSystem.h"

namespace mf {

namespace {

constexpr float kDragSpeedX = 0.1f * 3;
constexpr float kDragSpeedZ = 0.1f * 4;
constexpr std::string_view kMarkerNamePrefix = "no ";

// The level index in a marker's name "no N"; 0 for a name that does not read as a number.
int LevelFromMarkerName(std::string_view name) {
  if (name.starts_with(kMarkerNamePrefix)) name.remove_prefix(kMarkerNamePrefix.size());
  int level = 0;
  std::from_chars(name.data(), name.data() + name.size(), level);
  return level;
}

// Both bounds are exclusive, so a camera exactly on -10 or 25 already counts as outside.
bool InsideBox(float v) { return v > ControlMenu::kBoxMin && v < ControlMenu::kBoxMax; }

}  // namespace

void ControlMenu::Start() {
  inputActive = true;
  camMenu = scene().FindWithTag("MainCamera");
}

// Down and up are tested before held, so the frame of a press reads as Began and the frame of a
// release as Ended. Held frames compare with the position Update stored last frame to tell Moved
// from Stationary.
std::vector<Touch> ControlMenu::Touches() {
  const Input& input = game().input;
  if (input.touchCount() > 0) return input.touches();
  Touch mouse;
  mouse.position = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    mouse.phase = TouchPhase::Began;
  } else if (input.GetMouseButtonUp()) {
    mouse.phase = TouchPhase::Ended;
  } else if (input.GetMouseButton()) {
    mouse.phase = mouse.position == lastMousePosition_ ? TouchPhase::Stationary : TouchPhase::Moved;
  } else {
    return {};
  }
  return {mouse};
}

bool ControlMenu::PointerOver(const std::string& element, Vec2 point) const {
  SceneObject* o = scene().Find(element);
  return o && scene().ui().RectangleContainsScreenPoint(*o, point, game().device.screenSize);
}

void ControlMenu::Update() {
  std::vector<Touch> touches = Touches();
  lastMousePosition_ = game().input.mousePosition();
  if (!inputActive || touches.empty() || !camMenu) return;
  // A touch that began on a button or under a dialog belongs to the interface.
  const UiSystem& ui = scene().ui();
  if (ui.AnyDialogOpen() || ui.PressBeganOnInterface()) return;
  const Vec2 pointer = touches.front().position;
  if (PointerOver(playButton, pointer) || PointerOver(prizeButton, pointer) ||
      PointerOver(bannerSpace, pointer))
    return;
  // A press on any button (an open dialog or form covers the map with one) is not for the map.
  if (scene().ui().ButtonAt(pointer, game().device.screenSize)) return;
  const Vec2 screen = game().device.screenSize;
  const float dt = game().clock.deltaTime;
  std::optional<Ray> tapRay;
  for (const Touch& touch : touches) {
    // The side panel's touches are its own, wherever the screen's shape puts it (a strip down the
    // left edge, a corner, or the bottom of an upright phone).
    if (PointerOver(leftButton, touch.position) || areaClicked) continue;
    // Drags count screen y upwards, so dragging up moves the camera forward as dragging right
    // moves it right.
    const Vec3 point{touch.position.x, screen.y - touch.position.y, 0};
    switch (touch.phase) {
      case TouchPhase::Began:
        firstpoint = point;
        break;
      case TouchPhase::Moved: {
        secondpoint = point;
        xRot = (secondpoint.x - firstpoint.x) * dt * kDragSpeedX;
        zRot = (secondpoint.y - firstpoint.y) * dt * kDragSpeedZ;
        firstpoint = secondpoint;
        mouseMoving = true;
        const Vec3 cam = camMenu->position();
        newTargetPoint = {cam.x + xRot, cam.y, cam.z + zRot};
        break;
      }
      case TouchPhase::Ended:
        // Only a tap selects; a drag that ends over a marker just ends.
        if (!UiSystem::IsTapEnd(game().input, screen)) break;
        areaClicked = true;
        if (auto* camera = camMenu->Get<Camera>())
          tapRay = camera->ScreenPointToRay(touch.position, screen);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  if (areaClicked && tapRay) SelectTapped(*tapRay);
}

// Called with areaClicked already set. A tap that selects nothing keeps the former target, and
// LateUpdate clears the flag once the camera is there or would leave the box.
void ControlMenu::SelectTapped(const Ray& ray) {
  auto hit = Raycast(scene(), ray, kRayLength, ~0);
  if (!hit || !hit->object) return;
  auto* map = gameObject().Get<MapManager>();
  const int level = LevelFromMarkerName(hit->object->name());
  if (!map || !map->IsActive(level)) return;
  map->SetCurrent(level);
  const Vec3 at = hit->object->position();
  const Vec3 cam = camMenu->position();
  newTargetPoint = {at.x + cameraOffset.x, cam.y + cameraOffset.y, at.z + cameraOffset.z};
}

void ControlMenu::LateUpdate() {
  if (!mouseMoving && !areaClicked) return;
  if (!camMenu) return;
  const Vec3 next = MoveTowards(camMenu->position(), newTargetPoint, kGlideStep);
  // A step that would leave the box is dropped whole, on both axes, and the glide ends where the
  // camera stands: from x 24.9 towards 26 the next x is 25.2, so the camera stays at 24.9.
  if (InsideBox(next.x) && InsideBox(next.z)) {
    camMenu->SetPosition(next);
    // The exact comparison relies on MoveTowards landing on the target itself in its last step.
    if (camMenu->position() == newTargetPoint) {
      mouseMoving = false;
      areaClicked = false;
    }
    return;
  }
  newTargetPoint = camMenu->position();
  mouseMoving = false;
  areaClicked = false;
}

void ControlMenu::SetCameraPos(float x, float /*y*/, float z) {
  // MapManager::Start calls this, possibly before this component's own Start has looked up the
  // camera.
  if (!camMenu) camMenu = scene().FindWithTag("MainCamera");
  areaClicked = true;
  const float camY = camMenu ? camMenu->position().y : 0;
  newTargetPoint = {x + cameraOffset.x, camY + cameraOffset.y, z + cameraOffset.z};
}

}  // namespace mf
