#include "app/Bot.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "city/ThreatQuery.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/InputScript.h"
#include "platform/Physics.h"
#include "platform/UiElements.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/GameplayControls.h"
#include "ui/Tutorial.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

constexpr float kRich = 4000;              // gold above which the bot buys power-ups and fortifies
constexpr float kBuildGold = 1200;         // gold above which it builds on an empty lot
constexpr float kTrainGold = 150;          // gold above which it trains policemen and soldiers
constexpr int kMostPanelActions = 3;       // actions on one building before it closes the panel
constexpr float kLongLevelSeconds = 2400;  // after this long in a level the bot may quit it
constexpr float kMenuChance = 0.15f;       // how often a finished level is left to the menu
constexpr int kTutorialPolicemen = 5;      // the policemen the tutorial asks to be trained
constexpr float kTutorialPatience = 180;   // seconds on one tutorial step before the bot skips

// Buttons whose press either acts (and hides or locks the button) or is refused by the game with
// a message while the button stays offered: moves, training, healing, building, fortifying and
// power-ups. Cards, panels and dialogs are not among them.
bool IsAction(const std::string& name) {
  for (const char* family :
       {"AddButton", "RemoveButton", "TrainButton", "HealButton", "BuildButton", "UpgradeButton"})
    if (name.find(family) != std::string::npos) return true;
  return false;
}

// Wounded enough to be worth a potion.
bool Wounded(const std::vector<float>& units) {
  return std::any_of(units.begin(), units.end(), [](float health) { return health < 0.8f; });
}

bool Station(const Building& b) {
  const std::string& tag = b.gameObject().tag();
  return tag == KindTag(kKindPolice) || tag == KindTag(kKindMilitary);
}

// The home buildings of the three human kinds, whose units "- N" sends home, and the card of each.
struct Home {
  std::string_view tag;
  const char* card;
  std::vector<float> Building::*units;
};
constexpr Home kHomes[] = {
    {KindTag(kKindPolice), "Policeman", &Building::policemanList},
    {KindTag(kKindMilitary), "Military", &Building::militaryList},
    {KindTag(kKindSurvival), "Citizen", &Building::citizensList},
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

// With no policeman or soldier left at home, a player sends a crowd of citizens against the
// last few zombies of a hold rather than wait for ever: ten to a zombie, so the zombies do not
// simply feed on them.
constexpr size_t kCitizensPerZombie = 10;
bool CitizensMayStorm(size_t fightersAtHome, size_t citizensAtHome, const Building& hold) {
  return fightersAtHome == 0 && citizensAtHome >= kCitizensPerZombie * hold.zombiesList.size();
}
bool CitizensMayStorm(CityManager& city, const Building& hold) {
  return CitizensMayStorm(HomePool(city, kHomes[0]) + HomePool(city, kHomes[1]),
                          HomePool(city, kHomes[2]), hold);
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
  CityManager* city = internal ? internal->Get<CityManager>() : nullptr;
  if (city) NoteRefusal(*city, shown);
  pressed_.clear();
  if (AnswerServices(game, shown)) return;
  if (city)
    DecideInCity(game, *city, shown);
  else
    DecideInMenu(game, shown);
}

bool Bot::AnswerServices(GameContext& game, const Names& shown) {
  if (Click(game, allowsStatistics_ ? "ConsentAllowButton" : "ConsentDenyButton", shown))
    return true;
  return ClickFirst(game, {"ReviewLaterButton", "LeaderboardCloseButton"}, shown);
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
  if (game.sceneGeneration() != cityScene_) {
    cityScene_ = game.sceneGeneration();
    levelStart_ = game.clock.now;
    refused_.clear();
    sendHome_.clear();
    selected_.clear();
  }
  if (EndOfLevel(game, city, shown)) return;
  if (Tutorial* tutorial = city.gameObject().Get<Tutorial>();
      tutorial && PlayTutorial(game, city, *tutorial, shown))
    return;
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

bool Bot::EndOfLevel(GameContext& game, const CityManager& city, const Names& shown) {
  // Claim the bonus; then the next level after a win, and another try after a defeat, now and
  // then through the menu (whose Play starts the level the map selects: the one just lost).
  // After the tutorial level, and after the last one, the campaign goes on from the menu.
  if (Click(game, "ButtonClaimDefault", shown)) return true;
  if (!shown.count("ButtonRestart") && !shown.count("ButtonMenu")) return false;
  if (Click(game, "ButtonNextLevel", shown)) return true;
  bool toMenu = city.outcome == LevelOutcome::Won || random_.Value() < kMenuChance;
  ClickFirst(game,
             toMenu ? std::initializer_list<const char*>{"ButtonMenu", "ButtonRestart"}
                    : std::initializer_list<const char*>{"ButtonRestart", "ButtonMenu"},
             shown);
  return true;
}

bool Bot::PlayTutorial(GameContext& game, CityManager& city, Tutorial& tutorial,
                       const Names& shown) {
  if (!tutorial.tutorialActive) return false;
  if (tutorial.currentStep != tutorialStep_) {
    tutorialStep_ = tutorial.currentStep;
    tutorialStepSince_ = game.clock.now;
  }
  // A task that does not come off (the city took the police station, say) ends in a skip.
  bool stuck = game.clock.now - tutorialStepSince_ > kTutorialPatience;
  if ((skipsTutorial_ || stuck) && Click(game, Tutorial::kSkip, shown)) return true;
  if (Click(game, Tutorial::kGotIt, shown)) return true;
  // The task the open step waits for; the building it marks comes from the tutorial itself.
  SceneObject* marked = tutorial.BuildingToKeepClear();
  Building* target = marked ? marked->Get<Building>() : nullptr;
  switch (tutorial.currentStep) {
    case 17:  // touch the police station
    case 19:  // touch a skyscraper
      if (target && !shown.count("CloseBuildingButton")) Seek(game, target->gameObject(), shown);
      return true;
    case 18: {  // train five policemen in the open police-station panel
      SceneObject* o = game.scene()->FindWithTag(KindTag(kKindPolice));
      Building* station = o ? o->Get<Building>() : nullptr;
      if (station && station->GetPolicemanUnitsCountInBuilding() + station->policeTrainRequired <
                         kTutorialPolicemen)
        PolicemanAction(game, {"PolicemanTrainButton5", "PolicemanTrainButton1"}, shown);
      return true;
    }
    case 20: {  // send policemen into the skyscraper until its zombie is dead
      Building* flat = SelectedBuilding(city);
      if (flat && flat->policemanList.empty())
        PolicemanAction(game, {"PolicemanAddButton5", "PolicemanAddButton1"}, shown);
      return true;
    }
    case 22:  // build a bank on the marked lot
      if (!Click(game, "BankBuildButton", shown) && marked && !shown.count("CloseBuildButton"))
        Seek(game, *marked, shown);
      return true;
    default:  // a dialog is on its way
      return true;
  }
}

bool Bot::PolicemanAction(GameContext& game, std::initializer_list<const char*> buttons,
                          const Names& shown) {
  return ClickFirst(game, buttons, shown) || Click(game, "PolicemanButton", shown);
}

Building* Bot::Goal(CityManager& city) const {
  Building* cure = nullptr;
  Building* hold = nullptr;
  size_t mostInfected = 0, fewestZombies = 0;
  size_t fighters = HomePool(city, kHomes[0]) + HomePool(city, kHomes[1]);
  size_t citizens = HomePool(city, kHomes[2]);
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    if (Infected(b) && !Held(b) && !b.healStateInfected &&
        city.cure >= b.healingRequiredInfected() && b.infectedList.size() > mostInfected) {
      cure = &b;
      mostInfected = b.infectedList.size();
    }
    // A hold is worth attacking with at least as many fighters as it has zombies.
    if (Held(b) && (fighters >= b.zombiesList.size() || CitizensMayStorm(fighters, citizens, b)) &&
        (!hold || b.zombiesList.size() < fewestZombies)) {
      hold = &b;
      fewestZombies = b.zombiesList.size();
    }
  });
  return cure ? cure : hold;
}

Building* Bot::SelectedBuilding(CityManager& city) const {
  // The building whose panel is open, as the panel itself knows it; else the one last tapped.
  SceneObject* canvas = UiAccess::Element(city.scene(), BuildingStats::kCanvasName);
  BuildingStats* stats = canvas ? canvas->Get<BuildingStats>() : nullptr;
  if (SceneObject* o = stats ? stats->building() : nullptr; o && o->Get<Building>())
    return o->Get<Building>();
  Building* found = nullptr;
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    if (b.gameObject().name() == selected_) found = &b;
  });
  return found;
}

void Bot::NoteRefusal(const CityManager& city, const Names& shown) {
  if (!pressed_.empty() && shown.count(pressed_)) refused_[pressed_ + "@" + pressedOn_] = city.gold;
}

bool Bot::Refused(const std::string& button, float gold) const {
  auto it = refused_.find(button + "@" + selected_);
  return it != refused_.end() && gold <= 2 * it->second + 100;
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
  if (Infected(*b) && !b->healStateInfected && city.cure >= b->healingRequiredInfected())
    done = Click(game, "InfectedButton", shown);
  if (!done && Held(*b)) {
    // Into a building the zombies hold go the units of the larger home pool, if there are any.
    size_t police = HomePool(city, kHomes[0]), soldiers = HomePool(city, kHomes[1]);
    if (police + soldiers >= b->zombiesList.size())
      done = Click(game, soldiers >= police ? "MilitaryButton" : "PolicemanButton", shown);
    else if (CitizensMayStorm(police + soldiers, HomePool(city, kHomes[2]), *b))
      done = Click(game, "CitizenButton", shown);
  }
  if (!done &&
      (Wounded(b->citizensList) || Wounded(b->policemanList) || Wounded(b->militaryList)) &&
      city.cure >= 1)
    done = ClickFirst(game, {"CitizenButton", "PolicemanButton", "MilitaryButton"}, shown);
  // Fortifications are refused while the infection is inside.
  if (!done && !Held(*b) && !Infected(*b) && city.gold > kRich && random_.Value() < 0.3f)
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
  else if (held && (set != "Citizen" || CitizensMayStorm(city, *b)))  // else citizens feed them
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
  // The goal: the infected to cure, then the smallest zombie hold (the last ones in the end).
  if (Building* goal = roll < 0.8f ? Goal(city) : nullptr) {
    Seek(game, goal->gameObject(), shown);
    return;
  }
  // A building the zombies or the infection hold, as the next-threat button visits them, or the
  // button itself when only hordes in the streets are left; a station to train in, or an empty
  // lot to build on, when there is gold; or else any building.
  std::vector<Building*> taken, stations, any;
  std::vector<ThreatSpot> spots = ThreatQuery::Spots(city);
  for (const ThreatSpot& spot : spots) {
    SceneObject* place = spot.horde ? nullptr : game.scene()->Find(spot.name);
    if (Building* b = place ? place->Get<Building>() : nullptr) taken.push_back(b);
  }
  city.ForEachBuildingInSwitchOrder([&](Building& b) {
    any.push_back(&b);
    if (Station(b)) stations.push_back(&b);
  });
  if (taken.empty() && !spots.empty() && roll < 0.65f && Click(game, "NextThreatButton", shown))
    return;
  std::vector<SceneObject*> lots = game.scene()->FindAllWithTag(kEmptyLot.tag);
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
  bool zombiesInside = false;
  city.ForEachBuildingInSwitchOrder([&](Building& b) { zombiesInside = zombiesInside || Held(b); });
  for (const Home& home : kHomes) {
    // A home the zombies hold alone; or, for the fighters, zombies somewhere and none of them
    // left at home to send: then the ones standing idle elsewhere go home first.
    bool held = false;
    bool fighters = home.units != &Building::citizensList;
    std::vector<Building*> sources;
    city.ForEachBuildingInSwitchOrder([&](Building& b) {
      if (b.gameObject().tag() == home.tag)
        held = held || (Held(b) && (b.*home.units).empty());
      else if (!Held(b) && !(b.*home.units).empty())
        sources.push_back(&b);
    });
    bool regroup = fighters && zombiesInside && HomePool(city, home) == 0;
    if (!(held || regroup) || sources.empty()) continue;
    if (!TapBuilding(game, *sources[size_t(random_.Range(0, int(sources.size())))])) return false;
    sendHome_ = home.card;
    return true;
  }
  return false;
}

void Bot::Seek(GameContext& game, SceneObject& o, const Names& shown) {
  if (TapObject(game, o)) return;
  // Hidden behind taller buildings: from above nothing hides it; else the home view.
  SceneObject* holder = game.scene()->FindWithTag("MainCamera");
  ControlInput* touch = holder ? holder->Get<ControlInput>() : nullptr;
  if (touch && touch->mode == 0 && Click(game, "Button2D", shown)) return;
  Click(game, "ButtonCameraHome", shown);
}

bool Bot::TapBuilding(GameContext& game, Building& b) { return TapObject(game, b.gameObject()); }

bool Bot::TapObject(GameContext& game, SceneObject& o) {
  // A player taps where the building or lot shows: somewhere on it that a taller building in
  // front does not hide, its top first.
  SceneObject* holder = game.scene()->FindWithTag("MainCamera");
  Camera* camera = holder ? holder->Get<Camera>() : nullptr;
  ControlInput* touch = holder ? holder->Get<ControlInput>() : nullptr;
  const Collider* box = o.Get<Collider>();
  if (!camera || !touch) return false;
  Vec3 centre = box ? box->center : Vec3{}, half = box ? box->size * 0.5f : Vec3{};
  Vec2 size = game.device.screenSize;
  for (float y : {0.9f, 0.4f, 0.0f, -0.4f, -0.8f}) {
    for (float x : {0.0f, -0.8f, 0.8f}) {
      for (float z : {0.0f, -0.8f, 0.8f}) {
        Vec3 world = o.TransformPoint(centre + Vec3{half.x * x, half.y * y, half.z * z});
        Vec3 p = camera->WorldToScreenPoint(world, size);
        if (!(p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y)) continue;
        if (touch->PointerBlocked({p.x, p.y}) || touch->SelectableAt({p.x, p.y}) != &o) continue;
        Tap(game, {p.x, p.y});
        selected_ = o.name();
        return true;
      }
    }
  }
  return false;
}

bool Bot::Click(GameContext& game, const std::string& name, const Names& shown) {
  if (!shown.count(name)) return false;
  SceneObject* internal = game.scene()->FindWithTag("Internal");
  CityManager* city = internal ? internal->Get<CityManager>() : nullptr;
  bool action = city && IsAction(name);
  if (action) {
    Building* on = SelectedBuilding(*city);
    selected_ = on ? on->gameObject().name() : "";
    if (Refused(name, city->gold)) return false;
  }
  auto point = ClickPoint(game, name);
  if (!std::holds_alternative<Vec2>(point)) return false;
  Tap(game, std::get<Vec2>(point));
  if (action) {
    pressed_ = name;
    pressedOn_ = selected_;
  }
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
  // What the bot forgets at a new level (its refusals, the scene it played) is not kept: the
  // level is saved as it begins, before the bot has seen it.
  std::ostringstream out;
  out << random_.State() << '\n'
      << taps_ << '\n'
      << nextFinger_ << '\n'
      << selected_ << '\n'
      << panelActions_ << '\n'
      << actedInSet_ << '\n'
      << sendHome_ << '\n'
      << FloatBits(levelStart_) << '\n'
      << pressed_ << '\n'
      << pressedOn_ << '\n'
      << tutorialStep_ << '\n'
      << FloatBits(tutorialStepSince_) << '\n';
  return out.str();
}

bool Bot::SetState(const std::string& state) {
  std::istringstream in(state);
  std::string random, selected, sendHome, pressed, pressedOn;
  long taps = 0;
  int nextFinger = 0, panelActions = 0, tutorialStep = 0;
  bool actedInSet = false;
  std::uint32_t levelStart = 0, tutorialStepSince = 0;
  if (!std::getline(in, random) || !(in >> taps >> nextFinger) || !in.ignore() ||
      !std::getline(in, selected) || !(in >> panelActions >> actedInSet) || !in.ignore() ||
      !std::getline(in, sendHome) || !(in >> levelStart) || !in.ignore() ||
      !std::getline(in, pressed) || !std::getline(in, pressedOn) ||
      !(in >> tutorialStep >> tutorialStepSince))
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
  std::memcpy(&levelStart_, &levelStart, sizeof levelStart_);
  pressed_ = pressed;
  pressedOn_ = pressedOn;
  tutorialStep_ = tutorialStep;
  std::memcpy(&tutorialStepSince_, &tutorialStepSince, sizeof tutorialStepSince_);
  // The resumed level's scene is a new one to the bot, as it was to the bot that saved it.
  cityScene_ = 0;
  return true;
}

}  // namespace mf
