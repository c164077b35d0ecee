#pragma once
// The interface elements. Each is a component on a scene object laid out by its RectTransform in a
// 1920 x 1080 reference space that the UI system scales to the window. An element is shown when
// its object is active, the element is enabled and every Canvas on it and its ancestors is enabled.

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

// Base of the interface elements: each enters its object in the scene's UI system when attached,
// so that drawing and hit testing visit only the objects that carry an element.
template <class Derived>
struct UiElement : ComponentOf<Derived> {
  UiElement() { this->SkipFrameSteps(); }
  void Awake() override { RegisterUiElement(*this); }
};
void RegisterUiElement(Component& element);

// Placement relative to the parent's rectangle, in reference units. The anchor is a point of the
// parent (0..1 on each axis), the pivot the matching point of this element. `stretch` fills the
// parent instead, inset by `offset` on every side. A top-level element (the child of a screen
// canvas) may name other placements for a narrow screen, where the wide layout's row along the
// top does not fit side by side, for a tall one (a window held upright), where the panels
// stack rather than stand side by side, for an upright phone, where the panels stand at the
// bottom, in reach of the thumb of the hand that holds it, and for a phone held sideways, whose
// 720 units of height take the panels in columns rather than shrunk.
struct RectPlacement {
  Vec2 anchor, pivot, offset;
  std::optional<Vec2> size;  // none: the rectangle's own size
};
struct RectTransform final : UiElement<RectTransform> {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset;
  Vec2 size{100, 100};
  bool stretch = false;
  std::optional<RectPlacement> narrow, tall, uprightPhone, sidewaysPhone;
};

// A layer of the interface, shown or hidden as a whole by `enabled`.
struct Canvas final : UiElement<Canvas> {
  int sortOrder = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial };

struct Image final : UiElement<Image> {
  std::string sprite;  // name of a sprite the front end knows; empty draws a plain rectangle
  Color color{1, 1, 1, 1};
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
};

enum class TextAlign { Left, Centre, Right };

struct Text final : UiElement<Text> {
  std::string text;  // UTF-8
  float fontSize = 32;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Centre;
  bool wrap = true;
};

// A button fires its click handler on a release inside it after a press on it, and its press and
// release handlers on the press and on the release. Handlers are named and bound through the
// scene's UI system; an empty name binds nothing.
struct Button final : UiElement<Button> {
  bool interactable = true;
  std::string onClick;
  std::string onPress;
  std::string onRelease;
};

struct Slider final : UiElement<Slider> {
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool interactable = false;
  Color fillColor{0.8f, 0.1f, 0.1f};
  Color backColor{0.1f, 0.6f, 0.2f};
  std::string onChange;
};

}  // namespace mf
