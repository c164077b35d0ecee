/*
 * Shows and hides the key help canvas by button or key, keeping no state but the canvas's own
 * enabled flag, so a missing canvas counts as hidden and Toggle follows changes made elsewhere.
 */
#include "ui/KeyHelp.h"

#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "ui/UiAccess.h"

namespace mf {

void KeyHelp::Awake() {
  scene().ui().Bind("OnClickKeyHelp", [this] { Toggle(); });
  scene().ui().Bind("HideKeyHelp", [this] { SetShown(false); });
}

void KeyHelp::Update() {
  if (game().input.GetKeyDown(Key::Help)) Toggle();
}

bool KeyHelp::Shown() const {
  SceneObject* canvas = UiAccess::Element(scene(), kCanvasName);
  const Canvas* c = canvas ? canvas->Get<Canvas>() : nullptr;
  return c && c->enabled;
}

void KeyHelp::SetShown(bool shown) { UiAccess::SetCanvasByName(scene(), kCanvasName, shown); }

}  // namespace mf
