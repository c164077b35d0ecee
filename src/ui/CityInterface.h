#pragma once
// Puts the city interface's components in place once the city's layout is loaded: the panel
// handlers, the end-of-level tally and the tutorial on the controller object (tag "Internal"), the
// statistics overlay on the building panel's canvas, and the rising change numbers on their labels.

namespace mf {

class Scene;

class CityInterface {
 public:
  static void Attach(Scene& scene);
};

}  // namespace mf
