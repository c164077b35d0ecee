#pragma once
// A change number of the building panel ("+4", "-3") that rises, grows and vanishes: started, it
// shows its label from nothing and for 1.5 seconds moves up and to the right while growing, then
// goes back to its place and size and hides. A start while it runs changes nothing, so a second
// change within that time updates the text without restarting the motion.
//
// The interface lays elements out by their rectangles, so the object's local position and scale
// are carried over to its rectangle, in every placement it has, and to its font size (up on the
// screen is up in the object's axes).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RestingRect.h"

namespace mf {

class TextAnimation final : public ComponentOf<TextAnimation> {
 public:
  TextAnimation() { RunOnInterfaceTime(); }
  Vec3 initScale;
  bool animationActive = false;
  float initTime = 0;
  float animationTime = 1.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void StartAnimation();
  void StopAnimation();

 private:
  void ApplyToRect();
  RestingRect resting_;
  float restingFontSize_ = 0;
};

}  // namespace mf
