/*
 * Turns queued raw events into one frame's state of touches, mouse, wheel and keys. BeginFrame
 * first clears what lasted a single frame, then applies events in order until Apply holds one
 * back, and last measures the primary pointer's travel from the finished state.
 */
#include "platform/Input.h"

#include <algorithm>

namespace mf {

void Input::BeginFrame() {
  // An ended touch stays listed for the rest of its frame, so PrimaryUp can see it, and goes here
  // at the next one.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
  mouseDown_ = mouseUp_ = false;
  wheel_ = 0;
  pressed_.clear();

  std::set<int> downThisFrame;
  bool mouseDownThisFrame = false;
  while (!queued_.empty()) {
    // A held-back release stays at the front and everything queued behind it waits too, which
    // keeps the order of events.
    if (!Apply(queued_.front(), downThisFrame, mouseDownThisFrame)) break;
    queued_.pop_front();
  }
  TrackPrimaryTravel();
}

void Input::TrackPrimaryTravel() {
  if (PrimaryDown()) {
    primaryStart_ = PrimaryPosition();
    primaryTravel_ = 0;
  } else if (PrimaryHeld() || PrimaryUp()) {
    // The maximum is kept, so a pointer that wanders 40 pixels off and comes back still reports
    // 40.
    primaryTravel_ = std::max(primaryTravel_, Distance(PrimaryPosition(), primaryStart_));
  }
}

bool Input::Apply(const InputEvent& e, std::set<int>& downThisFrame, bool& mouseDownThisFrame) {
  using K = InputEvent::Kind;
  auto touch = std::find_if(touches_.begin(), touches_.end(),
                            [&](const Touch& t) { return t.fingerId == e.fingerId; });
  switch (e.kind) {
    case K::TouchDown:
      if (touch != touches_.end()) return true;
      touches_.push_back({e.fingerId, e.position, TouchPhase::Began});
      downThisFrame.insert(e.fingerId);
      return true;
    case K::TouchMove:
      if (touch == touches_.end()) return true;
      touch->position = e.position;
      // A touch that began this frame stays Began even if it also moves, or PrimaryDown would miss
      // the press.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case K::TouchUp:
      if (touch == touches_.end()) return true;
      if (downThisFrame.count(e.fingerId)) return false;  // keep the release for the next frame
      touch->position = e.position;
      touch->phase = TouchPhase::Ended;
      return true;
    case K::MouseDown:
      mousePosition_ = e.position;
      if (mouseHeld_) return true;
      mouseHeld_ = mouseDown_ = mouseDownThisFrame = true;
      return true;
    case K::MouseMove:
      mousePosition_ = e.position;
      return true;
    case K::MouseUp:
      if (!mouseHeld_) return true;
      if (mouseDownThisFrame) return false;
      mousePosition_ = e.position;
      mouseHeld_ = false;
      mouseUp_ = true;
      return true;
    case K::Wheel:
      wheel_ += e.wheel;
      return true;
    case K::KeyDown:
      // Insertion fails for a key already held, so repeated down events do not count as new
      // presses.
      if (held_.insert(e.key).second) pressed_.insert(e.key);
      return true;
    case K::KeyUp:
      held_.erase(e.key);
      return true;
  }
  return true;
}

bool Input::PrimaryHeld() const {
  // While a touch is listed, even one that has just ended, the mouse is ignored.
  if (!touches_.empty()) return touches_.front().phase != TouchPhase::Ended;
  return mouseHeld_;
}

bool Input::PrimaryDown() const {
  if (!touches_.empty()) return touches_.front().phase == TouchPhase::Began;
  return mouseDown_;
}

bool Input::PrimaryUp() const {
  if (!touches_.empty()) return touches_.front().phase == TouchPhase::Ended;
  return mouseUp_;
}

Vec2 Input::PrimaryPosition() const {
  return touches_.empty() ? mousePosition_ : touches_.front().position;
}

}  // namespace mf
