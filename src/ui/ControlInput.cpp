#include "ui/ControlInput.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"
#include "services/ServiceOverlay.h"
#include "ui/CameraCallouts.h"
#include "ui/KeyHelp.h"
#include "ui/SettingsDialog.h"
#include "ui/Tutorial.h"

namespace mf {

namespace {

constexpr const char* kPanButtons[] = {"ButtonMoveLeft", "ButtonMoveRight", "ButtonMoveForward",
                                       "ButtonMoveBackward"};
constexpr const char* kRotateButtons[] = {"ButtonRotateLeft", "ButtonRotateRight"};

// Shows or hides a control button: both its image and its button, and the label on it.
void ShowControl(Scene& scene, const char* name, bool shown) {
  // The object itself stays in place and just its parts are switched. Labels are looked for on
  // direct children, not deeper.
  SceneObject* o = scene.Find(name);
  if (!o) return;
  if (auto* image = o->Get<Image>()) image->enabled = shown;
  if (auto* button = o->Get<Button>()) button->enabled = shown;
  for (SceneObject* child : o->children())
    if (auto* label = child->Get<Text>()) label->enabled = shown;
}

void EnableCanvasWithTag(Scene& scene, const char* tag, bool enabled) {
  if (SceneObject* o = scene.FindWithTag(tag))
    if (auto* canvas = o->Get<Canvas>()) canvas->enabled = enabled;
}

}  // namespace

bool ControlInput::Holds::Any() const {
  return rotateRight || rotateLeft || rotateUp || rotateDown || zoomIn || zoomOut || moveLeft ||
         moveRight || moveForward || moveBackward;
}

// Besides the arrow keys, LateUpdate uses this to gate the wheel and the two-finger gesture.
bool ControlInput::DesktopKeysOn() const { return !scene().ui().AnyDialogOpen(); }

ControlInput::Holds ControlInput::CurrentHolds() const {
  const Input& in = game().input;
  // Keys and the wheel steer the camera only while no dialog covers the city.
  const bool keys = DesktopKeysOn();
  bool left = keys && in.GetKey(Key::Left), right = keys && in.GetKey(Key::Right);
  bool up = keys && in.GetKey(Key::Up), down = keys && in.GetKey(Key::Down);
  bool flat = mode == 1;
  // The values fill Holds by position, so their order must match its field order. An arrow key
  // counts for one action per mode: Left means rotateLeft in 3D and moveLeft in 2D, Up means
  // zoomIn in 3D and moveForward in 2D.
  return {rotateRight || (!flat && right),
          rotateLeft || (!flat && left),
          rotateUp,
          rotateDown,
          zoomIn || (!flat && up),
          zoomOut || (!flat && down),
          moveLeft || (flat && left),
          moveRight || (flat && right),
          moveForward || (flat && up),
          moveBackward || (flat && down)};
}

// Falls back to this component's own object when no camera was found, so the movement code needs
// no null check of its own.
SceneObject& ControlInput::cameraObject() const {
  return mainC ? mainC->gameObject() : gameObject();
}

void ControlInput::Start() {
  internalG = scene().FindWithTag("Internal");
  SceneObject* cameraHolder = scene().FindWithTag("MainCamera");
  mainC = cameraHolder ? cameraHolder->Get<Camera>() : nullptr;
  SceneObject& cam = cameraObject();

  // The grid the city lays out: the stored side, brought inside the range the city accepts.
  squaresSize = std::clamp(game().prefs.GetInt("vir_squaresSize", squaresSize),
                           CityManager::kMinSquaresSize, CityManager::kMaxSquaresSize);
  // Lots stand 60 units apart, so an odd grid has a middle lot and an even one has its middle
  // between lots, 30 units lower. Side 5 gives half 2 and the look-at point (120, 0, 120); side 6
  // gives half 3 and 180 - 30 = 150. Both match the middle of the span CityCorners returns, -30 to
  // 270 and -30 to 330.
  int half = squaresSize / 2;
  float a = float(half * 60), b = float(half * 80);
  Vec3 home;
  if (squaresSize % 2 != 0) {
    cameraLookAtPoint = {a, 0, a};
    home = {a, b, float(squaresSize) / 5 * 350};
  } else {
    cameraLookAtPoint = {a - 30, 0, a - 30};
    home = {a - 30, b - 30, float(squaresSize) / 5 * 330};
  }
  cam.SetPosition(home);
  // The home view looks at the middle of the city, whatever grid size it was laid out for.
  cam.LookAt(cameraLookAtPoint);

  cameraOffset = cameraOffsetInit;
  layoutHomeCamera = home;
  homePositionCamera = home;
  // Taken after LookAt, because ResetCamera3d restores this rotation rather than aiming again. It
  // stays right for a home farther out, which lies on the same line of sight.
  homeRotationCamera = cam.rotation();
  relativeDistance = home;

  mode = game().prefs.GetInt("vir_mode", 0) == 1 ? 1 : 0;
  ApplyModeLook();
  if (mode == 1) {
    if (mainC) mainC->orthographicSize = kOrthoSizeOfMode;
    ResetCamera2d();
  } else {
    ResetCamera3d();
  }
}

// Reads mode, so mode must be set before the call. The pan buttons belong to the 2D view and the
// rotate buttons to the 3D view.
void ControlInput::ApplyModeLook() {
  bool flat = mode == 1;
  if (mainC) mainC->orthographic = flat;
  if (SceneObject* button = scene().Find("Button2D"))
    if (auto* image = button->Get<Image>()) image->sprite = flat ? sprite3d : sprite2d;
  // The mode button's label names the mode it offers.
  if (SceneObject* label = scene().Find("Button2DText"))
    if (auto* text = label->Get<Text>()) text->text = flat ? "3D" : "2D";
  for (const char* name : kPanButtons) ShowControl(scene(), name, flat);
  for (const char* name : kRotateButtons) ShowControl(scene(), name, !flat);
}

void ControlInput::ResetCamera() {
  if (mode == 1)
    ResetCamera2d();
  else
    ResetCamera3d();
}

void ControlInput::ResetCamera3d() {
  SceneObject& cam = cameraObject();
  animateCamera = false;
  // The rotation goes back before the home position is worked out, because WholeCityInViewFrom
  // projects the city with whatever rotation the camera has at that moment.
  cam.SetRotation(homeRotationCamera);
  homePositionCamera = HomePositionForWindow();
  cam.SetPosition(homePositionCamera);
  lastPosition = cam.position();
  // LateUpdate starts each frame from relativeDistance, so without this line the next frame would
  // put the camera back where it was.
  relativeDistance = cam.position();
  cameraOffset = cameraOffsetInit;
  actualRotationAngle = 0;
  RememberHomeShown();
}

void ControlInput::ResetCamera2d() {
  // The 2D home is the 3D home turned 45 degrees about the city's middle. The orthographic size is
  // measured after the turn, since it depends on the camera's axes, and the home is remembered
  // again because the 3D reset recorded the unturned position.
  ResetCamera3d();
  SceneObject& cam = cameraObject();
  cam.RotateAround(cameraLookAtPoint, Vec3::Up(), 45);
  cameraOffset = RotateAboutVertical(cameraOffsetInit, actualRotationAngle);
  relativeDistance = cam.position();
  if (mainC) mainC->orthographicSize = OrthoSizeForWholeCity();
  RememberHomeShown();
}

void ControlInput::RememberHomeShown() {
  homeShown_ = {game().device.screenSize, game().device.interfaceScale, cameraObject().position(),
                mainC ? mainC->orthographicSize : 0};
}

void ControlInput::RefitHomeToWindow() {
  const Vec2 screen = game().device.screenSize;
  const float interfaceScale = game().device.interfaceScale;
  if (screen == homeShown_.screen && interfaceScale == homeShown_.interfaceScale) return;
  const bool stillHome = !animateCamera &&
                         Distance(cameraObject().position(), homeShown_.position) < 1e-3f &&
                         (!mainC || mainC->orthographicSize == homeShown_.orthographicSize);
  homeShown_.screen = screen;
  homeShown_.interfaceScale = interfaceScale;
  if (stillHome) ResetCamera();
}

ControlInput::CityPicture ControlInput::CityPictureFrom(Vec3 position) const {
  CityPicture picture;
  if (!mainC) return picture;
  SceneObject& cam = cameraObject();
  // The 3D view's projection, also while the 2D view (orthographic) starts from this home.
  const Vec3 kept = cam.position();
  const bool keptOrthographic = mainC->orthographic;
  cam.SetPosition(position);
  mainC->orthographic = false;
  const Vec2 screen = game().device.screenSize;
  for (Vec3 corner : CityCorners(squaresSize)) {
    Vec3 p = mainC->WorldToScreenPoint(corner, screen);
    picture.inFront = picture.inFront && p.z > 0;
    picture.lo = {std::min(picture.lo.x, p.x), std::min(picture.lo.y, p.y)};
    picture.hi = {std::max(picture.hi.x, p.x), std::max(picture.hi.y, p.y)};
  }
  cam.SetPosition(kept);
  mainC->orthographic = keptOrthographic;
  return picture;
}

Rect ControlInput::HomeRoom() const {
  const Vec2 screen = game().device.screenSize;
  const UiSystem::ScreenShape shape = scene().ui().ShapeOf(screen);
  const float scale = scene().ui().ScaleOf(screen);
  const float side = kHomeViewEdge * std::min(screen.x, screen.y);
  if (shape == UiSystem::ScreenShape::UprightPhone) {
    const float top = kTopBarUnitsUprightPhone * scale;
    return {side, top, screen.x - 2 * side, screen.y - top - kBottomUnitsUprightPhone * scale};
  }
  const bool tall = shape != UiSystem::ScreenShape::Wide;
  const float top = (tall ? kTopBarUnitsNarrow : kTopBarUnitsWide) * scale;
  return {side, top, screen.x - 2 * side, screen.y - side - top};
}

bool ControlInput::WholeCityInViewFrom(Vec3 position) const {
  if (!mainC) return true;
  const CityPicture p = CityPictureFrom(position);
  const Rect room = HomeRoom();
  return p.inFront && p.lo.x >= room.x && p.hi.x <= room.x + room.width && p.lo.y >= room.y &&
         p.hi.y <= room.y + room.height;
}

Vec3 ControlInput::CentredInRoom(Vec3 position) const {
  if (!mainC || scene().ui().ShapeOf(game().device.screenSize) == UiSystem::ScreenShape::Wide)
    return position;
  // The picture moves down the screen as the camera rises along its own up; a few steps of the
  // measured rate put its middle on the room's.
  const Vec3 up = cameraObject().up();
  const Rect room = HomeRoom();
  const float target = room.y + room.height / 2;
  for (int i = 0; i < 4; ++i) {
    CityPicture here = CityPictureFrom(position), raised = CityPictureFrom(position + up);
    float rate = (raised.lo.y + raised.hi.y - here.lo.y - here.hi.y) / 2;
    if (!here.inFront || std::abs(rate) < 1e-4f) return position;
    position = position + up * ((target - (here.lo.y + here.hi.y) / 2) / rate);
  }
  return position;
}

Vec3 ControlInput::HomePositionForWindow() const {
  // Where the top bar takes three rows (a good part of a small, upright or enlarged screen), the
  // city's middle goes to the middle of the room the bar leaves; then the camera backs off along
  // its line of sight, keeping the view's angle, only as far as the whole city needs.
  auto from = [this](float factor) {
    return CentredInRoom(cameraLookAtPoint + (layoutHomeCamera - cameraLookAtPoint) * factor);
  };
  if (WholeCityInViewFrom(from(1))) return from(1);
  float nearFactor = 1, farFactor = 2;
  while (farFactor < kFarthestHomeFactor && !WholeCityInViewFrom(from(farFactor))) {
    nearFactor = farFactor;
    farFactor *= 2;
  }
  for (int i = 0; i < 20; ++i) {
    float middle = (nearFactor + farFactor) / 2;
    (WholeCityInViewFrom(from(middle)) ? farFactor : nearFactor) = middle;
  }
  return from(farFactor);
}

std::array<Vec3, 8> ControlInput::CityCorners(int squares) {
  // Lot centres run from 0 in steps of 60, and half a lot is added at both ends: 5 squares span
  // -30 to 4 * 60 + 30 = 270.
  const float low = -30, high = float(squares - 1) * 60 + 30;
  std::array<Vec3, 8> corners;
  size_t i = 0;
  for (float x : {low, high})
    for (float z : {low, high})
      for (float y : {0.0f, kCityTopHeight}) corners[i++] = {x, y, z};
  return corners;
}

float ControlInput::OrthoSizeForWholeCity() const {
  const SceneObject& cam = cameraObject();
  Vec2 screen = game().device.screenSize;
  // A window with no area counts as square, which avoids dividing by zero.
  float aspect = screen.y > 0 && screen.x > 0 ? screen.x / screen.y : 1;
  float needed = 0;
  for (Vec3 corner : CityCorners(squaresSize)) {
    Vec3 d = corner - cam.position();
    // Orthographic size is half the view's height, so a sideways distance is divided by the aspect
    // to compare with a vertical one. A corner 80 up and 160 across at aspect 2 needs 80 both
    // ways; with the margin that is 108. A need of 70 gives 94.5 and is raised to 100.
    needed = std::max({needed, std::abs(Dot(d, cam.up())), std::abs(Dot(d, cam.right())) / aspect});
  }
  return std::max(kOrthoSizeOfMode, needed * kWholeCityMargin);
}

// Undoes a selection's flight: the camera returns to the position saved in lastPosition when the
// flight began, and taps select again.
void ControlInput::ResetCameraTargetPos() {
  animateCamera = true;
  targetPosition = lastPosition;
  cannotTouch = false;
}

// Saves the present position first, as TrySelect does, so that ResetCameraTargetPos has a place to
// return to.
void ControlInput::SetCameraTargetPos(Vec3 targetPos) {
  lastPosition = cameraObject().position();
  animateCamera = true;
  targetPosition = targetPos + cameraOffset;
  cannotTouch = true;
}

void ControlInput::FlyTo(Vec3 point) {
  const SceneObject& cam = cameraObject();
  lastPosition = cam.position();
  animateCamera = true;
  if (mode == 0) {
    targetPosition = point + cameraOffset * kFlyToFarther;
    return;
  }
  // The top-down view looks at the ground where its line of sight meets it; moving the camera
  // by the way from there to the point, level with the ground, brings the point to the middle.
  const Vec3 forward = cam.forward();
  const float down = forward.y < -1e-4f ? -cam.position().y / forward.y : 0;
  const Vec3 seen = cam.position() + forward * down;
  targetPosition = cam.position() + Vec3{point.x - seen.x, 0, point.z - seen.z};
}

void ControlInput::LogFlight(const std::string& name) const {
  if (flightLog) *flightLog << "camera to " << name << std::endl;
}

void ControlInput::SetMode() {
  mode = mode == 1 ? 0 : 1;
  ApplyModeLook();
  game().prefs.SetInt("vir_mode", mode);
  if (mode == 1) {
    if (mainC) mainC->orthographicSize = kOrthoSizeOfMode;
    ResetCamera2d();
  } else {
    ResetCamera3d();
  }
}

void ControlInput::RefreshBlockedRects() {
  struct Area {
    Rect ControlInput::*field;
    const char* element;
  };
  // Pairs each rectangle member with its layout element, so one loop refreshes them all. A further
  // blocked area needs an entry here and a place in the list in PointerBlocked.
  static constexpr Area kAreas[] = {{&ControlInput::settingsRect, kSettingsArea},
                                    {&ControlInput::zoomRect, kZoomArea},
                                    {&ControlInput::moveRect, kMoveArea},
                                    {&ControlInput::rotateRect, kRotateArea},
                                    {&ControlInput::bannerAdRect, kBannerAdArea}};
  Vec2 screen = game().device.screenSize;
  const UiSystem& ui = scene().ui();
  for (const Area& area : kAreas) {
    SceneObject* element = scene().Find(area.element);
    // An area blocks only while controls of it are shown: the pan area is idle in the 3D view.
    bool active = element && ui.AreaControlsShown(*element, screen);
    this->*area.field = active ? ui.ScreenRect(*element, screen) : Rect{};
  }
}

// Uses the rectangles as last refreshed, so RefreshBlockedRects has to run first for the answer to
// fit the present window; TapSelects does this. Empty rectangles are passed over.
bool ControlInput::PointerBlocked(Vec2 point) const {
  for (const Rect* r : {&settingsRect, &zoomRect, &moveRect, &rotateRect, &bannerAdRect})
    if (r->width > 0 && r->height > 0 && r->Contains(point)) return true;
  // A shown button anywhere else on the screen takes the touch too, so tapping it never also
  // selects the building behind it.
  return scene().ui().ButtonAt(point, game().device.screenSize) != nullptr;
}

bool ControlInput::TapSelects() {
  const Input& in = game().input;
  const UiSystem& ui = scene().ui();
  // A tap selects where it ends; a touch that began on the interface or travelled is no tap.
  if (!UiSystem::IsTapEnd(in, game().device.screenSize) || ui.PressBeganOnInterface() ||
      ui.IsLongPress())
    return false;
  if (CurrentHolds().Any() || cannotTouch || quitDialog || ui.AnyDialogOpen()) return false;
  RefreshBlockedRects();
  return !PointerBlocked(in.PrimaryPosition());
}

void ControlInput::Update() {
  const Input& in = game().input;
  if (in.touchCount() > 1) fingersThisTouch_ = true;
  bool tap = !pauseGame && !fingersThisTouch_ && TapSelects();
  // Cleared after the tap was judged, so the frame in which the last finger of a two-finger
  // gesture lifts does not count as a tap.
  if (in.touchCount() == 0) fingersThisTouch_ = false;
  RefitHomeToWindow();
  if (tap) {
    if (TrySelect(game().input.PrimaryPosition())) return;
  } else if (in.GetKeyDown(Key::Back)) {
    HandleBackKey();
  }
  // The flight closes a fraction of the gap each frame and would creep toward its target for long,
  // so it counts as arrived within 1 unit.
  if (animateCamera && Distance(cameraObject().position(), targetPosition) < 1)
    animateCamera = false;
}

SceneObject* ControlInput::SelectableAt(Vec2 point) const {
  if (!mainC) return nullptr;
  Ray ray = mainC->ScreenPointToRay(point, game().device.screenSize);
  auto hit =
      Raycast(scene(), ray, mainC->farClip, LayerMask(kSelectableLayer) | LayerMask(kMarkerLayer));
  if (!hit || hit->object->layer != kMarkerLayer) return hit ? hit->object : nullptr;
  const Tutorial* tutorial = internalG ? internalG->Get<Tutorial>() : nullptr;
  return tutorial ? tutorial->MarkedBuilding() : nullptr;
}

bool ControlInput::TrySelect(Vec2 point) {
  SceneObject* hit = SelectableAt(point);
  if (!hit) return false;
  SceneObject& object = *hit;
  lastPosition = cameraObject().position();
  targetPosition = object.position() + cameraOffset;
  if (mode == 0) animateCamera = true;
  cannotTouch = true;
  if (selectionLog) *selectionLog << "selected " << object.name() << std::endl;
  if (object.tag() != kEmptyLot.tag) {
    SelectBuilding(object);
    return true;
  }
  SelectEmptyLot(object);
  return false;
}

void ControlInput::SelectBuilding(SceneObject& building) {
  RestrictZombieMovement();
  CameraCallouts::ShowBuildingCanvas(scene());
  CameraCallouts::ShowBuildingStats(scene(), building.name());
}

void ControlInput::SelectEmptyLot(SceneObject& lot) {
  RestrictZombieMovement();
  if (SceneObject* info = scene().Find("BuildInfoText"))
    if (auto* text = info->Get<Text>()) text->text.clear();
  EnableCanvasWithTag(scene(), "CanvasBuild", true);
  EnableCanvasWithTag(scene(), "CanvasControls", false);
  // HandleBackKey reads this flag to know that the back key should cancel building.
  buildCanvasActive = true;
  CameraCallouts::SetEmptyToDestroy(scene(), lot.name(), lot.position());
}

void ControlInput::RestrictZombieMovement() { CameraCallouts::RestrictZombieMovement(scene()); }

void ControlInput::HandleBackKey() {
  if (ServiceOverlay::TakeBackKey(scene())) return;  // an open service form takes the key
  UiSystem& ui = scene().ui();
  if (KeyHelp* help = internalG ? internalG->Get<KeyHelp>() : nullptr; help && help->Shown()) {
    help->SetShown(false);  // the key help sits over everything, so the back key closes it first
    return;
  }
  if (auto* settings = internalG ? internalG->Get<SettingsDialog>() : nullptr;
      settings && settings->Shown()) {
    settings->SetShown(false);
    return;
  }
  // The topmost dialog closes first, even while it holds the city paused.
  if (ui.CloseTopDialog() || pauseGame) return;
  // The build panel comes first, then the building panel, then the power-ups; the quit dialog is
  // offered when none of the three flags is set.
  if (buildCanvasActive)
    ui.Invoke("OnClickCancelBuild");
  else if (!buildingCanvasActive && !powerUpCanvasActive)
    ui.Invoke("ShowQuitToMenu");
  else if (buildingCanvasActive)
    ui.Invoke("OnClickCancelBuilding");
  else
    ui.Invoke("OnClickCancelPowerups");
}

void ControlInput::Orbit(float degrees) {
  actualRotationAngle += degrees;
  cameraObject().RotateAround(cameraLookAtPoint, Vec3::Up(), degrees);
  // Worked out from the initial offset and the total angle rather than by turning the last offset,
  // so rounding does not build up over many small steps.
  cameraOffset = RotateAboutVertical(cameraOffsetInit, actualRotationAngle);
}

void ControlInput::Zoom(float step, bool in) {
  SceneObject& cam = cameraObject();
  if (mode == 1) {
    if (!mainC) return;
    float orthoStep = step / 3;
    // Zooming in is refused, not shortened, when it would reach the limit: at size 60 a step of 30
    // asks for 10 and lands on 50, which is not above 50, so nothing changes.
    if (!in)
      mainC->orthographicSize += orthoStep;
    else if (mainC->orthographicSize - orthoStep > maxZoomInOrtho)
      mainC->orthographicSize -= orthoStep;
    return;
  }
  Vec3 pos = cam.position();
  if (in) {
    // Tests the distance before the step, so one large step could pass the limit. ZoomWithinLimits
    // shortens wheel and finger steps for that reason.
    if (Distance(pos, cameraLookAtPoint) > maxZoomIn)
      cam.SetPosition(MoveTowards(pos, cameraLookAtPoint, step));
    return;
  }
  Vec3 away = (pos - cameraLookAtPoint).Normalized();
  cam.SetPosition(pos + away * step);
}

// Spreading two fingers zooms in and pinching zooms out, by the ratio of their spread; moving them
// together orbits the 3D view or drags the 2D map along under them.
void ControlInput::FollowFingers(const TwoFingerGesture::Step& fingers) {
  if (fingers.spread != 1) {
    // Zoom takes world units in 3D and three times the orthographic size's change in 2D.
    float reach = mode == 1 ? (mainC ? mainC->orthographicSize * 3 : 0)
                            : Distance(cameraObject().position(), cameraLookAtPoint);
    // The step makes the distance shrink by exactly the spread ratio. From 200 units a spread of
    // 1.25 gives 200 * 0.2 = 40 and leaves 160, which is 200 / 1.25; a spread of 0.8 backs away by
    // 50 to 250.
    ZoomWithinLimits(reach * std::fabs(1 - 1 / fingers.spread), fingers.spread > 1);
  }
  if (mode == 0) {
    Orbit(-fingers.pan.x * kOrbitPerPixel);
    return;
  }
  float screenHeight = game().device.screenSize.y;
  if (!mainC || screenHeight <= 0) return;
  // The view is twice the orthographic size high: size 100 on 1000 pixels is 0.2 units per pixel,
  // so a 50 pixel drag moves 10 units. The camera moves against the fingers, which makes the map
  // follow them.
  float unitsPerPixel = 2 * mainC->orthographicSize / screenHeight;
  cameraObject().TranslateLocal({-fingers.pan.x * unitsPerPixel, fingers.pan.y * unitsPerPixel, 0});
}

void ControlInput::WheelZoom(float notches) {
  ZoomWithinLimits(kWheelStep * std::min(std::fabs(notches), kMostWheelNotches), notches > 0);
}

void ControlInput::ZoomWithinLimits(float step, bool in) {
  // However far the wheel turns or the fingers spread, zooming in stops at the limit rather than
  // on the look-at point.
  if (in && mode == 1 && mainC)
    step = std::min(step, 3 * (mainC->orthographicSize - maxZoomInOrtho) - 0.001f);
  if (in && mode != 1)
    step = std::min(step, Distance(cameraObject().position(), cameraLookAtPoint) - maxZoomIn);
  // At or inside the limit the shortened step is zero or negative, and passing a negative one on
  // would move the camera the wrong way.
  if (step > 0) Zoom(step, in);
}

void ControlInput::LateUpdate() {
  SceneObject& cam = cameraObject();
  float dt = game().interfaceClock.deltaTime;
  // Position changes made elsewhere without updating relativeDistance are dropped here.
  cam.SetPosition(relativeDistance);
  Holds h = CurrentHolds();
  bool steerable = DesktopKeysOn() && !pauseGame && !cannotTouch;
  float wheel = DesktopKeysOn() ? game().input.mouseWheel() : 0;
  // Track is called every frame, with no fingers while steering is off, so touches made during a
  // pause or a selection do not feed the gesture.
  TwoFingerGesture::Step fingers =
      gesture_.Track(steerable ? game().input.touches() : std::vector<Touch>{});
  // The first branch that applies wins: a flight overrides held controls, and those override
  // fingers and wheel.
  if (animateCamera) {
    Vec3 pos = cam.position();
    // At 0.02 seconds a frame covers a fifth of the remaining way, so 100 units become 80, then
    // 64. The clamp keeps a frame longer than 0.1 seconds from overshooting.
    cam.SetPosition(Lerp(pos, targetPosition, Clamp(10 * dt, 0, 1)));
  } else if (h.zoomIn) {
    Zoom(cameraMovSpeed * dt, true);
  } else if (h.zoomOut) {
    Zoom(cameraMovSpeed * dt, false);
  } else if (h.rotateRight) {
    Orbit(-cameraRotSpeed * dt);
  } else if (h.rotateLeft) {
    Orbit(cameraRotSpeed * dt);
  } else if (h.rotateUp || h.rotateDown) {
    cam.RotateAround(cameraLookAtPoint, Vec3::Right(), (h.rotateUp ? 1 : -1) * cameraRotSpeed * dt);
  } else if (h.moveLeft || h.moveRight) {
    cam.TranslateLocal({(h.moveRight ? 1 : -1) * kPanSpeed * dt, 0, 0});
  } else if (h.moveForward || h.moveBackward) {
    cam.TranslateLocal({0, (h.moveForward ? 1 : -1) * kPanSpeed * dt, 0});
  } else if (fingers.active) {
    FollowFingers(fingers);
  } else if (wheel != 0) {
    WheelZoom(wheel);
  }
  relativeDistance = cam.position();
}

}  // namespace mf
