#include "ui/FightMarks.h"

#include <algorithm>

#include "city/Building.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/SceneObject.h"
#include "platform/UiElements.h"

namespace mf {

void FightMarks::Start() {
  SceneObject* sparks = gameObject().FindChild(kSparksName);
  sparks_ = sparks ? sparks->Get<ParticleEffect>() : nullptr;
  SceneObject* mark = gameObject().FindChild(kFallMarkPath);
  fallMark_ = mark ? mark->Get<Image>() : nullptr;
}

void FightMarks::Update() {
  const Building* b = gameObject().Get<Building>();
  if (!b) return;
  const float now = game().clock.now;
  const int humans = b->GetNonInfectedUnitsCount(), zombies = int(b->zombiesList.size());
  // The building's own step ran first: a new fight time means a fight was due in this step, and
  // it was fought when both sides stood there, before it or after it.
  bool fought = b->fightTimeInit != lastFight_ && lastFight_ >= 0 &&
                std::max(humans, lastHumans_) > 0 && std::max(zombies, lastZombies_) > 0;
  if (fought) {
    if (sparks_) sparks_->Play();
    if (humans < lastHumans_ || zombies < lastZombies_) fallMarkUntil_ = now + kFallMarkFor;
  }
  lastFight_ = b->fightTimeInit;
  lastHumans_ = humans;
  lastZombies_ = zombies;
  if (fallMarkUntil_ > 0 && now >= fallMarkUntil_) fallMarkUntil_ = 0;
  if (fallMark_) fallMark_->enabled = fallMarkShown();
}

}  // namespace mf
