#pragma once
// The city scene's models, made from simple shapes: the eight building templates and the empty lot
// that the city copies onto its grid, the window materials of every kind, and the ground with its
// streets. The templates stand out of sight below the ground; the city retires them once it has
// copied them.

namespace mf {

class Scene;
class CityManager;

// Defines the 21 window materials and hands them to the city's fields.
void DefineWindowMaterials(Scene& scene, CityManager& city);
// The nine templates: "flat", "police", "lab", "hospital", "survival centre", "military", "bank",
// "flat_8_floor" and "empty".
void BuildCityTemplates(Scene& scene);
void BuildCityGround(Scene& scene);

}  // namespace mf
