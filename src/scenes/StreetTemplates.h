#pragma once
// The street models the outbreak copies, made from simple shapes: the walking zombie ("zidinys"),
// the barricade with its health bar ("baricade"), and the three gun towers ("tower",
// "tower_flames", "tower_plazma") with their trigger volumes and turning gun heads. The templates
// stand out of sight below the ground with their colliders off; the copies switch theirs on.

namespace mf {

class Scene;

void BuildStreetTemplates(Scene& scene);

}  // namespace mf
