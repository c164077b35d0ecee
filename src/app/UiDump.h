#pragma once
// --dump-ui: every shown interface element, one a line in scene order:
// name<TAB>kind<TAB>interactable<TAB>text.

#include <ostream>

namespace mf {

class Scene;

void DumpUi(const Scene& scene, std::ostream& out);

}  // namespace mf
