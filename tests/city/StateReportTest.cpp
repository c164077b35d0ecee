// The --report lines of a city level: one per interval of the level's time, a last one at its end.
#include <cmath>
#include <sstream>

#include "CityFixture.h"
#include "app/StateReport.h"

namespace mf::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(StateReport, OneLinePerIntervalThenTheOutcome) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 30, 2, 0, 4, 1).zombieChangeTime = 1e9f;
  run.AddBuilding(kKindFlat8, "FLAT 8 01", 0, 0, 0, 0, 2);
  city.zombiesNotInBuildingCount = 3;
  city.gold = 1234.9f;
  city.cure = -0.5f;
  city.blue = 7;
  std::ostringstream out;
  StateReport report(0.5f, out);
  for (int i = 0; i < 31; ++i) {
    run.game.Frame(kCityDt);
    report.AfterFrame(run.game);
  }
  auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u) << out.str();
  EXPECT_EQ(lines[0].substr(0, 6), "t=0.5 ");
  EXPECT_EQ(lines[1].substr(0, 6), "t=1.0 ");
  // Gold rises with every zombie the flat's fights kill, so only the shape of that field is fixed.
  EXPECT_EQ(lines[0].substr(6, 42), "healthy=34 infected=2 zombies=3 hordes=3 g");
  EXPECT_NE(lines[0].find(" cure=0 blue=7 outcome=running"), std::string::npos) << lines[0];
  EXPECT_FALSE(report.ended());

  // The level ends: one last line, then nothing.
  city.zombiesNotInBuildingCount = 0;
  for (int kind = 0; kind < kBuildingKindCount; ++kind) {
    for (Building* b : city.KindList(kind)) {
      b->zombiesList.clear();
      b->infectedList.clear();
    }
  }
  for (int i = 0; i < 30 && !report.ended(); ++i) {
    run.game.Frame(kCityDt);
    report.AfterFrame(run.game);
  }
  ASSERT_TRUE(report.ended());
  lines = Lines(out.str());
  EXPECT_NE(lines.back().find("infected=0 zombies=0 hordes=0"), std::string::npos);
  EXPECT_NE(lines.back().find("outcome=won"), std::string::npos);
  size_t count = lines.size();
  run.game.Frame(kCityDt);
  report.AfterFrame(run.game);
  EXPECT_EQ(Lines(out.str()).size(), count);
}

TEST(StateReport, ResourcesThatAreNoNumberOrHugeAreShownAsTheyAre) {
  BareCity run;
  CityManager& city = run.city();
  run.AddBuilding(kKindFlat, "FLAT 01", 30, 0, 0, 0, 1).zombieChangeTime = 1e9f;
  city.gold = std::nanf("");
  city.cure = INFINITY;
  city.blue = -3.4e38f;
  std::ostringstream out;
  StateReport report(0.5f, out);
  for (int i = 0; i < 16; ++i) {
    run.game.Frame(kCityDt);
    report.AfterFrame(run.game);
  }
  EXPECT_NE(out.str().find(" gold=nan cure=9000000000000000000 blue=-9000000000000000000 "),
            std::string::npos)
      << out.str();
}

TEST(StateReport, SilentDuringTheCalibration) {
  CityGame run;
  run.Open({.qualityTested = false});
  std::ostringstream out;
  StateReport report(0.1f, out);
  for (int i = 0; i < 60; ++i) {
    run.game.Frame(kCityDt);
    report.AfterFrame(run.game);
  }
  EXPECT_EQ(out.str(), "");
}

// A level that starts again (the calibration's city making way for the real one, or a replay)
// counts its time from its own start, even where the new city takes the old one's memory.
TEST(StateReport, ANewLevelCountsFromItsOwnStart) {
  CityGame run;
  run.Open();
  std::ostringstream out;
  StateReport report(0.5f, out);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      run.game.Frame(kCityDt);
      report.AfterFrame(run.game);
    }
  };
  frames(20);
  run.game.LoadScene(kCityScene);
  frames(20);
  auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u) << out.str();
  EXPECT_EQ(lines[0].substr(0, 6), "t=0.5 ");
  EXPECT_EQ(lines[1].substr(0, 6), "t=0.5 ") << "the second level's time went on from the first's";
}

// A report of one level (the city started from the command line) ends when the player leaves the
// level for the menu; a run from the menu reports every level it plays, each named first.
TEST(StateReport, OneLevelEndsWithItsLevelAndARunFromTheMenuNamesEachLevel) {
  for (bool everyLevel : {false, true}) {
    CityGame run;
    run.Open();
    std::ostringstream out;
    StateReport report(0.5f, out, everyLevel);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        run.game.Frame(kCityDt);
        report.AfterFrame(run.game);
      }
    };
    frames(20);
    run.game.LoadScene(kMenuScene);
    frames(5);
    EXPECT_EQ(report.ended(), !everyLevel);
    run.game.LoadScene(kCityScene);
    frames(20);
    auto lines = Lines(out.str());
    std::vector<std::string> starts;
    for (const std::string& line : lines) starts.push_back(line.substr(0, 6));
    if (everyLevel)
      EXPECT_EQ(starts, (std::vector<std::string>{"level ", "t=0.5 ", "level ", "t=0.5 "}))
          << out.str();
    else
      EXPECT_EQ(starts, (std::vector<std::string>{"t=0.5 "})) << out.str();
  }
}

}  // namespace
}  // namespace mf::testing
