#pragma once
// Where to go next: the next-threat button ("NextThreatButton", and the Tab key) flies the camera
// to the next building that holds zombies or infected, then to the hordes walking the streets,
// one a press, in the stable order of ThreatQuery, and around again; and the counter beside the
// population bar shows the zombies left (inside and in the streets) and the infected left. The
// key does nothing while a panel, a dialog or the end of the level covers the city. Lives on the
// city's "Internal" object.

#include <cstdint>
#include <optional>

#include "platform/Component.h"

namespace mf {

class CityManager;

class ThreatControls final : public ComponentOf<ThreatControls> {
 public:
  static constexpr const char* kButtonName = "NextThreatButton";
  static constexpr const char* kZombiesLeftLabel = "ZombiesLeftText";
  static constexpr const char* kInfectedLeftLabel = "InfectedLeftText";
  static constexpr int kCounterEveryFrames = 15;

  ThreatControls() { RunOnInterfaceTime(); }
  void Awake() override;
  void Start() override;
  void Update() override;

  // Flies to the next place after the last one visited; does nothing in a clean city.
  void OnClickNextThreat();
  void RefreshCounter();

 private:
  CityManager* city() const;
  bool CityCovered() const;
  std::optional<std::uint64_t> lastVisited_;
};

}  // namespace mf
