#pragma once
// A timeline of tweens and callbacks that plays as one tween. Build it right after
// Create; it starts on the next Update (after its own delay) and can no longer be
// changed then. Tweens added to it are driven by it: their own delay and loops
// (endless loops count as one) set their span on the timeline, their pause and
// unscaled flags are ignored, and their start values are read when the timeline
// first reaches them. Tweens in a sequence never replace or get replaced by other
// tweens on their property. Sequences do not nest.
//
// Timing: Append places a tween at the current end; Join places it where the
// previous Append/Join/Insert placed its tween; Insert places it at an absolute
// time. Intervals lengthen the timeline; PrependInterval shifts everything later.
// Callbacks run when the playhead passes their time (once per pass; a yoyo loop
// passes them backwards too).
//
// Loops: Restart puts every tween back to its start value and plays again; Yoyo
// plays the timeline backwards every second loop.
#include "engine/tween/TweenHandle.h"

namespace ze {

struct TweenNode;

class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  // owner (an object id, 0 = none) lets KillOwner and IsTweening find the sequence.
  static Sequence Create(uint64_t owner = 0);

  // A tween that is inactive, already started, already in a sequence, or itself a
  // sequence is refused with a warning.
  Sequence& Append(TweenHandle tween);
  Sequence& Join(TweenHandle tween);
  Sequence& Insert(float atSeconds, TweenHandle tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback fn);
  Sequence& InsertCallback(float atSeconds, TweenCallback fn);

  Sequence& SetDelay(float seconds) { TweenHandle::SetDelay(seconds); return *this; }
  // LoopType::Incremental plays as Restart.
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { TweenHandle::SetLoops(loops, type); return *this; }
  Sequence& SetUnscaled(bool unscaled = true) { TweenHandle::SetUnscaled(unscaled); return *this; }
  Sequence& OnComplete(TweenCallback fn) { TweenHandle::OnComplete(std::move(fn)); return *this; }
  Sequence& OnUpdate(TweenCallback fn) { TweenHandle::OnUpdate(std::move(fn)); return *this; }
  Sequence& OnKill(TweenCallback fn) { TweenHandle::OnKill(std::move(fn)); return *this; }
  Sequence& Pause() { TweenHandle::Pause(); return *this; }
  Sequence& Play() { TweenHandle::Play(); return *this; }

 private:
  // Curves and start values belong to the tweens inside.
  using TweenHandle::From;
  using TweenHandle::SetEase;
  using TweenHandle::SetRelative;

  Sequence(uint32_t index, uint32_t gen) : TweenHandle(index, gen) {}
  TweenNode* Building();
  Sequence& Place(double at, TweenHandle tween);
  Sequence& PlaceCallback(double at, TweenCallback fn);
};

}  // namespace ze
