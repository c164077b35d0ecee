#pragma once
// --dump-city: every standing building of the city when the run ends, one a line in kind order:
// name<TAB>citizens<TAB>policemen<TAB>soldiers<TAB>infected<TAB>zombies<TAB>barricade<TAB>tower.
// Prints nothing outside the city.

#include <ostream>

namespace mf {

class Scene;

void DumpCity(const Scene& scene, std::ostream& out);

}  // namespace mf
