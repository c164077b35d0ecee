#include "ui/TutorialDialogPlacer.h"

#include <algorithm>

namespace mf {

namespace {

// A rectangle of `size` whose centre is at the fractions (fx, fy) of the room left on `screen`
// once the margins are taken off, so 0 and 1 put it against an edge.
Rect Spot(Rect screen, Vec2 size, float fx, float fy) {
  float m = TutorialDialogPlacer::kMargin;
  float w = std::min(size.x, screen.width - 2 * m), h = std::min(size.y, screen.height - 2 * m);
  return {screen.x + m + (screen.width - 2 * m - w) * fx,
          screen.y + m + (screen.height - 2 * m - h) * fy, w, h};
}

Rect Grown(Rect r) {
  float m = TutorialDialogPlacer::kMargin;
  return {r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m};
}

float HiddenArea(Rect spot, const std::vector<Rect>& keepClear) {
  float area = 0;
  for (const Rect& r : keepClear) area += TutorialDialogPlacer::OverlapArea(spot, Grown(r));
  return area;
}

}  // namespace

float TutorialDialogPlacer::OverlapArea(Rect a, Rect b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

Vec2 TutorialDialogPlacer::WideSizeFor(Rect screen) {
  const float width = screen.width - 2 * kMargin;
  if (width >= kWideSize.x) return kWideSize;
  // The text's lines get shorter with the dialog, so it takes more of them, up to the room above
  // the building panel's sets on an upright phone (the text shrinks to fit in what is left).
  return {width, std::min(kWideSize.y - kWideTextHeight + kWideTextHeight * kWideSize.x / width,
                          kNarrowScreenTallest)};
}

std::vector<Rect> TutorialDialogPlacer::DialogSpots(Rect screen) {
  const Vec2 wide = WideSizeFor(screen);
  return {Spot(screen, wide, 0.5f, 0.5f),        Spot(screen, wide, 0.5f, 0.0f),
          Spot(screen, wide, 0.5f, 1.0f),        Spot(screen, kNarrowSize, 0.5f, 0.5f),
          Spot(screen, kNarrowSize, 0.0f, 0.5f), Spot(screen, kNarrowSize, 1.0f, 0.5f)};
}

std::vector<Rect> TutorialDialogPlacer::SkipSpots(Rect screen) {
  float x = screen.x + (screen.width - kSkipSize.x) / 2;
  // Below the top bar of the city's displays, lower down above where the build panel starts
  // (there at the right edge too, for a screen whose middle the building panel's sets take: a
  // phone held sideways), and below an upright phone's top bar of five rows.
  float right = screen.x + screen.width - kMargin - kSkipSize.x;
  return {{x, screen.y + 120, kSkipSize.x, kSkipSize.y},
          {x, screen.y + 440, kSkipSize.x, kSkipSize.y},
          {right, screen.y + 440, kSkipSize.x, kSkipSize.y},
          {x, screen.y + 500, kSkipSize.x, kSkipSize.y}};
}

Rect TutorialDialogPlacer::Place(const std::vector<Rect>& spots, const std::vector<Rect>& keepClear,
                                 Rect current) {
  if (spots.empty()) return current;
  if (std::find(spots.begin(), spots.end(), current) != spots.end() &&
      HiddenArea(current, keepClear) == 0)
    return current;
  Rect best = spots.front();
  float bestHidden = HiddenArea(best, keepClear);
  for (const Rect& spot : spots) {
    float hidden = HiddenArea(spot, keepClear);
    if (hidden == 0) return spot;
    if (hidden < bestHidden) {
      best = spot;
      bestHidden = hidden;
    }
  }
  return best;
}

Rect TutorialDialogPlacer::PlaceAvoiding(const std::vector<Rect>& spots,
                                         const std::vector<Rect>& keepClear,
                                         const std::vector<Rect>& ratherClear, Rect current) {
  std::vector<Rect> both = keepClear;
  both.insert(both.end(), ratherClear.begin(), ratherClear.end());
  Rect spot = Place(spots, both, current);
  if (HiddenArea(spot, both) == 0) return spot;
  return Place(spots, keepClear, current);
}

}  // namespace mf
