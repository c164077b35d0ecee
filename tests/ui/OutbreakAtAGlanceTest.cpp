// What a player reads of the outbreak at a glance: the threat row of each building's floating
// display, the alert feed and its flights, the next-threat button and counter, and the stars of a
// won level on the end screen. On the real city scene, calmed by hand so that each case sets up
// exactly the outbreak it looks at.

#include <gtest/gtest.h>

#include <algorithm>

#include "city/CityFixture.h"
#include "city/LevelRating.h"
#include "city/ThreatQuery.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "services/ServiceFakes.h"
#include "text/GameplayTranslate.h"
#include "ui/AlertFeed.h"
#include "ui/ControlInput.h"
#include "ui/GameSpeedControls.h"
#include "ui/GameplayControls.h"
#include "ui/ThreatControls.h"
#include "ui/UiAccess.h"

namespace mf {
namespace {

using testing::CityGame;
using Kind = AlertFeed::Kind;

// Every building clean and quiet (no fights, no dispatch, no survivors), with its people as
// they are; one keeper flat holds an infected who never turns, so the level does not end.
Building& Calm(CityGame& run) {
  CityManager& city = run.city();
  city.newSurvivalUnitTime = 1e9f;
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (Building* b : city.KindList(kind)) {
      run.SetUnits(b->zombiesList, {});
      run.SetUnits(b->infectedList, {});
      b->infectedCreating = false;
      b->fightTimeInit = 1e9f;
      b->stopMoving = true;
    }
  Building& keeper = *city.KindList(kKindFlat).back();
  run.SetUnits(keeper.infectedList, {1});
  keeper.zombieChangeTime = 1e9f;
  return keeper;
}

Building& Peopled(CityGame& run, Building& b, int citizens) {
  run.SetUnits(b.citizensList, std::vector<float>(std::size_t(citizens), 1.0f));
  run.SetUnits(b.policemanList, {});
  run.SetUnits(b.militaryList, {});
  return b;
}

AlertFeed& Feed(CityGame& run) { return *run.scene().FindWithTag("Internal")->Get<AlertFeed>(); }
ControlInput& Camera(CityGame& run) {
  return *run.scene().FindWithTag("MainCamera")->Get<ControlInput>();
}
void Click(CityGame& run, const std::string& name) {
  SceneObject* o = UiAccess::Element(run.scene(), name);
  ASSERT_NE(o, nullptr) << name;
  ASSERT_TRUE(UiAccess::IsShown(run.scene(), name)) << name << " is not shown";
  run.scene().ui().ClickElement(*o);
}

struct Row {
  const Canvas* display;
  const Text* healthy;
  const Text* zombies;
  const Text* infected;
  const Image* zombiesSign;
  const Image* infectedSign;
};

Row RowOf(const Building& b) {
  const SceneObject& o = b.gameObject();
  return {o.FindChild(Building::kDisplayName)->Get<Canvas>(),
          o.FindChild(Building::kDisplayCountPath)->Get<Text>(),
          o.FindChild(Building::kDisplayZombiesCountPath)->Get<Text>(),
          o.FindChild(Building::kDisplayInfectedCountPath)->Get<Text>(),
          o.FindChild(Building::kDisplayZombiesSignPath)->Get<Image>(),
          o.FindChild(Building::kDisplayInfectedSignPath)->Get<Image>()};
}

TEST(BuildingThreat, TheDisplayShowsTheZombiesAndInfectedInsideAndClearsWithThem) {
  CityGame run;
  run.Open();
  Calm(run);
  Building& b = Peopled(run, *run.city().KindList(kKindFlat)[0], 12);
  run.SetUnits(b.zombiesList, {1, 1, 1});
  run.SetUnits(b.infectedList, {1, 1});
  b.zombieChangeTime = 1e9f;
  run.Frames(40);  // a display refresh a second
  Row row = RowOf(b);
  EXPECT_TRUE(row.display->enabled);
  EXPECT_EQ(row.healthy->text, "12");
  ASSERT_TRUE(row.zombies->enabled && row.zombiesSign->enabled);
  EXPECT_EQ(row.zombies->text, "3");
  ASSERT_TRUE(row.infected->enabled && row.infectedSign->enabled);
  EXPECT_EQ(row.infected->text, "2");
  EXPECT_FALSE(row.zombies->color == row.healthy->color) << "not the healthy count's colour";
  EXPECT_NE(row.zombiesSign->sprite, row.infectedSign->sprite) << "a shape of each kind's own";

  Peopled(run, b, 0);  // overrun: the display stays for the threat, without a healthy count
  run.Frames(40);
  EXPECT_TRUE(row.display->enabled);
  EXPECT_FALSE(row.healthy->enabled);
  EXPECT_TRUE(row.zombies->enabled);

  run.SetUnits(b.zombiesList, {});
  run.SetUnits(b.infectedList, {});
  Peopled(run, b, 4);
  run.Frames(40);
  EXPECT_TRUE(row.healthy->enabled);
  EXPECT_FALSE(row.zombies->enabled || row.zombiesSign->enabled);
  EXPECT_FALSE(row.infected->enabled || row.infectedSign->enabled);
}

TEST(AlertFeed, EachEventIsToldOnceNewestFirstAtMostThreeAndATapFliesToItsBuilding) {
  CityGame run;
  CityManager& city = run.Open();
  const int look = AlertFeed::kLookEveryFrames;
  run.Frames(look);  // the feed sees the city as it starts
  Building& keeper = Calm(run);
  Building& flat = Peopled(run, *city.KindList(kKindFlat)[0], 5);
  Building& station = Peopled(run, *city.KindList(kKindPolice)[0], 5);
  run.Frames(look);
  AlertFeed& feed = Feed(run);
  // The city went from many zombies and infected to the keeper's one.
  ASSERT_EQ(feed.shown().size(), 1u);
  EXPECT_EQ(feed.shown()[0].kind, Kind::LastZombies);
  EXPECT_EQ(feed.shown()[0].place, keeper.gameObject().name());

  Peopled(run, flat, 0);
  run.SetUnits(flat.zombiesList, {1, 1});
  run.Frames(30);
  ASSERT_EQ(feed.shown().size(), 2u) << "the overrun, told once";
  EXPECT_EQ(feed.shown()[0].kind, Kind::Overrun);
  EXPECT_EQ(feed.shown()[0].place, flat.gameObject().name());
  EXPECT_EQ(UiAccess::TextOf(run.scene(), "Alert1Title"), "Overrun by zombies");
  EXPECT_EQ(UiAccess::TextOf(run.scene(), "Alert1Detail"),
            run.scene()
                .FindWithTag("Internal")
                ->Get<GameplayTranslate>()
                ->BuildingTitle("flat", flat.gameObject().name()))
      << "the building's title";

  ControlInput& camera = Camera(run);
  Click(run, "Alert1");
  EXPECT_TRUE(camera.animateCamera);
  EXPECT_LT(Distance(camera.targetPosition, flat.gameObject().position() +
                                                camera.cameraOffset * ControlInput::kFlyToFarther),
            1e-3f);
  EXPECT_FALSE(camera.cannotTouch) << "a flight opens nothing";
  ASSERT_EQ(feed.shown().size(), 1u) << "a tapped alert goes";

  run.SetUnits(flat.zombiesList, {});
  Peopled(run, flat, 3);
  station.policeTrainRequired = 2;
  run.Frames(look);
  station.policeTrainRequired = 0;
  run.Frames(look);
  flat.attackPointsActive.assign(flat.attackPointsActive.size(), true);
  run.Frames(look);
  std::vector<Kind> kinds;
  for (const auto& alert : feed.shown()) kinds.push_back(alert.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::HordeAtBarricade, Kind::TrainingDone, Kind::Retaken}))
      << "three at most, the newest on top";

  flat.attackPointsActive.assign(flat.attackPointsActive.size(), false);
  run.Frames(look);
  flat.attackPointsActive.assign(flat.attackPointsActive.size(), true);
  city.DestroyBuilding("police", station.gameObject().name());
  run.Frames(look);
  ASSERT_EQ(feed.shown()[0].kind, Kind::Destroyed);
  EXPECT_EQ(feed.shown()[1].kind, Kind::HordeAtBarricade) << "a barricade is not told of again";

  // A panel over the city hides the feed; its alerts wait for the player.
  auto& controls = *run.scene().FindWithTag("Internal")->Get<GameplayControls>();
  controls.ShowBuildingCanvas();
  run.Frames(int(AlertFeed::kShownFor * 30) + 2);
  EXPECT_EQ(feed.shown().size(), 3u) << "no alert goes unseen behind a panel";
  controls.HideBuildingCanvas();
  run.Frames(int(AlertFeed::kShownFor * 30) + 2);
  EXPECT_TRUE(feed.shown().empty()) << "an alert lasts a few seconds";
  EXPECT_FALSE(UiAccess::IsShown(run.scene(), "Alert1"));
}

TEST(NextThreat, TheButtonVisitsEveryThreatenedBuildingThenTheHordesAndTheCounterCountsThem) {
  CityGame run;
  CityManager& city = run.Open(testing::LevelSetup{.delayMin = 0.1f, .delayMax = 0.2f});
  for (int frame = 0; frame < 6000 && city.WalkingHordes() < 3; ++frame) run.Frames(1);
  ASSERT_GE(city.WalkingHordes(), 3) << "the city sent no hordes";
  run.scene().FindWithTag("Internal")->Get<GameSpeedControls>()->SetPaused(true);
  run.Frames(15);  // the counter refreshes on its own frames

  const std::vector<ThreatSpot> spots = ThreatQuery::Spots(city);
  EXPECT_EQ(UiAccess::TextOf(run.scene(), ThreatControls::kZombiesLeftLabel),
            std::to_string(city.GetZombiesCountOverall()));
  int buildings = 0, hordes = 0;
  for (const ThreatSpot& s : spots) (s.horde ? hordes : buildings) += 1;
  ASSERT_GT(buildings, 1);
  EXPECT_EQ(hordes, city.WalkingHordes());
  EXPECT_TRUE(
      std::is_sorted(spots.begin(), spots.end(),
                     [](const ThreatSpot& a, const ThreatSpot& b) { return a.horde < b.horde; }))
      << "the buildings first, then the hordes";

  ControlInput& camera = Camera(run);
  for (std::size_t visit = 0; visit <= spots.size(); ++visit) {
    const ThreatSpot& expected = spots[visit % spots.size()];  // and around again
    Click(run, ThreatControls::kButtonName);
    EXPECT_LT(Distance(camera.targetPosition,
                       expected.position + camera.cameraOffset * ControlInput::kFlyToFarther),
              1e-3f)
        << "visit " << visit << " should be " << expected.name;
  }
}

TEST(NextThreat, TheTopDownViewSlidesUntilTheBuildingIsInTheMiddle) {
  CityGame run;
  run.Open();
  Building& keeper = Calm(run);  // the one threatened building
  ControlInput& camera = Camera(run);
  camera.SetMode();
  ASSERT_EQ(camera.mode, 1);
  run.Frames(2);
  const float height = run.scene().FindWithTag("MainCamera")->position().y;
  Click(run, ThreatControls::kButtonName);
  run.Frames(90);
  const auto& lens = *run.scene().FindWithTag("MainCamera")->Get<mf::Camera>();
  const Vec3 at = lens.WorldToScreenPoint(keeper.gameObject().position(), run.device.screenSize);
  EXPECT_NEAR(at.x, run.device.screenSize.x / 2, 2);
  EXPECT_NEAR(at.y, run.device.screenSize.y / 2, 2);
  EXPECT_NEAR(run.scene().FindWithTag("MainCamera")->position().y, height, 1e-3f)
      << "the view keeps its height";
}

TEST(LevelResult, AWinShowsItsStarsAndKeepsThem) {
  CityGame run;
  auto results = std::make_shared<testing::FakeLevelResults>();
  run.game.services.levelResults = results;
  CityManager& city = run.Open();
  Calm(run);
  Building& keeper = *city.KindList(kKindFlat).back();
  run.SetUnits(keeper.infectedList, {});
  // Four in five of the starting population left: two stars.
  city.populationSession = city.GetNonInfectedCountOverall() * 5 / 4;
  run.RunToTickFrame();
  run.RunToTickFrame();
  ASSERT_EQ(city.outcome, LevelOutcome::Won);
  EXPECT_EQ(city.levelStars, 2);
  for (const char* shown : {"ResultStar1", "ResultStar2", "ResultStarMissing3"})
    EXPECT_TRUE(UiAccess::IsShown(run.scene(), shown)) << shown;
  for (const char* hidden : {"ResultStar3", "ResultStarMissing1", "ResultStarMissing2"})
    EXPECT_FALSE(UiAccess::IsShown(run.scene(), hidden)) << hidden;
  ASSERT_EQ(results->kept.size(), 1u);
  EXPECT_EQ(results->kept[0].second, 2);
}

}  // namespace
}  // namespace mf
