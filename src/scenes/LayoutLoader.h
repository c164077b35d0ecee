#pragma once
// Builds interface elements from layout files (JSON) under the scene's data folder.
//
// A file holds {"elements": [ELEMENT, ...]}. An ELEMENT has a "name" and optionally "tag",
// "active" (default true), "parent" (name of an element made earlier, for top-level elements that
// belong inside another file's element), "rect" {"anchor": [x, y], "pivot": [x, y],
// "offset": [x, y], "size": [w, h], "stretch": bool}, and one block per component:
// "canvas" {"sortOrder"}, "image" {"sprite", "color", "fill", "fillMethod"},
// "text" {"text", "fontSize", "color", "align", "wrap"},
// "button" {"interactable", "onClick", "onPress", "onRelease"},
// "slider" {"value", "min", "max", "fillColor", "backColor"}; each block may say "enabled": false.
// "children" lists nested ELEMENTs. Colours are "#rrggbb" or "#rrggbbaa".

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mf {

class Scene;

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads every *.json file of `folder`, in name order. Throws LayoutError naming the file and the
// problem when a file cannot be read or does not follow the format.
void LoadLayoutFolder(Scene& scene, const std::filesystem::path& folder);
void LoadLayoutText(Scene& scene, const std::string& json, const std::string& sourceName);

}  // namespace mf
