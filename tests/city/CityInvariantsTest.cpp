// The standing rules of a city: a sound city breaks none, and each kind of fault is named.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CityFixture.h"
#include "city/CityInvariants.h"

namespace mf::testing {
namespace {

// Ends every message with a newline, so an empty result means that nothing was reported at all;
// even a blank message would leave a trace.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(CityInvariants, ASoundCityBreaksNoneAndEachFaultIsNamed) {
  // One change to the city and the words the checker must then use. An empty named marks a change
  // that the rules allow, such as health of exactly 1; other texts need only occur somewhere in
  // the joined messages.
  struct Case {
    const char* fault;
    std::function<void(BareCity&)> spoil;
    const char* named;
  };
  const Case cases[] = {
      {"none", [](BareCity&) {}, ""},
      {"a citizen at full health", [](BareCity& c) { c.building("FLAT 01").citizensList[0] = 1; },
       ""},
      {"a citizen above full health",
       [](BareCity& c) { c.building("FLAT 01").citizensList[0] = 1.0102f; },
       "FLAT 01: citizen at 1.0102"},
      {"a zombie above full health",
       [](BareCity& c) { c.building("FLAT 01").zombiesList[0] = 2.25f; },
       "FLAT 01: zombie at 2.25"},
      {"NaN gold", [](BareCity& c) { c.city().gold = std::nanf(""); }, "gold is not finite"},
      {"infinite cure", [](BareCity& c) { c.city().cure = INFINITY; }, "cure is not finite"},
      {"negative kills", [](BareCity& c) { c.city().killsSession = -1; }, "killsSession is -1"},
      {"a horde counted but not walking",
       [](BareCity& c) { c.city().zombiesNotInBuildingCount = 1; },
       "0 hordes walk, but 1 are counted"},
      {"negative health", [](BareCity& c) { c.building("FLAT 01").citizensList[0] = -0.25f; },
       "FLAT 01: citizen at -0.25"},
      {"infection above 1", [](BareCity& c) { c.building("FLAT 01").infectedList[0] = 1.5f; },
       "FLAT 01: infected at 1.5"},
      {"negative infection", [](BareCity& c) { c.building("FLAT 01").infectedList[0] = -0.5f; },
       "FLAT 01: infected at -0.5"},
      {"NaN zombie", [](BareCity& c) { c.building("FLAT 01").zombiesList[0] = std::nanf(""); },
       "FLAT 01: zombie at nan"},
      {"infinite soldier",
       [](BareCity& c) { c.building("FLAT 01").militaryList.push_back(INFINITY); },
       "FLAT 01: soldier at inf"},
      {"negative sent hordes", [](BareCity& c) { c.building("FLAT 01").sentZombies = -2; },
       "FLAT 01: sentZombies is -2"},
      {"two buildings of one name", [](BareCity& c) { c.AddBuilding(1, "FLAT 01", 3); },
       "two buildings are named FLAT 01"},
      // Units move, fight, turn and die only for a counted cause; a move that drops or makes one
      // is named.
      {"a citizen sent from the survival centre into the flat",
       [](BareCity& c) {
         // What leaves the centre goes straight into the flat. The citizens go from 3 and 5 to 2
         // and 6, so the sum stays 8 and there is no loss to explain.
         c.building("FLAT 01").AddCitizen(c.city().RemoveUnitFromBuilding("survival", "citizen"));
       },
       ""},
      {"citizens sent home",
       [](BareCity& c) { c.city().ReturnUnitsToHome(c.building("FLAT 01"), "citizen", 3); }, ""},
      {"a fight that kills the zombie", [](BareCity& c) { c.building("FLAT 01").ZombieDamage(5); },
       ""},
      {"a fight that turns every citizen",
       [](BareCity& c) { c.building("FLAT 01").CitizensDamage(50); }, ""},
      {"an infected turning", [](BareCity& c) { c.building("FLAT 01").InfectedToZombie(1); }, ""},
      {"a building destroyed with its people inside",
       [](BareCity& c) { c.city().DestroyBuilding("flat", "FLAT 01"); }, ""},
      {"a move that drops its unit",
       [](BareCity& c) { c.city().RemoveUnitFromBuilding("survival", "citizen"); },
       "the population shrank by 1 with no cause counted"},
      {"a return home that drops two",
       [](BareCity& c) {
         // Nothing takes in the two citizens removed here: the flat falls from 5 to 3, which must
         // be reported as a loss of 2.
         c.building("FLAT 01").RemoveCitizen();
         c.building("FLAT 01").RemoveCitizen();
       },
       "the population shrank by 2 with no cause counted"},
      {"a move that makes a soldier", [](BareCity& c) { c.building("FLAT 01").AddMilitary(1); },
       "the population grew by 1 with no cause counted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    BareCity city;
    // Five citizens, two infected and one zombie: the cases write to element 0 of these lists, so
    // it must exist. There are no soldiers, which is why the soldier case appends one.
    city.AddBuilding(0, "FLAT 01", 5, 2, 0, 0, 1);
    city.AddBuilding(4, "SURVIVAL 01", 3);
    CityInvariants checker;
    // The city must be sound before it is spoiled, or a fault found later would prove nothing. The
    // same checker looks again afterwards, so the population cases have an earlier state to be
    // compared with. A failure here ends the whole test, not just this case.
    ASSERT_EQ(Joined(checker.Check(city.city(), city.scene())), "");
    c.spoil(city);
    std::string broken = Joined(checker.Check(city.city(), city.scene()));
    // An empty text is found in any string, so the allowed changes need an exact comparison; a
    // search would pass whatever was broken.
    if (std::string(c.named).empty())
      EXPECT_EQ(broken, "");
    else
      EXPECT_NE(broken.find(c.named), std::string::npos) << broken;
  }
}

// A real level with its fights, turning, healing, survivors and hordes keeps every rule as it runs.
TEST(CityInvariants, ALevelInFullSwingKeepsThem) {
  CityGame game;
  game.Open(
      {.squaresSize = 5, .difficulty = 8, .delayMin = 0.5f, .delayMax = 1.5f, .survivorTime = 2});
  CityInvariants checker;
  for (int second = 0; second < 120; ++second) {
    game.Frames(30);
    ASSERT_EQ(Joined(checker.Check(game.city(), game.scene())), "") << "at second " << second;
  }
  // Without a kill the loop could pass on a city where nothing happened, so the run must show at
  // least one.
  EXPECT_GT(game.city().killsSession, 0) << "the level saw no fight";
}

}  // namespace
}  // namespace mf::testing
