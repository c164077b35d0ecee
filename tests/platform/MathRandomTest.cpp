#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace mf {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Math, TurningAboutTheVerticalMatchesTheQuaternionTurn) {
  for (float degrees : {0.0f, 45.0f, 90.0f, -30.0f, 180.0f, 270.0f}) {
    Vec3 v{10, 30, 40};
    ExpectNear(RotateAboutVertical(v, degrees), Quat::AngleAxis(degrees, Vec3::Up()) * v);
  }
  // Pins the sign of a turn, which the comparison above leaves open if both sides agree on it: +90
  // degrees takes +x to -z.
  ExpectNear(RotateAboutVertical({1, 0, 0}, 90), {0, 0, -1});
}

TEST(Math, EulerAnglesRoundTripAndLookRotationFacesTheTarget) {
  Vec3 angles{30, 120, 10};
  // The turned vectors are compared, not the angles, because different Euler triples can stand for
  // one rotation.
  ExpectNear(Quat::Euler(Quat::Euler(angles).EulerAngles()) * Vec3{1, 2, 3},
             Quat::Euler(angles) * Vec3{1, 2, 3});
  Quat look = Quat::LookRotation({1, -1, 0});
  ExpectNear(look * Vec3::Forward(), Vec3{1, -1, 0}.Normalized());
  // Right is up x forward: looking along +z, right is +x.
  ExpectNear(Quat::LookRotation({0, 0, 1}) * Vec3::Right(), {1, 0, 0});
}

TEST(Random, FloatRangesIncludeBothEndsAndIntegerRangesExcludeTheTop) {
  Random r(7);
  bool sawTop = false, sawBottom = false;
  for (int i = 0; i < 200000; ++i) {
    float f = r.Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    int n = r.Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    // Both ends come out as 2, so a range of zero width has to return that value.
    float small = r.Range(2.0f, 2.0f + 1e-6f * 0);
    ASSERT_EQ(small, 2.0f);
    int two = r.Range(0, 2);
    sawTop |= two == 1;
    sawBottom |= two == 0;
  }
  EXPECT_TRUE(sawTop && sawBottom);
}

// The first draws of a seed, pinned: the engine's output is fixed by the standard and the ranges
// are the game's own arithmetic, so every standard library (the browser build's too) draws these.
TEST(Random, TheFirstDrawsOfASeedAreTheSameOnEveryBuild) {
  Random r(2024);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 1000));
  EXPECT_EQ(ints, (std::vector<int>{974, 969, 181, 714, 12, 877}));
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.936450779f);
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.566819906f);
  Random wide(7);
  EXPECT_EQ(wide.Range(-5, 5), 0);
  EXPECT_EQ(wide.Range(0, 2), 0);
  EXPECT_EQ(wide.Range(100, 1 << 30), 396533554) << "a span far over 2^16";
}

TEST(Random, SameSeedSameDrawsAndScriptedDrawsComeFirst) {
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0.0f, 100.0f), b.Range(0.0f, 100.0f));
  // Scripted values are results, not fractions of the range: 3.9 in 0 to 10 gives 3, not 39.
  a.Script({0.25f, 3.9f});
  EXPECT_EQ(a.Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(a.Range(0, 10), 3) << "an integer draw truncates the scripted value";
  EXPECT_EQ(a.ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace mf
