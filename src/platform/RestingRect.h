#pragma once
// A rectangle's placements at rest, so that code that moves or grows an element for a while (a
// rising change number, an icon drawn smaller) can do so from where it rests in every placement
// the rectangle has (its own and a narrow, tall or phone screen's), whichever the screen takes.

#include <array>
#include <optional>

#include "platform/Math.h"
#include "platform/UiElements.h"

namespace mf {

class RestingRect {
 public:
  RestingRect() = default;
  explicit RestingRect(const RectTransform& rect);

  // Puts `rect` at its resting place moved by `move` (reference units, x right and y down) and
  // its resting size times `scale`, in each of its placements.
  void Apply(RectTransform& rect, Vec2 move, Vec2 scale) const;

 private:
  RectPlacement own_{};
  std::array<std::optional<RectPlacement>, 4> others_;  // each with its size filled in
};

}  // namespace mf
