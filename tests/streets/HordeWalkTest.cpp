// A horde's walk through the streets: the intersections it takes, its ties and the city's border,
// turning in at the target, arriving with its health, retargeting and pausing.
#include <gtest/gtest.h>

#include "outbreak/OutbreakCity.h"
#include "platform/Renderers.h"

namespace mf::testing {
namespace {

using Cell = std::pair<int, int>;

// Every intersection the horde walks to, in order, until it arrives or `seconds` pass.
std::vector<Cell> WalkAndRecord(OutbreakCity& c, const HordeRef& horde, float seconds = 120) {
  std::vector<Cell> cells;
  bool leftSource = false;
  c.RunUntil(
      [&] {
        if (horde.ended()) return true;
        if (!horde->leavingBuilding) leftSource = true;
        Cell cell{int(horde->nextPointLineCol.x), int(horde->nextPointLineCol.y)};
        if (leftSource && (cells.empty() || cells.back() != cell)) cells.push_back(cell);
        return false;
      },
      seconds);
  return cells;
}

struct WalkCase {
  const char* what;
  Cell from, to;
  std::vector<Cell> path;
  Vec2 preEntry;
};

void PrintTo(const WalkCase& w, std::ostream* os) { *os << w.what; }

class HordeWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(HordeWalk, TakesTheNearestIntersectionsAndArrivesWithItsHealth) {
  const WalkCase& w = GetParam();
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, w.from.first, w.from.second);
  Building& target = c.Place(kKindFlat8, w.to.first, w.to.second, {.citizens = 5});
  HordeRef horde = c.Send(source, target, 0.75f);
  EXPECT_EQ(horde->preEntryBuildingPoint, w.preEntry) << w.what;
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 1);

  EXPECT_EQ(WalkAndRecord(c, horde), w.path) << w.what;
  ASSERT_TRUE(horde.ended()) << w.what << ": the horde never arrived";
  EXPECT_EQ(target.zombiesList, std::vector<float>{0.75f});
  EXPECT_EQ(source.sentZombies, 0);
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 0);
  c.Frames(1);
  EXPECT_TRUE(c.Hordes().empty()) << "an arrived horde is removed at once";
}

INSTANTIATE_TEST_SUITE_P(
    Streets, HordeWalk,
    ::testing::Values(WalkCase{"across the city",
                               {0, 0},
                               {2, 2},
                               {{1, 1}, {1, 2}, {2, 2}, {2, 3}},
                               OutbreakCity::Corner(2, 3)},
                      // Both ends of the source's street, and both of the target's, lie at equal
                      // distances: the later candidate ([i+1, j+1]) wins each time.
                      WalkCase{"ties on leaving and turning in",
                               {1, 0},
                               {1, 2},
                               {{2, 1}, {2, 2}, {2, 3}},
                               OutbreakCity::Corner(2, 3)},
                      // Along the border: candidates outside 0 .. squaresSize are skipped.
                      WalkCase{"along the border",
                               {0, 2},
                               {0, 0},
                               {{1, 3}, {1, 2}, {1, 1}},
                               OutbreakCity::Corner(1, 1)},
                      WalkCase{"toward the lower rows",
                               {2, 0},
                               {0, 1},
                               {{2, 1}, {1, 1}, {1, 2}},
                               OutbreakCity::Corner(1, 2)}));

// The street step weighs the four neighbours in the order [i-1, j], [i+1, j], [i, j-1],
// [i, j+1]; on equal distances the later one is taken, and the border cuts candidates off.
TEST(HordeStreetStep, TakesTheLaterOfEqualNeighboursAndStaysOnTheGrid) {
  struct Case {
    Cell at;
    Vec2 finalPoint;
    Cell expected;
  } cases[] = {
      {{1, 1}, {90, 90}, {1, 2}},      // [i+1, j] and [i, j+1] tie
      {{1, 1}, {-30, -30}, {1, 0}},    // [i-1, j] and [i, j-1] tie
      {{1, 1}, {90, -30}, {1, 0}},     // [i+1, j] and [i, j-1] tie
      {{1, 1}, {-30, 90}, {1, 2}},     // [i-1, j] and [i, j+1] tie
      {{0, 0}, {-100, -100}, {0, 1}},  // the corner: only [1, 0] and [0, 1] are candidates
      {{3, 3}, {500, 500}, {3, 2}},    // the far corner: [2, 3] and [3, 2] tie
  };
  OutbreakCity c;
  HordeRef horde = c.Send(c.Place(kKindFlat, 0, 0), c.Place(kKindFlat, 2, 2, {.citizens = 1}));
  for (const Case& k : cases) {
    horde->nextPointLineCol = {float(k.at.first), float(k.at.second)};
    horde->finalPoint = k.finalPoint;
    horde->GetClosestPoint();
    EXPECT_EQ(Cell(int(horde->nextPointLineCol.x), int(horde->nextPointLineCol.y)), k.expected)
        << "from [" << k.at.first << ", " << k.at.second << "]";
    EXPECT_EQ(horde->nextPoint, OutbreakCity::Corner(k.expected.first, k.expected.second));
  }
}

TEST(HordeSetOff, PicksOneOfTheFiveGridsByItsDraw) {
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, 0, 0);
  Building& target = c.Place(kKindFlat, 2, 2, {.citizens = 1});
  c.city().pathPoints4[1][1] = {31, 31};  // tell the fifth grid apart
  struct Case {
    float draw;
    bool fifth;
  } cases[] = {{1.0f, false}, {4.99f, false}, {5.0f, true}, {5.9f, true}};
  for (const Case& k : cases) {
    source.zombiesList.push_back(1);
    c.game.random.Script(k.draw);
    source.MoveZombie(1, target.gameObject().name());
    EXPECT_EQ(c.Hordes().back()->allPathPoints[1][1] == Vec2(31, 31), k.fifth) << k.draw;
  }
}

TEST(HordePause, StandsStillWhilePausedAndWalksOnAfterwards) {
  OutbreakCity c;
  HordeRef horde = c.Send(c.Place(kKindFlat, 0, 0), c.Place(kKindFlat, 2, 2, {.citizens = 1}));
  c.Frames(5);
  c.city().PauseGame();
  Vec3 held = horde->gameObject().position();
  c.Frames(20);
  EXPECT_EQ(horde->gameObject().position(), held);
  EXPECT_FALSE(horde->zidinysAnim->enabled);
  c.city().ResumeGame();
  c.Frames(1);
  EXPECT_NE(horde->gameObject().position(), held);
  EXPECT_TRUE(horde->zidinysAnim->enabled);
}

TEST(HordeDeath, CountsOnceAndLeavesTheObjectForTheEffect) {
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, 0, 0);
  HordeRef horde = c.Send(source, c.Place(kKindFlat, 2, 2, {.citizens = 1}));
  horde->DestroyZidinys();
  horde->DestroyZidinys();  // a second sweep reaches the dying horde again
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 0);
  EXPECT_EQ(source.sentZombies, 0);
  EXPECT_FALSE(horde->meshRenderer->enabled);
  EXPECT_TRUE(horde->zidinysParticle->playing);
  EXPECT_EQ(c.city().killsSession, 0) << "a horde's death is no kill";
  c.Frames(19);
  EXPECT_EQ(c.Hordes().size(), 1u);
  c.Frames(2);
  EXPECT_TRUE(c.Hordes().empty());
}

TEST(HordeSource, AGoneSourceIsSkippedWhenTheHordeEnds) {
  OutbreakCity c;
  Building& source = c.Place(kKindFlat, 0, 0);
  HordeRef horde = c.Send(source, c.Place(kKindFlat, 2, 2, {.citizens = 1}));
  auto& flats = c.city().KindList(kKindFlat);
  flats.erase(flats.begin());
  c.scene().Destroy(source.gameObject());
  c.Frames(1);
  horde->DestroyZidinys();
  EXPECT_EQ(c.city().zombiesNotInBuildingCount, 0);
}

}  // namespace
}  // namespace mf::testing
