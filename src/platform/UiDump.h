#pragma once
// --dump-ui: every shown interface element, one a line in scene order:
// name<TAB>kind<TAB>interactable<TAB>text, and with a screen size, <TAB>x y width height of the
// element's rectangle on that screen.

#include <optional>
#include <ostream>

#include "platform/Math.h"

namespace mf {

class Scene;

void DumpUi(const Scene& scene, std::ostream& out,
            std::optional<Vec2> screenForRectangles = std::nullopt);

}  // namespace mf
