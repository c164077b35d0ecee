#pragma once
// Where the tutorial's dialog and its skip button go on the screen, so that neither hides what the
// dialog asks the player to touch. Pure geometry in the interface's reference units (the screen as
// the UI system lays it out). A few spots are tried in order and the first that overlaps none of
// the rectangles to keep clear wins; when every spot overlaps something, the one that hides the
// least area does.
//
// The dialog's spots: a wide dialog in the middle, at the top, at the bottom; then a narrow column
// in the middle, at the left, at the right. The skip button, while no dialog shows, waits in the
// middle of the screen between the building panel and its action sets: at the top, or lower down,
// or lower down at the right edge.

#include <vector>

#include "platform/Math.h"

namespace mf {

class TutorialDialogPlacer {
 public:
  static constexpr Vec2 kWideSize{1120, 600};
  // The wide dialog's text takes this much of its height; the rest is its title and buttons.
  static constexpr float kWideTextHeight = 356;
  // The tallest the wide dialog grows on a narrow screen: on an upright phone the sets that a
  // building panel's cards open start about 760 units down, and the dialog keeps clear of them.
  static constexpr float kNarrowScreenTallest = 720;
  static constexpr Vec2 kNarrowSize{400, 900};
  static constexpr Vec2 kSkipSize{300, 84};
  static constexpr float kMargin = 20;  // kept from the screen's edges and from what stays clear

  // The interface's reference unit is the same size on every shape of screen (the shorter side
  // spans 1080 units, 720 on a phone), so the dialog keeps its size in units and only its spots
  // move, but for an upright phone too narrow for the wide dialog (WideSizeFor).
  static std::vector<Rect> DialogSpots(Rect screen);
  // The wide dialog's size on a screen: kWideSize, or on a screen too narrow for it (an upright
  // phone) as wide as the screen allows and taller.
  static Vec2 WideSizeFor(Rect screen);
  static std::vector<Rect> SkipSpots(Rect screen);
  // The first of `spots` that keeps every rectangle of `keepClear` (grown by the margin) clear.
  // `current` is where the element stands now: it stays there while that spot is still clear, so
  // that it does not jump about while the camera moves.
  static Rect Place(const std::vector<Rect>& spots, const std::vector<Rect>& keepClear,
                    Rect current = {});
  // The same, keeping `ratherClear` clear as well where a spot can (the top bar's displays, which
  // the dialog may cover when nothing else keeps what the step asks for in view).
  static Rect PlaceAvoiding(const std::vector<Rect>& spots, const std::vector<Rect>& keepClear,
                            const std::vector<Rect>& ratherClear, Rect current = {});
  // The area of `a` that lies inside `b` (0 when they only touch).
  static float OverlapArea(Rect a, Rect b);
};

}  // namespace mf
