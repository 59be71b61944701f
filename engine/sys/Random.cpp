/*
 * Runs one process-wide generator with four 64-bit words of state. NextU64 advances it and the
 * range functions draw through it, so each draw shifts what later callers get. Seed replaces the
 * whole state, which makes the sequence after it repeatable.
 */
#include "engine/sys/Random.h"

#include <random>

namespace ze {
namespace {
struct State {
  uint64_t s[4];
};

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void SeedState(State& st, uint64_t seed) {
  // SplitMix64 advances seed by reference, so the four words differ, and even seed 0 avoids the
  // all-zero state, in which the generator would return 0 forever.
  for (auto& w : st.s) w = SplitMix64(seed);
}

State& Gen() {
  static State st = [] {
    std::random_device rd;
    State s;
    SeedState(s, (uint64_t(rd()) << 32) ^ rd());
    return s;
  }();
  return st;
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) { SeedState(Gen(), seed); }

uint64_t Random::NextU64() {
  uint64_t* s = Gen().s;
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

uint64_t Random::Below(uint64_t bound) {
  if (bound == 0) return 0;
  // Rejection on the top of the 64-bit range keeps every residue equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  // For bound 10 the remainder is 5, so the top 6 values are redrawn and the count of those kept
  // is a multiple of 10.
  uint64_t x;
  do x = NextU64();
  while (x >= limit);
  return x % bound;
}

int Random::RangeExclusive(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the span of two ints can exceed INT_MAX.
  const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
  return int(int64_t(minInclusive) + int64_t(Below(span)));
}

int Random::RangeInclusive(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1;
  return int(int64_t(min) + int64_t(Below(span)));
}

float Random::Value() {
  constexpr float kSteps = 16777215.0f;  // 2^24 - 1, so both 0 and 1 come out
  return float(NextU64() >> 40) / kSteps;
}

float Random::Range(float min, float max) {
  const float v = Value();
  // Returned directly, as min + (max - min) can round to something other than max.
  if (v >= 1.0f) return max;
  const float r = min + (max - min) * v;
  const float lo = min < max ? min : max, hi = min < max ? max : min;
  return r < lo ? lo : r > hi ? hi : r;
}

}  // namespace ze
