/*
 * Lowers the barricade's health and mirrors it in the slider and fill that Awake finds; without a
 * slider, damage changes nothing.
 */
#include "streets/Baricade.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/UiElements.h"

namespace mf {

void Baricade::Awake() {
  barricadeHealthSlider = gameObject().GetInChildren<Slider>();
  fill_ = gameObject().FindChild(kFillPath);
}

float Baricade::SetBarricadeHealth(float damage) {
  if (!barricadeHealthSlider) return health;
  health -= damage;
  barricadeHealthSlider->value = health;
  // Health may go negative while the scale stops at 0: 0.2 less 0.5 leaves -0.3 and an empty bar.
  if (fill_) fill_->localScale.x = std::max(health, 0.0f);
  return health;
}

}  // namespace mf
