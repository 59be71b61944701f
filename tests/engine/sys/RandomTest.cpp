/*
 * Checks the random generator for repeatable sequences, correct range ends and defined results for
 * odd ranges. Its state is shared by the whole process, so each test seeds it before drawing.
 * Fixed seeds also make the sampled checks give the same outcome on each run.
 */
#include "engine/sys/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace ze {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<uint64_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::NextU64());
    // A ranged draw joins the raw ones so that the mapping onto a range is compared too.
    out.push_back(uint64_t(Random::RangeInclusive(0, 1000)));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  // Pinned so a change of generator or mapping shows up as a failure, not as drifting tests.
  Random::Seed(1);
  EXPECT_EQ(Random::NextU64(), 0xb3f2af6d0fc710c5ull);
}

TEST(Random, IntegerRangesHonourTheirEnds) {
  Random::Seed(7);
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 2000; ++i) {
    inclusive.insert(Random::RangeInclusive(-2, 2));
    exclusive.insert(Random::RangeExclusive(-2, 2));
  }
  EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(exclusive, (std::set<int>{-2, -1, 0, 1}));

  // Degenerate and full-width ranges neither loop nor overflow.
  EXPECT_EQ(Random::RangeExclusive(5, 5), 5);
  // A reversed range gives its first argument, as an empty one does.
  EXPECT_EQ(Random::RangeExclusive(5, 1), 5);
  EXPECT_EQ(Random::RangeInclusive(5, 5), 5);
  EXPECT_EQ(Random::RangeInclusive(9, 1), 9);
  EXPECT_EQ(Random::Below(0), 0u);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 64; ++i) {
    // This range holds 2^32 values, one more than a 32-bit count can express.
    const int v = Random::RangeInclusive(INT_MIN, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
    EXPECT_LT(Random::RangeExclusive(INT_MIN, INT_MAX), INT_MAX);
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeStaysInsideEitherOrder) {
  Random::Seed(3);
  // Both start at the wrong end so that min and max pull them outwards.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Range(2.f, 4.f);
    ASSERT_GE(v, 2.f);
    ASSERT_LE(v, 4.f);
    lo = std::min(lo, Random::Value());
    hi = std::max(hi, Random::Value());
    const float swapped = Random::Range(1.f, -1.f);
    ASSERT_GE(swapped, -1.f);
    ASSERT_LE(swapped, 1.f);
  }
  // With uniform draws, the chance that 5000 of them all miss the lowest hundredth is 0.99^5000,
  // about 1.5e-22.
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

}  // namespace
}  // namespace ze
