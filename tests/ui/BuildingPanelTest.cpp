// The building panel on the headless city with the real layout: which action buttons each kind's
// set offers, the amount read from a pressed button's name, moving, training and healing units,
// and the refusals with their messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/MovableKind.h"
#include "ui/PanelFixture.h"

namespace mf::testing {
namespace {

// Sets up a PanelCity with a few buildings, selects one, opens the button set of a unit kind and
// presses buttons by name, then compares the unit lists, the gold, the info text and what is still
// on screen. A set is laid out from the counts at the moment it opens, so several tests change a
// count, a capacity or the gold after opening to see the press judged by the new state. Units move
// between the selected building and the home building of their kind, so both ends are checked
// where units can move.
const std::vector<std::string> kMoveSuffixes = {"1", "5", "10", "Max"};

// The add or remove buttons of a set that are on screen, by suffix.
std::vector<std::string> OfferedMoves(PanelCity& city, const std::string& family) {
  std::vector<std::string> shown;
  // Walks the suffixes in their fixed order, so the result can be compared directly with a list
  // such as {"1", "5"}. An empty result means that none of the four buttons is on screen.
  for (const std::string& suffix : kMoveSuffixes)
    if (city.Shown(family + suffix)) shown.push_back(suffix);
  return shown;
}

// One layout to expect for a number of waiting citizens. An empty maxText means the text on the
// Max button is not checked, which suits the cases where Max is not offered.
struct AddLayoutCase {
  int waiting;  // citizens in the survival centre
  std::vector<std::string> offered;
  std::string maxText;
};

class AddLayoutTest : public ::testing::TestWithParam<AddLayoutCase> {};

// Opens the citizen set of an empty flat and compares the add buttons with the case. The border
// and the cancel button must be there for every count, even with nobody waiting, so the set can
// always be closed again.
TEST_P(AddLayoutTest, CitizenSetOffersTheAmountsTheCountsAllow) {
  const AddLayoutCase& c = GetParam();
  PanelCity city;
  city.AddBuilding(kKindSurvival, "SURVIVAL 01", c.waiting);
  // The numbers after the name are citizens, infected, military, police and zombies, then the
  // capacity. Twenty places exceed the largest case of 12 waiting, so the waiting citizens decide
  // the layout and not the room in the flat.
  city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 0, 0, /*capacity=*/20);
  city.Select("FLAT 01");
  city.controls().ShowCitizenButtons();
  EXPECT_EQ(OfferedMoves(city, "CitizenAddButton"), c.offered);
  if (!c.maxText.empty()) {
    EXPECT_EQ(city.TextOf("CitizenAddMaxText"), c.maxText);
  }
  EXPECT_TRUE(city.Shown("CitizenButtonBorder"));
  EXPECT_TRUE(city.Shown("CitizenCancelButton"));
}

// Max does not simply appear from some count upwards: 3 waiting offer it, 7 do not, and 12 offer
// it again beside the 10. With nobody waiting the 1 button is still there, and pressing it is what
// brings up the refusal message.
INSTANTIATE_TEST_SUITE_P(WaitingCitizens, AddLayoutTest,
                         ::testing::Values(AddLayoutCase{7, {"1", "5"}, ""},
                                           AddLayoutCase{3, {"1", "Max"}, "+ 3"},
                                           AddLayoutCase{12, {"1", "5", "10", "Max"}, "+ 12"},
                                           AddLayoutCase{0, {"1"}, ""}));

TEST(BuildingPanel, AMovesDamageShowsTwoDecimalsAtMost) {
  PanelCity city;
  city.AddBuilding(kKindSurvival, "SURVIVAL 01", 12);
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 0, 0, /*capacity=*/20);
  flat.citizenKillsPerSec = 0.0093f;
  city.Select("FLAT 01");
  city.controls().ShowCitizenButtons();
  EXPECT_EQ(city.TextOf("CitizenAdd10DamageText"), "0.09");
}

// Removing sends units home, so the free places at the home station limit the offer even though
// twelve policemen stand in the flat. With 9 places the 5 fits and the 10 does not. Unlike adding,
// removing offers nothing at all when the limit is 0.
TEST(BuildingPanel, RemoveAmountsFollowTheFreePlacesAtHome) {
  struct Case {
    int homeFree;
    std::vector<std::string> offered;
  };
  for (const Case& c :
       {Case{0, {}}, Case{4, {"1"}}, Case{9, {"1", "5"}}, Case{40, {"1", "5", "10", "Max"}}}) {
    // A new city for each case keeps the station's capacity and the open set of one case out of
    // the next.
    PanelCity city;
    city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 0, 0, /*capacity=*/c.homeFree);
    city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, /*police=*/12);
    city.Select("FLAT 01");
    city.controls().ShowPolicemanButtons();
    EXPECT_EQ(OfferedMoves(city, "PolicemanRemoveButton"), c.offered)
        << "home places " << c.homeFree;
    // With 40 places at home the twelve policemen become the smaller number, so Max reads 12 and
    // not 40.
    if (c.homeFree == 40) {
      EXPECT_EQ(city.TextOf("PolicemanRemoveMaxText"), "- 12");
    }
  }
}

// The selected station is itself the home of policemen, so there is nowhere to add from or remove
// to and only the train buttons are left. The prices follow from 10 gold a trainee, which makes
// ten of them cost 100.
TEST(BuildingPanel, HomeBuildingOffersNoMovesOfItsOwnKindButTraining) {
  PanelCity city;
  city.city().gold = 0;
  city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 20);
  city.Select("POLICE 01");
  city.controls().ShowPolicemanButtons();
  EXPECT_TRUE(OfferedMoves(city, "PolicemanAddButton").empty());
  EXPECT_TRUE(OfferedMoves(city, "PolicemanRemoveButton").empty());
  // Train 1 is offered even without gold; 5 and 10 need the gold for all of them.
  EXPECT_TRUE(city.Shown("PolicemanTrainButton1"));
  EXPECT_FALSE(city.Shown("PolicemanTrainButton5"));
  EXPECT_EQ(city.TextOf("PolicemanTrainOneText"), city.texts().trainText + " 1");
  EXPECT_EQ(city.TextOf("PolicemanTrainOnePriceText"), "10");

  // Closing and reopening the set lays it out again with the new gold. 100 gold pays for exactly
  // ten trainees, so the 10 button appears at the very edge of what is affordable.
  city.controls().HidePolicemanButtons();
  city.city().gold = 100;
  city.controls().ShowPolicemanButtons();
  EXPECT_TRUE(city.Shown("PolicemanTrainButton5"));
  EXPECT_TRUE(city.Shown("PolicemanTrainButton10"));
  EXPECT_EQ(city.TextOf("PolicemanTrain10PriceText"), "100");
}

// An open set takes the place of the other kinds' cards, while the button of its own kind stays.
// Cancelling must restore each hidden part and also remove the set's own border and amount
// buttons, otherwise the two layouts would overlap.
TEST(BuildingPanel, OpeningASetHidesTheOtherCardsAndClosingBringsThemBack) {
  PanelCity city;
  city.AddBuilding(kKindFlat, "FLAT 01", 5);
  city.Select("FLAT 01");
  city.controls().ShowMilitaryButtons();
  EXPECT_FALSE(city.Shown("CitizenButton"));
  EXPECT_FALSE(city.Shown("PoliceDamageImage"));
  EXPECT_TRUE(city.Shown("MilitaryButton"));
  city.Click("MilitaryCancelButton");
  EXPECT_TRUE(city.Shown("CitizenButton"));
  EXPECT_TRUE(city.Shown("PoliceDamageImage"));
  EXPECT_FALSE(city.Shown("MilitaryButtonBorder"));
  EXPECT_FALSE(city.Shown("MilitaryAddButton1"));
}

// The name has to be the kind's prefix, the family and a known suffix. An amount outside the
// offered ones (7), a missing suffix and another kind's prefix each give 0 instead of a guess. Max
// has no fixed value: it is worked out from the selected building and the home building when
// asked.
TEST(BuildingPanel, AmountIsReadFromTheButtonName) {
  PanelCity city;
  city.AddBuilding(kKindSurvival, "SURVIVAL 01", 17);
  city.AddBuilding(kKindPolice, "POLICE 01");
  city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 6);
  city.Select("FLAT 01");
  const MovableKind& citizens = MovableKind::Citizens();
  const MovableKind& police = MovableKind::Policemen();
  // The cases point at the kinds instead of copying them, so a case and the call under test share
  // the same kind object.
  struct Case {
    const MovableKind* kind;
    const char* family;
    const char* name;
    int amount;
  } cases[] = {
      {&citizens, "AddButton", "CitizenAddButton1", 1},
      {&citizens, "AddButton", "CitizenAddButton5", 5},
      {&citizens, "AddButton", "CitizenAddButton10", 10},
      {&citizens, "AddButton", "CitizenAddButtonMax", 17},       // all waiting at home
      {&police, "RemoveButton", "PolicemanRemoveButtonMax", 6},  // all in the building
      {&police, "TrainButton", "PolicemanTrainButtonMax", 15},   // one station's queue
      {&citizens, "AddButton", "CitizenAddButton7", 0},
      {&citizens, "AddButton", "CitizenAddButton", 0},
      {&citizens, "AddButton", "PolicemanAddButton5", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(city.controls().AmountFromName(*c.kind, c.family, c.name), c.amount) << c.name;
}

// The lists hold one health value per unit, with the longest-standing units at the front. Five
// different values at the front show that exactly those five move and keep their order, which a
// check of the sizes alone would miss.
TEST(BuildingPanel, AddingFivePolicemenMovesTheOldestFromTheStationAndClosesTheSet) {
  PanelCity city;
  Building& station = city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 8);
  station.policemanList = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1, 1};
  // The station reference is still used after this second building is added, so the test relies on
  // AddBuilding leaving earlier buildings where they are.
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 3);
  city.Select("FLAT 01");
  city.Click("PolicemanButton");
  city.Click("PolicemanAddButton5");
  EXPECT_EQ(flat.policemanList, (std::vector<float>{0.5f, 0.6f, 0.7f, 0.8f, 0.9f}));
  EXPECT_EQ(station.policemanList.size(), 3u);
  EXPECT_EQ(city.Info(), "");
  EXPECT_FALSE(city.Shown("PolicemanButtonBorder"));
  EXPECT_TRUE(city.Shown("CitizenButton"));
}

TEST(BuildingPanel, AddRefusalsShowTheirMessageAndMoveNobody) {
  struct Case {
    int kind;
    const char* name;
    int residents;
    int waiting;
    std::string GameplayTranslate::*message;  // null: the empty message
  } cases[] = {
      {kKindFlat, "FLAT 01", 120, 10, &GameplayTranslate::fullFlatText},  // full skyscraper
      {kKindBank, "BANK 01", 20, 10, nullptr},                            // full bank: no text
      {kKindFlat, "FLAT 01", 0, 0, &GameplayTranslate::notEnoughCitizensText},
  };
  for (const Case& c : cases) {
    PanelCity city;
    Building& home = city.AddBuilding(kKindSurvival, "SURVIVAL 01", c.waiting);
    Building& target = city.AddBuilding(c.kind, c.name, c.residents);
    city.city().kinds[kKindFlat].maxUnits = 120;
    city.city().kinds[kKindBank].maxUnits = 20;
    city.Select(c.name);
    UiAccess::SetText(city.scene(), "BuildingInfoText", "old message");
    city.controls().ShowCitizenButtons();
    city.Click("CitizenAddButton1");
    EXPECT_EQ(city.Info(), c.message ? city.texts().*c.message : "") << c.name;
    EXPECT_EQ(int(target.citizensList.size()), c.residents);
    EXPECT_EQ(int(home.citizensList.size()), c.waiting);
    EXPECT_TRUE(city.Shown("CitizenButtonBorder")) << "a refusal keeps the set open";
  }
}

// Units leave from the back of the list, the opposite end from the one that adding takes. The last
// soldier is given 0.25 so that he can be recognised in the barracks.
TEST(BuildingPanel, RemoveReturnsTheLastUnitsHomeAndRefusesWhenHomeIsFull) {
  PanelCity city;
  Building& barracks =
      city.AddBuilding(kKindMilitary, "MILITARY 01", 0, 0, 0, 0, 0, /*capacity=*/12);
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 11);
  flat.militaryList.back() = 0.25f;
  city.Select("FLAT 01");
  city.controls().ShowMilitaryButtons();
  city.Click("MilitaryRemoveButton1");
  EXPECT_EQ(flat.militaryList.size(), 10u);
  EXPECT_EQ(barracks.militaryList, std::vector<float>{0.25f});

  // 11 free places at home: remove 10 is offered; with 2 left at home it is refused.
  city.controls().ShowMilitaryButtons();
  // The barracks shrink after the set is laid out, so the 10 button is still on screen. One
  // soldier is already there, which leaves 2 of 3 places, and the removal is refused as a whole
  // instead of sending those 2.
  barracks.maxUnit = 3;
  city.Click("MilitaryRemoveButton10");
  EXPECT_EQ(city.Info(), city.texts().fullMilitaryText);
  EXPECT_EQ(flat.militaryList.size(), 10u);
}

// A press for more units than are left is cut down to the rest and is not refused: 10 asked, 3
// left, 3 moved. Taking ten from the shortened list would run past its beginning.
TEST(BuildingPanel, RemoveLaidOutForMoreUnitsThanRemainMovesThoseLeft) {
  PanelCity city;
  Building& station = city.AddBuilding(kKindPolice, "POLICE 01");
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 12);
  city.Select("FLAT 01");
  city.controls().ShowPolicemanButtons();
  flat.policemanList.resize(3);  // fighting took nine of them after the set was laid out
  city.Click("PolicemanRemoveButton10");
  EXPECT_TRUE(flat.policemanList.empty());
  EXPECT_EQ(station.policemanList.size(), 3u);
}

// The first station has no places and must be passed over, so the whole order lands at the
// selected one. The gold goes and the session count rises as soon as the trainees are queued, not
// when they are finished.
TEST(BuildingPanel, TrainingQueuesAtTheTrainingStationAndTakesThePrice) {
  PanelCity city;
  Building& full = city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 0, 0, /*capacity=*/0);
  Building& open = city.AddBuilding(kKindPolice, "POLICE 02");
  city.city().gold = 50;  // exactly five trainees
  city.Select("POLICE 02");
  city.controls().ShowPolicemanButtons();
  city.Click("PolicemanTrainButton5");
  EXPECT_EQ(full.policeTrainRequired, 0);
  EXPECT_EQ(open.policeTrainRequired, 5);
  EXPECT_FLOAT_EQ(city.city().gold, 0);
  EXPECT_EQ(city.city().unitsTrainedSession, 5);
  EXPECT_FALSE(city.Shown("PolicemanButtonBorder"));
}

// Trainees are queued where they were trained while it has room, else at a station with room that
// zombies do not hold; with no room left anywhere the training is refused before any gold goes.
TEST(BuildingPanel, TraineesGoWhereTheyWereTrainedOrToACleanStationAndNoRoomTakesNoGold) {
  PanelCity city;
  city.city().kinds[kKindPolice].maxUnits = 10;
  Building& held = city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, 1, 4, /*capacity=*/10);
  Building& fresh = city.AddBuilding(kKindPolice, "POLICE 02", 0, 0, 0, 6, 0, /*capacity=*/10);
  Building& spare = city.AddBuilding(kKindPolice, "POLICE 03", 0, 0, 0, 8, 0, /*capacity=*/10);
  for (Building* b : {&held, &fresh, &spare}) b->zombieChangeTime = b->fightTimeInterval = 1e9f;
  city.city().gold = 1000;
  city.Select("POLICE 02");
  city.controls().ShowPolicemanButtons();
  city.Click("PolicemanTrainButton5");
  EXPECT_EQ(fresh.policeTrainRequired, 4) << "as many as its room";
  EXPECT_EQ(spare.policeTrainRequired, 1) << "the rest at the clean station";
  EXPECT_EQ(held.policeTrainRequired, 0) << "never where zombies are";
  city.controls().ShowPolicemanButtons();
  EXPECT_FALSE(city.Shown("PolicemanTrainButton5")) << "one place is left";
  city.Click("PolicemanTrainButton1");
  EXPECT_EQ(spare.policeTrainRequired, 2);
  const float beforeRefusal = city.city().gold;

  city.controls().ShowPolicemanButtons();
  city.Click("PolicemanTrainButton1");
  EXPECT_EQ(city.Info(), "Cannot create more. The most is 15 units at a time.");
  EXPECT_FLOAT_EQ(city.city().gold, beforeRefusal);
  EXPECT_EQ(fresh.policeTrainRequired + spare.policeTrainRequired + held.policeTrainRequired, 6);
}

TEST(BuildingPanel, TrainingRefusals) {
  struct Case {
    float gold;
    int queued;  // already queued at the only station
    int inStation;
    std::string expected;  // "" for the limit text, else a key's text below
  };
  PanelCity probe;
  const std::string noGold = probe.texts().notEnoughGoldText;
  for (const Case& c : {Case{1000, 12, 0, "limit"}, Case{49, 0, 0, noGold},
                        Case{1000, 0, 60, "limit"}, Case{1000, 0, 57, "limit"}}) {
    PanelCity city;
    Building& station =
        city.AddBuilding(kKindPolice, "POLICE 01", 0, 0, 0, c.inStation, 0, /*capacity=*/60);
    station.policeTrainRequired = c.queued;
    city.city().kinds[kKindPolice].maxUnits = 60;
    city.city().gold = c.gold;
    city.Select("POLICE 01");
    city.controls().ShowPolicemanButtons();
    city.scene().ui().ClickElement(*UiAccess::Element(city.scene(), "PolicemanTrainButton5"));
    std::string expected =
        c.expected == "limit" ? "Cannot create more. The most is 15 units at a time." : c.expected;
    EXPECT_EQ(city.Info(), expected);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(station.policeTrainRequired, c.queued);
    EXPECT_FLOAT_EQ(city.city().gold, c.gold);
  }
}

// The price is the health missing in all citizens together: 0.8 + 0.5 + 0 gives 1.3. Pressing the
// button only sets the building's switch and closes the set, and while that switch is on the
// button is not offered again.
TEST(BuildingPanel, HealIsOfferedForTheWoundedAndSwitchesHealingOn) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 3);
  flat.citizensList = {0.2f, 0.5f, 1};
  city.Select("FLAT 01");
  city.controls().ShowCitizenButtons();
  ASSERT_TRUE(city.Shown("CitizenHealButton"));
  EXPECT_EQ(city.TextOf("CitizenHealPriceText"), "1");  // 1.3 missing, truncated
  city.Click("CitizenHealButton");
  EXPECT_TRUE(flat.healStateCitizens);
  EXPECT_FALSE(city.Shown("CitizenButtonBorder"));
  city.controls().ShowCitizenButtons();
  EXPECT_FALSE(city.Shown("CitizenHealButton")) << "already healing";
}

// The infected set opens for a building without infected too, but then without its cure button.
// The clean flat comes first and is looked at again at the end, because curing is switched on for
// the selected building alone.
TEST(BuildingPanel, InfectedSetOffersCuringWhileInfectedAreInside) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 1, 6);
  Building& clean = city.AddBuilding(kKindFlat, "FLAT 02", 1);
  city.Select("FLAT 02");
  city.Click("InfectedButton");
  EXPECT_TRUE(city.Shown("InfectedButtonBorder"));
  EXPECT_FALSE(city.Shown("InfectedHealButton"));
  city.Click("InfectedCancelButton");
  city.Select("FLAT 01");
  city.Click("InfectedButton");
  ASSERT_TRUE(city.Shown("InfectedHealButton"));
  EXPECT_EQ(city.TextOf("InfectedHealPriceText"), "6");  // a whole dose for each of six
  city.Click("InfectedHealButton");
  EXPECT_TRUE(flat.healStateInfected);
  EXPECT_FALSE(clean.healStateInfected);
  EXPECT_FALSE(city.Shown("InfectedButtonBorder"));
}

// The price on the cure button is what the cure then takes from the blue elixir.
TEST(BuildingPanel, TheCurePriceIsWhatCuringEveryoneTakes) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 1, 3);
  // Keeps the infected from turning into zombies before the cure is done, which would change both
  // the elixir used and the final count.
  flat.zombieChangeTime = 1e9f;
  flat.infectedList = {1, 0.5f, 1};
  city.city().blue = 200;
  city.Select("FLAT 01");
  city.Click("InfectedButton");
  EXPECT_EQ(city.TextOf("InfectedHealPriceText"), "2");  // 2.5, shown as its whole part
  city.Click("InfectedHealButton");
  // Runs until the last infected is cured, but for 1800 frames at most, so a cure that stalls
  // fails at the next line instead of looping for ever.
  for (int frame = 0; frame < 60 * 30 && !flat.infectedList.empty(); ++frame) city.Frames(1);
  ASSERT_TRUE(flat.infectedList.empty());
  EXPECT_NEAR(200 - city.city().blue, 2.5f, 0.02f);
  EXPECT_EQ(flat.citizensList.size(), 4u);
}

// Opening swaps the two canvases, blocks touches on the city and clears the old info text; closing
// has to undo each of these and stop the statistics as well. A camera flag left set would keep the
// city from reacting to taps.
TEST(BuildingPanel, OpeningAndClosingSwitchCanvasesAndCameraFlags) {
  PanelCity city;
  city.AddBuilding(kKindFlat, "FLAT 01", 5);
  UiAccess::SetText(city.scene(), "BuildingInfoText", "stale");
  city.Select("FLAT 01");
  EXPECT_TRUE(city.Shown("CanvasBuilding"));
  EXPECT_FALSE(city.Shown("CanvasControls"));
  EXPECT_TRUE(city.camera().buildingCanvasActive);
  EXPECT_TRUE(city.camera().cannotTouch);
  EXPECT_EQ(city.Info(), "");
  EXPECT_EQ(city.TextOf("BuildingHeaderText"), "SKYSCRAPER 01");

  city.controls().ShowCitizenButtons();
  city.Click("CloseBuildingButton");
  EXPECT_FALSE(city.Shown("CanvasBuilding"));
  EXPECT_TRUE(city.Shown("CanvasControls"));
  EXPECT_FALSE(city.camera().buildingCanvasActive);
  EXPECT_FALSE(city.camera().cannotTouch);
  EXPECT_TRUE(city.camera().animateCamera) << "the camera flies back";
  EXPECT_FALSE(city.stats().updateStats);
  // Reads the border's own flag, so this shows that the set was closed too and is not merely out
  // of sight with its canvas.
  EXPECT_FALSE(UiAccess::Element(city.scene(), "CitizenButtonBorder")->Get<Image>()->enabled);
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

// The captions must come in the language the city was started with, and so must a message made
// later by a press. The building keeps its number from the name, and the train button works as the
// trigger because 1 is offered even without gold.
TEST(BuildingPanel, CaptionsAndRefusalsSpeakTheStoredLanguage) {
  PanelCity city({}, "ru");
  city.city().gold = 0;
  city.AddBuilding(kKindPolice, "POLICE 01");
  city.Select("POLICE 01");
  city.controls().ShowPolicemanButtons();
  EXPECT_EQ(city.TextOf("BuildingHeaderText"), "ПОЛИЦЕЙСКИЙ УЧАСТОК 01");
  EXPECT_EQ(city.TextOf("PolicemanTrainOneText"), "СОЗДАТЬ 1");
  city.Click("PolicemanTrainButton1");
  EXPECT_EQ(city.Info(), "Недостаточно золота.");
  EXPECT_EQ(city.TextOf("PolicemanHeaderText"), "ПОЛИЦЕЙСКИЕ");
}

}  // namespace
}  // namespace mf::testing
