#pragma once
// The levels' best results in the browser: one JSON object of level index to stars under the
// page's storage entry "murkfield.levelResults", apart from the game's keys, written whole at
// every better result. Results that cannot be read (another document, stars outside 1..3) are
// left out; a storage that refuses the write keeps the result for this visit only.

#include <map>
#include <string>

#include "platform/Services.h"

namespace mf {

class BrowserStorageLevelResults final : public LevelResults {
 public:
  BrowserStorageLevelResults();
  int Stars(int level) const override;
  bool KeepBest(int level, int stars) override;
  int Total() const override;

  // The document for `results`, and the results of a document (what can be read of it).
  static std::string Document(const std::map<int, int>& results);
  static std::map<int, int> ReadDocument(const std::string& document);

 private:
  std::map<int, int> results_;
};

}  // namespace mf
