#pragma once
// The one place where a run's service providers are chosen. Today every service has a local
// provider that works offline; an online one takes its place here without touching game code.

#include <filesystem>
#include <string>

#include "platform/Services.h"

namespace mf {

class GameContext;
class SqlitePreferences;

struct ServiceSettings {
  std::filesystem::path dataFolder;  // holds the database and the statistics file
  std::string databaseFile;          // the database of the providers' tables
  // The game's store in that file, whose connection and queue the tables share; when null, the
  // tables open `databaseFile` themselves.
  SqlitePreferences* store = nullptr;
  bool rewardsOn = true;  // false: the video service has no video to offer
  std::string gamePageUrl = MURKFIELD_GAME_PAGE_URL;  // where the review prompt sends the player
  // Where the levels' results live when the front end keeps them itself (the browser's storage);
  // null for the database's table.
  std::shared_ptr<LevelResults> levelResults;
};

Services MakeLocalServices(GameContext& game, const ServiceSettings& settings);

}  // namespace mf
