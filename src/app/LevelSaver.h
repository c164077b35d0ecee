#pragma once
// Keeps the running level in the saved-level store: when a city scene is built (a level, not the
// graphics calibration) it takes down the level's start, then every shown frame's delta, screen
// size, visibility changes and input events, and writes what is new every 10 seconds of game time,
// after a frame that wrote the store (a power-up bought), and when asked (the window closes, the
// page is hidden, the game quits). Each write is one part of the saved text in one transaction,
// so a kill loses at most the frames since the last one. The level's end (won or lost) and the
// menu's scene end the saved level.

#include <functional>
#include <iosfwd>
#include <optional>

#include "app/SavedLevel.h"
#include "platform/SavedLevelStore.h"

namespace mf {

class Game;

class LevelSaver {
 public:
  static constexpr float kSaveEverySeconds = 10;

  LevelSaver(SavedLevelStore& store, std::ostream& warnings) : store_(store), warnings_(warnings) {}

  // Sees every input event queued into the game's input, after any earlier hook (the recorder).
  void Attach(Game& game);
  // Who queues the events from now on.
  void SetSource(SavedLevel::Source source) { source_ = source; }
  // `botState` gives the bot's state when the start is taken; empty without a bot.
  void SetBotState(std::function<std::string()> botState) { botState_ = std::move(botState); }

  // Before a shown frame of `dt`: notes its delta and the screen size when they change.
  void BeforeFrame(const Game& game, float dt);
  // The window or page was hidden (true) or shown again before the coming frame.
  void NoteVisibility(const Game& game, bool hidden);
  // After a shown frame (and once after the first scene is built): follows scene changes and the
  // level's end, and saves when a save is due. `storeWrites` counts the writes made to the store.
  void AfterFrame(Game& game, long storeWrites);
  // Writes what is new now, if a level is being kept.
  void Save(const Game& game);

  // The saved level to resume for campaign level index `levelIndex` (any level when negative), or
  // nothing. A saved level that cannot be read, or from another version of the format or of the
  // game, is put aside with one line on the warnings stream.
  std::optional<SavedLevel> Resumable(const Game& game, int levelIndex);
  // Continues keeping `saved` as the running level: the frames it holds are already stored.
  void ContinueFrom(const Game& game, const SavedLevel& saved);
  // Ends the saved level (the player starts it anew, or leaves it).
  void End();

  bool keeping() const { return keeping_; }

 private:
  void StartLevel(const Game& game);
  bool LevelOver(Game& game) const;

  SavedLevelStore& store_;
  std::ostream& warnings_;
  std::function<std::string()> botState_;
  SavedLevel::Source source_ = SavedLevel::Source::Window;
  unsigned generation_ = 0;  // the scene last seen
  bool keeping_ = false;     // a level is being kept
  bool startStored_ = false;
  SavedLevel unsaved_;  // the start, and the frames not yet written
  long storedUpTo_ = 0;
  float lastSaveAt_ = 0;
  long lastStoreWrites_ = 0;
  std::optional<float> lastDt_;
  std::optional<Vec2> lastScreen_;
};

}  // namespace mf
