/*
 * Fills a pooled node for a value, shake or punch tween and returns its handle, along with
 * pointers to the getter and setter slots inside the node for the caller to fill. SetShape comes
 * afterwards and does nothing if the handle does not resolve.
 */
#include "engine/tween/Tween.h"

#include "engine/sys/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace ze {

TweenHandle Tween::Create(Kind kind, uint64_t owner, uint32_t key, int dims, const float* value, float duration,
                          RawGet*& get, RawSet*& set) {
  const uint32_t index = TweenManager::Allocate();
  TweenNode& n = TweenManager::NodeAt(index);
  n.kind = kind == Kind::Value ? TweenKind::Value : (kind == Kind::Shake ? TweenKind::Shake : TweenKind::Punch);
  n.ease = kind == Kind::Value ? kDefaultEase : Ease::Linear;
  n.owner = owner;
  n.key = key;
  n.dims = static_cast<uint8_t>(dims);
  // Written so that NaN, like a negative duration, becomes 0.
  n.duration = duration > 0.f ? duration : 0.f;
  for (int i = 0; i < dims; ++i) n.input[i] = value[i];
  // Drawn for shakes alone, so starting other tweens does not shift a seeded random sequence.
  if (kind == Kind::Shake) n.seed = Random::NextU64();
  get = &n.get;
  set = &n.set;
  return TweenHandle(index, n.gen);
}

void Tween::SetShape(TweenHandle h, int vibrato, float shape, bool fadeOut) {
  if (TweenNode* n = TweenManager::Resolve(h.index_, h.gen_)) {
    n->vibrato = vibrato;
    n->shape = shape;
    n->fadeOut = fadeOut;
  }
}

}  // namespace ze
