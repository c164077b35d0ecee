#pragma once
// The interface of one scene: handler bindings by name, layout of elements on the screen, hit
// testing, and dispatch of presses, releases and clicks to the bound handlers.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace mf {

class Input;
class Scene;
class SceneObject;

class UiSystem {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  // A screen narrower than this many reference units takes the narrow placements; one taller
  // than wide the tall ones. On a phone an element may have placements of its own: the upright
  // phone's (falling back to the tall ones) and the sideways phone's (falling back to the narrow).
  static constexpr float kNarrowWidth = 1900;
  enum class ScreenShape { Wide, Narrow, Tall, UprightPhone, SidewaysPhone };

  explicit UiSystem(Scene& scene) : scene_(scene) {}

  void Bind(const std::string& handler, std::function<void()> fn) {
    handlers_[handler] = std::move(fn);
  }
  bool HasHandler(const std::string& handler) const { return handlers_.count(handler) > 0; }
  // Runs a bound handler; false when no handler has that name.
  bool Invoke(const std::string& handler);

  // The element pressed most recently (the button whose handler is running, during a handler).
  SceneObject* CurrentSelected() const { return currentSelected_; }

  // The world moved (a frame's components ran): the canvases that hang on 3D objects are placed
  // over their objects again (WorldCanvasPlacer) when the layout is next asked for, by a drawn
  // frame, a hit test or a dump. A frame that nobody draws, touches or dumps places none, so the
  // headless game and the steps a faster game runs per shown frame pay nothing for them.
  void WorldMoved() { worldCanvasesPlacedFor_.reset(); }

  // Screen-pixel rectangle of an element for a screen of the given size.
  Rect ScreenRect(const SceneObject& element, Vec2 screenSize) const;
  bool RectangleContainsScreenPoint(const SceneObject& element, Vec2 point, Vec2 screenSize) const {
    return ScreenRect(element, screenSize).Contains(point);
  }
  // The panels need this many reference units side by side: a larger interface scale stops
  // where the screen would be narrower.
  static constexpr float kMinimumWidth = 1080;
  // On a phone the interface is this much larger: its shorter side spans 720 units at the
  // standard interface scale (a phone 390 points across, sideways or upright, then gives 0.54
  // points per unit, so a 24-unit text is 13 points and an 84-unit button 45). An upright phone
  // has layouts of its own for a screen kPhoneMinimumWidth units across.
  static constexpr float kPhoneEnlargement = 1.5f;
  static constexpr float kPhoneMinimumWidth = 720;
  // Pixels per reference unit for a screen of that size: the shorter side spans 1080 units at
  // the standard interface scale, so text keeps its size on a wide or an upright window.
  static float ScaleFor(Vec2 screenSize, float interfaceScale = 1, bool phone = false);
  // The same with the player's interface scale of this scene's device (and its phone flag).
  float ScaleOf(Vec2 screenSize) const;
  ScreenShape ShapeOf(Vec2 screenSize) const;
  bool IsShown(const SceneObject& element) const;
  // A shown element, its screen-pixel rectangle (the same as ScreenRect gives) and its pixels per
  // reference unit (smaller inside a panel shrunk to fit the screen).
  struct ShownElement {
    SceneObject* object;
    Rect rect;
    float scale;
  };
  // Every shown element in drawing order (later ones on top) for a screen of the given size. One
  // walk down from the roots places each element within its parent's rectangle as it goes.
  std::vector<ShownElement> ShownElements(Vec2 screenSize) const;
  // The topmost shown button under a screen point, or nullptr. While a dialog is open only the
  // topmost dialog's own buttons answer.
  SceneObject* ButtonAt(Vec2 point, Vec2 screenSize) const;
  // Some shown button belongs to the area element: one of its descendants or, for an area that
  // holds no buttons of its own, one that overlaps its rectangle.
  bool AreaControlsShown(const SceneObject& area, Vec2 screenSize) const;

  // Pointer dispatch, in two steps of the frame loop. A button acts only on a press that began on
  // it while it was shown and interactable, and clicks only on a release over it: the press is
  // matched against the interface as the player saw it, before any component of the frame runs,
  // so an element that appears during a touch ignores that touch.
  // Frame start: takes the press that began this frame.
  void BeginPointer(const Input& input, Vec2 screenSize);
  // After the components: runs the press, release and click handlers.
  void DispatchPointer(const Input& input, Vec2 screenSize);
  // Presses and clicks an element at once, without the pointer (tests of the handlers).
  void ClickElement(SceneObject& element);
  void Press(SceneObject& element);
  void Release(bool inside);
  // The object whose button is held down now.
  SceneObject* Pressed() const { return pressed_; }
  // The primary pointer's touch began on a button, or while a dialog or the loading screen was
  // open: what lies behind the interface ignores that touch.
  bool PressBeganOnInterface() const { return pressOnInterface_; }
  // The primary pointer's press was held still long enough to show what lies under it: lifting it
  // then neither clicks the pressed button nor taps what lies behind the interface.
  void MarkLongPress() { longPress_ = true; }
  bool IsLongPress() const { return longPress_; }

  // A click that hid its own button (a panel that closes on a press) makes the presses of the
  // next moment on the button's place land on nothing, so a double or triple click builds once
  // and neither selects the building behind nor presses a button that showed up there. Each such
  // press extends the moment, up to a second after the closing click, so that steady tapping on
  // what lay under the button (a tutorial's marked lot under its dialog's button) gets through.
  static constexpr float kQuietAfterClose = 0.35f;  // seconds of interface time
  static constexpr float kLongestQuiet = 1.0f;

  // A touch that travelled farther than this from where it began (reference pixels) is a drag.
  static constexpr float kTapSlop = 12;
  // The primary pointer has not travelled farther than kTapSlop since it went down.
  static bool WithinTapSlop(const Input& input, Vec2 screenSize);
  // The primary pointer went up this frame without having travelled farther than kTapSlop.
  static bool IsTapEnd(const Input& input, Vec2 screenSize);

  // Modal dialogs. A dialog is open while its panel is shown; the last one opened is the topmost.
  // `members` are the names of the dialog's own elements besides the panel's children; `close`
  // names the handler that closes it (empty: the back key cannot close it, as with a loading
  // screen). A panel registered again keeps its first entry.
  void AddDialog(std::string panel, std::vector<std::string> members, std::string close);
  bool AnyDialogOpen() const;
  // The element may take presses under the modal rule: no dialog is open, or it is one of the
  // topmost dialog's own elements.
  bool TakesPresses(const SceneObject& element) const;
  // The back key: closes the topmost open dialog. False when no dialog is open.
  bool CloseTopDialog();

  void Forget(const SceneObject& o);
  // Lets go of removed objects; called once their removal is done with them.
  void DropRemoved();
  // Enters an object that carries an interface element (called by the elements themselves).
  void Register(SceneObject& element);
  // Every object that carries an element, removed ones included until the end of their frame.
  const std::vector<SceneObject*>& Elements() const { return elements_; }

 private:
  struct Dialog {
    std::string panel;
    std::vector<std::string> members;
    std::string close;
  };
  // The roots of the drawn interface in drawing order.
  std::vector<SceneObject*> Roots() const;
  // Places the canvases on 3D objects for this screen unless they are placed already.
  void PlaceWorldCanvases(Vec2 screenSize) const;
  // Brings the open dialogs up to date with what is shown, in the order they opened.
  void RefreshDialogs() const;
  const Dialog* TopDialog() const;
  bool BelongsTo(const SceneObject& element, const Dialog& dialog) const;
  // Runs a handler of a button the pointer acts on, and notes it in the game's interface log.
  void Act(const SceneObject& element, const std::string& handler);
  void Log(const std::string& line) const;
  void QuietenPresses(Rect place);

  Scene& scene_;
  // The screen the canvases on 3D objects were last placed for; none since the world moved.
  mutable std::optional<Vec2> worldCanvasesPlacedFor_;
  std::map<std::string, std::function<void()>> handlers_;
  SceneObject* currentSelected_ = nullptr;
  SceneObject* pressed_ = nullptr;
  SceneObject* pressBegan_ = nullptr;  // the button this frame's press began on, until dispatch
  bool pressOnInterface_ = false;
  bool longPress_ = false;
  float quietUntil_ = -1;  // interface time until which presses on `quietPlace_` land on nothing
  float quietSince_ = -1;  // interface time of the click that began the quiet moment
  Rect quietPlace_;        // screen pixels of the button whose click closed what it stood on
  std::vector<SceneObject*> elements_;  // objects with an element, in the order they got one
  bool elementsHaveRemoved_ = false;
  std::vector<Dialog> dialogs_;
  mutable std::vector<std::size_t> openDialogs_;  // indexes into dialogs_, topmost last
};

}  // namespace mf
