/*
 * Draws the turned wheel from a stack of partly filled circles and places the prize labels and
 * icons over it. Lay takes the angle, gets the stack from Layers, copies fill and colour into the
 * layer images, then moves each label and icon to the middle of its sector. Nothing is kept
 * between calls, so the picture depends only on the angle and the scene.
 */
#include "menu/WheelPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr float kSectorDegrees = 360.0f / WheelPicture::kSectors;
// Share of the wheel's half size where the prize labels and icons sit.
constexpr float kLabelRadius = 0.72f;
constexpr float kIconRadius = 0.42f;

// fmod keeps the sign of its input, so -100 stays -100 and needs the added 360 to become 260.
float Wrapped(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

}  // namespace

// Each layer fills clockwise from the top to a boundary in the colour of the sector ending there,
// and later, shorter layers cover earlier ones. At angle 100 the nearest boundary is 3, at 35
// degrees, so sector 2 fills the whole circle first, sector 1 follows up to 350, and sector 2
// returns last up to 35.
std::vector<WheelPicture::Layer> WheelPicture::Layers(float angle) {
  // Boundary j is where sector j begins; on screen it lies at 45 j - angle, clockwise from the top.
  struct Boundary {
    int index;
    float at;
  };
  std::vector<Boundary> boundaries;
  boundaries.reserve(kSectors);
  for (int j = 0; j < kSectors; ++j) boundaries.push_back({j, Wrapped(kSectorDegrees * j - angle)});
  // Descending order puts the longest fill at the bottom; otherwise it would hide the shorter
  // ones.
  std::sort(boundaries.begin(), boundaries.end(),
            [](const Boundary& a, const Boundary& b) { return a.at > b.at; });
  auto sectorBefore = [](int boundary) { return (boundary + kSectors - 1) % kSectors; };
  std::vector<Layer> layers;
  layers.push_back({sectorBefore(boundaries.back().index), 1});  // the sector across the top
  for (const Boundary& b : boundaries)
    if (b.at > 0) layers.push_back({sectorBefore(b.index), b.at / 360});
  return layers;
}

Vec2 WheelPicture::SectorMiddle(int sector, float angle, float radius) {
  float clockwise = (kSectorDegrees * (sector + 0.5f) - angle) * kDegToRad;
  return {radius * std::sin(clockwise), -radius * std::cos(clockwise)};
}

Color WheelPicture::SectorColor(int sector) {
  static constexpr Color kColors[kSectors] = {
      {0.80f, 0.25f, 0.22f, 1}, {0.93f, 0.62f, 0.17f, 1}, {0.25f, 0.60f, 0.33f, 1},
      {0.20f, 0.45f, 0.72f, 1}, {0.55f, 0.30f, 0.65f, 1}, {0.85f, 0.40f, 0.55f, 1},
      {0.20f, 0.62f, 0.62f, 1}, {0.62f, 0.50f, 0.25f, 1},
  };
  return kColors[sector % kSectors];
}

void WheelPicture::Lay(const Scene& scene, float angle) {
  SceneObject* wheel = UiAccess::Element(scene, "WheelImage");
  Image* wheelImage = wheel ? wheel->Get<Image>() : nullptr;
  auto* wheelRect = wheel ? wheel->Get<RectTransform>() : nullptr;
  if (!wheelImage || !wheelRect) return;
  std::vector<Layer> layers = Layers(angle);
  for (int i = 0; i < kLayers; ++i) {
    Image* image = UiAccess::ImageOf(scene, kLayerPrefix + std::to_string(i + 1));
    if (!image) continue;
    // Layers follow the wheel image's visibility. A boundary exactly at the top adds no layer, so
    // the stack can be one shorter and the spare image is switched off.
    image->enabled = wheelImage->enabled && i < int(layers.size());
    if (i >= int(layers.size())) continue;
    image->fillAmount = layers[i].fill;
    image->color = SectorColor(layers[i].sector);
  }
  // The shorter side keeps the ring inside the rectangle: 400 by 300 gives 150, with labels at 108
  // and icons at 63.
  const float half = std::min(wheelRect->size.x, wheelRect->size.y) / 2;
  for (int prize = 1; prize <= kSectors; ++prize) {
    const int sector = SectorOfPrize(prize);
    const std::string number = std::to_string(prize);
    if (SceneObject* label = UiAccess::Element(scene, "Prize" + number + "Text"))
      if (auto* rect = label->Get<RectTransform>())
        rect->offset = SectorMiddle(sector, angle, half * kLabelRadius);
    if (SceneObject* icon = UiAccess::Element(scene, "Prize" + number + "Image"))
      if (auto* rect = icon->Get<RectTransform>())
        rect->offset = SectorMiddle(sector, angle, half * kIconRadius);
  }
}

}  // namespace mf
