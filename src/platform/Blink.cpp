#include "platform/Blink.h"

#include "platform/Game.h"
#include "platform/Renderers.h"

namespace mf {

void Blink::DrawTimes() {
  Random& random = game().looks;
  blinkingTime = random.Range(3.0f, 10.0f);
  checkBlinkingTime = random.Range(30.0f, 300.0f);
  changeBlinkingTime = random.Range(0.001f, 0.1f);
  const float now = game().clock.now;
  blinkingTimeInit = now;
  checkBlinkingTimeInit = now;
  changeBlinkingTimeInit = now;
}

void Blink::Start() { DrawTimes(); }

void Blink::Update() {
  const float now = game().clock.now;
  auto* renderer = gameObject().Get<MeshRenderer>();
  if (blinking) {
    if (now - blinkingTimeInit > blinkingTime) {
      if (renderer) renderer->enabled = true;
      blinking = false;
    } else if (now - changeBlinkingTimeInit > changeBlinkingTime) {
      changeBlinkingTimeInit = now;
      if (renderer) renderer->enabled = !renderer->enabled;
    }
    return;
  }
  if (now - checkBlinkingTimeInit > checkBlinkingTime) {
    DrawTimes();
    blinking = true;
  }
}

}  // namespace mf
