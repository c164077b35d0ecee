#pragma once
// A player made of simple rules, for soaks, balance tables and golden games. It plays through the
// real input path: every few frames it looks at the interface elements that are shown and can be
// pressed, and taps one of them, or taps a building or an empty lot on the screen, as a player
// would. Its sense: send policemen and soldiers into buildings the zombies hold, cure the infected,
// heal the wounded, train and build when there is gold, fortify, buy power-ups when rich, and now
// and then open the quit question (answering yes only when the level has dragged on for forty
// minutes). In the menu it answers the dialogs and presses Play. Its own seeded draws never touch
// the game's.

#include <cstdint>
#include <set>
#include <string>

#include "platform/Math.h"
#include "platform/Random.h"

namespace mf {

class Building;
class CityManager;
class GameContext;

class Bot {
 public:
  static constexpr long kDecisionEveryFrames = 10;

  explicit Bot(std::uint64_t seed) : random_(seed) {}
  // Queues the input of this frame's decision, if one is due, before the frame runs.
  void Feed(GameContext& game);
  // The number of taps the bot has made.
  long taps() const { return taps_; }
  // Everything the bot's next decisions depend on, as text, and back (false, leaving the bot as it
  // was, for a text that is not such a state): a saved level resumed with the bot plays on as the
  // bot that played it would have.
  std::string State() const;
  bool SetState(const std::string& state);

 private:
  using Names = std::set<std::string>;
  void Decide(GameContext& game);
  void DecideInMenu(GameContext& game, const Names& shown);
  void DecideInCity(GameContext& game, CityManager& city, const Names& shown);
  void ActOnPanel(GameContext& game, CityManager& city, const Names& shown);
  void ActInSet(GameContext& game, CityManager& city, const std::string& set, const Names& shown);
  void Idle(GameContext& game, CityManager& city, const Names& shown);
  // Taps the named element (shown and interactable); false when it is not.
  bool Click(GameContext& game, const std::string& name, const Names& shown);
  // Taps the first of the names that can be pressed.
  bool ClickFirst(GameContext& game, std::initializer_list<const char*> names, const Names& shown);
  // Taps a world point when it is on the screen in front of the camera.
  bool TapWorld(GameContext& game, Vec3 world);
  bool TapBuilding(GameContext& game, Building& b);
  // Taps a building whose units of a kind can be sent home to a home building of theirs that the
  // zombies hold alone; false when there is none.
  bool RetakeHome(GameContext& game, CityManager& city);
  void Tap(GameContext& game, Vec2 at);
  Building* SelectedBuilding(CityManager& city) const;

  Random random_;
  long taps_ = 0;
  int nextFinger_ = 500;  // the bot's touches have finger ids of their own
  std::string selected_;  // name of the building the bot last tapped
  int panelActions_ = 0;  // actions taken on the open building panel
  bool actedInSet_ = false;
  std::string sendHome_;  // the card whose units the bot is sending home ("Policeman"), if any
  unsigned long long citySerial_ = 0;  // the level being played (its controller), and when it began
  float levelStart_ = 0;
};

}  // namespace mf
