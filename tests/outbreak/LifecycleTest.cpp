// Raising buildings on empty lots, pulling them down, evacuating and blowing them up.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include "outbreak/OutbreakCity.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"

namespace mf::testing {
namespace {

// Raises a building of the kind on a new lot on square (row, col); answers its name.
std::string Raise(OutbreakCity& c, const std::string& tag, int row, int col) {
  // The lot has to be registered before the building is created, since that call takes no position
  // of its own. The new building is added at the end of its kind's list, which is why back() finds
  // it.
  SceneObject& lot = c.PlaceLot(row, col);
  c.city().SetEmptyToDestroy(lot.name(), lot.position());
  c.city().CreateBuildingNew(tag);
  return c.city().KindList(KindIndexOfTag(tag)).back()->gameObject().name();
}

TEST(RaiseBuilding, TheFirstLabOfALevelIsLab01AndJoinsTheCity) {
  OutbreakCity c;
  c.city().sendEnemyTimeDelayMin = 2;
  c.city().sendEnemyTimeDelayMax = 3;
  EXPECT_EQ(Raise(c, "lab", 1, 2), "LAB 01");
  c.Frames(1);
  EXPECT_EQ(c.scene().Find("EMPTY 01"), nullptr) << "the lot is gone";
  ASSERT_EQ(c.city().KindList(kKindLab).size(), 1u);
  Building& lab = *c.city().KindList(kKindLab).front();
  SceneObject& o = lab.gameObject();
  EXPECT_EQ(o.tag(), "lab");
  EXPECT_EQ(o.layer, 8);
  EXPECT_EQ(o.position(), (Vec3{60, 0, 120}));
  EXPECT_TRUE(lab.enabled);
  EXPECT_TRUE(o.Get<Collider>()->enabled);
  EXPECT_EQ(lab.cityManagerRef, &c.city());
  EXPECT_EQ(lab.maxUnit, c.city().kinds[kKindLab].maxUnits);
  EXPECT_EQ(lab.GetNonInfectedUnitsCount() + lab.infectedList.size() + lab.zombiesList.size(), 0u);
  EXPECT_EQ(lab.buildingEntryPoint, (Vec2{60, 150}));
  EXPECT_EQ(lab.attackPoints.size(), 20u);
  EXPECT_EQ(lab.sendEnemyTimeDelayMax, 3) << "new buildings take the city's current bounds";
  EXPECT_EQ(c.city().buildingsSession, 1);
  EXPECT_EQ(c.city().GetFirstAliveBuilding(""), "none") << "an empty building is no target yet";
}

// The player's order to build: the city checks the gold and takes the price itself, and refuses
// without taking anything when the gold falls short, the kind is not for sale or no lot is chosen.
TEST(BuyBuilding, ChargesThePriceOrRefusesWithTheReasonAndChangesNothing) {
  struct Case {
    const char* what;
    int kind;
    float goldBelowPrice;  // the gold the city holds, less the kind's price (labs for flats)
    bool lotChosen;
    PurchaseRefusal refusal;
  };
  const Case cases[] = {
      {"exactly the price", kKindLab, 0, true, PurchaseRefusal::None},
      {"more than the price", kKindMilitary, -500, true, PurchaseRefusal::None},
      {"one coin short", kKindBank, 1, true, PurchaseRefusal::NotEnoughGold},
      {"short and no lot", kKindHospital, 1, false, PurchaseRefusal::NotEnoughGold},
      {"no lot chosen", kKindPolice, 0, false, PurchaseRefusal::NoLotChosen},
      {"flats are not sold", kKindFlat, -5000, true, PurchaseRefusal::NotForSale},
      {"unknown kind", kBuildingKindCount, -5000, true, PurchaseRefusal::NotForSale},
  };
  const std::array<int, kBuildingKindCount> prices{0, 1000, 300, 500, 1000, 2000, 1000, 0};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OutbreakCity c;
    SceneObject& lot = c.PlaceLot(1, 1);
    std::string lotName = lot.name();
    if (k.lotChosen) c.city().SetEmptyToDestroy(lotName, lot.position());
    int price = k.kind < kBuildingKindCount ? prices[k.kind] : 0;
    float gold = float(price) - k.goldBelowPrice;
    c.city().gold = gold;
    EXPECT_EQ(c.city().BuyBuilding(k.kind), k.refusal);
    bool built = k.refusal == PurchaseRefusal::None;
    EXPECT_FLOAT_EQ(c.city().gold, built ? gold - float(price) : gold);
    EXPECT_EQ(c.city().buildingsSession, built ? 1 : 0);
    if (k.kind < kBuildingKindCount) {
      EXPECT_EQ(c.city().KindList(k.kind).size(), built ? 1u : 0u);
    }
    c.Frames(1);
    EXPECT_EQ(c.scene().Find(lotName) == nullptr, built) << "the lot stays unless built on";
  }
}

// Fortifying is refused while anyone infected is inside, before the gold is looked at, then when
// the gold falls short; the exact price builds.
TEST(BuyDefence, RefusesWhileInfectedAreInsideThenWithoutTheGoldAndBuildsAtThePrice) {
  struct Case {
    const char* what;
    int infected, zombies;
    float goldBelowPrice;
    PurchaseRefusal refusal;
  };
  const Case cases[] = {
      {"exactly the price", 0, 0, 0, PurchaseRefusal::None},
      {"one coin short", 0, 0, 1, PurchaseRefusal::NotEnoughGold},
      {"an infected inside", 1, 0, -5000, PurchaseRefusal::InfectedInside},
      {"a zombie inside and short", 0, 1, 1, PurchaseRefusal::InfectedInside},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OutbreakCity c;
    Building& flat = c.Place(kKindFlat, 0, 0, {.infected = k.infected, .zombies = k.zombies});
    const float gold = float(c.city().baricadePrice) - k.goldBelowPrice;
    c.city().gold = gold;
    EXPECT_EQ(c.city().BuyDefence(flat, &CityManager::baricadePrice, &Building::BuildBarricade),
              k.refusal);
    const bool built = k.refusal == PurchaseRefusal::None;
    EXPECT_EQ(flat.hasBaricade, built);
    EXPECT_FLOAT_EQ(c.city().gold, built ? gold - float(c.city().baricadePrice) : gold);
  }
}

// The player's order to train: the city checks the room (the queue, then the stations) before
// the gold, takes the price of every trainee and queues them; a refusal changes nothing.
TEST(TrainUnits, ChecksTheRoomThenTheGoldAndQueuesEveryTraineeAtThePrice) {
  struct Case {
    const char* what;
    int amount, queueRoom;
    float goldBelowPrice;  // the gold the city holds, less the price of them all
    PurchaseRefusal refusal;
  };
  const Case cases[] = {
      {"exactly the price", 5, 10, 0, PurchaseRefusal::None},
      {"one coin short", 5, 10, 1, PurchaseRefusal::NotEnoughGold},
      {"the queue is full, gold or not", 5, 4, -5000, PurchaseRefusal::NoRoom},
      {"more than the stations hold", 500, 1000, -50000, PurchaseRefusal::NoRoom},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OutbreakCity c;
    Building& station = c.Place(kKindPolice, 0, 0);
    const float price = c.city().policeTrainPrice;
    const float gold = price * float(k.amount) - k.goldBelowPrice;
    c.city().gold = gold;
    EXPECT_EQ(c.city().TrainUnits(station, kKindPolice, k.amount, price, k.queueRoom,
                                  &Building::TrainPolice),
              k.refusal);
    const bool trained = k.refusal == PurchaseRefusal::None;
    EXPECT_EQ(station.policeTrainRequired, trained ? k.amount : 0);
    EXPECT_FLOAT_EQ(c.city().gold, trained ? gold - price * float(k.amount) : gold);
  }
}

// A kind the table does not have is refused, never taken for another kind: an index outside the
// table throws with the index in the message, and a tag of no kind selects nothing.
TEST(UnknownKind, IsRefusedAndNeverTakenForAnotherKind) {
  OutbreakCity c;
  for (int kind : {-1, kBuildingKindCount, 100}) {
    SCOPED_TRACE(kind);
    try {
      c.city().Kind(kind);
      ADD_FAILURE() << "an unknown kind index answered a record";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("unknown building kind " + std::to_string(kind)),
                std::string::npos)
          << e.what();
    }
    EXPECT_THROW(c.city().KindList(kind), std::out_of_range);
  }
  c.Place(kKindFlat8, 0, 0);
  EXPECT_EQ(KindIndexOfTag("tower"), -1);
  EXPECT_EQ(c.city().GetMaxUnitsByTag("tower"), 0) << "not the capacity of flat_8";
  c.city().AddUnitToBuilding("tower", "citizen", 1);
  EXPECT_EQ(c.city().GetUnitsInBuildingByTag("flat_8", "citizen"), 0);
  SceneObject& lot = c.PlaceLot(1, 1);
  c.city().SetEmptyToDestroy(lot.name(), lot.position());
  c.city().CreateBuildingNew("tower");
  EXPECT_EQ(c.city().buildingsSession, 0);
  EXPECT_EQ(c.city().KindList(kKindFlat8).size(), 1u);
}

TEST(RaiseBuilding, NamesStayUniqueAfterADestruction) {
  OutbreakCity c;
  EXPECT_EQ(Raise(c, "hospital", 0, 0), "HOSPITAL 01");
  EXPECT_EQ(Raise(c, "hospital", 0, 1), "HOSPITAL 02");
  c.city().DestroyBuilding("hospital", "HOSPITAL 01");
  EXPECT_EQ(Raise(c, "hospital", 0, 2), "HOSPITAL 03") << "HOSPITAL 02 still stands";
  c.Frames(25);  // the pulled-down building is gone now
  c.city().DestroyBuilding("hospital", "HOSPITAL 02");
  EXPECT_EQ(Raise(c, "hospital", 1, 0), "HOSPITAL 02")
      << "a destroyed building's name is free at once: no look-up finds the lingering one";
  c.Frames(25);
  EXPECT_EQ(Raise(c, "hospital", 1, 1), "HOSPITAL 04") << "the count plus one is taken, moved on";
  EXPECT_EQ(c.scene().Find("HOSPITAL 02")->Get<Building>(), c.city().KindList(kKindHospital)[1])
      << "the old one's removal leaves the new one listed";
  EXPECT_EQ(c.city().buildingsSession, 5);
  EXPECT_EQ(c.city().KindList(kKindHospital).size(), 3u);
}

// Every kind but the two blocks of flats carries a sign of its own over its floating display. The
// sign stays while the display hides (nobody healthy inside) and goes with the building.
TEST(KindSign, TellsTheKindsApartStaysWithoutHealthyPeopleAndGoesWithTheBuilding) {
  OutbreakCity c;
  std::set<std::string> signs;
  for (int kind = 0; kind < kBuildingKindCount; ++kind) {
    SCOPED_TRACE(kBuildingKinds[kind].tag);
    // Dividing by three spreads the kinds over separate squares: kind 7 goes to row 2, column 1.
    // No units are placed, so the display has nobody healthy to show.
    Building& b = c.Place(kind, kind / 3, kind % 3);
    SceneObject* sign = b.gameObject().FindChild("KindSign");
    if (kind == kKindFlat || kind == kKindFlat8) {
      EXPECT_EQ(sign, nullptr);
      continue;
    }
    ASSERT_NE(sign, nullptr);
    signs.insert(sign->FindChild("KindSignIcon")->Get<Image>()->sprite);
    b.UpdateBuildingCanvasStats();
    EXPECT_FALSE(b.nonInfectedCanvas->enabled) << "nobody healthy inside";
    EXPECT_TRUE(sign->Get<Canvas>()->enabled);
    c.city().DestroyBuilding(std::string(kBuildingKinds[kind].tag), b.gameObject().name());
    // The sign can still be read here because the pulled-down building's object stays for a while
    // and no frame has run since.
    EXPECT_FALSE(sign->Get<Canvas>()->enabled);
  }
  // The set drops repeated sprites, so a size of six proves that the six kinds with a sign all
  // differ.
  EXPECT_EQ(signs.size(), 6u) << "each kind its own sign";
}

TEST(DestroyBuilding, LeavesANumberedLotAndIsGoneTwoSecondsLater) {
  OutbreakCity c;
  c.city().emptySequence = 4;  // four lots were made at set-up
  Building& flat = c.Place(kKindFlat, 1, 1);
  c.city().DestroyBuilding("flat", "FLAT 01");
  EXPECT_TRUE(c.city().KindList(kKindFlat).empty());
  SceneObject* lot = c.scene().Find("EMPTY 05");
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(lot->tag(), "empty");
  EXPECT_EQ(lot->layer, 8);
  EXPECT_EQ(lot->position(), (Vec3{60, 0, 60}));
  EXPECT_TRUE(lot->Get<Collider>()->enabled);
  for (SceneObject* child : flat.gameObject().children()) {
    if (auto* r = child->Get<MeshRenderer>()) {
      EXPECT_FALSE(r->enabled) << child->name();
    }
  }
  EXPECT_FALSE(flat.nonInfectedCanvas->enabled);
  // Gone for the game at once: no look-up finds it, a tap on its square reaches the lot, and
  // nothing happens inside it while it lingers on screen.
  EXPECT_EQ(c.scene().Find("FLAT 01"), nullptr);
  for (SceneObject* o : c.scene().FindAllWithTag("flat")) EXPECT_NE(o, &flat.gameObject());
  auto hit = Raycast(c.scene(), Ray{{60, 200, 60}, {0, -1, 0}}, 1000, LayerMask(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, lot);
  EXPECT_FALSE(flat.enabled);
  c.Frames(19);
  EXPECT_FALSE(flat.gameObject().destroyed()) << "still on screen for two seconds";

  c.city().DestroyBuilding("empty", "EMPTY 05");
  c.city().DestroyBuilding("flat", "FLAT 09");
  EXPECT_NE(c.scene().Find("EMPTY 05"), nullptr) << "nothing to destroy, nothing done";
}

TEST(DestroyBuilding, KillsTheHordesNearItAndTurnsAwayTheFarOnesHeadingForIt) {
  OutbreakCity c;
  Building& source = c.Place(kKindFlat8, 0, 0);
  Building& doomed = c.Place(kKindFlat, 1, 1, {.citizens = 1});
  Building& refuge = c.Place(kKindPolice, 2, 2, {.police = 2});
  Building& other = c.Place(kKindFlat8, 2, 0, {.citizens = 1});
  HordeRef near = c.Send(source, doomed);
  // 35 from the doomed flat at (60, 60). The next horde is put 50 away, and both die.
  near->gameObject().SetPosition({60, 0, 95});
  HordeRef nearElsewhere = c.Send(source, other);
  nearElsewhere->gameObject().SetPosition({110, 0, 60});
  // Left at the source on square (0, 0), about 85 from the flat, so it is out of reach of the
  // destruction and only loses its target.
  HordeRef far = c.Send(source, doomed);
  HordeRef untouched = c.Send(source, other);

  c.city().DestroyBuilding("flat", "FLAT 01");
  EXPECT_TRUE(near->destroyed);
  EXPECT_TRUE(nearElsewhere->destroyed) << "whatever its target";
  EXPECT_FALSE(far->destroyed);
  EXPECT_EQ(far->buildingTarget, "POLICE 01");
  EXPECT_EQ(untouched->buildingTarget, "FLAT 8 02");
  // Four hordes were sent and two died. The city's count and the source's own count both have to
  // drop, or the source would reach its limit of sent hordes too early.
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 2);
  EXPECT_EQ(source.sentZombies, 2);
  ASSERT_TRUE(c.RunUntil([&] { return far.ended(); }, 120));
  EXPECT_EQ(refuge.zombiesList.size(), 1u);
}

TEST(DestroyBuilding, TheLastStationGoneNoPolicemanCanBeDrawnOrTrained) {
  OutbreakCity c;
  Building& station = c.Place(kKindPolice, 0, 0, {.police = 4});
  ASSERT_EQ(c.city().GetPolicemanTrainMax(), 15);
  c.city().DestroyBuilding("police", "POLICE 01");
  EXPECT_EQ(c.city().GetPolicemanTrainMax(), 0);
  EXPECT_EQ(c.city().TraineeStation(station, c.city().KindList(kKindPolice)), nullptr);
  EXPECT_EQ(c.city().RemoveUnitFromBuilding("police", "police"), 0);
  EXPECT_EQ(c.city().GetNonInfectedCountOverall(), 0) << "its units count nowhere any more";
}

TEST(Abandon, SendsEveryHealthyUnitHomeAndKeepsTheInfected) {
  OutbreakCity c;
  Building& centre = c.Place(kKindSurvival, 0, 0);
  Building& barracks = c.Place(kKindMilitary, 0, 1);
  Building& station = c.Place(kKindPolice, 0, 2);
  // A second station with room shows that the policemen are not simply moved on to the next one.
  c.Place(kKindPolice, 1, 0);
  station.citizensList = {0.5f, 0.6f};
  station.policemanList = {0.2f, 0.3f, 0.4f};
  station.militaryList = {0.9f};
  station.infectedList = {1};
  station.zombiesList = {1};
  // A full pool drops the units it is given, so without three free police places the count of
  // policemen below would not hold.
  ASSERT_GE(c.city().GetMaxUnitsByTagActual("police"), 3);
  station.Abandon();
  // Units are taken from the end of the list, so 0.6 arrives before 0.5.
  EXPECT_EQ(centre.citizensList, (std::vector<float>{0.6f, 0.5f}));
  EXPECT_EQ(barracks.militaryList, std::vector<float>{0.9f});
  EXPECT_TRUE(station.citizensList.empty());
  EXPECT_TRUE(station.militaryList.empty());
  // The abandoned station is itself the first police station with room.
  EXPECT_EQ(station.policemanList.size(), 3u);
  EXPECT_EQ(station.infectedList.size(), 1u);
  EXPECT_EQ(station.zombiesList.size(), 1u);
}

TEST(BlowBuilding, TakesTheBarricadeAndTowersWithIt) {
  OutbreakCity c;
  Building& b = c.Place(kKindBank, 1, 1, {.citizens = 3, .zombies = 2});
  b.BuildBarricade();
  b.BuildTowerFlames();
  c.Frames(1);
  b.BlowBuilding();
  c.city().DestroyBuilding("bank", "BANK 01");
  EXPECT_TRUE(b.blowParticle->playing);
  ASSERT_FALSE(c.device.playedSounds.empty());
  EXPECT_EQ(c.device.playedSounds.back(), "explosion");
  EXPECT_FALSE(b.hasBaricade);
  EXPECT_FALSE(b.hasTower);
  EXPECT_EQ(b.barricade, nullptr);
  EXPECT_EQ(b.tower1, nullptr);
  c.Frames(1);
  EXPECT_EQ(c.scene().FindAllWithTag("baricade").size(), 1u) << "only the template is left";
  EXPECT_EQ(c.scene().FindAllWithTag("tower_flames").size(), 1u);
  EXPECT_TRUE(c.city().KindList(kKindBank).empty());
}

TEST(BlowButtons, ShowAndHideOnEveryKindButSurvivalCentres) {
  OutbreakCity c;
  Building& flat = c.Place(kKindFlat, 0, 0);
  Building& centre = c.Place(kKindSurvival, 0, 1);
  Button button, centreButton;
  flat.blowButton = &button;
  centre.blowButton = &centreButton;
  // Starting this one off lets the last check tell a button that was skipped from one that was
  // switched on.
  centreButton.enabled = false;
  c.city().HideBlowButtons();
  EXPECT_FALSE(button.enabled);
  c.city().ShowBlowButtons();
  EXPECT_TRUE(button.enabled);
  EXPECT_FALSE(centreButton.enabled);
}

}  // namespace
}  // namespace mf::testing
