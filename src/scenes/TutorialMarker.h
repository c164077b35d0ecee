#pragma once
// The tutorial's marker over the building it asks the player to touch: a glowing square plane
// "Plane" and above it a downward arrow "arrow" that bobs up and down. Both start hidden; the
// tutorial moves and shows them.

namespace mf {

class Scene;

void BuildTutorialMarker(Scene& scene);

}  // namespace mf
