#include "engine/tween/ShakeCurve.h"

#include <cmath>
#include <numbers>

namespace ze {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Stateless per-step randomness: each step's jolt depends only on (seed, step), so
// the curve can be sampled at any time without storing a path.
uint64_t Mix(uint64_t seed, uint64_t k) {
  uint64_t z = seed + (k + 1) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Maps 24 bits to [-1, 1].
float Signed(uint64_t bits) { return static_cast<float>(bits & 0xFFFFFF) / 8388607.5f - 1.f; }

void ShakePoint(int k, int steps, float randomness, bool fadeOut, uint64_t seed, int dims,
                const float* strength, float* p) {
  if (k <= 0 || k >= steps) {
    for (int i = 0; i < dims; ++i) p[i] = 0.f;
    return;
  }
  const float decay = fadeOut ? static_cast<float>(steps - k) / static_cast<float>(steps) : 1.f;
  const uint64_t h = Mix(seed, static_cast<uint64_t>(k));
  const float jitter = randomness * kPi / 180.f;
  // Only the axes that shake need a direction (a turn shakes one axis of three); an axis
  // of no strength stays at 0.
  const auto shakes = [&](int i) { return i < dims && strength[i] != 0.f; };
  float dir[4] = {};
  if (shakes(0) || shakes(1)) {
    // A planar shake starts in a random direction; a single axis starts positive.
    const float a0 = dims >= 2 ? (Signed(Mix(seed, 0)) + 1.f) * kPi : 0.f;
    const float a = a0 + static_cast<float>(k) * kPi + jitter * Signed(h);
    dir[0] = std::cos(a), dir[1] = std::sin(a);
  }
  if (shakes(2) || shakes(3)) {
    const float b = static_cast<float>(k) * kPi + jitter * Signed(h >> 32);
    dir[2] = dir[3] = std::cos(b);
  }
  for (int i = 0; i < dims; ++i) p[i] = shakes(i) ? strength[i] * decay * dir[i] : 0.f;
}

void PunchPoint(int k, int steps, float elasticity, int dims, const float* punch, float* p) {
  if (k <= 0 || k >= steps) {
    for (int i = 0; i < dims; ++i) p[i] = 0.f;
    return;
  }
  const float decay = static_cast<float>(steps - k) / static_cast<float>(steps - 1);
  const float side = (k % 2 == 1) ? 1.f : -elasticity;
  for (int i = 0; i < dims; ++i) p[i] = punch[i] * decay * side;
}

// Splits t into (step, fraction); false at or beyond the ends, where the offset is 0.
bool Locate(float t, int steps, int& k, float& u) {
  if (!(t > 0.f) || t >= 1.f) return false;
  const float pos = t * static_cast<float>(steps);
  k = static_cast<int>(pos);
  if (k >= steps) k = steps - 1;
  u = pos - static_cast<float>(k);
  return true;
}

void Zero(int dims, float* out) {
  for (int i = 0; i < dims; ++i) out[i] = 0.f;
}

}  // namespace

int ShakeCurve::Steps(int vibrato, float duration) {
  const float n = std::round(static_cast<float>(vibrato) * duration);
  if (!(n > 2.f)) return 2;
  return n > 10000.f ? 10000 : static_cast<int>(n);
}

void ShakeCurve::Shake(float t, int steps, float randomness, bool fadeOut, uint64_t seed, int dims,
                       const float* strength, float* out) {
  int k;
  float u;
  if (!Locate(t, steps, k, u)) return Zero(dims, out);
  float a[4], b[4];
  ShakePoint(k, steps, randomness, fadeOut, seed, dims, strength, a);
  ShakePoint(k + 1, steps, randomness, fadeOut, seed, dims, strength, b);
  for (int i = 0; i < dims; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
}

void ShakeCurve::Punch(float t, int steps, float elasticity, int dims, const float* punch, float* out) {
  int k;
  float u;
  if (!Locate(t, steps, k, u)) return Zero(dims, out);
  float a[4], b[4];
  PunchPoint(k, steps, elasticity, dims, punch, a);
  PunchPoint(k + 1, steps, elasticity, dims, punch, b);
  // Swings ease in and out so the spring reads smooth rather than zig-zag.
  const float s = (1.f - std::cos(u * kPi)) * 0.5f;
  for (int i = 0; i < dims; ++i) out[i] = a[i] + (b[i] - a[i]) * s;
}

}  // namespace ze
