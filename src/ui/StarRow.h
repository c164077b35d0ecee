#pragma once
// A level's result drawn as a row of three stars: every slot of the row holds an earned star
// (stem + number, in gold) and a missing one (stem + "Missing" + number, dim) at the same place,
// and showing a result enables the one or the other. The end of a level shows the row on its
// panel, the campaign map on each won level's marker.

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace mf {

class Scene;
class SceneObject;

class StarRow {
 public:
  static constexpr int kStars = 3;
  static constexpr Color kEarned{1, 0.82f, 0.25f};
  static constexpr Color kMissing{0.5f, 0.53f, 0.6f};
  // Shows `stars` earned and the rest missing among the children of `root`; 0 hides the row.
  static void Show(SceneObject& root, std::string_view stem, int stars);
  // Adds the six images under `parent` on a dark plate (stem + "Plate", shown with the row),
  // stars of `side` reference units, centred on `centre`.
  static void Build(Scene& scene, SceneObject& parent, std::string_view stem, Vec2 centre,
                    float side);
  static std::string EarnedName(std::string_view stem, int slot);
  static std::string MissingName(std::string_view stem, int slot);
};

}  // namespace mf
