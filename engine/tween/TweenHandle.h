#pragma once
// A caller's grip on one running tween (or sequence, see Sequence.h). Handles are
// small values and safe to keep after the tween ends: every query then reads
// inactive (IsActive() false, Elapsed()/Duration() 0) and every setting or control
// call does nothing. Settings chain: Tween::To(...).SetEase(Ease::OutBack).SetDelay(1).
//
// Settings that shape the start (SetDelay, SetRelative, From) only count before the
// tween starts; ease, loops, callbacks and pause may change at any time.
// A tween placed in a sequence is driven by it: Kill, Complete, Pause and Play on
// that tween are ignored (control the sequence instead), and its delay and loops
// must be set before it is added.
#include <cstdint>
#include <string_view>

#include "engine/sys/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace ze {

// How a tween with several loops plays each one after the first:
// Restart jumps back to the start; Yoyo plays backwards every second loop (so an
// even loop count ends on the start value); Incremental continues from where the
// previous loop ended (each loop adds end - start). Sequences treat Incremental as Restart.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

using TweenCallback = InlineFunction<void()>;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: not yet finished, killed or completed (a tween waiting out its delay is active).
  bool IsActive() const;
  // Active and not paused (inside a sequence: the sequence is active and not paused).
  bool IsPlaying() const;
  // Seconds played after the delay, across loops.
  float Elapsed() const;
  // Seconds of one loop (for a sequence: its timeline, intervals included).
  float Duration() const;
  uint64_t Owner() const;

  // Default for value tweens is kDefaultEase (OutQuad); shake and punch default to Linear.
  TweenHandle& SetEase(Ease ease);
  // By name, see EaseFromName ("OutBack", "easeInOutSine"); an unknown name logs a
  // warning and keeps the current ease.
  TweenHandle& SetEase(std::string_view name);
  TweenHandle& SetDelay(float seconds);
  // loops: how many times to play, -1 = forever (0 counts as 1).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // End = start + the given value (read when the tween starts). With From: the
  // start is current + the given value.
  TweenHandle& SetRelative(bool relative = true);
  // Plays from the given end value to the current one. The current value is read
  // and the target jumps to the start value right away, so a delayed From tween
  // holds its start pose through the delay.
  TweenHandle& From();
  // As From(), starting at `value` (same type as the tween's).
  TweenHandle& From(float value);
  TweenHandle& From(Vector2 value);
  TweenHandle& From(Vector3 value);
  TweenHandle& From(Color value);
  // Runs on real (unscaled) time, so it keeps going while the time scale is 0.
  TweenHandle& SetUnscaled(bool unscaled = true);

  // Runs once after the final setter call (natural end, Complete(), Kill(true),
  // KillOwner(owner, true)). Inside a sequence: each time the sequence plays it to the end.
  TweenHandle& OnComplete(TweenCallback fn);
  // Runs after every setter call while playing. Don't replace it from inside itself.
  TweenHandle& OnUpdate(TweenCallback fn);
  // Runs once when the tween ends by its own completion or by this handle's Kill()
  // or Complete(), or by KillOwner(owner, true); never for the silent endings:
  // KillOwner(owner, false), KillAll(), or replacement by a newer tween on the
  // same property. It runs after OnComplete.
  TweenHandle& OnKill(TweenCallback fn);

  TweenHandle& Pause();
  TweenHandle& Play();
  // Stops the tween where it is, calling no completion callback (OnKill still runs);
  // with complete = true it is Complete().
  void Kill(bool complete = false);
  // Jumps to the end value (the end of the last loop; for endless loops, the end
  // of the current one), then runs OnUpdate, OnComplete and OnKill.
  void Complete();

  bool operator==(const TweenHandle&) const = default;

 protected:
  friend class Tween;
  friend class Sequence;
  friend class TweenManager;
  TweenHandle(uint32_t index, uint32_t gen) : index_(index), gen_(gen) {}

  uint32_t index_ = 0;
  uint32_t gen_ = 0;  // nodes start at generation 1, so a default handle never resolves

 private:
  TweenHandle& FromValue(int dims, const float* value);
};

}  // namespace ze
