#include "ui/StarRow.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

Image* StarIn(SceneObject& root, const std::string& name) {
  SceneObject* star = root.FindChild(name);
  return star ? star->Get<Image>() : nullptr;
}

}  // namespace

std::string StarRow::EarnedName(std::string_view stem, int slot) {
  return std::string(stem) + std::to_string(slot);
}

std::string StarRow::MissingName(std::string_view stem, int slot) {
  return std::string(stem) + "Missing" + std::to_string(slot);
}

void StarRow::Show(SceneObject& root, std::string_view stem, int stars) {
  if (Image* plate = StarIn(root, std::string(stem) + "Plate")) plate->enabled = stars > 0;
  for (int slot = 1; slot <= kStars; ++slot) {
    if (Image* earned = StarIn(root, EarnedName(stem, slot))) earned->enabled = slot <= stars;
    if (Image* missing = StarIn(root, MissingName(stem, slot)))
      missing->enabled = stars > 0 && slot > stars;
  }
}

void StarRow::Build(Scene& scene, SceneObject& parent, std::string_view stem, Vec2 centre,
                    float side) {
  const float step = side * 1.1f;
  // A dark plate under the row keeps the stars apart from whatever lies behind them.
  SceneObject& plate = scene.Create(std::string(stem) + "Plate", &parent);
  auto& plateRect = plate.Add<RectTransform>();
  plateRect.offset = centre;
  plateRect.size = {step * float(kStars) + side * 0.3f, side * 1.3f};
  auto& plateImage = plate.Add<Image>();
  plateImage.color = {0.03f, 0.04f, 0.06f, 0.75f};
  plateImage.enabled = false;
  for (int slot = 1; slot <= kStars; ++slot) {
    const Vec2 at{centre.x + step * float(slot - 2), centre.y};
    for (bool earned : {true, false}) {
      SceneObject& star =
          scene.Create(earned ? EarnedName(stem, slot) : MissingName(stem, slot), &parent);
      auto& rect = star.Add<RectTransform>();
      rect.offset = at;
      rect.size = {side, side};
      auto& image = star.Add<Image>();
      image.sprite = "star";
      image.color = earned ? kEarned : kMissing;
      image.enabled = false;
    }
  }
}

}  // namespace mf
