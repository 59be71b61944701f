/*
 * Turns a play time into the float values handed to a tween's setter. Capture fixes start, end and
 * change, Sample evaluates a time inside the play span, and FinalValue supplies the landing value
 * when Sample reports that the span is over. Clear returns the node to its free state for the
 * pool.
 */
#include "engine/tween/TweenNode.h"

#include <cmath>

#include "engine/tween/ShakeCurve.h"

namespace ze {

// The getter and setter each fill one cache line, and a node is a whole number of lines.
static_assert(sizeof(InlineFunction<void(float*)>) == 64 && sizeof(TweenNode) == 512);

// Allocate hands out free nodes without clearing them, so a field left out here would leak into
// the next tween. The generation is not reset; Free raises it afterwards.
void TweenNode::Clear() {
  state = TweenState::Free;
  kind = TweenKind::Value;
  ease = kDefaultEase;
  loopType = LoopType::Restart;
  unscaled = paused = relative = started = captured = fromApplied = completeFired = keyCounted = hasOnUpdate = false;
  dims = 1;
  loops = 1;
  parent = kNone;
  key = 0;
  owner = 0;
  duration = delay = delayElapsed = 0;
  elapsed = 0;
  seqPos = -1;
  cycle = 0;
  for (int i = 0; i < kMaxDims; ++i) input[i] = start[i] = end[i] = change[i] = 0;
  vibrato = 10;
  shape = 0;
  fadeOut = true;
  seed = 0;
  get.Reset();
  set.Reset();
  onComplete.Reset();
  onUpdate.Reset();
  onKill.Reset();
  entries.clear();
  lastInsertAt = 0;
}

double TweenNode::PlaySpan() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

void TweenNode::Capture() {
  captured = true;
  if (get) get(start);
  if (kind != TweenKind::Value) return;
  for (int i = 0; i < dims; ++i) {
    end[i] = relative ? start[i] + input[i] : input[i];
    change[i] = end[i] - start[i];
  }
}

// Returns true once the span is over and then leaves out unwritten, so the caller must fill it
// from FinalValue or StartValue. With duration 2 and 3 loops, p = 5 gives two loops done and t =
// 0.5.
bool TweenNode::Sample(double p, float* out) const {
  if (!(duration > 0.f) || p >= PlaySpan()) return true;
  const double d = duration;
  const double loopsDone = std::floor(p / d);
  const float t = Clamp01(static_cast<float>((p - loopsDone * d) / d));
  const bool backward = loopType == LoopType::Yoyo && std::fmod(loopsDone, 2.0) == 1.0;
  // Yoyo's odd loops run the same curve backwards: t = 0.25 is eased at 0.75.
  const float e = EvaluateEase(ease, backward ? 1.f - t : t);
  switch (kind) {
    case TweenKind::Value: {
      const float carried = loopType == LoopType::Incremental ? static_cast<float>(loopsDone) : 0.f;
      for (int i = 0; i < dims; ++i) out[i] = start[i] + change[i] * carried + change[i] * e;
      break;
    }
    case TweenKind::Shake:
    case TweenKind::Punch: {
      float off[kMaxDims];
      const int steps = ShakeCurve::Steps(vibrato, duration);
      if (kind == TweenKind::Shake)
        ShakeCurve::Shake(e, steps, shape, fadeOut, seed, dims, input, off);
      else
        ShakeCurve::Punch(e, steps, shape, dims, input, off);
      for (int i = 0; i < dims; ++i) out[i] = start[i] + off[i];
      break;
    }
    case TweenKind::Sequence: break;
  }
  return false;
}

void TweenNode::FinalValue(float* out) const {
  if (kind != TweenKind::Value) return StartValue(out);
  if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return StartValue(out);
  double carried = 0;
  if (loopType == LoopType::Incremental) {
    // Three loops carry two full changes: with start 0 and end 10 the last loop lands on 10 + 20 =
    // 30.
    carried = loops > 0 ? loops - 1 : (duration > 0.f ? std::floor(elapsed / duration) : 0.0);
  }
  for (int i = 0; i < dims; ++i) {
    // Copied, not recomputed, so the last setter call gets the end value bit for bit.
    out[i] = carried == 0 ? end[i] : end[i] + change[i] * static_cast<float>(carried);
  }
}

void TweenNode::StartValue(float* out) const {
  for (int i = 0; i < dims; ++i) out[i] = start[i];
}

}  // namespace ze
