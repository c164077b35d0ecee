#pragma once
// The local analytics reporter: with the player's consent, every event goes as one line of JSON
// to a file of the data folder (analytics.jsonl):
//   {"time":"2026-05-01 10:20:30","name":"level_start","values":{"level":3}}
// Without consent nothing is written. A file that cannot be written loses the event, says so
// once on the debug log, and the game goes on.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace mf {

class DebugLog;

class PlayStatistics final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  PlayStatistics(std::filesystem::path file, std::shared_ptr<ConsentForm> consent, DebugLog& log)
      : file_(std::move(file)), consent_(std::move(consent)), log_(log) {}
  void LevelStart(int levelIndex) override { Write("level_start", levelIndex); }
  void LevelComplete(int levelIndex) override { Write("level_complete", levelIndex); }

 private:
  void Write(const std::string& name, int levelIndex);

  std::filesystem::path file_;
  std::shared_ptr<ConsentForm> consent_;
  DebugLog& log_;
  bool failureLogged_ = false;
};

}  // namespace mf
