/*
 * Checks shakes and punches, which swing a value around its start and bring it back there.
 * RunShake seeds the shared random generator, plays one shake to its end and returns the values
 * written, so that runs can be compared sample by sample. The other tests track the lowest and
 * highest value to judge the swing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/sys/Random.h"
#include "engine/tween/Tween.h"

namespace ze {
namespace {

constexpr uint32_t kRot = TweenKey("rotation");

// Records every value a shake writes.
std::vector<Vector3> RunShake(uint64_t seed, Vector3 start, Vector3 strength) {
  // Seeding comes before the shake is created, so that its draws all follow the seed.
  Random::Seed(seed);
  Vector3 v = start;
  std::vector<Vector3> seen;
  Tween::Shake(1, kRot, [&] { return v; },
               [&](Vector3 x) {
                 v = x;
                 seen.push_back(x);
               },
               strength, 0.5f, 20);
  // Forty frames last about 0.67 s, longer than the 0.5 s shake. It must be over before returning,
  // because its callbacks refer to the locals v and seen.
  for (int i = 0; i < 40; ++i) TweenManager::Update(1.f / 60.f, 1.f / 60.f);
  return seen;
}

TEST_F(TweenTest, ShakeStaysInsideItsStrengthRepeatsBySeedAndEndsOnTheStart) {
  const Vector3 start{1.3f, -0.7f, 0.25f};
  const Vector3 strength{2.f, 3.f, 0.f};
  const auto a = RunShake(42, start, strength);
  ASSERT_FALSE(a.empty());
  float widest = 0.f;
  for (const Vector3& v : a) {
    EXPECT_LE(std::fabs(v.x - start.x), strength.x + 1e-4f);
    EXPECT_LE(std::fabs(v.y - start.y), strength.y + 1e-4f);
    // An axis with no strength must keep its start exactly, without even a rounding error.
    EXPECT_EQ(v.z, start.z);
    widest = std::fmax(widest, (v - start).Magnitude());
  }
  // Without this, a shake that hardly moved would pass the limits above.
  EXPECT_GT(widest, 1.f);
  // The last write has to restore the start bit for bit, or repeated shakes could make a value
  // drift.
  EXPECT_EQ(Bits(a.back().x), Bits(start.x));
  EXPECT_EQ(Bits(a.back().y), Bits(start.y));

  EXPECT_EQ(RunShake(42, start, strength), a);
  EXPECT_NE(RunShake(43, start, strength), a);
}

// Each axis shakes the same whether the others shake or stand still.
TEST_F(TweenTest, AShakingAxisMovesTheSameWhateverTheOthersDo) {
  const Vector3 start{1.3f, -0.7f, 0.25f};
  // The three runs share a seed and differ in which axes have strength. If a still axis changed
  // the random numbers the others receive, the comparisons below would fail.
  const auto all = RunShake(7, start, {2.f, 3.f, 15.f});
  const auto planar = RunShake(7, start, {2.f, 3.f, 0.f});
  const auto turn = RunShake(7, start, {0.f, 0.f, 15.f});
  // The sizes are asserted first because the loop indexes all three lists by the length of one.
  ASSERT_EQ(all.size(), planar.size());
  ASSERT_EQ(all.size(), turn.size());
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bits(planar[i].x), Bits(all[i].x));
    EXPECT_EQ(Bits(planar[i].y), Bits(all[i].y));
    EXPECT_EQ(Bits(turn[i].z), Bits(all[i].z));
    EXPECT_EQ(turn[i].x, start.x);
    EXPECT_EQ(turn[i].y, start.y);
  }
}

TEST_F(TweenTest, PunchSwingsPastTheStartOnlyWhenElastic) {
  for (float elasticity : {1.f, 0.f}) {
    SCOPED_TRACE(elasticity);
    Prop<float> angle(10.f);
    float lowest = 10.f, highest = 10.f;
    Tween::Punch(1, kRot, angle.Get(),
                 [&](float v) {
                   angle.value = v;
                   lowest = std::fmin(lowest, v);
                   highest = std::fmax(highest, v);
                 },
                 30.f, 0.6f, 10, elasticity);
    Step(60, 1.f / 60.f);
    EXPECT_EQ(angle.value, 10.f);
    // The start of 10 plus a punch of 30 gives a peak near 40. The tolerance is there because
    // frames sample the swing and can miss its exact top.
    EXPECT_NEAR(highest, 40.f, 1.f);
    // With elasticity 1 the swing back goes more than 10 below the start. With 0 it stays at or
    // above it.
    if (elasticity > 0.f)
      EXPECT_LT(lowest, 0.f);
    else
      EXPECT_GE(lowest, 10.f);
  }
}

TEST_F(TweenTest, SingleAxisShakeSwingsBothWays) {
  Prop<float> angle(0.f);
  float lowest = 0.f, highest = 0.f;
  Tween::Shake(1, kRot, angle.Get(),
               [&](float v) {
                 angle.value = v;
                 lowest = std::fmin(lowest, v);
                 highest = std::fmax(highest, v);
               },
               15.f, 1.f, 10, 0.f, false);
  // Seventy frames last about 1.17 s, so the one-second shake has ended and the angle is back at
  // 0.
  Step(70, 1.f / 60.f);
  EXPECT_LT(lowest, -10.f);
  EXPECT_GT(highest, 10.f);
  EXPECT_EQ(angle.value, 0.f);
}

}  // namespace
}  // namespace ze
