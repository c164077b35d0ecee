// The guided tutorial on the real tutorial level (the city scene with the tutorial's buildings and
// the game's layout): what its triggers wait for, what the fight step leaves in the skyscraper,
// the quiet after a skip, the camera tour, and a dialog that keeps clear of what it asks the
// player to touch on landscape, full-HD and tall screens.

#include <gtest/gtest.h>

#include <string>

#include "city/CityFixture.h"
#include "platform/Camera.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/GameplayControls.h"
#include "ui/Tutorial.h"
#include "ui/TutorialDialogPlacer.h"
#include "ui/UiAccess.h"

namespace mf::testing {
namespace {

// How the player came to the tutorial: through TUTORIAL or PLAY THE TUTORIAL AGAIN, which mark
// the level as the tutorial's, or through the first Play after the calibration, which does not.
enum class WayIn { Chosen, FirstPlay };

struct TutorialCity : CityGame {
  explicit TutorialCity(Vec2 screen = {1280, 720}, float interfaceScale = 1,
                        WayIn way = WayIn::Chosen, bool phone = false) {
    device.screenSize = screen;
    device.interfaceScale = interfaceScale;
    device.phone = phone;
    game.random.Seed(11);
    prefs.SetInt(PrefKeys::kLvlActual, 2);
    prefs.SetInt(PrefKeys::kTutorialCompleted, 0);
    // The tutorial level's own parameters: a 5 x 5 city with its first level's outbreak.
    Open(LevelSetup{.squaresSize = 5,
                    .delayMin = 15,
                    .delayMax = 18,
                    .survivorTime = 50,
                    .tutorial = way == WayIn::Chosen});
  }

  Tutorial& tutorial() { return *scene().FindWithTag("Internal")->Get<Tutorial>(); }
  GameplayControls& controls() { return *scene().FindWithTag("Internal")->Get<GameplayControls>(); }
  ControlInput& camera() { return *scene().FindWithTag("MainCamera")->Get<ControlInput>(); }
  GameplayTranslate& texts() { return *scene().FindWithTag("Internal")->Get<GameplayTranslate>(); }
  BuildingStats& stats() {
    return *UiAccess::Element(scene(), "CanvasBuilding")->Get<BuildingStats>();
  }
  bool Shown(const char* name) { return UiAccess::IsShown(scene(), name); }
  int OpenStep() {
    std::string counter = UiAccess::TextOf(scene(), Tutorial::kCounter);
    return Shown(Tutorial::kDialog) ? std::stoi(counter) : 0;
  }
  // Presses a shown, interactable button as a tap does.
  void Click(const char* name) {
    SceneObject* o = UiAccess::Element(scene(), name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(Shown(name)) << name << " is not shown";
    ASSERT_TRUE(o->Get<Button>()->interactable) << name << " is greyed out";
    scene().ui().ClickElement(*o);
  }
  // Waits the half second for a timed step, then acknowledges it.
  void GotIt() {
    Frames(20);
    Click(Tutorial::kGotIt);
    Frames(1);
  }
  // Opens the building panel on a building as a tap on it does.
  void Select(SceneObject& building) {
    controls().ShowBuildingCanvas();
    stats().SetBuilding(building.name());
    Frames(1);
  }
  SceneObject& First(const char* tag) {
    SceneObject* o = scene().FindWithTag(tag);
    EXPECT_NE(o, nullptr) << tag;
    return *o;
  }
  // Reads steps 1 to 16 and selects the police station: step 17 opens.
  void ToTraining() {
    for (int n = 1; n <= 16; ++n) GotIt();
    Select(First("police"));
  }
  // A tap where the marker's arrow shows on the screen.
  void TapMarker() {
    Vec3 arrow = UiAccess::Element(scene(), Tutorial::kArrow)->position();
    const Camera& cam = *scene().FindWithTag("MainCamera")->Get<Camera>();
    Vec3 at = cam.WorldToScreenPoint(arrow, device.screenSize);
    ASSERT_GT(at.z, 0) << "the arrow is behind the camera";
    game.input.Queue({InputEvent::Kind::TouchDown, 1, {at.x, at.y}});
    game.input.Queue({InputEvent::Kind::TouchUp, 1, {at.x, at.y}});
    Frames(3);
  }
  int Count(const char* tag) { return int(scene().FindAllWithTag(tag).size()); }
  // Trains five policemen and lets them arrive, then selects the first skyscraper: step 19 opens.
  void ToFight() {
    ToTraining();
    Frames(20);
    Click(Tutorial::kGotIt);
    // Five police as if trained, counted as trainees are.
    for (int i = 0; i < 5; ++i) First("police").Get<Building>()->AddPolice(1);
    city().CountUnits(5);
    Frames(1);
    Click(Tutorial::kGotIt);
    Select(First("flat"));
  }
};

TEST(Tutorial, OnlyThePoliceStationOpensTheTrainingStepAndEmptiesIt) {
  TutorialCity city;
  for (int n = 1; n <= 16; ++n) city.GotIt();
  EXPECT_EQ(city.OpenStep(), 0);
  EXPECT_TRUE(city.Shown(Tutorial::kSkip));

  SceneObject& flat = city.First("flat");
  int flatCitizens = int(flat.Get<Building>()->citizensList.size());
  city.Select(flat);
  city.Frames(30);
  EXPECT_EQ(city.OpenStep(), 0) << "a skyscraper opened a step";
  EXPECT_EQ(int(flat.Get<Building>()->citizensList.size()), flatCitizens);

  city.controls().OnClickCancelBuilding();
  Building& station = *city.First("police").Get<Building>();
  station.AddPolice(1);
  station.AddCitizen(1);
  city.city().CountUnits(2);
  city.Select(city.First("police"));
  EXPECT_EQ(city.OpenStep(), 17);
  for (const auto* list : {&station.citizensList, &station.infectedList, &station.militaryList,
                           &station.policemanList, &station.zombiesList})
    EXPECT_TRUE(list->empty());
  // Only the policeman card and its actions stay usable.
  for (const char* greyed : {"CloseBuildingButton", "BuildingUpgradesButton", "MilitaryButton",
                             "CitizenButton", "InfectedButton"})
    EXPECT_FALSE(UiAccess::Element(city.scene(), greyed)->Get<Button>()->interactable) << greyed;
  EXPECT_TRUE(UiAccess::Element(city.scene(), "PolicemanButton")->Get<Button>()->interactable);
}

TEST(Tutorial, TheSkyscraperStepWaitsForArrivedPolicemenNotForQueuedOnes) {
  TutorialCity city;
  city.ToTraining();
  city.Frames(20);
  city.Click(Tutorial::kGotIt);
  city.Click("PolicemanButton");
  city.Click("PolicemanTrainButton5");
  Building& station = *city.First("police").Get<Building>();
  EXPECT_EQ(station.policeTrainRequired, 5);
  city.Frames(30);
  EXPECT_EQ(city.OpenStep(), 0) << "opened on the queue";

  // Four arrived: still waiting; the fifth opens the step.
  auto trainUntil = [&](int arrived) {
    for (int i = 0; i < 30 * 60 && station.GetPolicemanUnitsCountInBuilding() < arrived; ++i)
      city.Frames(1);
    ASSERT_EQ(station.GetPolicemanUnitsCountInBuilding(), arrived) << "the training stalled";
    city.Frames(1);
  };
  trainUntil(4);
  EXPECT_EQ(city.OpenStep(), 0);
  trainUntil(5);
  EXPECT_EQ(city.OpenStep(), 18);
  EXPECT_FALSE(city.Shown("CanvasBuilding")) << "the station's panel stays open";
  EXPECT_TRUE(city.camera().cannotTouch);
}

TEST(Tutorial, TheFightStepLeavesOneZombieOfFullHealthAndClearingItOpensTheNextStep) {
  TutorialCity city;
  city.ToFight();
  ASSERT_EQ(city.OpenStep(), 19);
  Building& flat = *city.stats().building()->Get<Building>();
  EXPECT_EQ(flat.zombiesList, std::vector<float>{1.0f});
  for (const auto* list :
       {&flat.citizensList, &flat.infectedList, &flat.militaryList, &flat.policemanList})
    EXPECT_TRUE(list->empty());

  city.Click(Tutorial::kGotIt);
  city.Click("PolicemanButton");
  city.Click("PolicemanAddButton5");
  EXPECT_EQ(flat.GetPolicemanUnitsCountInBuilding(), 5);
  for (int i = 0; i < 30 * 6 && city.OpenStep() != 20; ++i) city.Frames(1);
  EXPECT_TRUE(flat.zombiesList.empty());
  EXPECT_EQ(city.OpenStep(), 20);
  EXPECT_TRUE(city.city().pauseGame);
}

TEST(Tutorial, AfterASkipNoStepOpensEvenWhenItsConditionHolds) {
  TutorialCity city;
  city.ToFight();
  city.Click(Tutorial::kSkip);
  EXPECT_EQ(city.prefs.GetInt(PrefKeys::kTutorialCompleted), 1);
  EXPECT_EQ(city.prefs.GetInt(PrefKeys::kCurrentTutorialLvl), 0);
  for (Building* flat : city.city().KindList(kKindFlat)) {
    EXPECT_EQ(flat->zombiesList, std::vector<float>{1.0f});
    EXPECT_TRUE(flat->infectedList.empty());
  }
  // The selected skyscraper is cleared: the trigger of the next step holds, yet nothing opens.
  city.SetUnits(city.stats().building()->Get<Building>()->zombiesList, {});
  city.Frames(60);
  EXPECT_FALSE(city.tutorial().tutorialActive);
  EXPECT_FALSE(city.Shown(Tutorial::kCanvas));
  EXPECT_FALSE(city.city().pauseGame);
  EXPECT_FALSE(city.camera().cannotTouch);
  EXPECT_TRUE(city.Shown("CanvasControls"));
  for (const char* name :
       {"CloseBuildingButton", "MilitaryButton", "CloseBuildButton", "LabBuildButton"})
    EXPECT_TRUE(UiAccess::Element(city.scene(), name)->Get<Button>()->interactable) << name;
  SceneObject* plane = city.scene().Find(Tutorial::kMarkerPlane);
  EXPECT_FALSE(plane->Get<MeshRenderer>()->enabled);
}

TEST(Tutorial, ATimedStepOpensJustOverHalfASecondAfterTheAcknowledgement) {
  TutorialCity city;
  for (int n = 1; n <= 4; ++n) city.GotIt();
  city.Frames(20);
  ASSERT_EQ(city.OpenStep(), 5);
  city.Click(Tutorial::kGotIt);
  city.Frames(14);  // just under half a second at 30 frames a second: not yet
  EXPECT_EQ(city.OpenStep(), 0);
  city.Frames(3);
  EXPECT_EQ(city.OpenStep(), 6);
  EXPECT_EQ(UiAccess::TextOf(city.scene(), Tutorial::kHeader), city.texts().militaryText);
}

TEST(Tutorial, TheTourFliesToEachKindAndComesHomeBetween) {
  TutorialCity city;
  for (int n = 1; n <= 7; ++n) city.GotIt();
  Vec3 home = city.camera().homePositionCamera;
  for (const char* tag : {"flat_8", "survival", "bank", "lab", "hospital", "police", "military"}) {
    city.Frames(20);
    ASSERT_TRUE(city.camera().animateCamera) << tag;
    EXPECT_LT(Distance(city.camera().targetPosition,
                       city.First(tag).position() + city.camera().cameraOffset),
              0.01f)
        << tag;
    city.Click(Tutorial::kGotIt);
    city.Frames(1);
    EXPECT_LT(Distance(city.scene().FindWithTag("MainCamera")->position(), home), 0.01f) << tag;
  }
  // The camera stays still while the city is paused under the dialogs.
  EXPECT_TRUE(city.city().pauseGame);
}

TEST(Tutorial, EitherWayInTheCityHasTheTutorialsBuildingsAndTheSecondBankEndsTheTask) {
  for (WayIn way : {WayIn::Chosen, WayIn::FirstPlay}) {
    std::string what = way == WayIn::Chosen ? "chosen" : "first Play";
    TutorialCity city({1280, 720}, 1, way);
    ASSERT_TRUE(city.tutorial().tutorialActive) << what;
    // The tour's steps 10, 11 and 14 and the task of the second bank need these.
    EXPECT_EQ(city.Count("bank"), 1) << what;
    EXPECT_GE(city.Count("lab"), 1) << what;
    EXPECT_GE(city.Count("military"), 1) << what;
    EXPECT_GE(city.Count("empty"), 1) << what;

    city.ToFight();
    city.Click(Tutorial::kGotIt);
    city.SetUnits(city.stats().building()->Get<Building>()->zombiesList, {});
    city.Frames(2);
    city.Click(Tutorial::kGotIt);
    city.Frames(40);
    ASSERT_EQ(city.OpenStep(), 21) << what;
    city.Click(Tutorial::kGotIt);
    city.Frames(40);  // the camera is home
    city.TapMarker();
    ASSERT_TRUE(UiAccess::IsShown(city.scene(), "BankBuildButton")) << what;
    city.Click("BankBuildButton");
    city.Frames(2);
    EXPECT_EQ(city.Count("bank"), 2) << what;
    EXPECT_EQ(city.OpenStep(), 22) << what;
  }
}

TEST(Tutorial, TheMarkerLiesOnItsBuildingAndATapOnItsArrowSelectsThatBuilding) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}}) {
    std::string what = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    TutorialCity city(screen);
    for (int n = 1; n <= 16; ++n) city.GotIt();
    SceneObject& station = city.First("police");
    const Collider& box = *station.Get<Collider>();
    float roof = station.position().y + box.center.y + box.size.y / 2;
    float plane = city.scene().Find(Tutorial::kMarkerPlane)->position().y;
    EXPECT_GT(plane, roof) << what;
    EXPECT_LT(plane, roof + 5) << what << ": the marker floats over the neighbours";
    city.Frames(15);  // past the moment after the dialog's close that takes no taps
    city.TapMarker();
    ASSERT_NE(city.stats().building(), nullptr) << what;
    EXPECT_EQ(city.stats().building()->name(), station.name()) << what;
    EXPECT_EQ(city.OpenStep(), 17) << what;

    city.Frames(20);
    city.Click(Tutorial::kGotIt);
    for (int i = 0; i < 5; ++i) station.Get<Building>()->AddPolice(1);
    city.city().CountUnits(5);
    city.Frames(40);
    ASSERT_EQ(city.OpenStep(), 18) << what;
    city.Click(Tutorial::kGotIt);
    city.Frames(40);
    city.TapMarker();
    ASSERT_NE(city.stats().building(), nullptr) << what;
    EXPECT_EQ(city.stats().building()->name(), city.First("flat").name()) << what;
    EXPECT_EQ(city.OpenStep(), 19) << what;
  }
}

// The dialog's rectangle against the screen rectangle of what the step asks the player to touch:
// the panel elements, and the building with the marker over it as the camera shows them.
// `shown`: the building the step shows, when it is not one the step asks the player to touch.
void ExpectDialogKeepsClear(TutorialCity& city, const std::string& what,
                            SceneObject* shown = nullptr) {
  Vec2 screen = city.device.screenSize;
  Rect dialog =
      city.scene().ui().ScreenRect(*UiAccess::Element(city.scene(), Tutorial::kDialog), screen);
  Rect skip =
      city.scene().ui().ScreenRect(*UiAccess::Element(city.scene(), Tutorial::kSkip), screen);
  EXPECT_GE(dialog.x, 0) << what;
  EXPECT_LE(dialog.x + dialog.width, screen.x + 0.5f) << what;
  EXPECT_LE(dialog.y + dialog.height, screen.y + 0.5f) << what;
  for (const std::string& name : city.tutorial().ElementsToKeepClear()) {
    Rect r = city.scene().ui().ScreenRect(*UiAccess::Element(city.scene(), name), screen);
    EXPECT_EQ(TutorialDialogPlacer::OverlapArea(dialog, r), 0) << what << ": covers " << name;
    EXPECT_EQ(TutorialDialogPlacer::OverlapArea(skip, r), 0) << what << ": skip covers " << name;
  }
  SceneObject* building = shown ? shown : city.tutorial().BuildingToKeepClear();
  if (!building) return;
  const Camera& cam = *city.scene().FindWithTag("MainCamera")->Get<Camera>();
  Vec3 marker = city.scene().Find(Tutorial::kMarkerPlane)->position();
  for (Vec3 p : {building->position(), building->position() + Vec3{0, 20, 0}, marker}) {
    Vec3 s = cam.WorldToScreenPoint(p, screen);
    EXPECT_FALSE(dialog.Contains({s.x, s.y})) << what << ": covers " << building->name();
    EXPECT_FALSE(skip.Contains({s.x, s.y})) << what << ": skip covers " << building->name();
  }
}

// With no dialog shown, the skip button waits clear of what the step asks for and of the top
// bar's displays and buttons.
void ExpectWaitingSkipKeepsClear(TutorialCity& city, const std::string& what) {
  Vec2 screen = city.device.screenSize;
  const UiSystem& ui = city.scene().ui();
  ASSERT_FALSE(city.Shown(Tutorial::kDialog)) << what;
  ASSERT_TRUE(city.Shown(Tutorial::kSkip)) << what;
  Rect skip = ui.ScreenRect(*UiAccess::Element(city.scene(), Tutorial::kSkip), screen);
  EXPECT_LE(skip.x + skip.width, screen.x + 0.5f) << what;
  EXPECT_LE(skip.y + skip.height, screen.y + 0.5f) << what;
  std::vector<SceneObject*> clear;
  for (const std::string& name : city.tutorial().ElementsToKeepClear())
    clear.push_back(UiAccess::Element(city.scene(), name));
  for (SceneObject* e : UiAccess::Element(city.scene(), "CanvasResources")->children())
    if (ui.IsShown(*e)) clear.push_back(e);
  for (SceneObject* e : clear)
    EXPECT_EQ(TutorialDialogPlacer::OverlapArea(skip, ui.ScreenRect(*e, screen)), 0)
        << what << ": skip covers " << e->name();
}

TEST(Tutorial, TheTourDialogLeavesTheBuildingTheCameraFlewToInView) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{720, 1280}, Vec2{1080, 1920}}) {
    std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    TutorialCity city(screen);
    for (int n = 1; n <= 7; ++n) city.GotIt();
    for (const char* tag :
         {"flat_8", "survival", "bank", "lab", "hospital", "police", "military"}) {
      city.Frames(20);
      for (int i = 0; i < 300 && city.camera().animateCamera; ++i) city.Frames(1);
      ExpectDialogKeepsClear(city, size + " " + tag, &city.First(tag));
      city.Click(Tutorial::kGotIt);
      city.Frames(1);
    }
  }
}

TEST(Tutorial, TheDialogKeepsClearOfWhatItsStepAsksForOnEveryShapeOfScreen) {
  struct Shape {
    Vec2 screen;
    float interfaceScale;
    bool phone = false;  // the screen in points, on a phone
  };
  for (Shape shape : {Shape{{1280, 720}, 1}, Shape{{1920, 1080}, 1}, Shape{{720, 1280}, 1},
                      Shape{{1280, 720}, 1.5f}, Shape{{720, 1280}, 1.5f},
                      Shape{{844, 390}, 1, true}, Shape{{390, 844}, 1, true}}) {
    std::string size =
        std::to_string(int(shape.screen.x)) + "x" + std::to_string(int(shape.screen.y)) + " at " +
        std::to_string(int(shape.interfaceScale * 100)) + " %" + (shape.phone ? " on a phone" : "");
    TutorialCity city(shape.screen, shape.interfaceScale, WayIn::Chosen, shape.phone);
    for (int n = 1; n <= 15; ++n) city.GotIt();
    city.Frames(20);  // the camera is home again under the marker's dialog
    ASSERT_EQ(city.OpenStep(), 16);
    ExpectDialogKeepsClear(city, size + " police station");
    city.Click(Tutorial::kGotIt);
    city.Select(city.First("police"));
    ASSERT_EQ(city.OpenStep(), 17);
    city.Click("PolicemanButton");
    city.Frames(1);
    ExpectDialogKeepsClear(city, size + " training");

    city.Click(Tutorial::kGotIt);
    city.Frames(1);
    ExpectWaitingSkipKeepsClear(city, size + " waiting for the training");
    for (int i = 0; i < 5; ++i) city.First("police").Get<Building>()->AddPolice(1);
    city.city().CountUnits(5);  // as if trained
    city.Frames(40);            // the camera flies home from the station
    ASSERT_EQ(city.OpenStep(), 18);
    ExpectDialogKeepsClear(city, size + " skyscraper");
    city.Click(Tutorial::kGotIt);
    city.Select(city.First("flat"));
    ASSERT_EQ(city.OpenStep(), 19);
    ExpectDialogKeepsClear(city, size + " fight");

    city.Click(Tutorial::kGotIt);
    city.SetUnits(city.stats().building()->Get<Building>()->zombiesList, {});
    city.Frames(2);
    city.Click(Tutorial::kGotIt);
    city.Frames(40);
    ASSERT_EQ(city.OpenStep(), 21);
    ExpectDialogKeepsClear(city, size + " empty lot");
  }
}

TEST(Tutorial, TheEndScreenOffersItAgainOnlyAfterTheTutorialLevel) {
  TutorialCity tutorialLevel;
  tutorialLevel.controls().ShowWin();
  tutorialLevel.controls().ShowSuccessButtons();
  EXPECT_TRUE(tutorialLevel.Shown(GameplayControls::kRestartTutorialButton));
  EXPECT_TRUE(tutorialLevel.Shown("RestartTutorialText"));
  tutorialLevel.controls().HideSuccessButtons();
  EXPECT_FALSE(tutorialLevel.Shown("RestartTutorialText"));

  CityGame campaign;
  campaign.Open();
  auto& controls = *campaign.scene().FindWithTag("Internal")->Get<GameplayControls>();
  controls.ShowWin();
  controls.ShowSuccessButtons();
  EXPECT_TRUE(UiAccess::IsShown(campaign.scene(), "ButtonRestart"));
  EXPECT_FALSE(UiAccess::IsShown(campaign.scene(), GameplayControls::kRestartTutorialButton));
  EXPECT_FALSE(UiAccess::IsShown(campaign.scene(), "RestartTutorialText"));
}

TEST(TutorialDialogPlacer, TakesTheFirstClearSpotAndStaysWhileItIsClear) {
  Rect screen{0, 0, 1920, 1080};
  auto spots = TutorialDialogPlacer::DialogSpots(screen);
  EXPECT_EQ(TutorialDialogPlacer::Place(spots, {}), spots[0]);
  // Something in the middle pushes the wide dialog to the top edge.
  Rect middle{900, 700, 100, 60};
  Rect top = TutorialDialogPlacer::Place(spots, {middle});
  EXPECT_EQ(top, spots[1]);
  EXPECT_EQ(TutorialDialogPlacer::OverlapArea(top, middle), 0);
  // A spot that is still clear is kept even when an earlier one clears again.
  EXPECT_EQ(TutorialDialogPlacer::Place(spots, {}, top), top);
  // Nothing clear: the spot that hides the least, the first narrow column.
  Rect everything{0, 0, 1920, 1080};
  EXPECT_EQ(TutorialDialogPlacer::Place(spots, {everything}), spots[3]);
}

TEST(TutorialDialogPlacer, KeepsOffTheTopBarWhereASpotAllowsButNeverAtTheStepsCost) {
  Rect screen{0, 0, 720, 1558};  // an upright phone
  auto spots = TutorialDialogPlacer::DialogSpots(screen);
  std::vector<Rect> bar{{0, 0, 720, 450}};
  // Nothing to keep clear: not the middle, which reaches into the bar, but the bottom.
  Rect free = TutorialDialogPlacer::PlaceAvoiding(spots, {}, bar);
  EXPECT_EQ(TutorialDialogPlacer::OverlapArea(free, bar[0]), 0);
  // The building panel at the bottom and a set over its top: the step wins over the bar.
  std::vector<Rect> panel{{20, 760, 680, 778}};
  Rect forced = TutorialDialogPlacer::PlaceAvoiding(spots, panel, bar);
  EXPECT_EQ(forced, TutorialDialogPlacer::Place(spots, panel));
  EXPECT_EQ(TutorialDialogPlacer::OverlapArea(forced, panel[0]), 0);
}

}  // namespace
}  // namespace mf::testing
