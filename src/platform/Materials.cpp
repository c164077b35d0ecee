/*
 * Keeps one separately allocated material per name, so adding names never moves an existing one.
 */
#include "platform/Materials.h"

namespace mf {

Material& MaterialLibrary::Define(const std::string& name, Color color, Color emission,
                                  WindowPattern pattern) {
  auto& slot = byName_[name];
  // A later call with another look gets the first one back.
  if (!slot) slot = std::make_unique<Material>(Material{name, color, emission, pattern});
  return *slot;
}

const Material* MaterialLibrary::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace mf
