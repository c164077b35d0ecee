#pragma once
// A player made of simple rules, for soaks, balance tables and golden games. It plays through the
// real input path: every few frames it looks at the interface elements that are shown and can be
// pressed, and taps one of them, or taps a building or an empty lot on the screen, as a player
// would. It plays to the end, as a new player does from the menu: it answers the play-statistics
// form and the other services' prompts, plays the guided tutorial through (GOT IT and the three
// tasks, found through the tutorial's own state) or skips it, and after a level goes on to the
// next one (after a defeat it tries again). In a level it aims at the goal: it cures the
// infected, sends policemen and soldiers into the buildings the zombies hold (the smallest hold
// first, so the last zombies are gone after), retakes home buildings, heals the wounded, trains
// and builds when there is gold, fortifies and buys power-ups when rich, and now and then opens
// the quit question (answering yes only when the level has dragged on for forty minutes). An
// action the game refused (the button still offered after the press) is not pressed again on
// the same building in that level until the gold has more than doubled. Its own seeded draws
// never touch the game's.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/Math.h"
#include "platform/Random.h"

namespace mf {

class Building;
class CityManager;
class GameContext;
class SceneObject;
class Tutorial;

class Bot {
 public:
  static constexpr long kDecisionEveryFrames = 10;

  explicit Bot(std::uint64_t seed)
      : random_(seed), skipsTutorial_(SkipsTutorial(seed)), allowsStatistics_(seed % 2 == 1) {}
  // Every fourth seed (3, 7, 11 ...) skips the tutorial; the others play it through.
  static bool SkipsTutorial(std::uint64_t seed) { return seed % 4 == 3; }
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
  // The services' forms and prompts, in either scene.
  bool AnswerServices(GameContext& game, const Names& shown);
  void DecideInMenu(GameContext& game, const Names& shown);
  void DecideInCity(GameContext& game, CityManager& city, const Names& shown);
  bool EndOfLevel(GameContext& game, const CityManager& city, const Names& shown);
  // The tutorial's dialogs and tasks; false when no tutorial runs.
  bool PlayTutorial(GameContext& game, CityManager& city, Tutorial& tutorial, const Names& shown);
  // Opens the policeman card of the open panel and presses the first of the set's buttons.
  bool PolicemanAction(GameContext& game, std::initializer_list<const char*> buttons,
                       const Names& shown);
  void ActOnPanel(GameContext& game, CityManager& city, const Names& shown);
  void ActInSet(GameContext& game, CityManager& city, const std::string& set, const Names& shown);
  void Idle(GameContext& game, CityManager& city, const Names& shown);
  // The building the goal asks for next: infected waiting for a cure, or the smallest zombie
  // hold that policemen or soldiers can be sent to; none when the city holds neither.
  Building* Goal(CityManager& city) const;
  // Taps the named element (shown and interactable); false when it is not, or when it is an
  // action the game refused on this building.
  bool Click(GameContext& game, const std::string& name, const Names& shown);
  // Taps the first of the names that can be pressed.
  bool ClickFirst(GameContext& game, std::initializer_list<const char*> names, const Names& shown);
  // Taps a world point when it is on the screen in front of the camera.
  bool TapWorld(GameContext& game, Vec3 world);
  bool TapBuilding(GameContext& game, Building& b);
  // Taps a building or lot where it shows on the screen; false when it shows nowhere.
  bool TapObject(GameContext& game, SceneObject& o);
  // Taps the building or lot, or else brings it into view (the top-down view, the home view).
  void Seek(GameContext& game, SceneObject& o, const Names& shown);
  // Taps a building whose units of a kind can be sent home to a home building of theirs that the
  // zombies hold alone; false when there is none.
  bool RetakeHome(GameContext& game, CityManager& city);
  void Tap(GameContext& game, Vec2 at);
  Building* SelectedBuilding(CityManager& city) const;
  // Records the last action as refused when its button is still offered.
  void NoteRefusal(const CityManager& city, const Names& shown);
  bool Refused(const std::string& button, float gold) const;

  Random random_;
  bool skipsTutorial_;
  bool allowsStatistics_;  // the answer to the play-statistics form
  long taps_ = 0;
  int nextFinger_ = 500;  // the bot's touches have finger ids of their own
  std::string selected_;  // name of the building the bot last tapped
  int panelActions_ = 0;  // actions taken on the open building panel
  bool actedInSet_ = false;
  std::string sendHome_;    // the card whose units the bot is sending home ("Policeman"), if any
  unsigned cityScene_ = 0;  // the scene of the level being played, and when it began
  float levelStart_ = 0;
  std::string pressed_;  // the action button pressed at the last decision, and on which building
  std::string pressedOn_;
  int tutorialStep_ = 0;  // the tutorial step the bot is on, and since when
  float tutorialStepSince_ = 0;
  std::map<std::string, float> refused_;  // "button@building" -> the gold at the refusal
};

}  // namespace mf
