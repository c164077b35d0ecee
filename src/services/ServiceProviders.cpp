#include "services/ServiceProviders.h"

#include "platform/Game.h"
#include "services/LocalConsent.h"
#include "services/LocalGameServices.h"
#include "services/LocalLevelResults.h"
#include "services/LocalReviewPrompt.h"
#include "services/LocalRewardedVideos.h"
#include "services/PlayStatistics.h"
#include "services/ServiceDatabase.h"

namespace mf {

Services MakeLocalServices(GameContext& game, const ServiceSettings& settings) {
  auto database = settings.store ? std::make_shared<ServiceDatabase>(*settings.store)
                                 : std::make_shared<ServiceDatabase>(settings.databaseFile);
  if (!database->ok())
    game.debugLog.Write("local services: cannot open the database: " + database->error());
  Services services;
  services.gameServices = std::make_shared<LocalGameServices>(game, database);
  services.rewardedVideos = std::make_shared<LocalRewardedVideos>(game, settings.rewardsOn);
  services.consent = std::make_shared<LocalConsent>(game, database);
  services.review = std::make_shared<LocalReviewPrompt>(game, settings.gamePageUrl);
  services.analytics = std::make_shared<PlayStatistics>(
      settings.dataFolder / PlayStatistics::kFileName, services.consent, game.debugLog);
  services.levelResults = settings.levelResults
                              ? settings.levelResults
                              : std::make_shared<LocalLevelResults>(database, game.debugLog);
  return services;
}

}  // namespace mf
