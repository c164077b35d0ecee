#include "platform/RestingRect.h"

namespace mf {

namespace {

// The placements other than the rectangle's own, for a rectangle or a const one.
template <class Rect>
auto Others(Rect& rect) {
  return std::array{&rect.narrow, &rect.tall, &rect.uprightPhone, &rect.sidewaysPhone};
}

RectPlacement Moved(const RectPlacement& rest, Vec2 move, Vec2 scale) {
  RectPlacement p = rest;
  p.offset = rest.offset + move;
  p.size = Vec2{rest.size->x * scale.x, rest.size->y * scale.y};
  return p;
}

}  // namespace

RestingRect::RestingRect(const RectTransform& rect)
    : own_{rect.anchor, rect.pivot, rect.offset, rect.size} {
  const auto others = Others(rect);
  for (size_t i = 0; i < others.size(); ++i) {
    others_[i] = *others[i];
    if (others_[i] && !others_[i]->size) others_[i]->size = rect.size;
  }
}

void RestingRect::Apply(RectTransform& rect, Vec2 move, Vec2 scale) const {
  const RectPlacement own = Moved(own_, move, scale);
  rect.offset = own.offset;
  rect.size = *own.size;
  const auto others = Others(rect);
  for (size_t i = 0; i < others.size(); ++i)
    if (others_[i]) *others[i] = Moved(*others_[i], move, scale);
}

}  // namespace mf
