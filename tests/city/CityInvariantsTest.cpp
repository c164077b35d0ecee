// The standing rules of a city: a sound city breaks none, and each kind of fault is named.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CityFixture.h"
#include "city/CityInvariants.h"

namespace mf::testing {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(CityInvariants, ASoundCityBreaksNoneAndEachFaultIsNamed) {
  struct Case {
    const char* fault;
    std::function<void(BareCity&)> spoil;
    const char* named;
  };
  const Case cases[] = {
      {"none", [](BareCity&) {}, ""},
      {"a citizen above full health, as a fight's handed-back excess leaves one",
       [](BareCity& c) { c.building("FLAT 01").citizensList[0] = 2.5f; }, ""},
      {"NaN gold", [](BareCity& c) { c.city().gold = std::nanf(""); }, "gold is not finite"},
      {"infinite cure", [](BareCity& c) { c.city().cure = INFINITY; }, "cure is not finite"},
      {"negative kills", [](BareCity& c) { c.city().killsSession = -1; }, "killsSession is -1"},
      {"a horde counted but not walking", [](BareCity& c) { c.city().zombiesNotInBuildingCount = 1; },
       "0 hordes walk, but 1 are counted"},
      {"negative health", [](BareCity& c) { c.building("FLAT 01").citizensList[0] = -0.25f; },
       "FLAT 01: citizen at -0.25"},
      {"infection above 1", [](BareCity& c) { c.building("FLAT 01").infectedList[0] = 1.5f; },
       "FLAT 01: infected at 1.5"},
      {"negative infection", [](BareCity& c) { c.building("FLAT 01").infectedList[0] = -0.5f; },
       "FLAT 01: infected at -0.5"},
      {"NaN zombie", [](BareCity& c) { c.building("FLAT 01").zombiesList[0] = std::nanf(""); }, "FLAT 01: zombie at nan"},
      {"infinite soldier", [](BareCity& c) { c.building("FLAT 01").militaryList.push_back(INFINITY); },
       "FLAT 01: soldier at inf"},
      {"negative sent hordes", [](BareCity& c) { c.building("FLAT 01").sentZombies = -2; },
       "FLAT 01: sentZombies is -2"},
      {"two buildings of one name",
       [](BareCity& c) { c.AddBuilding(1, "FLAT 01", 3); }, "two buildings are named FLAT 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    BareCity city;
    city.AddBuilding(0, "FLAT 01", 5, 2, 0, 0, 1);
    c.spoil(city);
    std::string broken = Joined(CityInvariants::Broken(city.city(), city.scene()));
    if (std::string(c.named).empty()) EXPECT_EQ(broken, "");
    else EXPECT_NE(broken.find(c.named), std::string::npos) << broken;
  }
}

// A real level with its fights, turning, healing and hordes keeps every rule as it runs.
TEST(CityInvariants, ALevelInFullSwingKeepsThem) {
  CityGame game;
  game.Open({.squaresSize = 5, .difficulty = 8, .delayMin = 0.5f, .delayMax = 1.5f});
  for (int second = 0; second < 120; ++second) {
    game.Frames(30);
    ASSERT_EQ(Joined(CityInvariants::Broken(game.city(), game.scene())), "") << "at second " << second;
  }
  EXPECT_GT(game.city().killsSession, 0) << "the level saw no fight";
}

}  // namespace
}  // namespace mf::testing
