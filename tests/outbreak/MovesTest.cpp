// Moving units between the home pools and any building, the capacity and training questions, and
// the zombie an arriving horde adds.
#include <gtest/gtest.h>

#include "outbreak/OutbreakCity.h"

namespace mf::testing {
namespace {

TEST(HomePool, DrawsFromTheFirstCentreUntilEmptyAndFillsTheFirstCentreFirst) {
  OutbreakCity c;
  CityManager& city = c.city();
  Building& first = c.Place(kKindSurvival, 0, 0);
  Building& second = c.Place(kKindSurvival, 0, 1);
  first.citizensList = {0.1f, 0.2f};
  second.citizensList = {0.3f};
  for (float expected : {0.1f, 0.2f, 0.3f})
    EXPECT_EQ(city.RemoveUnitFromBuilding("survival", "citizen"), expected);
  EXPECT_EQ(city.RemoveUnitFromBuilding("survival", "citizen"), 0) << "an empty pool answers 0";

  city.kinds[kKindSurvival].maxUnits = 2;
  for (float h : {0.5f, 0.6f, 0.7f, 0.8f}) city.AddUnitToBuilding("survival", "citizen", h);
  EXPECT_EQ(first.citizensList, (std::vector<float>{0.5f, 0.6f}));
  EXPECT_EQ(second.citizensList, (std::vector<float>{0.7f, 0.8f}));
  city.AddUnitToBuilding("survival", "citizen", 0.9f);
  EXPECT_EQ(city.GetUnitsInBuildingByTag("survival", "citizen"), 4) << "a full pool drops the unit";
}

TEST(HomePool, OnlyTheTypesOwnListCountsAgainstTheCap) {
  OutbreakCity c;
  CityManager& city = c.city();
  city.kinds[kKindPolice].maxUnits = 3;
  Building& station = c.Place(kKindPolice, 0, 0);
  station.citizensList.assign(2, 1.0f);
  station.policemanList.assign(2, 1.0f);
  city.AddUnitToBuilding("police", "police", 1);
  EXPECT_EQ(station.policemanList.size(), 3u);
  EXPECT_EQ(station.GetFreeUnitsCount(), -2) << "more people than places; nothing removes them";
}

TEST(HomePool, UnknownTagsAndTypesChangeNothing) {
  OutbreakCity c;
  CityManager& city = c.city();
  Building& flat = c.Place(kKindFlat, 0, 0, {.citizens = 2, .infected = 2});
  EXPECT_EQ(city.RemoveUnitFromBuilding("empty", "citizen"), 0);
  EXPECT_EQ(city.RemoveUnitFromBuilding("flat", "infected"), 0);
  EXPECT_EQ(city.RemoveUnitFromBuilding("flat", "tourist"), 0);
  // The call by tag adds no zombies and the call by name adds no citizens; each leaves the lists
  // as they were.
  city.AddUnitToBuilding("flat", "zombie", 1);
  city.AddUnitsToBuilding("flat", "FLAT 01", "citizen", 1);
  EXPECT_EQ(flat.citizensList.size(), 2u);
  EXPECT_EQ(flat.infectedList.size(), 2u);
  EXPECT_TRUE(flat.zombiesList.empty());
  // Infected units can be counted by tag even though they cannot be drawn by it.
  EXPECT_EQ(city.GetUnitsInBuildingByTag("flat", "infected"), 2);
  EXPECT_EQ(city.GetUnitsInBuildingByTag("bank", "citizen"), 0);

  // An arriving horde's zombie goes in this way. The name has to match a standing building, so the
  // zombie meant for FLAT 02 is lost.
  city.AddUnitsToBuilding("flat", "FLAT 01", "zombie", 0.4f);
  city.AddUnitsToBuilding("flat", "FLAT 02", "zombie", 0.4f);
  EXPECT_EQ(flat.zombiesList, std::vector<float>{0.4f});
}

TEST(Capacity, FreePlacesOfTheHomeKindsOnly) {
  OutbreakCity c;
  CityManager& city = c.city();
  city.kinds[kKindPolice].maxUnits = 60;
  city.kinds[kKindSurvival].maxUnits = 80;
  city.kinds[kKindMilitary].maxUnits = 50;
  c.Place(kKindPolice, 0, 0, {.citizens = 5, .police = 10});
  c.Place(kKindPolice, 0, 1, {.police = 20});
  c.Place(kKindSurvival, 0, 2, {.citizens = 30});
  for (int kind : {kKindFlat, kKindLab, kKindHospital, kKindBank, kKindFlat8})
    c.Place(kind, 1, kind % 3, {.citizens = 1});
  struct Case {
    const char* tag;
    int ownTypePlaces, humanPlaces;
  } cases[] = {
      {"police", 2 * 60 - 30, 2 * 60 - 35},  // the citizens take places but not police places
      {"survival", 80 - 30, 80 - 30},
      {"military", 0, 0},  // no barracks
      {"flat", 0, 0},
      {"lab", 0, 0},
      {"hospital", 0, 0},
      {"bank", 0, 0},
      {"flat_8", 0, 0},
      {"empty", 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(city.GetMaxUnitsByTagActual(k.tag), k.ownTypePlaces) << k.tag;
    EXPECT_EQ(city.GetFreeSpaceByTagActual(k.tag), k.humanPlaces) << k.tag;
  }
  EXPECT_EQ(city.GetMaxUnitsByTag("flat_8"), city.kinds[kKindFlat8].maxUnits);
  EXPECT_EQ(city.GetMaxUnitsByTag("empty"), 0);
}

// A trainee goes to the station that trained it while that has room (its queued trainees count),
// else to the first station with room that holds no zombie.
TEST(Training, TheTrainingStationFirstThenOneWithRoomAndNoZombiesAndTheQueueLimit) {
  OutbreakCity c;
  CityManager& city = c.city();
  EXPECT_EQ(city.GetPolicemanTrainMax(), 0) << "no police station";

  city.kinds[kKindPolice].maxUnits = 10;
  Building& taken = c.Place(kKindPolice, 0, 0, {.police = 1, .zombies = 2});
  Building& full = c.Place(kKindPolice, 0, 1, {.police = 10});
  Building& open = c.Place(kKindPolice, 1, 0, {.police = 7});
  EXPECT_EQ(city.TraineeStation(open, city.KindList(kKindPolice)), &open);
  EXPECT_EQ(city.TraineeStation(full, city.KindList(kKindPolice)), &open)
      << "never into the station zombies hold";
  EXPECT_EQ(city.TraineePlaces(full, city.KindList(kKindPolice)), 3);
  EXPECT_EQ(city.TraineePlaces(taken, city.KindList(kKindPolice)), 9 + 3)
      << "its own room, then the clean ones'";
  for (int i = 0; i < 3; ++i) city.TraineeStation(full, city.KindList(kKindPolice))->TrainPolice();
  EXPECT_EQ(open.policeTrainRequired, 3);
  EXPECT_TRUE(open.trainStatePoliceman);
  EXPECT_EQ(city.TraineeStation(full, city.KindList(kKindPolice)), nullptr);
  EXPECT_EQ(city.TraineePlaces(open, city.KindList(kKindPolice)), 0);
  EXPECT_EQ(city.TraineeStation(taken, city.KindList(kKindPolice)), &taken);
  EXPECT_EQ(city.TraineeStation(open, city.KindList(kKindMilitary)), nullptr) << "not a barracks";

  EXPECT_EQ(city.GetPolicemanTrainRequiredOverall(), 3);
  EXPECT_EQ(city.GetPolicemanTrainMax(), 3 * 15 - 3);
  open.policeActual = 0.25f;
  full.policeActual = 0.5f;
  EXPECT_FLOAT_EQ(city.GetPolicemanTrainRequiredActualOverall(), 0.75f);
  EXPECT_EQ(city.GetMilitaryTrainMax(), 0);
}

TEST(ReturnHome, MovesWhatIsThereWhenAskedForMore) {
  OutbreakCity c;
  CityManager& city = c.city();
  Building& centre = c.Place(kKindSurvival, 0, 0);
  Building& flat = c.Place(kKindFlat, 1, 1);
  flat.citizensList = {0.7f, 0.8f, 0.9f};
  // The answer is the number of units really moved, so asking for 10 when one is left gives 1.
  EXPECT_EQ(city.ReturnUnitsToHome(flat, "citizen", 2), 2);
  EXPECT_EQ(centre.citizensList, (std::vector<float>{0.9f, 0.8f})) << "last first";
  EXPECT_EQ(city.ReturnUnitsToHome(flat, "citizen", 10), 1);
  EXPECT_TRUE(flat.citizensList.empty());
  EXPECT_EQ(city.ReturnUnitsToHome(flat, "citizen", 1), 0);
  EXPECT_EQ(city.ReturnUnitsToHome(flat, "zombie", 1), 0);
}

}  // namespace
}  // namespace mf::testing
