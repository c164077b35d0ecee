#include "ui/AlertFeed.h"

#include <algorithm>
#include <ostream>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "city/ThreatQuery.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/ControlInput.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

// How each kind of alert looks: its icon, the colour of its title and what the title says.
struct AlertLook {
  AlertFeed::Kind kind;
  const char* name;  // in the log
  const char* sprite;
  Color color;
  std::string GameplayTranslate::*title;
};

const AlertLook kLooks[] = {
    {AlertFeed::Kind::Overrun,
     "overrun",
     "zombie",
     {1, 0.42f, 0.35f},
     &GameplayTranslate::alertOverrunText},
    {AlertFeed::Kind::Retaken,
     "retaken",
     "check",
     {0.37f, 0.88f, 0.48f},
     &GameplayTranslate::alertRetakenText},
    {AlertFeed::Kind::TrainingDone,
     "trained",
     "police",
     {1, 1, 1},
     &GameplayTranslate::alertTrainedText},
    {AlertFeed::Kind::Destroyed,
     "destroyed",
     "bomb",
     {1, 0.6f, 0.3f},
     &GameplayTranslate::alertDestroyedText},
    {AlertFeed::Kind::HordeAtBarricade,
     "barricade",
     "barricade",
     {1, 0.82f, 0.3f},
     &GameplayTranslate::alertBarricadeText},
    {AlertFeed::Kind::LastZombies,
     "last",
     "zombie",
     {1, 0.72f, 0.15f},
     &GameplayTranslate::alertLastZombiesText},
};

const AlertLook& LookOf(AlertFeed::Kind kind) {
  for (const AlertLook& look : kLooks)
    if (look.kind == kind) return look;
  return kLooks[0];
}

std::string Suffixed(const char* stem, const char* suffix) { return std::string(stem) + suffix; }

GameplayTranslate* TextsOf(const Scene& scene) {
  SceneObject* internal = scene.FindWithTag("Internal");
  return internal ? internal->Get<GameplayTranslate>() : nullptr;
}

}  // namespace

const char* AlertFeed::KindName(Kind kind) { return LookOf(kind).name; }

void AlertFeed::Awake() {
  for (int slot = 0; slot < kShownAtOnce; ++slot)
    scene().ui().Bind(Suffixed("OnClick", kSlotNames[slot]), [this, slot] { OnClickAlert(slot); });
}

CityManager* AlertFeed::city() const { return gameObject().Get<CityManager>(); }

float AlertFeed::Now() const { return game().interfaceClock.now; }

void AlertFeed::Update() {
  const CityManager* c = city();
  const bool due = game().interfaceClock.frameCount % kLookEveryFrames == 0;
  if (due && c && !c->calculationActive && c->outcome == LevelOutcome::Running) Look(*c);
  // While a panel covers the control overlay the feed is out of sight, and its alerts wait.
  if (!InView())
    for (Alert& alert : shown_) alert.until += game().interfaceClock.deltaTime;
  std::size_t before = shown_.size();
  std::erase_if(shown_, [now = Now()](const Alert& a) { return a.until <= now; });
  if (shown_.size() != before) Refresh();
}

bool AlertFeed::InView() const {
  SceneObject* overlay = scene().FindWithTag(kOverlayTag);
  const Canvas* canvas = overlay ? overlay->Get<Canvas>() : nullptr;
  return !canvas || canvas->enabled;
}

void AlertFeed::Look(const CityManager& city) {
  const bool first = !looked_;
  looked_ = true;
  ++looks_;
  int left = city.zombiesNotInBuildingCount;
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (const Building* b : city.KindList(kind)) {
      left += int(b->zombiesList.size() + b->infectedList.size());
      auto [it, added] = seen_.try_emplace(b->gameObject().serial());
      if (added) it->second.name = b->gameObject().name();
      LookAt(*b, it->second, first || added);
      it->second.look = looks_;
    }
  // A building gone from the city was destroyed or blown up.
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (it->second.look == looks_) {
      ++it;
      continue;
    }
    Raise(Kind::Destroyed, it->second.name, it->second.tag, it->second.position);
    it = seen_.erase(it);
  }
  if (left > kLastFew) sawMany_ = true;
  if (sawMany_ && !lastToldOf_ && left > 0 && left <= kLastFew) {
    if (auto spot = ThreatQuery::Next(city, std::nullopt)) {
      lastToldOf_ = true;
      std::string tag;
      if (SceneObject* o = spot->horde ? nullptr : scene().Find(spot->name)) tag = o->tag();
      Raise(Kind::LastZombies, spot->name, tag, spot->position);
    }
  }
}

void AlertFeed::LookAt(const Building& b, Seen& seen, bool first) {
  const int healthy = b.GetNonInfectedUnitsCount();
  const int zombies = int(b.zombiesList.size());
  const int training = b.policeTrainRequired + b.militaryTrainRequired;
  const bool hit = std::find(b.attackPointsActive.begin(), b.attackPointsActive.end(), true) !=
                   b.attackPointsActive.end();
  const bool held = healthy == 0 && zombies > 0;
  const SceneObject& o = b.gameObject();
  if (!first) {
    auto raise = [&](Kind kind) { Raise(kind, o.name(), o.tag(), o.position()); };
    if (seen.healthy > 0 && held) raise(Kind::Overrun);
    if (seen.held && zombies == 0 && healthy > 0) raise(Kind::Retaken);
    if (seen.training > 0 && training == 0 && healthy > 0) raise(Kind::TrainingDone);
    if (hit && !seen.barricadeHit && Now() - seen.barricadeToldAt >= kBarricadeQuietFor) {
      seen.barricadeToldAt = Now();
      raise(Kind::HordeAtBarricade);
    }
  }
  seen.healthy = healthy;
  seen.training = training;
  seen.barricadeHit = hit;
  if (held)
    seen.held = true;
  else if (zombies == 0 && healthy > 0)
    seen.held = false;
  seen.position = o.position();
  seen.tag = o.tag();
}

void AlertFeed::Raise(Kind kind, const std::string& place, const std::string& tag, Vec3 position) {
  Alert alert{kind, place, tag, {}, position, Now() + kShownFor};
  if (kind == Kind::LastZombies && tag.empty()) {
    if (const GameplayTranslate* texts = TextsOf(scene())) alert.detail = texts->alertStreetsText;
  } else {
    alert.detail = GameplayTranslate::ActiveBuildingTitle(scene(), tag, place);
  }
  if (log) *log << "alert " << KindName(kind) << ' ' << place << std::endl;
  shown_.insert(shown_.begin(), std::move(alert));
  if (int(shown_.size()) > kShownAtOnce) shown_.resize(kShownAtOnce);
  Refresh();
}

void AlertFeed::Refresh() {
  const GameplayTranslate* texts = TextsOf(scene());
  for (int slot = 0; slot < kShownAtOnce; ++slot) {
    const char* stem = kSlotNames[slot];
    const bool used = slot < int(shown_.size());
    for (const char* part : {"", "Title", "Detail"})
      UiAccess::SetShown(scene(), Suffixed(stem, part), used);
    if (!used) continue;
    const Alert& alert = shown_[std::size_t(slot)];
    const AlertLook& look = LookOf(alert.kind);
    if (Image* icon = UiAccess::ImageOf(scene(), Suffixed(stem, "Icon"))) {
      const bool soldiers = alert.kind == Kind::TrainingDone && alert.tag == KindTag(kKindMilitary);
      icon->sprite = soldiers ? "military" : look.sprite;
    }
    if (Text* title = UiAccess::LabelOf(scene(), Suffixed(stem, "Title")))
      title->color = look.color;
    UiAccess::SetText(scene(), Suffixed(stem, "Title"), texts ? texts->*look.title : "");
    UiAccess::SetText(scene(), Suffixed(stem, "Detail"), alert.detail);
  }
}

void AlertFeed::OnClickAlert(int slot) {
  if (slot < 0 || slot >= int(shown_.size())) return;
  SceneObject* camera = scene().FindWithTag("MainCamera");
  ControlInput* input = camera ? camera->Get<ControlInput>() : nullptr;
  if (!input || input->cannotTouch) return;
  Alert alert = shown_[std::size_t(slot)];
  shown_.erase(shown_.begin() + slot);
  input->FlyTo(alert.position);
  input->LogFlight(alert.place);
  Refresh();
}

}  // namespace mf
