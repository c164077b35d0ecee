// The city's per-frame step: the graphics calibration in every frame, and on every 15th frame the
// displays, production by the working hospitals, labs and banks, survivor arrivals and the outcome.
#include <cmath>

#include "campaign/LevelParameters.h"
#include "city/Building.h"
#include "city/CityManager.h"
#include "city/LevelOutcomeSink.h"
#include "city/LevelRating.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

// The timers in Update are compared only on these frames, so one that runs out in between takes
// effect up to 14 frames later; at 30 frames a second the slow part runs twice a second.
constexpr long kTickEveryFrames = 15;

void SetText(Text* label, const std::string& text) {
  if (label) label->text = text;
}

// The sum of `step` over the buildings of a list that hold no infected and no zombies.
float WorkingProduction(const std::vector<Building*>& list, float step) {
  float sum = 0;
  for (const Building* b : list)
    if (b->IsClean()) sum += step;
  return sum;
}

void PlayChildEffect(const Building& b, std::string_view child) {
  SceneObject* o = b.gameObject().FindChild(child);
  if (auto* effect = o ? o->Get<ParticleEffect>() : nullptr) effect->Play();
}

}  // namespace

// The calibration goes ahead of the frame test because it needs every frame, and CalibrationStep
// ahead of SampleFrameRate because the next sample after a full measurement would reset it unread.
void CityManager::Update() {
  CalibrationStep();
  if (calculationActive) SampleFrameRate();
  ShowCalibrationProgress();
  if (game().clock.frameCount % kTickEveryFrames != 0) return;
  if (!pauseGame) {
    if (Now() - initTimeUpdateStats > timeUpdateStats) RefreshDisplaysAndProduce();
    if (Now() - newSurvivalUnitTimeInit > newSurvivalUnitTime) BringSurvivors();
    TestOutcome();
  }
  AdjustPacingWhenDue();
}

void CityManager::RefreshDisplaysAndProduce() {
  initTimeUpdateStats = Now();
  ShowDisplays();
  cure += WorkingProduction(KindList(kKindHospital), cureProductionStep);
  blue += WorkingProduction(KindList(kKindLab), blueProductionStep);
  gold += WorkingProduction(KindList(kKindBank), goldProductionStep);
}

void CityManager::ShowDisplays() {
  SetText(GoldText, WholePartText(gold));
  SetText(CureText, WholePartText(cure));
  SetText(BlueText, WholePartText(blue));
  int infectedSide = GetInfectedCountOverall();
  int healthy = GetNonInfectedCountOverall();
  SetText(InfectedCountText, std::to_string(infectedSide));
  SetText(NonInfectedCountText, std::to_string(healthy));
  if (InfectedVsNonInfectedSlider) {
    // A city with nobody left shows an empty bar rather than a meaningless share.
    int everyone = healthy + infectedSide;
    InfectedVsNonInfectedSlider->value = everyone > 0 ? float(infectedSide) / float(everyone) : 0;
  }
}

void CityManager::BringSurvivors() {
  newSurvivalUnitTimeInit = Now();
  for (Building* centre : KindList(kKindSurvival)) {
    float r = game().random.Range(0.0f, 1.49f);
    if (int(r) != 0) {
      if (int(centre->citizensList.size()) < kinds[kKindSurvival].maxUnits) {
        centre->AddCitizen(1);
        CountUnits(1);
        PlayChildEffect(*centre, "SurvivalCenterHumanParticle");
      }
    } else if (int(centre->infectedList.size()) < kinds[kKindSurvival].maxUnits) {
      centre->AddInfected(1);
      CountUnits(1);
      PlayChildEffect(*centre, "SurvivalCenterZombieParticle");
    }
  }
}

// A shrunken population costs nothing. With 10 trained, 20 killed, 4 people gained and 2
// buildings, a win scores 90 + 20 + 200 = 310 and a loss 60 + 20 + 200 = 280.
int CityManager::LevelScore(bool won) const {
  int delta = GetNonInfectedCountOverall() - populationSession;
  int bonus = delta > 0 ? 5 * delta : 0;
  int fights =
      won ? 3 * (unitsTrainedSession + killsSession) : 2 * (killsSession + unitsTrainedSession);
  return fights + bonus + 100 * buildingsSession;
}

void CityManager::TestOutcome() {
  bool clear =
      GetZombiesCountOverall() == 0 && GetInfectedCountOverall() == 0 && WalkingHordes() == 0;
  if (!clear && GetNonInfectedCountOverall() > 0) return;
  int delta = GetNonInfectedCountOverall() - populationSession;
  int score = lastScore = LevelScore(clear);
  outcome = clear ? LevelOutcome::Won : LevelOutcome::Lost;
  if (clear) levelStars = LevelRating::Stars(GetNonInfectedCountOverall(), populationSession);
  PauseGame();
  AnnounceOutcome(clear, delta, score);
  // The level's resources and, after a win, its completion keys reach the store together.
  PreferencesStore& prefs = game().prefs;
  PreferencesGroup levelEnd(prefs);
  SaveResources();
  if (!clear) return;
  int mission = prefs.GetInt(PrefKeys::kCurrentMission);
  prefs.SetInt(PrefKeys::kMissionUnlockedNew, mission);
  // The unlock is the win's own: a next level played before the map opens again would overwrite
  // the key above and lose it.
  UnlockAfterWin(prefs, mission);
  if (auto& analytics = game().services.analytics) analytics->LevelComplete(mission);
  std::string completed = PrefKeys::MissionCompletedKey(mission);
  if (prefs.GetInt(completed) != 1) prefs.SetInt(completed, 1);
  if (auto& results = game().services.levelResults) results->KeepBest(mission, levelStars);
}

void CityManager::AnnounceOutcome(bool won, int populationChange, int score) {
  if (auto* panels = gameObject().Get<LevelOutcomeSink>())
    panels->LevelEnded(
        won, {killsSession, unitsTrainedSession, populationChange, score, buildingsSession});
}

}  // namespace mf
