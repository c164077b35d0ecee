// Power-ups: the price, the immediate effect, the flag and bonus keys, and the next level that
// starts from them.
#include <gtest/gtest.h>

#include <functional>

#include "outbreak/OutbreakCity.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"

namespace mf::testing {
namespace {

// The city with the capacities and rates a fresh level has after its stage step.
struct StagedCity {
  // Members are initialised in the order they are declared, so `c` has to stay first: the city
  // reference and both buildings are taken from it.
  OutbreakCity c;
  CityManager& city = c.city();
  Building& flat = c.Place(kKindFlat, 0, 0, {.citizens = 3});
  Building& centre = c.Place(kKindSurvival, 0, 1);

  StagedCity() {
    city.kinds[kKindSurvival].maxUnits = 130;
    city.kinds[kKindLab].maxUnits = 110;
    city.kinds[kKindFlat].maxUnits = 170;
    city.kinds[kKindHospital].maxUnits = 110;
    city.kinds[kKindMilitary].maxUnits = 100;
    city.kinds[kKindPolice].maxUnits = 110;
    city.kinds[kKindBank].maxUnits = 70;
    city.kinds[kKindFlat8].maxUnits = 130;
    city.cureProductionStep = 0.031f;
    city.goldProductionStep = 0.301f;
    city.citizenKillsPerSec = 0.031f;
    city.gold = 100000;
    for (Building* b : {&flat, &centre}) b->citizenKillsPerSec = city.citizenKillsPerSec;
  }
};

// The test bodies derive from this, so they use `city`, `flat` and `c` by name, and each test gets
// a newly built city.
struct Bought : ::testing::Test, StagedCity {};

TEST_F(Bought, EachPowerUpTakesItsPriceSetsItsFlagAndActsAtOnce) {
  struct Case {
    const char* name;
    float price;
    const char* flagKey;
    bool CityManager::*flag;
    std::function<void(StagedCity&)> check;
  } cases[] = {
      {"maxUnits2X", 2000, PrefKeys::kPowerUpUsedMaxUnits2X, &CityManager::powerUpUsedMaxUnits2X,
       [](StagedCity& t) {
         EXPECT_EQ(t.city.kinds[kKindFlat].maxUnits, 340);
         EXPECT_EQ(t.flat.maxUnit, 340) << "also a building that holds units";
         EXPECT_EQ(t.centre.maxUnit, 260);
         EXPECT_EQ(t.c.prefs.GetInt("vir_powerUpMaxUnits2XFlat"), 170);
         EXPECT_EQ(t.c.prefs.GetInt("vir_powerUpMaxUnits2XFlat_8"), 130);
         EXPECT_EQ(t.c.prefs.GetInt("vir_powerUpMaxUnits2XBank"), 70);
       }},
      {"maxUnits3X", 5000, PrefKeys::kPowerUpUsedMaxUnits3X, &CityManager::powerUpUsedMaxUnits3X,
       [](StagedCity& t) {
         EXPECT_EQ(t.city.kinds[kKindFlat].maxUnits, 510);
         EXPECT_EQ(t.flat.maxUnit, 510);
         EXPECT_EQ(t.c.prefs.GetInt("vir_powerUpMaxUnits3XFlat"), 340);
         EXPECT_EQ(t.c.prefs.GetInt("vir_powerUpMaxUnits3XSurvival"), 260);
       }},
      {"cure2X", 6000, PrefKeys::kPowerUpUsedCure2X, &CityManager::powerUpUsedCure2X,
       [](StagedCity& t) {
         EXPECT_FLOAT_EQ(t.city.cureProductionStep, 0.062f);
         EXPECT_FLOAT_EQ(t.c.prefs.GetFloat(PrefKeys::kPowerUpFasterCure2X), 0.031f);
       }},
      {"gold2X", 10000, PrefKeys::kPowerUpUsedGold2X, &CityManager::powerUpUsedGold2X,
       [](StagedCity& t) {
         EXPECT_FLOAT_EQ(t.city.goldProductionStep, 0.602f);
         EXPECT_FLOAT_EQ(t.c.prefs.GetFloat(PrefKeys::kPowerUpFasterGold2X), 0.301f);
       }},
      {"citizensDamage2X", 20000, PrefKeys::kPowerUpUsedCitizensDamage2X,
       &CityManager::powerUpUsedCitizensDamage2X,
       [](StagedCity& t) {
         EXPECT_FLOAT_EQ(t.city.citizenKillsPerSec, 0.062f);
         EXPECT_FLOAT_EQ(t.flat.citizenKillsPerSec, 0.062f);
         EXPECT_FLOAT_EQ(t.c.prefs.GetFloat(PrefKeys::kPowerUpCitizensDamage2X), 0.031f);
       }},
      {"citizensDamage3X", 50000, PrefKeys::kPowerUpUsedCitizensDamage3X,
       &CityManager::powerUpUsedCitizensDamage3X,
       [](StagedCity& t) {
         EXPECT_FLOAT_EQ(t.city.citizenKillsPerSec, 0.093f);
         EXPECT_FLOAT_EQ(t.centre.citizenKillsPerSec, 0.093f);
         EXPECT_FLOAT_EQ(t.c.prefs.GetFloat(PrefKeys::kPowerUpCitizensDamage3X), 0.062f);
       }},
  };
  for (const Case& k : cases) {
    StagedCity fresh;  // each power-up from the same starting state
    fresh.city.PowerUp(k.name);
    SCOPED_TRACE(k.name);
    EXPECT_EQ(fresh.city.gold, 100000 - k.price);
    EXPECT_TRUE(fresh.city.*k.flag);
    EXPECT_EQ(fresh.c.prefs.GetInt(k.flagKey), 1);
    k.check(fresh);
  }
}

TEST_F(Bought, BlowTakesOnlyItsPriceAndAnUnknownNameNothing) {
  EXPECT_EQ(city.PowerUp("blow"), PurchaseRefusal::None);
  EXPECT_EQ(city.gold, 95000);
  EXPECT_EQ(city.PowerUp("maxUnits4X"), PurchaseRefusal::NotForSale);
  EXPECT_EQ(city.gold, 95000);
  EXPECT_TRUE(c.prefs.All().empty()) << "nothing is written";
  EXPECT_EQ(city.kinds[kKindFlat].maxUnits, 170);
}

// The city checks the gold itself: one coin short of a price buys nothing and writes nothing, the
// exact price buys.
TEST_F(Bought, TooLittleGoldIsRefusedAndTheExactPriceBuys) {
  for (const char* name : {"maxUnits2X", "gold2X", "citizensDamage3X", "blow"}) {
    SCOPED_TRACE(name);
    StagedCity fresh;
    const float price = float(fresh.city.powerUpMaxUnits2XPrice);
    fresh.city.powerUpGold2XPrice = fresh.city.powerUpCitizensDamage3XPrice =
        fresh.city.blowBuildingPrice = int(price);
    fresh.city.gold = price - 1;
    EXPECT_EQ(fresh.city.PowerUp(name), PurchaseRefusal::NotEnoughGold);
    EXPECT_FLOAT_EQ(fresh.city.gold, price - 1);
    EXPECT_TRUE(fresh.c.prefs.All().empty()) << "nothing is written";
    EXPECT_EQ(fresh.city.kinds[kKindFlat].maxUnits, 170);
    EXPECT_FLOAT_EQ(fresh.city.goldProductionStep, 0.301f);
    fresh.city.gold = price;
    EXPECT_EQ(fresh.city.PowerUp(name), PurchaseRefusal::None);
    EXPECT_FLOAT_EQ(fresh.city.gold, 0);
  }
}

TEST_F(Bought, PricesAreShownInThePanelsLabels) {
  // The test city has no power-up panel, so the labels are made here under the names that
  // `SetPowerUpPrices` fills.
  for (const char* name : {"MaxUnits3XBuildCostText", "CureBuildCostText", "GoldBuildCostText"})
    c.scene().Create(name).Add<Text>();
  // A price changed at run time has to appear in the label, which shows that the text comes from
  // the field and not from a fixed string.
  city.powerUpGold2XPrice = 12345;
  city.SetPowerUpPrices();
  EXPECT_EQ(c.scene().Find("MaxUnits3XBuildCostText")->Get<Text>()->text, "5000");
  EXPECT_EQ(c.scene().Find("CureBuildCostText")->Get<Text>()->text, "6000");
  EXPECT_EQ(c.scene().Find("GoldBuildCostText")->Get<Text>()->text, "12345");
}

TEST_F(Bought, TheNextLevelStartsWithTheSameMultiples) {
  city.PowerUp("maxUnits2X");
  city.PowerUp("citizensDamage2X");
  city.PowerUp("gold2X");

  // The next level: the real city scene set up from the same store.
  c.prefs.SetInt(PrefKeys::kQualityTested, 1);
  c.prefs.SetInt(PrefKeys::kSquaresSize, 5);
  c.prefs.SetInt(PrefKeys::kDifficulty, 1);
  Game next(c.prefs, c.device);
  RegisterScenes(next, Assets{MURKFIELD_DATA_DIR});
  next.LoadSceneNow(kCityScene);
  next.Frame(1.0f / 30);
  CityManager& level = *next.scene()->FindWithTag("Internal")->Get<CityManager>();
  EXPECT_TRUE(level.powerUpUsedMaxUnits2X);
  EXPECT_EQ(level.kinds[kKindFlat].maxUnits, 340);
  EXPECT_EQ(level.kinds[kKindFlat8].maxUnits, 260);
  EXPECT_FLOAT_EQ(level.citizenKillsPerSec, 0.062f);
  EXPECT_FLOAT_EQ(level.goldProductionStep, 0.602f);
  ASSERT_FALSE(level.KindList(kKindFlat).empty());
  EXPECT_EQ(level.KindList(kKindFlat).front()->maxUnit, 340);
}

}  // namespace
}  // namespace mf::testing
