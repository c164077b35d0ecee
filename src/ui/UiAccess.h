#pragma once
// Small operations on the interface elements of a scene, by element name: showing and hiding an
// element (every interface component on it: a button with its image, a label, a slider), writing
// a label, greying a button, switching a canvas found by tag or name. Elements the scene lacks are
// skipped, so a handler works on a partial layout too (a test scene, an older layout).

#include <string>
#include <string_view>

namespace mf {

class Scene;
class SceneObject;
struct Text;
struct Image;
struct Slider;

class UiAccess {
 public:
  // The element of that name, hidden ones included (the scene's own lookup skips inactive objects).
  static SceneObject* Element(const Scene& scene, std::string_view name);
  static void Show(const Scene& scene, std::string_view name) { SetShown(scene, name, true); }
  static void Hide(const Scene& scene, std::string_view name) { SetShown(scene, name, false); }
  // Also shows or hides the icon drawn on a button: its child named after it + "Icon".
  static void SetShown(const Scene& scene, std::string_view name, bool shown);
  static constexpr std::string_view kIconSuffix = "Icon";
  static Image* ButtonIcon(const SceneObject& button);
  static bool IsShown(const Scene& scene, std::string_view name);
  static void SetText(const Scene& scene, std::string_view name, const std::string& text);
  static std::string TextOf(const Scene& scene, std::string_view name);
  static void SetInteractable(const Scene& scene, std::string_view name, bool interactable);
  static Text* LabelOf(const Scene& scene, std::string_view name);
  static Image* ImageOf(const Scene& scene, std::string_view name);
  static Slider* SliderOf(const Scene& scene, std::string_view name);
  // Enables or disables the Canvas of the first object with that tag.
  static void SetCanvasByTag(const Scene& scene, std::string_view tag, bool enabled);
  // Enables or disables the Canvas of the object with that name.
  static void SetCanvasByName(const Scene& scene, std::string_view name, bool enabled);
};

}  // namespace mf
