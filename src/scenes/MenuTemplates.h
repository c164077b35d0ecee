#pragma once
// The menu scene's 3D pieces, made from simple shapes: the materials of the campaign markers in
// their four states, the five marker templates (one per city grid size 5 to 9), and the
// decorations around the board (ground, skyscrapers with flickering window lights, floating
// objects that bob).

#include "platform/Math.h"

namespace mf {

// Where the menu camera starts, above the board's near edge, and how far it looks down (degrees
// below the horizon); it glides to the selected level from there at the same height.
inline constexpr Vec3 kMenuCameraStart{8, 10, -4};
inline constexpr float kMenuCameraPitch = 62;

class Scene;
class SceneObject;
class MapManager;

// Defines the marker materials and gives them to `map`.
void DefineMarkerMaterials(Scene& scene, MapManager& map);

// An inactive marker template for a level of grid size `squares` (5 to 9): a base plate and a
// frame (its border) and squares - 2 columns tagged "stulpas" that rise when the level is
// selected. The template itself carries the collider that a tap hits.
SceneObject& MakeMarkerTemplate(Scene& scene, int squares);

// The ground under the board, the skyscrapers with window lights around it and the floating
// decorations.
void BuildMenuDecorations(Scene& scene);

}  // namespace mf
