// The build panel, the upgrades dialog, destroy and abandon, the power-up panel and the quit
// dialog on the real city scene: gold tests at exactly the price, refusals and their messages,
// the 2X/3X exclusions and leaving the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/SceneObject.h"
#include "streets/EnemyZidinys.h"
#include "ui/GameSpeedControls.h"
#include "ui/PanelFixture.h"

namespace mf::testing {
namespace {

// Opening the level in the constructor gives each test its own running city. The accessors look
// their object up anew on each call and dereference it at once, so a missing tag or component
// crashes the test instead of failing an expectation.
struct RealCity : CityGame {
  RealCity() { Open(); }
  GameplayControls& controls() { return *scene().FindWithTag("Internal")->Get<GameplayControls>(); }
  GameplayTranslate& texts() { return *scene().FindWithTag("Internal")->Get<GameplayTranslate>(); }
  BuildingStats& stats() {
    return *UiAccess::Element(scene(), "CanvasBuilding")->Get<BuildingStats>();
  }
  ControlInput& camera() { return *scene().FindWithTag("MainCamera")->Get<ControlInput>(); }
  std::string TextOf(const std::string& name) { return UiAccess::TextOf(scene(), name); }
  bool Shown(const std::string& name) { return UiAccess::IsShown(scene(), name); }
  // A missing element counts as not interactable, but an element without a Button must not be
  // passed, since the component is dereferenced unchecked.
  bool Interactable(const std::string& name) {
    SceneObject* o = UiAccess::Element(scene(), name);
    return o && o->Get<Button>()->interactable;
  }
  // Checks what a player would need before pressing: a visible and enabled button. A failed ASSERT
  // leaves only this method, not the calling test, so later expectations there may fail as a
  // consequence.
  void Click(const std::string& name) {
    ASSERT_TRUE(Shown(name)) << name << " is not shown";
    ASSERT_TRUE(Interactable(name)) << name << " is greyed out";
    scene().ui().ClickElement(*UiAccess::Element(scene(), name));
  }
  // Opens the build panel on an empty lot as a tap on it does.
  SceneObject& OpenBuildPanel() {
    // The method returns a reference, so it cannot use ASSERT; the EXPECT names the cause before
    // the null lot is dereferenced below.
    SceneObject* lot = scene().FindWithTag("empty");
    EXPECT_NE(lot, nullptr) << "the level has no empty lot";
    // A build button's click carries no lot, so the city has to be told which one is meant before
    // a button is pressed.
    city().SetEmptyToDestroy(lot->name(), lot->position());
    UiAccess::SetCanvasByTag(scene(), "CanvasBuild", true);
    UiAccess::SetCanvasByTag(scene(), "CanvasControls", false);
    // Set by hand along with the two canvases, so that a test can see a successful purchase clear
    // it again.
    camera().buildCanvasActive = true;
    return *lot;
  }
  // The panel receives the building by its object's name, not by reference. Only the selection
  // changes here; the upgrades dialog has to be opened separately.
  void Select(Building& b) {
    controls().ShowBuildingCanvas();
    stats().SetBuilding(b.gameObject().name());
  }
  // Clears the five unit lists so that a test starts from known occupants. A barricade or towers
  // already built are left alone.
  void Empty(Building& b) {
    for (auto* list :
         {&b.citizensList, &b.infectedList, &b.militaryList, &b.policemanList, &b.zombiesList})
      SetUnits(*list, {});
  }
};

TEST(BuildPanel, EachBuildButtonRaisesItsKindAtExactlyThePrice) {
  struct Case {
    const char* button;
    int kind;
    // A pointer to member lets each case read its price from the opened city, so the test holds
    // when prices change.
    int CityManager::*price;
  } cases[] = {
      {"BankBuildButton", kKindBank, &CityManager::bankPrice},
      {"HospitalBuildButton", kKindHospital, &CityManager::hospitalPrice},
      {"LabBuildButton", kKindLab, &CityManager::labPrice},
      {"PoliceBuildButton", kKindPolice, &CityManager::policePrice},
      {"MilitaryBuildButton", kKindMilitary, &CityManager::militaryPrice},
      {"SurvivalBuildButton", kKindSurvival, &CityManager::survivalPrice},
  };
  for (const Case& c : cases) {
    // A new city for each case keeps the gold, the used lot and the closed panel of one purchase
    // out of the next.
    RealCity city;
    size_t before = city.city().KindList(c.kind).size();
    city.OpenBuildPanel();
    // Holding exactly the price is the boundary: a check that demanded more than the price would
    // refuse here. The purchase must then leave 0.
    city.city().gold = float(city.city().*c.price);
    city.Click(c.button);
    EXPECT_FLOAT_EQ(city.city().gold, 0) << c.button;
    // The list must have grown as soon as the click returns; no frame is run in between.
    EXPECT_EQ(city.city().KindList(c.kind).size(), before + 1) << c.button;
    EXPECT_FALSE(city.Shown("CanvasBuild"));
    EXPECT_TRUE(city.Shown("CanvasControls"));
    EXPECT_FALSE(city.camera().buildCanvasActive);
  }
}

// Taps on the place of the build panel's LAB button, with the panel open at first.
struct LabButtonTaps {
  RealCity& city;
  Vec2 lab;
  explicit LabButtonTaps(RealCity& c) : city(c) {
    city.OpenBuildPanel();
    city.Frames(1);
    lab =
        city.scene()
            .ui()
            .ScreenRect(*UiAccess::Element(city.scene(), "LabBuildButton"), city.device.screenSize)
            .Centre();
  }
  // One tap there, then `framesAfter` frames; whether its press went to the interface (so that
  // nothing of the city behind took it).
  bool Tap(int framesAfter) {
    city.game.input.Queue({InputEvent::Kind::TouchDown, 1, lab});
    city.Frames(1);
    bool onInterface = city.scene().ui().PressBeganOnInterface();
    city.game.input.Queue({InputEvent::Kind::TouchUp, 1, lab});
    city.Frames(framesAfter);
    return onInterface;
  }
};

TEST(BuildPanel, ATripleClickBuildsOnceAndTheLaterClicksReachNothingBehind) {
  RealCity city;
  size_t labs = city.city().KindList(kKindLab).size();
  LabButtonTaps taps(city);
  auto click = [&] { return taps.Tap(2); };  // a tenth of a second between the clicks
  EXPECT_TRUE(click());
  EXPECT_TRUE(click()) << "the second click reached the city";
  EXPECT_TRUE(click()) << "the third click reached the city";
  EXPECT_EQ(city.city().KindList(kKindLab).size(), labs + 1);
  EXPECT_FALSE(city.Shown("CanvasBuilding"));
  EXPECT_FALSE(city.camera().animateCamera) << "a later click flew the camera away";
  city.Frames(15);  // a moment later the city takes taps again
  EXPECT_FALSE(click());
}

// Steady tapping on the place of a button that closed its panel (a third of a second apart, each
// tap extending the quiet moment) gets through to what lies behind within a second.
TEST(BuildPanel, SteadyTapsOnAClosedButtonsPlaceGetThroughWithinASecond) {
  RealCity city;
  LabButtonTaps taps(city);
  auto tap = [&] { return taps.Tap(9); };  // a third of a second between the taps
  ASSERT_TRUE(tap());                      // builds the lab and closes the panel
  int swallowed = 0;
  while (swallowed < 10 && tap()) ++swallowed;
  EXPECT_GE(swallowed, 1) << "the tap just after the close reached the city";
  EXPECT_LE(swallowed, 3) << "steady taps never got through";
}

// Paused by the speed button or by a dialog, the city runs no tick; the bar still shows the gold
// a purchase left.
TEST(BuildPanel, APurchaseInAPauseShowsOnTheBarAtOnce) {
  for (bool speedPause : {true, false}) {
    RealCity city;
    city.city().gold = 5000;
    city.Frames(16);
    if (speedPause)
      city.scene().FindWithTag("Internal")->Get<GameSpeedControls>()->SetPaused(true);
    else
      city.city().PauseGame();
    city.Frames(2);
    city.OpenBuildPanel();
    city.Click("LabBuildButton");
    city.Frames(2);
    EXPECT_EQ(city.TextOf("GoldText"), std::to_string(5000 - city.city().labPrice))
        << (speedPause ? "speed pause" : "city paused");
  }
}

TEST(BuildPanel, TooLittleGoldIsRefusedWithTheMessageAndBuildsNothing) {
  RealCity city;
  SceneObject& lot = city.OpenBuildPanel();
  // The name is copied so that the final lookup does not depend on the lot object still being
  // alive.
  std::string lotName = lot.name();
  // One below the price is the other side of the boundary. The same amount must remain afterwards,
  // so a refusal may not take even part of it.
  city.city().gold = float(city.city().labPrice) - 1;
  city.Click("LabBuildButton");
  EXPECT_EQ(city.TextOf("BuildInfoText"), city.texts().notEnoughGoldText);
  EXPECT_FLOAT_EQ(city.city().gold, float(city.city().labPrice) - 1);
  EXPECT_TRUE(city.Shown("CanvasBuild"));
  // A frame runs before the lookup so that a removal of the lot put off until after the click
  // would show.
  city.Frames(1);
  EXPECT_NE(city.scene().Find(lotName), nullptr);
}

TEST(UpgradesDialog, FortificationIsRefusedWhileAnyInfectedIsInsideBeforeTheGoldIsLookedAt) {
  RealCity city;
  Building& flat = *city.city().KindList(kKindFlat).front();
  city.Empty(flat);
  flat.infectedList = {1};
  city.city().gold = 0;
  city.Select(flat);
  city.Click("BuildingUpgradesButton");
  city.Click("BarricadsUpgradeButton");
  EXPECT_EQ(city.TextOf("UpgradesInfoText"),
            "Infected or zombies are inside. Clear the building first.");
  EXPECT_FALSE(flat.hasBaricade);

  flat.infectedList.clear();
  city.Click("BarricadsUpgradeButton");
  EXPECT_EQ(city.TextOf("UpgradesInfoText"), city.texts().notEnoughGoldText);

  city.city().gold = float(city.city().baricadePrice);
  city.Click("BarricadsUpgradeButton");
  EXPECT_TRUE(flat.hasBaricade);
  EXPECT_FLOAT_EQ(city.city().gold, 0);
  EXPECT_FALSE(city.Shown("UpgradesDialog"));
  EXPECT_FALSE(city.Shown("CanvasBuilding")) << "a fortification closes the panel too";
}

TEST(UpgradesDialog, SurvivalCentresAreNotOfferedTheBlowUp) {
  RealCity city;
  city.Select(*city.city().KindList(kKindSurvival).front());
  city.controls().ShowUpgrades();
  EXPECT_FALSE(city.Shown("BlowBuildingButton"));
  EXPECT_TRUE(city.Shown("TowerUpgradeButtonPlazma"));
  city.Select(*city.city().KindList(kKindFlat).front());
  city.controls().ShowUpgrades();
  EXPECT_TRUE(city.Shown("BlowBuildingButton"));
  EXPECT_EQ(city.TextOf("BlowBuildingCostText"), std::to_string(city.city().blowBuildingPrice));
}

TEST(UpgradesDialog, BlowUpTakesTheBuildingWithItsInfectedAndZombies) {
  RealCity city;
  Building& flat = *city.city().KindList(kKindFlat).front();
  city.SetUnits(flat.infectedList, {1, 1});
  city.SetUnits(flat.zombiesList, {1});
  std::string name = flat.gameObject().name();
  size_t flats = city.city().KindList(kKindFlat).size();
  city.city().gold = float(city.city().blowBuildingPrice);
  city.Select(flat);
  city.controls().ShowUpgrades();
  city.Click("BlowBuildingButton");
  EXPECT_FLOAT_EQ(city.city().gold, 0);
  EXPECT_EQ(city.city().KindList(kKindFlat).size(), flats - 1);
  city.Frames(70);  // a destroyed building goes after two seconds
  EXPECT_EQ(city.scene().Find(name), nullptr);
}

// A whole level whose taken buildings are blown up one after another while the rest stay clean:
// no horde ever leaves a building that is being removed, and the level is never won while a horde
// still walks the streets.
TEST(UpgradesDialog, BlownUpBuildingsSendNoHordeAndNoLevelIsWonWhileOneWalks) {
  RealCity city;
  CityManager& c = city.city();
  std::vector<Building*> taken;
  c.ForEachBuildingInSwitchOrder([&](Building& b) {
    city.Empty(b);
    city.SetUnits(b.citizensList, {1, 1, 1, 1, 1, 1});
    // Each building first gets six citizens. The first four flats in switch order go on to lose
    // them and receive four zombies, which makes them the only sources of hordes at the start.
    if (b.gameObject().tag() != "flat" || taken.size() == 4) return;
    city.SetUnits(b.citizensList, {});
    city.SetUnits(b.zombiesList, {1, 1, 1, 1});
    // Equal minimum and maximum leave no spread in the delay, and 0.2 seconds is short enough for
    // hordes to set out within the first second.
    b.sendEnemyTimeDelayMin = b.sendEnemyTimeDelayMax = b.sendEnemyTimeDelay = 0.2f;
    taken.push_back(&b);
  });
  ASSERT_EQ(taken.size(), 4u);
  std::set<std::string> removed;
  std::set<std::string> seenHordes;
  bool wonWhileWalking = false;
  // Advances one frame at a time so that a horde is noticed in the frame it appears. The loop ends
  // as soon as the level is decided, whatever time is left.
  auto frames = [&](float seconds) {
    for (float t = 0; t < seconds && c.outcome == LevelOutcome::Running; t += kCityDt) {
      city.Frames(1);
      int walking = 0;
      for (SceneObject* o : city.scene().FindAllWithTag(EnemyZidinys::kStreetTag)) {
        auto* horde = o->Get<EnemyZidinys>();
        if (horde->destroyed) continue;
        walking += 1;
        // A horde's source is judged only when its name is first seen, so one that left before the
        // blow-up is not blamed later. This needs horde names to be distinct. Walking is counted
        // above this line, so known hordes still count.
        if (!seenHordes.insert(o->name()).second) continue;
        // The source may already have gone from the scene, in which case there is nothing to
        // compare. The check matters while a blown-up building lingers and can still be resolved.
        SceneObject* source = horde->buildingSource.Resolve(city.scene());
        EXPECT_TRUE(!source || !removed.count(source->name()))
            << o->name() << " left " << source->name();
      }
      // The loop stops after the winning frame, so this looks at the hordes still walking in that
      // very frame.
      if (c.outcome == LevelOutcome::Won && walking > 0) wonWhileWalking = true;
    }
  };
  // Gives the flats time to send hordes before the first one goes; the last expectation of the
  // test depends on it.
  frames(1);
  for (Building* b : taken) {
    // Topped up to exactly the price for each building, so no blow-up fails for lack of gold.
    c.gold = float(c.blowBuildingPrice);
    std::string name = b->gameObject().name();
    city.Select(*b);
    city.controls().ShowUpgrades();
    city.Click("BlowBuildingButton");
    // Recorded before any further frame runs, so a horde first seen from now on with this source
    // counts as a failure.
    removed.insert(name);
    frames(3);
  }
  // Time for the hordes still out to be dealt with. Usually an upper limit, since the loop ends
  // once the level is won or lost.
  frames(120);
  EXPECT_FALSE(wonWhileWalking);
  EXPECT_EQ(c.outcome, LevelOutcome::Won) << "the level was cleared";
  EXPECT_GT(seenHordes.size(), 0u) << "the taken buildings sent no horde before they went";
}

TEST(BuildingPanel, DestroyIsRefusedWithOneZombieAndSendsTheCameraHomeWhenDone) {
  RealCity city;
  Building& block = *city.city().KindList(kKindFlat8).front();
  city.Empty(block);
  city.SetUnits(block.zombiesList, {0.1f});
  std::string name = block.gameObject().name();
  city.Select(block);
  city.Click("BuildingDestroyButton");
  EXPECT_EQ(city.TextOf("BuildingInfoText"), city.texts().buildingNotEmptyText);

  city.SetUnits(block.zombiesList, {});
  city.Click("BuildingDestroyButton");
  EXPECT_FALSE(city.Shown("CanvasBuilding"));
  city.Frames(70);
  EXPECT_EQ(city.scene().Find(name), nullptr);
  SceneObject& cam = *city.scene().FindWithTag("MainCamera");
  EXPECT_LT(Distance(cam.position(), city.camera().homePositionCamera), 1.0f);
}

// Pulling a building down takes its barricade and its towers with it, as blowing it up does: the
// new lot stands bare and no tower goes on shooting.
TEST(BuildingPanel, DestroyAndBlowUpTakeTheBarricadeAndTheTowersAlong) {
  for (const char* button : {"BuildingDestroyButton", "BlowBuildingButton"}) {
    SCOPED_TRACE(button);
    RealCity city;
    Building& flat = *city.city().KindList(kKindFlat).front();
    city.Empty(flat);
    flat.BuildBarricade();
    flat.BuildTowerPlazma();
    std::vector<SceneObject*> defences = {flat.barricade, flat.tower1, flat.tower2};
    city.city().gold = float(city.city().blowBuildingPrice);
    city.Select(flat);
    if (std::string(button) == "BlowBuildingButton") city.controls().ShowUpgrades();
    city.Click(button);
    ASSERT_FALSE(flat.gameObject().destroyed()) << "the building itself lingers a moment";
    for (SceneObject* defence : defences) EXPECT_TRUE(defence->destroyed()) << defence->name();
  }
}

TEST(BuildingPanel, AbandonIsRefusedWhenTheSurvivalCentresCannotTakeTheCitizens) {
  RealCity city;
  Building& flat = *city.city().KindList(kKindFlat).front();
  city.Empty(flat);
  int room = city.city().GetMaxUnitsByTagActual("survival");
  flat.citizensList.assign(size_t(room + 1), 1.0f);
  city.Select(flat);
  city.Click("BuildingAbandonButton");
  EXPECT_EQ(city.TextOf("BuildingInfoText"), city.texts().noSpaceText);
  EXPECT_EQ(int(flat.citizensList.size()), room + 1);

  flat.citizensList.resize(size_t(room));
  city.Click("BuildingAbandonButton");
  EXPECT_TRUE(flat.citizensList.empty());
  EXPECT_TRUE(city.Shown("CanvasBuilding")) << "the panel stays open";
}

TEST(PowerUpPanel, BuyingAtExactlyThePriceGreysOutItsButtonAndItsPartner) {
  struct Case {
    const char* button;
    int CityManager::*price;
    std::vector<std::string> greyed;
  } cases[] = {
      {"MaxUnits2XBuildButton",
       &CityManager::powerUpMaxUnits2XPrice,
       {"MaxUnits2XBuildButton", "MaxUnits3XBuildButton"}},
      {"MaxUnits3XBuildButton",
       &CityManager::powerUpMaxUnits3XPrice,
       {"MaxUnits2XBuildButton", "MaxUnits3XBuildButton"}},
      {"CureBuildButton", &CityManager::powerUpCure2XPrice, {"CureBuildButton"}},
      {"GoldBuildButton", &CityManager::powerUpGold2XPrice, {"GoldBuildButton"}},
      {"CitizensDamage2XBuildButton",
       &CityManager::powerUpCitizensDamage2XPrice,
       {"CitizensDamage2XBuildButton", "CitizensDamage3XBuildButton"}},
      {"CitizensDamage3XBuildButton",
       &CityManager::powerUpCitizensDamage3XPrice,
       {"CitizensDamage2XBuildButton", "CitizensDamage3XBuildButton"}},
  };
  const std::vector<std::string> all = {
      "MaxUnits2XBuildButton", "MaxUnits3XBuildButton",       "CureBuildButton",
      "GoldBuildButton",       "CitizensDamage2XBuildButton", "CitizensDamage3XBuildButton"};
  for (const Case& c : cases) {
    RealCity city;
    city.Click("PowerupsButton");
    EXPECT_TRUE(city.Shown("CanvasPowerups"));
    city.city().gold = float(city.city().*c.price) - 1;
    city.Click(c.button);
    EXPECT_EQ(city.TextOf("PowerupsInfoText"), city.texts().notEnoughGoldText);
    city.city().gold = float(city.city().*c.price);
    city.Click(c.button);
    EXPECT_EQ(city.TextOf("PowerupsInfoText"), "") << "the refusal stayed after the purchase";
    EXPECT_FLOAT_EQ(city.city().gold, 0) << c.button;
    for (const std::string& button : all) {
      bool greyed = std::find(c.greyed.begin(), c.greyed.end(), button) != c.greyed.end();
      EXPECT_EQ(city.Interactable(button), !greyed) << c.button << " bought, " << button;
    }
    EXPECT_TRUE(city.Shown("CanvasPowerups")) << "buying keeps the panel open";
  }
}

TEST(PowerUpPanel, OpeningShowsPricesAndHoldsTheCityClosingReleases) {
  RealCity city;
  city.city().gold = 1999;
  city.Click("PowerupsButton");
  EXPECT_EQ(city.TextOf("MaxUnits2XBuildCostText"),
            std::to_string(city.city().powerUpMaxUnits2XPrice));
  EXPECT_TRUE(city.camera().powerUpCanvasActive);
  EXPECT_TRUE(city.camera().cannotTouch);
  EXPECT_FALSE(city.Shown("CanvasControls"));
  EXPECT_TRUE(city.city().KindList(kKindFlat).front()->stopMoving) << "zombie dispatch is held";
  city.Click("MaxUnits2XBuildButton");
  EXPECT_EQ(city.TextOf("PowerupsInfoText"), city.texts().notEnoughGoldText);
  EXPECT_FALSE(city.city().powerUpUsedMaxUnits2X);
  city.Click("ClosePowerupsButton");
  EXPECT_FALSE(city.Shown("CanvasPowerups"));
  EXPECT_TRUE(city.Shown("CanvasControls"));
  EXPECT_FALSE(city.camera().cannotTouch);
  EXPECT_FALSE(city.city().KindList(kKindFlat).front()->stopMoving);
}

TEST(QuitDialog, PausesTheCityAndQuittingSavesTheLevelsGold) {
  RealCity city;
  city.Click("PauseButton");
  // The pause is kept in the city, while the camera has its own flag for the dialog; opening must
  // set both.
  EXPECT_TRUE(city.city().pauseGame);
  EXPECT_TRUE(city.camera().quitDialog);
  EXPECT_TRUE(city.Shown("QuitText"));
  EXPECT_EQ(city.TextOf("QuitText"), city.texts().exitMessage);
  city.Click("QuitNoButton");
  EXPECT_FALSE(city.city().pauseGame);
  EXPECT_FALSE(city.Shown("QuitDialog"));

  // The dialog is opened a second time after the gold changes, so the saved amount has to be the
  // one held at the moment of quitting.
  city.city().gold = 1234;
  city.Click("PauseButton");
  city.Click("QuitYesButton");
  EXPECT_FLOAT_EQ(city.prefs.GetFloat("vir_goldActual"), 1234);
  // The change to the menu is only pending here, so the city object can still be read.
  EXPECT_EQ(city.game.pendingScene(), kMenuScene);
}

// Unlike the quit dialog, this one leaves the city running while it is open.
TEST(StageInfo, OpensAndClosesWithoutPausing) {
  RealCity city;
  city.Click("StageInfoButton");
  EXPECT_TRUE(city.Shown("StageDescText"));
  EXPECT_FALSE(city.TextOf("StageDescText").empty());
  EXPECT_FALSE(city.city().pauseGame);
  city.Click("CloseStageInfoButton");
  EXPECT_FALSE(city.Shown("StageInfoDialog"));
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

TEST(UpgradesDialog, ADialogLeftOpenDoesNotFollowTheNextSelection) {
  RealCity city;
  city.Select(*city.city().KindList(kKindFlat).front());
  city.Click("BuildingUpgradesButton");
  ASSERT_TRUE(city.Shown("BlowBuildingButton"));
  city.Click("CloseBuildingButton");
  city.Select(*city.city().KindList(kKindSurvival).front());
  EXPECT_FALSE(city.Shown("UpgradesDialog"));
  EXPECT_FALSE(city.Shown("BlowBuildingButton")) << "a survival centre can never be blown up";
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

TEST(BuildingBlowControl, BlowsUpTheBuildingItBelongsToWithoutAPrice) {
  RealCity city;
  Building& flat = *city.city().KindList(kKindFlat).front();
  std::string name = flat.gameObject().name();
  SceneObject& holder = city.scene().Create("BlowCanvas", &flat.gameObject());
  SceneObject& control = city.scene().Create("BlowButton", &holder);
  control.Add<Button>().onClick = "OnClickBlowBuilding";
  city.city().gold = 10;
  city.camera().pauseGame = true;
  city.scene().ui().ClickElement(control);
  EXPECT_FLOAT_EQ(city.city().gold, 10);
  EXPECT_FALSE(city.camera().pauseGame);
  EXPECT_EQ(std::count(city.city().KindList(kKindFlat).begin(),
                       city.city().KindList(kKindFlat).end(), &flat),
            0);
  city.Frames(70);
  EXPECT_EQ(city.scene().Find(name), nullptr);
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

// ButtonAt asks which button a touch at a point would reach, whereas Click hands its element
// straight to the interface. That is why PauseButton can be clicked below with a dialog open.
TEST(StageInfo, AnOpenDialogKeepsClicksFromTheControlsBehindIt) {
  RealCity city;
  Vec2 screen = city.game.device.screenSize;
  SceneObject* powerups = UiAccess::Element(city.scene(), "PowerupsButton");
  Rect r = city.scene().ui().ScreenRect(*powerups, screen);
  // The middle of the button's rectangle on the screen: one starting at x 100 and 40 wide gives
  // 120.
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  city.Click("StageInfoButton");
  EXPECT_NE(city.scene().ui().ButtonAt(centre, screen), powerups);
  city.Click("PauseButton");
  // Two dialogs were open, and closing one must not free the controls while the other remains.
  city.Click("CloseStageInfoButton");
  EXPECT_NE(city.scene().ui().ButtonAt(centre, screen), powerups)
      << "the quit dialog is still open";
  city.Click("QuitNoButton");
  // With both dialogs closed the same point must reach the button. This also shows that the
  // earlier checks did not pass merely because the point missed it.
  EXPECT_EQ(city.scene().ui().ButtonAt(centre, screen), powerups);
}

}  // namespace
}  // namespace mf::testing
