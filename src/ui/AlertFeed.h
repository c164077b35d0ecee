#pragma once
// The short feed at the screen's left edge of what the player must know: a building overrun (its
// last healthy unit fell), a building retaken, training done, a building destroyed, a horde at a
// barricade and the level's last zombies. The feed looks at the city every few shown frames and
// compares each building with what it saw before, so an event is told once, when it happens. An
// alert shows for a few seconds, the newest on top and at most three at once (a fourth pushes the
// oldest out), its seconds counting only while it is in sight; a tap on one flies the camera to
// its building. Lives on the city's "Internal" object and runs on the interface clock, so an
// alert lasts as long at every game speed.

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class Building;
class CityManager;

class AlertFeed final : public ComponentOf<AlertFeed> {
 public:
  static constexpr int kShownAtOnce = 3;
  static constexpr float kShownFor = 6;            // seconds
  static constexpr float kBarricadeQuietFor = 30;  // seconds before a barricade is told of again
  static constexpr int kLastFew = 5;               // zombies and infected left that count as "last"
  static constexpr int kLookEveryFrames = 3;       // a tenth of a second at 30 frames a second
  static constexpr const char* kSlotNames[kShownAtOnce] = {"Alert1", "Alert2", "Alert3"};
  // The feed sits on the control overlay; while a panel hides it, its alerts' seconds stand still.
  static constexpr const char* kOverlayTag = "CanvasControls";

  enum class Kind { Overrun, Retaken, TrainingDone, Destroyed, HordeAtBarricade, LastZombies };
  struct Alert {
    Kind kind;
    std::string place;   // the building's scene object (or the horde's)
    std::string tag;     // the building's kind tag; empty for a horde
    std::string detail;  // the line under the title: the building's title
    Vec3 position;
    float until = 0;  // interface time it goes at
  };

  AlertFeed() { RunOnInterfaceTime(); }
  void Awake() override;
  void Update() override;

  // The alerts shown now, newest first.
  const std::vector<Alert>& shown() const { return shown_; }
  void OnClickAlert(int slot);
  // When set, every alert raised is written there as "alert KIND PLACE" (end-to-end checks).
  static inline std::ostream* log = nullptr;
  static const char* KindName(Kind kind);

 private:
  // What the feed saw of a building at its last look.
  struct Seen {
    int healthy = 0;
    int training = 0;
    bool held = false;          // the zombies held it (no healthy unit, zombies inside)
    bool barricadeHit = false;  // a horde stands at its barricade
    float barricadeToldAt = -1e9f;
    Vec3 position;
    std::string name;
    std::string tag;
    long look = 0;  // the last look that found it standing
  };
  CityManager* city() const;
  void Look(const CityManager& city);
  void LookAt(const Building& b, Seen& seen, bool first);
  void Raise(Kind kind, const std::string& place, const std::string& tag, Vec3 position);
  void Refresh();
  float Now() const;
  bool InView() const;

  std::unordered_map<unsigned long long, Seen> seen_;  // by the building's serial
  std::vector<Alert> shown_;
  bool looked_ = false;
  long looks_ = 0;
  bool sawMany_ = false;  // more than the last few were ever left, so "the last" means something
  bool lastToldOf_ = false;
};

}  // namespace mf
