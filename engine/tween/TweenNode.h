#pragma once
// Pooled storage of one tween or sequence. Internal to the tween module: callers
// hold TweenHandles, the manager owns the nodes.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenHandle.h"

namespace ze {

enum class TweenKind : uint8_t { Value, Shake, Punch, Sequence };
// Free: in the pool. Alive: playing or waiting. Dead: ended, storage freed once
// no callback is running.
enum class TweenState : uint8_t { Free, Alive, Dead };

struct alignas(64) TweenNode {
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  static constexpr int kMaxDims = 4;

  // A sequence's timeline item: a child tween (child != kNone) or a callback.
  struct Entry {
    double at = 0;
    uint32_t child = kNone;
    TweenCallback callback;
  };

  // Laid out by use: the first four cache lines hold what starting and playing a value
  // tween read and write (state, timing, values, getter, setter), so a frame that starts
  // many tweens touches as few lines of each node as it can. The callbacks, the shake's
  // shape and the sequence's items come after.
  uint32_t gen = 1;
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Value;
  uint8_t dims = 1;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool relative = false;
  bool started = false;       // delay over (for a child: reached by its sequence)
  bool captured = false;      // start and end values known
  bool fromApplied = false;   // From() already read the end and jumped to the start
  bool completeFired = false; // child: OnComplete ran in the current pass
  bool keyCounted = false;    // counted among the started tweens of its owner and key
  bool hasOnUpdate = false;   // onUpdate is set (read where playing tweens are stepped)
  bool fadeOut = true;
  int loops = 1;              // -1 = forever
  uint32_t parent = kNone;    // sequence that drives this tween
  uint32_t key = 0;
  uint64_t owner = 0;
  float duration = 0;         // one loop; for a sequence its timeline length
  float delay = 0;
  float delayElapsed = 0;
  double elapsed = 0;         // play time after the delay, across loops

  float input[kMaxDims] = {};   // value given at creation (end, offset, strength or punch)
  float start[kMaxDims] = {};
  float end[kMaxDims] = {};
  float change[kMaxDims] = {};  // end - start

  InlineFunction<void(float*)> get;
  InlineFunction<void(const float*)> set;

  TweenCallback onUpdate;
  TweenCallback onComplete;
  TweenCallback onKill;

  double seqPos = -1;         // child: last applied play time (-1: not yet);
                              // sequence: playhead inside the current loop
  int64_t cycle = 0;          // sequence: current loop
  uint64_t seed = 0;
  double lastInsertAt = 0;    // where Join places the next tween
  std::vector<Entry> entries;
  int vibrato = 10;
  float shape = 0;            // shake: randomness in degrees; punch: elasticity

  // Back to a fresh state for reuse; keeps the generation and the entries' capacity.
  void Clear();
  // Play time of all loops (infinite for endless loops).
  double PlaySpan() const;
  // Reads the getter and settles start, end and change (value tweens honour relative).
  void Capture();
  // Value at play time p; returns true (and leaves out untouched) once p reaches the end.
  bool Sample(double p, float* out) const;
  // The exact value a tween lands on when it ends or is completed.
  void FinalValue(float* out) const;
  // The exact start value (yoyo landing, sequence rewind).
  void StartValue(float* out) const;
};

}  // namespace ze
