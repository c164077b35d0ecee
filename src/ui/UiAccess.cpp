/*
 * Finds a scene object by name and reads or changes the interface components on it. The calls that
 * take a name go through Element and then ask the object for the component they need. A missing
 * object or component ends a setter quietly and gives a getter null, false or an empty text. No
 * state is kept here, so a name is looked up afresh on each call.
 */
#include "ui/UiAccess.h"

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

Canvas* CanvasOn(SceneObject* o) { return o ? o->Get<Canvas>() : nullptr; }

}  // namespace

SceneObject* UiAccess::Element(const Scene& scene, std::string_view name) {
  if (SceneObject* o = scene.Find(name)) return o;
  // The list can still hold objects marked destroyed, so the scan passes over them; otherwise a
  // name could resolve to a dead object.
  for (SceneObject* o : scene.Objects())
    if (!o->destroyed() && o->name() == name) return o;
  return nullptr;
}

void UiAccess::SetShown(const Scene& scene, std::string_view name, bool shown) {
  SceneObject* o = Element(scene, name);
  if (!o) return;
  if (auto* c = o->Get<Button>()) c->enabled = shown;
  if (auto* c = o->Get<Image>()) c->enabled = shown;
  if (auto* c = o->Get<Text>()) c->enabled = shown;
  if (auto* c = o->Get<Slider>()) c->enabled = shown;
  // The icon sits on a child object, out of reach of the switches above: for "Build" it is the
  // child "BuildIcon".
  if (Image* icon = ButtonIcon(*o)) icon->enabled = shown;
}

Image* UiAccess::ButtonIcon(const SceneObject& button) {
  SceneObject* icon = button.FindChild(button.name() + std::string(kIconSuffix));
  return icon ? icon->Get<Image>() : nullptr;
}

bool UiAccess::IsShown(const Scene& scene, std::string_view name) {
  SceneObject* o = Element(scene, name);
  // A name that is not found counts as not shown.
  return o && scene.ui().IsShown(*o);
}

void UiAccess::SetText(const Scene& scene, std::string_view name, const std::string& text) {
  if (Text* label = LabelOf(scene, name)) label->text = text;
}

std::string UiAccess::TextOf(const Scene& scene, std::string_view name) {
  Text* label = LabelOf(scene, name);
  return label ? label->text : std::string();
}

void UiAccess::SetInteractable(const Scene& scene, std::string_view name, bool interactable) {
  SceneObject* o = Element(scene, name);
  if (auto* button = o ? o->Get<Button>() : nullptr) button->interactable = interactable;
}

Text* UiAccess::LabelOf(const Scene& scene, std::string_view name) {
  SceneObject* o = Element(scene, name);
  return o ? o->Get<Text>() : nullptr;
}

Image* UiAccess::ImageOf(const Scene& scene, std::string_view name) {
  SceneObject* o = Element(scene, name);
  return o ? o->Get<Image>() : nullptr;
}

Slider* UiAccess::SliderOf(const Scene& scene, std::string_view name) {
  SceneObject* o = Element(scene, name);
  return o ? o->Get<Slider>() : nullptr;
}

void UiAccess::SetCanvasByTag(const Scene& scene, std::string_view tag, bool enabled) {
  SceneObject* found = scene.FindWithTag(tag);
  if (!found) {
    // Same fallback as in Element, by tag. The scan stops at the first match even if it has no
    // Canvas, and then nothing is switched.
    for (SceneObject* o : scene.Objects())
      if (!o->destroyed() && o->tag() == tag) {
        found = o;
        break;
      }
  }
  if (Canvas* canvas = CanvasOn(found)) canvas->enabled = enabled;
}

void UiAccess::SetCanvasByName(const Scene& scene, std::string_view name, bool enabled) {
  if (Canvas* canvas = CanvasOn(Element(scene, name))) canvas->enabled = enabled;
}

}  // namespace mf
