#pragma once
// One line on what lies under a resting mouse pointer: the icon-only buttons say what they do,
// a building its kind and what it is for, an empty lot that it can be built on. The line shows
// once the pointer has rested a moment and follows it; any press or move hides it. A pointer that
// has never moved since the level started (a touch screen, a scripted run) shows none; a touch
// held still shows the line too (a long press, which then selects and clicks nothing). Buildings
// answer only while the city is free to touch (no panel or dialog over it). Lives on the city's
// "Internal" object and steps on the interface clock.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class Tooltips final : public ComponentOf<Tooltips> {
 public:
  static constexpr const char* kElementName = "TooltipText";
  static constexpr float kRestTime = 0.35f;  // seconds the pointer rests before the line shows
  // A single touch held still (within the tap distance) this long shows the same line; lifting
  // it then is no tap: nothing is selected and the pressed button does not click.
  static constexpr float kLongPressTime = 0.5f;

  Tooltips() { RunOnInterfaceTime(); }
  void Start() override;
  void Update() override;
  // The line for a screen point, empty when nothing there has one.
  std::string TextAt(Vec2 point) const;

 private:
  void Place(Vec2 point, bool aboveFirst);
  void UpdateTouch();
  // Shows the line for what lies at `point`, above it first when `aboveFirst`; false when nothing
  // there has a line.
  bool ShowAt(Vec2 point, bool aboveFirst);
  // Adds this frame's time to a hold; true in the one frame the hold reaches the threshold.
  bool HeldPast(float& heldFor, float threshold) const;

  Vec2 lastPointer_;
  bool pointerMoved_ = false;
  float restingFor_ = 0;
  float touchHeldFor_ = 0;
};

}  // namespace mf
