#include "app/Bot.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/InputScript.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

constexpr float kRich = 4000;              // gold above which the bot buys power-ups and fortifies
constexpr float kBuildGold = 1200;         // gold above which it builds on an empty lot
constexpr float kTrainGold = 150;          // gold above which it trains policemen and soldiers
constexpr int kMostPanelActions = 3;       // actions on one building before it closes the panel
constexpr float kLongLevelSeconds = 2400;  // after this long in a level the bot may quit it

// Wounded enough to be worth a potion.
bool Wounded(const std::vector<float>& units) {
  return std::any_of(units.begin(), units.end(), [](float health) { return health < 0.8f; });
}

bool Station(const Building& b) {
  const std::string& tag = b.gameObject().tag();
  return tag == "police" || tag == "military";
}

// The home buildings of the three human kinds, whose units "- N" sends home, and the card of each.
struct Home {
  const char* tag;
  const char* card;
  std::vector<float> Building::*units;
};
constexpr Home kHomes[] = {
    {"police", "Policeman", &Building::policemanList},
    {"military", "Military", &Building::militaryList},
    {"survival", "Citizen", &Building::citizensList},
};

bool Held(const Building& b) { return !b.zombiesList.empty(); }
bool Infected(const Building& b) { return !b.infectedList.empty(); }

// Units of a kind waiting in their home buildings, which "+ N" sends out.
size_t HomePool(CityManager& city, const Home& home) {
  size_t units = 0;
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    if (b.gameObject().tag() == home.tag && !Held(b)) units += (b.*home.units).size();
  });
  return units;
}

}  // namespace

void Bot::Feed(GameContext& game) {
  if ((game.clock.frameCount + 1) % kDecisionEveryFrames != 0 || !game.scene()) return;
  Decide(game);
}

void Bot::Decide(GameContext& game) {
  Scene& scene = *game.scene();
  Names shown;
  for (SceneObject* o : scene.Objects()) {
    auto* button = o->Get<Button>();
    if (button && button->interactable && button->enabled && scene.ui().IsShown(*o))
      shown.insert(o->name());
  }
  SceneObject* internal = scene.FindWithTag("Internal");
  if (CityManager* city = internal ? internal->Get<CityManager>() : nullptr)
    DecideInCity(game, *city, shown);
  else
    DecideInMenu(game, shown);
}

void Bot::DecideInMenu(GameContext& game, const Names& shown) {
  // Every dialog is answered no or closed; then Play.
  if (ClickFirst(game,
                 {"TutorialNoButton", "QuitNoButton", "RateNoButton", "SignInNoButton",
                  "ButtonCancelConsentError", "LanguageCancelButton", "QualityCancelButton",
                  "SettingsCancelButton"},
                 shown))
    return;
  Click(game, "PlayButton", shown);
}

void Bot::DecideInCity(GameContext& game, CityManager& city, const Names& shown) {
  if (city.gameObject().serial() != citySerial_) {
    citySerial_ = city.gameObject().serial();
    levelStart_ = game.clock.now;
  }
  // The end of the level: claim the bonus, then play again (or, now and then, go to the menu).
  if (ClickFirst(game, {"ButtonClaimDefault"}, shown)) return;
  if (shown.count("ButtonRestart") || shown.count("ButtonMenu")) {
    if (!Click(game, random_.Value() < 0.25f ? "ButtonMenu" : "ButtonRestart", shown))
      ClickFirst(game, {"ButtonRestart", "ButtonMenu"}, shown);
    return;
  }
  if (shown.count("QuitNoButton")) {
    // A player leaves a level that drags on; otherwise the question was a pause.
    bool dragsOn = game.clock.now - levelStart_ > kLongLevelSeconds && random_.Value() < 0.5f;
    Click(game, dragsOn ? "QuitYesButton" : "QuitNoButton", shown);
    return;
  }
  if (ClickFirst(game, {"CloseStageInfoButton"}, shown)) return;
  for (const char* set : {"Infected", "Citizen", "Policeman", "Military"}) {
    if (shown.count(std::string(set) + "CancelButton")) {
      ActInSet(game, city, set, shown);
      return;
    }
  }
  if (shown.count("CloseUpgradesButton")) {
    bool bought =
        city.gold > kRich && ClickFirst(game,
                                        {"TowerUpgradeButtonPlazma", "TowerUpgradeButtonFlames",
                                         "BarricadsUpgradeButton", "TowerUpgradeButton"},
                                        shown);
    if (!bought) Click(game, "CloseUpgradesButton", shown);
    panelActions_ = kMostPanelActions;
    return;
  }
  if (shown.count("CloseBuildingButton")) return ActOnPanel(game, city, shown);
  if (shown.count("CloseBuildButton")) {
    static const char* kBuilds[] = {"HospitalBuildButton", "LabBuildButton",
                                    "PoliceBuildButton",   "MilitaryBuildButton",
                                    "BankBuildButton",     "SurvivalBuildButton"};
    if (city.gold < kBuildGold || !Click(game, kBuilds[random_.Range(0, 6)], shown))
      Click(game, "CloseBuildButton", shown);
    return;
  }
  if (shown.count("ClosePowerupsButton")) {
    static const char* kPowerUps[] = {
        "MaxUnits2XBuildButton", "MaxUnits3XBuildButton",       "CureBuildButton",
        "GoldBuildButton",       "CitizensDamage2XBuildButton", "CitizensDamage3XBuildButton"};
    if (city.gold < kRich || !Click(game, kPowerUps[random_.Range(0, 6)], shown))
      Click(game, "ClosePowerupsButton", shown);
    return;
  }
  Idle(game, city, shown);
}

Building* Bot::SelectedBuilding(CityManager& city) const {
  Building* found = nullptr;
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    if (b.gameObject().name() == selected_) found = &b;
  });
  return found;
}

void Bot::ActOnPanel(GameContext& game, CityManager& city, const Names& shown) {
  Building* b = SelectedBuilding(city);
  if (!b || panelActions_ >= kMostPanelActions) {
    Click(game, "CloseBuildingButton", shown);
    return;
  }
  ++panelActions_;
  actedInSet_ = false;
  bool done = !sendHome_.empty() && Click(game, sendHome_ + "Button", shown);
  if (Infected(*b) && city.cure >= 1) done = Click(game, "InfectedButton", shown);
  if (!done && Held(*b)) {
    // Into a building the zombies hold go the units of the larger home pool, if there are any.
    size_t police = HomePool(city, kHomes[0]), soldiers = HomePool(city, kHomes[1]);
    if (police + soldiers > 0)
      done = Click(game, soldiers >= police ? "MilitaryButton" : "PolicemanButton", shown);
  }
  if (!done &&
      (Wounded(b->citizensList) || Wounded(b->policemanList) || Wounded(b->militaryList)) &&
      city.cure >= 1)
    done = ClickFirst(game, {"CitizenButton", "PolicemanButton", "MilitaryButton"}, shown);
  if (!done && city.gold > kRich && random_.Value() < 0.3f)
    done = Click(game, "BuildingUpgradesButton", shown);
  // Stations train when there is gold to spare.
  if (!done && Station(*b) && city.gold > kTrainGold)
    done = ClickFirst(game, {"MilitaryButton", "PolicemanButton"}, shown);
  if (!done) Click(game, "CloseBuildingButton", shown);
}

void Bot::ActInSet(GameContext& game, CityManager& city, const std::string& set,
                   const Names& shown) {
  if (actedInSet_) {
    Click(game, set + "CancelButton", shown);
    return;
  }
  actedInSet_ = true;
  Building* b = SelectedBuilding(city);
  bool held = b && Held(*b);
  bool acted = false;
  if (set == sendHome_) {
    sendHome_.clear();
    acted = ClickFirst(game,
                       {(set + "RemoveButtonMax").c_str(), (set + "RemoveButton10").c_str(),
                        (set + "RemoveButton5").c_str(), (set + "RemoveButton1").c_str()},
                       shown);
  } else if (set == "Infected")
    acted = Click(game, "InfectedHealButton", shown);
  else if (held)
    acted = ClickFirst(game,
                       {(set + "AddButtonMax").c_str(), (set + "AddButton10").c_str(),
                        (set + "AddButton5").c_str(), (set + "AddButton1").c_str()},
                       shown);
  if (!acted && city.cure >= 1) acted = Click(game, set + "HealButton", shown);
  if (!acted && city.gold > kTrainGold)
    acted =
        ClickFirst(game, {(set + "TrainButton5").c_str(), (set + "TrainButton1").c_str()}, shown);
  if (acted) return;
  // Nothing to do with this card: close it, and the panel next.
  Click(game, set + "CancelButton", shown);
  panelActions_ = kMostPanelActions;
}

void Bot::Idle(GameContext& game, CityManager& city, const Names& shown) {
  panelActions_ = 0;
  float roll = random_.Value();
  if (roll < 0.02f && Click(game, "PauseButton", shown)) return;
  if (roll < 0.06f && city.gold > kRich && Click(game, "PowerupsButton", shown)) return;
  if (roll < 0.12f && Click(game, "ButtonCameraHome", shown)) return;
  // A home building the zombies hold is retaken by sending its kind home from elsewhere.
  if (roll < 0.4f && RetakeHome(game, city)) return;
  // A building the zombies or the infection hold; a station to train in, or an empty lot to
  // build on, when there is gold; or else any building.
  std::vector<Building*> taken, stations, any;
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    any.push_back(&b);
    if (Held(b) || Infected(b)) taken.push_back(&b);
    if (Station(b)) stations.push_back(&b);
  });
  std::vector<SceneObject*> lots = game.scene()->FindAllWithTag("empty");
  std::vector<Building*>* pool = &any;
  if (!taken.empty() && roll < 0.65f)
    pool = &taken;
  else if (city.gold > kTrainGold && !stations.empty() && roll < 0.8f)
    pool = &stations;
  else if (city.gold > kBuildGold && !lots.empty() && roll < 0.88f) {
    TapWorld(game, lots[size_t(random_.Range(0, int(lots.size())))]->position());
    return;
  }
  if (!pool->empty()) TapBuilding(game, *(*pool)[size_t(random_.Range(0, int(pool->size())))]);
}

bool Bot::RetakeHome(GameContext& game, CityManager& city) {
  for (const Home& home : kHomes) {
    bool held = false;
    std::vector<Building*> sources;
    city.ForEachBuildingInSwitchOrder([&](Building& b) {
      if (b.gameObject().tag() == home.tag)
        held = held || (Held(b) && (b.*home.units).empty());
      else if (!Held(b) && !(b.*home.units).empty())
        sources.push_back(&b);
    });
    if (!held || sources.empty()) continue;
    if (!TapBuilding(game, *sources[size_t(random_.Range(0, int(sources.size())))])) return false;
    sendHome_ = home.card;
    return true;
  }
  return false;
}

bool Bot::TapBuilding(GameContext& game, Building& b) {
  if (!TapWorld(game, b.gameObject().position() + Vec3{0, 10, 0})) return false;
  selected_ = b.gameObject().name();
  return true;
}

bool Bot::Click(GameContext& game, const std::string& name, const Names& shown) {
  if (!shown.count(name)) return false;
  auto point = ClickPoint(game, name);
  if (!std::holds_alternative<Vec2>(point)) return false;
  Tap(game, std::get<Vec2>(point));
  return true;
}

bool Bot::ClickFirst(GameContext& game, std::initializer_list<const char*> names,
                     const Names& shown) {
  for (const char* name : names)
    if (Click(game, name, shown)) return true;
  return false;
}

bool Bot::TapWorld(GameContext& game, Vec3 world) {
  SceneObject* holder = game.scene()->FindWithTag("MainCamera");
  Camera* camera = holder ? holder->Get<Camera>() : nullptr;
  if (!camera) return false;
  Vec2 size = game.device.screenSize;
  Vec3 p = camera->WorldToScreenPoint(world, size);
  if (!(p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y)) return false;
  Tap(game, {p.x, p.y});
  return true;
}

void Bot::Tap(GameContext& game, Vec2 at) {
  int finger = nextFinger_++;
  game.input.Queue({InputEvent::Kind::TouchDown, finger, at});
  game.input.Queue({InputEvent::Kind::TouchUp, finger, at});
  ++taps_;
}

namespace {

// A float's bits, so that it reads back exactly (the browser's library has no std::bit_cast).
std::uint32_t FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

std::string Bot::State() const {
  // One value a line; the names are interface and building names, which hold no line breaks.
  std::ostringstream out;
  out << random_.State() << '\n'
      << taps_ << '\n'
      << nextFinger_ << '\n'
      << selected_ << '\n'
      << panelActions_ << '\n'
      << actedInSet_ << '\n'
      << sendHome_ << '\n'
      << citySerial_ << '\n'
      << FloatBits(levelStart_) << '\n';
  return out.str();
}

bool Bot::SetState(const std::string& state) {
  std::istringstream in(state);
  std::string random, selected, sendHome;
  long taps = 0;
  int nextFinger = 0, panelActions = 0;
  bool actedInSet = false;
  unsigned long long citySerial = 0;
  std::uint32_t levelStart = 0;
  if (!std::getline(in, random) || !(in >> taps >> nextFinger) || !in.ignore() ||
      !std::getline(in, selected) || !(in >> panelActions >> actedInSet) || !in.ignore() ||
      !std::getline(in, sendHome) || !(in >> citySerial >> levelStart))
    return false;
  Random restored;
  if (!restored.SetState(random)) return false;
  random_ = restored;
  taps_ = taps;
  nextFinger_ = nextFinger;
  selected_ = selected;
  panelActions_ = panelActions;
  actedInSet_ = actedInSet;
  sendHome_ = sendHome;
  citySerial_ = citySerial;
  std::memcpy(&levelStart_, &levelStart, sizeof levelStart_);
  return true;
}

}  // namespace mf
