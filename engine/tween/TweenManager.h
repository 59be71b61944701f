#pragma once
// Drives every tween and sequence. The engine calls Update once per frame (after
// routines, before LateUpdate). Main thread only.
//
// Contracts:
// - Tweens and sequences made at any time start on the next Update, including
//   those made by a callback during an Update; they play in creation order.
// - A scaled tween advances by scaledDt and so freezes while it is 0; an unscaled
//   one advances by unscaledDt.
// - Callbacks may start, kill or complete any tween (themselves included) and call
//   KillOwner/KillAll; storage is only reused once no callback is running.
// - Storage is pooled: once the pool has grown to the peak number of tweens, neither
//   Update nor starting a tween allocates (for callables that fit InlineFunction).
#include <cstdint>

namespace ze {

struct TweenNode;

class TweenManager {
 public:
  static void Update(float scaledDt, float unscaledDt);

  // Ends every tween and sequence of `owner` (a sequence also when one of its tweens
  // has that owner). complete = false: silently, no callback at all (destroyed
  // objects). complete = true: each jumps to its end value and runs OnComplete.
  // Tweens started by those callbacks survive. Owner 0 means none and matches nothing.
  static void KillOwner(uint64_t owner, bool complete = false);
  // True while `owner` has an active tween or sequence (waiting, paused or playing).
  static bool IsTweening(uint64_t owner);
  // Silently ends everything (scene change, tests).
  static void KillAll();
  // Active tweens and sequences the manager drives (tweens inside a sequence not counted).
  static int ActiveCount();
  // Keeps `count` timelines with room for `entries` items each ready for new sequences
  // (at a level's start), so building a sequence allocates nothing; a freed sequence
  // gives its timeline back.
  static void PrepareSequences(int count, int entries);
  // Keeps room for `count` more tweens than are running (nodes and lists), so starting
  // them allocates nothing.
  static void Reserve(int count);

 private:
  friend class TweenHandle;
  friend class Tween;
  friend class Sequence;

  // Marks "a callback may be running": freed nodes are reused only after the
  // outermost scope closes.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // A fresh Alive node, queued to start on the next Update.
  static uint32_t Allocate();
  static void GiveTimeline(TweenNode& sequence);
  static TweenNode& NodeAt(uint32_t index);
  // The live node a handle names, or null once it ended.
  static TweenNode* Resolve(uint32_t index, uint32_t gen);

  static void Advance(uint32_t index, float dt);
  static void StartNode(uint32_t index, bool replace);
  static void CompleteNode(uint32_t index);
  static void KillNode(uint32_t index, bool silent);
  static void MarkDead(TweenNode& n);
  static void ReplaceOthers(uint32_t index);
  static void Finish(TweenNode& n);
  static void RunEndCallbacks(TweenNode& n);

  static void StepSequence(TweenNode& s, double target, bool completeNow);
  static void MoveTimeline(TweenNode& s, double to);
  static void ForwardChild(TweenNode& c, double raw);
  static void BackwardChild(TweenNode& c, double raw);
  static void Rewind(TweenNode& s);

  static void Compact();
  static void Free(uint32_t index);
};

}  // namespace ze
