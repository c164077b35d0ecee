#pragma once
// The local consent service. Its one question: may the game keep statistics of the player's play
// in a file of the data folder (analytics.jsonl)? The form asks it on the first menu start, and
// again behind the privacy button once answered. The answer is kept in the provider's own table
// (ServiceDatabase), never among the game's keys. A database that cannot be read or written is
// reported as the error of the request that needed it.

#include <functional>
#include <memory>

#include "platform/Services.h"

namespace mf {

class GameContext;
class ServiceDatabase;

class LocalConsent final : public ConsentForm {
 public:
  static constexpr const char* kFormName = "ConsentForm";

  // Knows the stored answer from the start, so play statistics follow it in a run that starts
  // straight in the city.
  LocalConsent(GameContext& game, std::shared_ptr<ServiceDatabase> database);
  void RequestInfoUpdate(Done done) override;
  void LoadAndShowFormIfRequired(Done done) override;
  bool PrivacyOptionsAvailable() const override { return answered_; }
  void ShowPrivacyOptionsForm(Done done) override;
  bool StatisticsAllowed() const override { return answered_ && allowed_; }

 private:
  // Opens the form in the running scene; the answer is stored, then `done` runs.
  // `onBack`: what the back key does while the form is open; without it the form waits for an
  // answer.
  void ShowForm(const Done& done, std::function<void()> onBack = {});
  void Answer(bool allowed, const Done& done);
  // Reads the stored answer; false when the database cannot be read.
  bool ReadAnswer();

  GameContext& game_;
  std::shared_ptr<ServiceDatabase> database_;
  bool answered_ = false;
  bool allowed_ = false;
};

}  // namespace mf
