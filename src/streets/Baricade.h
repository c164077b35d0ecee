#pragma once
// A barricade in front of a building. Hordes that reach it take attack points and hit it until its
// health is gone; its health bar shows what is left (a slider, and a fill bar in the world).

#include "platform/Component.h"

namespace mf {

class SceneObject;
struct Slider;

class Baricade final : public ComponentOf<Baricade> {
 public:
  // The bar above the barricade and its fill, which shrinks with the health.
  static constexpr const char* kHealthBarName = "HealthBar";
  static constexpr const char* kFillPath = "HealthBar/Fill";

  float health = 1;
  Slider* barricadeHealthSlider = nullptr;

  // Finds this copy's own slider and fill among its children.
  void Awake() override;
  // Takes `damage` off the health when the barricade has its slider; answers the health left.
  float SetBarricadeHealth(float damage);

 private:
  SceneObject* fill_ = nullptr;
};

}  // namespace mf
