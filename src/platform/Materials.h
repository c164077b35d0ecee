#pragma once
// Named materials shared by the renderers of a scene. Pointers stay valid for the scene's life, so
// a renderer's material can be compared by identity ("which window material does this floor show").

#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace mf {

// How a window material marks its floors apart from colour alone.
enum class WindowPattern { None, Lit, Dark, Zombie };

struct Material {
  std::string name;
  Color color;
  Color emission{0, 0, 0, 0};
  WindowPattern pattern = WindowPattern::None;
};

class MaterialLibrary {
 public:
  // The material of that name, made (with the given look) on first use.
  Material& Define(const std::string& name, Color color, Color emission = {0, 0, 0, 0},
                   WindowPattern pattern = WindowPattern::None);
  const Material* Find(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<Material>> byName_;
};

}  // namespace mf
