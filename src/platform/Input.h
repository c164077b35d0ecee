#pragma once
// This frame's input: touches (count, position, phase), the mouse pointer and its primary button,
// the wheel and the keys. Raw events are queued by the window, a script or a test and applied at
// the start of a frame. A press and its release never land in the same frame: the release waits
// for the next one, so a quick tap is always seen held for one frame.

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/Math.h"

namespace mf {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key {
  Back,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Fullscreen,
  Screenshot,
  Inspector,
  Space,
  Digit1,
  Digit2,
  Digit3,
  Help,        // pause, the three game speeds, the key help (F1)
  NextThreat,  // the camera to the next place the outbreak holds (Tab)
};

struct InputEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    MouseDown,
    MouseMove,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp
  };
  Kind kind = Kind::MouseMove;
  int fingerId = 0;
  Vec2 position;
  float wheel = 0;
  Key key = Key::Back;
};

class Input {
 public:
  void Queue(const InputEvent& e) {
    if (onQueued) onQueued(e);
    queued_.push_back(e);
  }
  // Sees every queued event (the recorder).
  std::function<void(const InputEvent&)> onQueued;
  void BeginFrame();

  int touchCount() const { return int(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_[i]; }
  const std::vector<Touch>& touches() const { return touches_; }

  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton() const { return mouseHeld_; }
  bool GetMouseButtonDown() const { return mouseDown_; }
  bool GetMouseButtonUp() const { return mouseUp_; }
  float mouseWheel() const { return wheel_; }

  bool GetKey(Key k) const { return held_.count(k) > 0; }
  bool GetKeyDown(Key k) const { return pressed_.count(k) > 0; }

  // The primary pointer: the first touch if there is one, else the mouse's primary button.
  bool PrimaryHeld() const;
  bool PrimaryDown() const;
  bool PrimaryUp() const;
  Vec2 PrimaryPosition() const;
  // How far (window pixels) the primary pointer has got from where it went down, during its
  // current or just-ended press.
  float PrimaryTravel() const { return primaryTravel_; }

 private:
  bool Apply(const InputEvent& e, std::set<int>& downThisFrame, bool& mouseDownThisFrame);
  void TrackPrimaryTravel();

  std::deque<InputEvent> queued_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  float wheel_ = 0;
  std::set<Key> held_, pressed_;
  Vec2 primaryStart_;
  float primaryTravel_ = 0;
};

}  // namespace mf
