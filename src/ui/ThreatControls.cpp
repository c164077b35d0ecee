#include "ui/ThreatControls.h"

#include <string>

#include "city/CityManager.h"
#include "city/ThreatQuery.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "ui/ControlInput.h"
#include "ui/UiAccess.h"

namespace mf {

void ThreatControls::Awake() {
  scene().ui().Bind("OnClickNextThreat", [this] { OnClickNextThreat(); });
}

void ThreatControls::Start() { RefreshCounter(); }

CityManager* ThreatControls::city() const { return gameObject().Get<CityManager>(); }

bool ThreatControls::CityCovered() const {
  const CityManager* c = city();
  if (!c || c->pauseGame) return true;
  SceneObject* camera = scene().FindWithTag("MainCamera");
  const ControlInput* input = camera ? camera->Get<ControlInput>() : nullptr;
  return !input || input->cannotTouch || input->quitDialog;
}

void ThreatControls::Update() {
  if (game().interfaceClock.frameCount % kCounterEveryFrames == 0) RefreshCounter();
  if (game().input.GetKeyDown(Key::NextThreat) && !CityCovered()) OnClickNextThreat();
}

void ThreatControls::RefreshCounter() {
  const CityManager* c = city();
  if (!c) return;
  UiAccess::SetText(scene(), kZombiesLeftLabel, std::to_string(ThreatQuery::ZombiesLeft(*c)));
  UiAccess::SetText(scene(), kInfectedLeftLabel, std::to_string(ThreatQuery::InfectedLeft(*c)));
}

void ThreatControls::OnClickNextThreat() {
  const CityManager* c = city();
  SceneObject* camera = scene().FindWithTag("MainCamera");
  ControlInput* input = camera ? camera->Get<ControlInput>() : nullptr;
  if (!c || !input) return;
  std::optional<ThreatSpot> next = ThreatQuery::Next(*c, lastVisited_);
  if (!next) return;
  lastVisited_ = next->order;
  input->FlyTo(next->position);
  input->LogFlight(next->name);
}

}  // namespace mf
