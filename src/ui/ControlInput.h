#pragma once
// The city camera and the player's touch on the city. The camera orbits and zooms about a look-at
// point in the middle of the grid (3D mode) or pans an orthographic view (2D mode); a tap on a
// building or an empty lot flies the camera toward it and opens the matching panel; the back key
// closes the open panel or opens the quit dialog. Lives on the object tagged "MainCamera". Other
// components steer it only through its public flags and its reset and target operations.
//
// Extras beside the touch controls: two fingers spread or pinch to zoom and move together to orbit
// (3D) or pan (2D); on a desktop the mouse wheel zooms, the arrow keys orbit (3D) or pan (2D), up
// and down zoom in 3D.

#include <array>
#include <iosfwd>
#include <string>

#include "city/CityCamera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/TwoFingerGesture.h"

namespace mf {

struct Camera;
class SceneObject;

class ControlInput final : public ComponentOf<ControlInput>, public CityCamera {
 public:
  ControlInput() { RunOnInterfaceTime(); }
  static constexpr int kSelectableLayer = 8;  // buildings and empty lots
  static constexpr int kMarkerLayer =
      9;  // the tutorial's marker: a tap on it selects what it marks
  static constexpr float kPanSpeed = 30;          // world units per second along the camera's axes
  static constexpr float kOrthoSizeOfMode = 100;  // orthographic size the 2D view starts from
  // The 2D home view of a large city starts farther out, with the whole city in view (the top of
  // its tallest buildings included) and room around it for the top bar and the camera buttons.
  static constexpr float kCityTopHeight = 60;
  static constexpr float kWholeCityMargin = 1.35f;
  float OrthoSizeForWholeCity() const;
  // The outer corners of a grid's outermost lots (so every building's corners), at the ground
  // and at roof height: what the home views keep in sight.
  static std::array<Vec3, 8> CityCorners(int squares);
  // The 3D home view keeps the laid-out position when the whole city (roofs included) shows from
  // there, clear of the top bar (its height in reference units, one row of bars and the speed
  // buttons on a wide window, three rows otherwise) and a thin edge; on a window shape where it
  // does not, the camera backs away along the same line of sight until it does.
  static constexpr float kTopBarUnitsWide = 110;
  static constexpr float kTopBarUnitsNarrow = 280;
  // An upright phone's top bar takes five rows, and its camera buttons stand at the bottom (at
  // most 382 units high over a 50-unit edge): the city is framed in the room between them.
  static constexpr float kTopBarUnitsUprightPhone = 480;
  static constexpr float kBottomUnitsUprightPhone = 442;
  static constexpr float kHomeViewEdge = 0.02f;  // of the shorter side
  static constexpr float kFarthestHomeFactor = 16;
  bool WholeCityInViewFrom(Vec3 position) const;
  Vec3 HomePositionForWindow() const;
  // The screen box of the city's corners seen from a camera position, in the 3D projection.
  struct CityPicture {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    bool inFront = true;
  };
  CityPicture CityPictureFrom(Vec3 position) const;
  // The screen pixels the home view fills: below the top bar (and, on an upright phone, above the
  // camera buttons), within a thin edge.
  Rect HomeRoom() const;
  // `position` moved along the camera's up until the city's picture is centred in the room;
  // used where the top bar takes three rows, and the screen's middle lies near the bar.
  Vec3 CentredInRoom(Vec3 position) const;
  static constexpr float kWheelStep = 20;        // world units (3D) per wheel notch; a third in 2D
  static constexpr float kMostWheelNotches = 5;  // a frame's wheel counts at most this many notches

  Vec3 relativeDistance;
  bool rotateRight = false, rotateLeft = false;
  bool rotateUp = false, rotateDown = false;
  bool zoomIn = false, zoomOut = false;
  bool animateCamera = false;
  bool quitDialog = false;
  bool moveLeft = false, moveRight = false, moveForward = false, moveBackward = false;
  float cameraRotSpeed = 50;
  float cameraMovSpeed = 100;
  int squaresSize = 0;
  Vec3 cameraLookAtPoint{120, 0, 120};
  Vec3 homePositionCamera;  // the 3D home view for the window's present shape
  Vec3 layoutHomeCamera;    // the 3D home view the grid is laid out with
  Quat homeRotationCamera;
  Vec3 targetPosition;
  Vec3 cameraOffsetInit{10, 30, 40};
  bool pauseGame = false;
  Vec3 lastPosition;
  Vec3 cameraOffset = cameraOffsetInit;
  float actualRotationAngle = 0;
  bool cannotTouch = false;
  void BlockTouches(bool blocked) override { cannotTouch = blocked; }
  void OrbitLeft() override { rotateLeft = true; }
  void HoldStill(bool paused) override { pauseGame = paused; }
  // Screen rectangles (window pixels) where a touch never selects; refreshed from the layout's
  // area elements at every tap, so they follow the window size. An area whose controls are all
  // hidden is empty.
  Rect settingsRect, zoomRect, moveRect, rotateRect, bannerAdRect;
  bool buildingCanvasActive = false, buildCanvasActive = false;
  bool powerUpCanvasActive = false, quitCanvasActive = false;
  float maxZoomIn = 120;
  float maxZoomInOrtho = 50;
  std::string sprite2d = "mode-2d";  // shown in 3D mode: the button offers 2D
  std::string sprite3d = "mode-3d";  // shown in 2D mode
  int mode = 0;                      // 0 = 3D, 1 = 2D
  Camera* mainC = nullptr;
  SceneObject* internalG = nullptr;

  // The layout elements whose rectangles become the blocked areas.
  static constexpr const char* kSettingsArea = "SettingsArea";
  static constexpr const char* kZoomArea = "ZoomArea";
  static constexpr const char* kMoveArea = "MoveArea";
  static constexpr const char* kRotateArea = "RotateArea";
  static constexpr const char* kBannerAdArea = "BannerAdArea";

  void ResetCamera();
  void ResetCamera3d();
  void ResetCamera2d();
  void ResetCameraTargetPos();
  void SetCameraTargetPos(Vec3 targetPos);
  // Flies the camera to a point of the city without opening anything, leaving the city free to
  // tap: in 3D from the side a tap on a building comes from, but farther off, so that the
  // building's neighbours and its floating display stay in view; the 2D view slides until the
  // point is in its middle. Used by the alerts and the next-threat button.
  static constexpr float kFlyToFarther = 2.5f;
  void FlyTo(Vec3 point);
  // When set, each FlyTo writes "camera to NAME" there (the end-to-end checks read it).
  static inline std::ostream* flightLog = nullptr;
  void LogFlight(const std::string& name) const;
  void SetMode();

  // When set, each selection writes "selected NAME" there (standard output for end-to-end checks).
  static inline std::ostream* selectionLog = nullptr;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // True where a camera button, a blocked area or any shown button takes the pointer.
  bool PointerBlocked(Vec2 point) const;
  // The building or empty lot under a screen point, or nullptr. The ray reaches as far as the
  // camera draws, so whatever a home view shows, however far it backs away, can be tapped.
  SceneObject* SelectableAt(Vec2 point) const;

 private:
  // The hold flags of the buttons, joined with the arrow keys of a desktop player.
  struct Holds {
    bool rotateRight, rotateLeft, rotateUp, rotateDown, zoomIn, zoomOut;
    bool moveLeft, moveRight, moveForward, moveBackward;
    bool Any() const;
  };
  Holds CurrentHolds() const;
  bool DesktopKeysOn() const;
  SceneObject& cameraObject() const;
  void RefreshBlockedRects();
  // This frame ends a tap that may select what lies under it.
  bool TapSelects();
  // Casts the selection ray; true when the frame's step ends after a building was selected.
  bool TrySelect(Vec2 point);
  void SelectBuilding(SceneObject& building);
  void SelectEmptyLot(SceneObject& lot);
  void HandleBackKey();
  void ApplyModeLook();
  void Orbit(float degrees);
  void Zoom(float step, bool in);
  void FollowFingers(const TwoFingerGesture::Step& fingers);
  // The mouse wheel's zoom: `notches` > 0 zooms in, each notch kWheelStep, within the zoom limits.
  void WheelZoom(float notches);
  // Zooms by `step` as Zoom does, but never past the zoom-in limit.
  void ZoomWithinLimits(float step, bool in);
  void RestrictZombieMovement();

  static constexpr float kOrbitPerPixel = 0.3f;  // degrees of orbit per pixel two fingers move
  TwoFingerGesture gesture_;
  bool fingersThisTouch_ = false;  // a second finger came down since the first one did: no tap
  // Where the last home reset left the view, and for which window: a window that changes shape
  // while the view still stands there gets the home view of its new shape.
  struct HomeShown {
    Vec2 screen;
    float interfaceScale = 0;  // the player's interface size: a bigger top bar needs a refit
    Vec3 position;
    float orthographicSize = 0;
  } homeShown_;
  void RememberHomeShown();
  void RefitHomeToWindow();
};

}  // namespace mf
