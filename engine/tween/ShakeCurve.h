#pragma once
// Offsets that shake and punch tweens add to their start value. Both curves are
// exactly zero at t = 0 and t = 1, so those tweens end where they began.
#include <cstdint>

namespace ze {

class ShakeCurve {
 public:
  // Number of swings for a curve: vibrato per second over the duration, at least 2.
  static int Steps(int vibrato, float duration);

  // Random jolts that flip direction every step. `randomness` (degrees, 0..180) bends
  // each new direction away from the straight reversal; `seed` fixes the pattern, so a
  // seeded ze::Random reproduces a shake. x and y share one direction in the plane,
  // z swings on its own; a single axis just swings back and forth.
  static void Shake(float t, int steps, float randomness, bool fadeOut, uint64_t seed, int dims,
                    const float* strength, float* out);

  // A hit along `punch` that springs back past the start and settles. `elasticity`
  // (0..1) is how far each swing goes back past the start relative to the swing out.
  static void Punch(float t, int steps, float elasticity, int dims, const float* punch, float* out);
};

}  // namespace ze
