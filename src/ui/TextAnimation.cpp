#include "ui/TextAnimation.h"

#include "platform/Game.h"
#include "platform/SceneObject.h"
#include "platform/UiElements.h"

namespace mf {

void TextAnimation::Awake() {
  initScale = gameObject().localScale;
  if (auto* rect = gameObject().Get<RectTransform>()) resting_ = RestingRect(*rect);
  if (auto* label = gameObject().Get<Text>()) restingFontSize_ = label->fontSize;
}

void TextAnimation::Start() { initScale = gameObject().localScale; }

void TextAnimation::StartAnimation() {
  if (animationActive) return;
  initTime = game().interfaceClock.now;
  animationActive = true;
  gameObject().localScale = {0, 0, 0};
  if (auto* label = gameObject().Get<Text>()) label->enabled = true;
  ApplyToRect();
}

void TextAnimation::Update() {
  if (!animationActive) return;
  // With the default 1.5 seconds and no rotation, the number ends about 15 units right, 75 up and
  // at 2.25 times its size.
  if (game().interfaceClock.now - initTime >= animationTime) {
    StopAnimation();
    return;
  }
  float dt = game().interfaceClock.deltaTime;
  SceneObject& o = gameObject();
  o.localPosition = o.localPosition + o.localRotation * Vec3{10 * dt, 50 * dt, 0};
  o.localScale = {o.localScale.x + 1.5f * dt, o.localScale.y + 1.5f * dt, o.localScale.z};
  ApplyToRect();
}

void TextAnimation::StopAnimation() {
  animationActive = false;
  SceneObject& o = gameObject();
  o.localPosition = {0, 0, 0};
  o.localScale = initScale;
  if (auto* label = o.Get<Text>()) label->enabled = false;
  ApplyToRect();
}

void TextAnimation::ApplyToRect() {
  SceneObject& o = gameObject();
  if (auto* rect = o.Get<RectTransform>())
    resting_.Apply(*rect, {o.localPosition.x, -o.localPosition.y},
                   {o.localScale.x, o.localScale.y});
  if (auto* label = o.Get<Text>()) label->fontSize = restingFontSize_ * o.localScale.y;
}

}  // namespace mf
