#pragma once
// The building panel's message line, where a building says what it lacks ("Not enough gold").
// The panel implements it (ui/BuildingStats) on the object named "CanvasBuilding".

namespace mf {

struct Text;

class MessageLine {
 public:
  virtual Text* MessageLabel() const = 0;

 protected:
  ~MessageLine() = default;
};

}  // namespace mf
