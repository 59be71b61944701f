#pragma once
// The game's one random generator. A given seed yields the same sequence on every platform
// and library version (xoshiro256** with our own range mapping), so tests can pin outcomes.
// Main thread only. Until Seed() is called the generator starts from system entropy.
#include <cstdint>

namespace ze {

class Random {
 public:
  static void Seed(uint64_t seed);

  // Uniform in [minInclusive, maxExclusive); returns minInclusive when max <= min.
  static int RangeExclusive(int minInclusive, int maxExclusive);
  // Uniform in [min, max], both ends included; returns min when max <= min.
  static int RangeInclusive(int min, int max);
  // Uniform in [min, max], both ends reachable; the bounds may come in either order.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends reachable (24-bit steps).
  static float Value();

  // Raw 64 random bits, for callers that need their own mapping.
  static uint64_t NextU64();
  // Uniform in [0, bound); 0 when bound is 0. Unbiased.
  static uint64_t Below(uint64_t bound);
};

}  // namespace ze
