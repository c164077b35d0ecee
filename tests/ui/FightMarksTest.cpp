#include <gtest/gtest.h>

#include "city/CityFixture.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"
#include "ui/FightMarks.h"

namespace mf {
namespace {

using testing::CityGame;

struct Marks {
  const ParticleEffect* sparks;
  const Image* fallMark;
};

Marks MarksOf(Building& b) {
  SceneObject& o = b.gameObject();
  return {o.FindChild(FightMarks::kSparksName)->Get<ParticleEffect>(),
          o.FindChild(FightMarks::kFallMarkPath)->Get<Image>()};
}

// Sets the building up for a fight in its next step, with `citizens` of the given health, the
// units made or lost by hand counted as the city's checks expect.
void FightNext(CityGame& run, Building& b, std::vector<float> citizens, int zombies) {
  run.SetUnits(b.citizensList, std::move(citizens));
  run.SetUnits(b.policemanList, {});
  run.SetUnits(b.militaryList, {});
  run.SetUnits(b.zombiesList, std::vector<float>(size_t(zombies), 1.0f));
  b.fightTimeInit = -1000;
}

TEST(FightMarks, AFightSparksAndAFallShowsTheSkullForAMomentOfGameTime) {
  CityGame run;
  CityManager& city = run.Open();
  Building& b = *city.KindList(kKindFlat)[0];
  run.Frames(2);
  Marks m = MarksOf(b);
  ASSERT_NE(m.sparks, nullptr);
  ASSERT_NE(m.fallMark, nullptr);

  FightNext(run, b, std::vector<float>(20, 1.0f),
            1);  // full health: one zombie's strike fells nobody
  run.Frames(2);
  EXPECT_TRUE(m.sparks->playing);
  EXPECT_FALSE(m.fallMark->enabled);

  FightNext(run, b, std::vector<float>(20, 0.001f), 5);  // the first strike fells them
  run.Frames(2);
  EXPECT_TRUE(m.fallMark->enabled);
  run.Frames(int(FightMarks::kFallMarkFor * 30) + 2);
  EXPECT_FALSE(m.fallMark->enabled) << "the mark is brief";
}

TEST(FightMarks, NoFightNoMarks) {
  CityGame run;
  CityManager& city = run.Open();
  Building& b = *city.KindList(kKindFlat)[0];
  run.Frames(2);
  FightNext(run, b, std::vector<float>(20, 0.001f), 0);
  run.Frames(2);
  Marks m = MarksOf(b);
  EXPECT_FALSE(m.sparks->playing);
  EXPECT_FALSE(m.fallMark->enabled);
}

}  // namespace
}  // namespace mf
