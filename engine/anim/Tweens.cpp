/*
 * Turns common animations of transforms and UI components into tweens, each made of an owner id, a
 * property key, a getter and a setter. Transform tweens run under the game object's id, while
 * fades, colours and fills run under the component's own id, and the Kill and IsTweening calls
 * rely on that split. Starting on a null or dead target gives an empty handle. The getters and
 * setters hold a Ref and check it at every call, so a target that goes away mid-tween is skipped,
 * not touched.
 */
#include "engine/anim/Tweens.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ze {

namespace {
// Property keys, worked out once at compile time.
constexpr uint32_t kAlphaKey = TweenKey("alpha");
constexpr uint32_t kAnchoredPositionKey = TweenKey("anchoredPosition");
constexpr uint32_t kColorKey = TweenKey("color");
constexpr uint32_t kFillAmountKey = TweenKey("fillAmount");
constexpr uint32_t kLocalPositionKey = TweenKey("localPosition");
// The single axes have keys of their own, distinct from the whole-position keys above.
constexpr uint32_t kLocalPositionXKey = TweenKey("localPosition.x");
constexpr uint32_t kLocalPositionYKey = TweenKey("localPosition.y");
constexpr uint32_t kLocalScaleKey = TweenKey("localScale");
constexpr uint32_t kPositionKey = TweenKey("position");
constexpr uint32_t kPositionXKey = TweenKey("position.x");
constexpr uint32_t kPositionYKey = TweenKey("position.y");
constexpr uint32_t kRotationKey = TweenKey("rotation");

// The object's id, not the transform's, so Kill on the object finds these tweens directly.
uint64_t Id(const Transform* t) { return t->gameObject()->InstanceId(); }
// The null test must come first, as gameObject() is called on the pointer.
bool Alive(const Transform* t) { return t && t->gameObject()->IsAlive(); }
}  // namespace

TweenHandle Tweens::Move(Transform* t, Vector3 to, float d) {
  if (!Alive(t)) return {};
  // The lambdas outlive this call, so they capture the Ref and not the bare pointer.
  Ref<Transform> r(t);
  return Tween::To(Id(t), kPositionKey, [r] { return r ? r->position() : Vector3{}; },
                   [r](Vector3 v) { if (r) r->set_position(v); }, to, d);
}

TweenHandle Tweens::LocalMove(Transform* t, Vector3 to, float d) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::To(Id(t), kLocalPositionKey, [r] { return r ? r->localPosition() : Vector3{}; },
                   [r](Vector3 v) { if (r) r->set_localPosition(v); }, to, d);
}

namespace {
// One axis of the position, world or local, as its own property so it does not
// replace a tween of the other axis.
TweenHandle MoveAxis(Transform* t, int axis, bool local, float to, float d) {
  if (!Alive(t)) return {};
  // Indexed by local, then axis: [0][1] is the world y key and [1][0] the local x key.
  static constexpr uint32_t kKeys[2][2] = {{kPositionXKey, kPositionYKey}, {kLocalPositionXKey, kLocalPositionYKey}};
  Ref<Transform> r(t);
  auto get = [r, local] { return !r ? Vector3{} : local ? r->localPosition() : r->position(); };
  return Tween::To(
      Id(t), kKeys[local][axis], [get, axis] { Vector3 p = get(); return axis ? p.y : p.x; },
      [r, get, axis, local](float v) {
        if (!r) return;
        // The position is read afresh at every step and only one axis changed, so a tween on the
        // other axis keeps its progress: writing x = 5 while y has reached 30 gives (5, 30).
        Vector3 p = get();
        (axis ? p.y : p.x) = v;
        local ? r->set_localPosition(p) : r->set_position(p);
      },
      to, d);
}
}  // namespace

TweenHandle Tweens::MoveX(Transform* t, float to, float d) { return MoveAxis(t, 0, false, to, d); }
TweenHandle Tweens::MoveY(Transform* t, float to, float d) { return MoveAxis(t, 1, false, to, d); }
TweenHandle Tweens::LocalMoveX(Transform* t, float to, float d) { return MoveAxis(t, 0, true, to, d); }
TweenHandle Tweens::LocalMoveY(Transform* t, float to, float d) { return MoveAxis(t, 1, true, to, d); }

// Works on the anchored position under its own key, apart from Move and LocalMove.
TweenHandle Tweens::AnchorPos(RectTransform* t, Vector2 to, float d) {
  if (!Alive(t)) return {};
  Ref<RectTransform> r(t);
  return Tween::To(Id(t), kAnchoredPositionKey, [r] { return r ? r->anchoredPosition() : Vector2{}; },
                   [r](Vector2 v) { if (r) r->set_anchoredPosition(v); }, to, d);
}

TweenHandle Tweens::Scale(Transform* t, Vector3 to, float d) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::To(Id(t), kLocalScaleKey, [r] { return r ? r->localScale() : Vector3{}; },
                   [r](Vector3 v) { if (r) r->set_localScale(v); }, to, d);
}

// Tweens the local Euler angles as a vector, under the key that ShakeRotation and PunchRotation
// also use.
TweenHandle Tweens::Rotate(Transform* t, Vector3 euler, float d) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::To(Id(t), kRotationKey, [r] { return r ? r->localEulerAngles() : Vector3{}; },
                   [r](Vector3 v) { if (r) r->set_localEulerAngles(v); }, euler, d);
}

// Here the duration comes before the strength; Tween::Shake takes them the other way round.
TweenHandle Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::Shake(Id(t), kRotationKey, [r] { return r ? r->localEulerAngles() : Vector3{}; },
                      [r](Vector3 v) { if (r) r->set_localEulerAngles(v); }, strength, d, vibrato, randomness);
}

// Shakes the local position, so it has its key in common with LocalMove and not with Move.
TweenHandle Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::Shake(Id(t), kLocalPositionKey, [r] { return r ? r->localPosition() : Vector3{}; },
                      [r](Vector3 v) { if (r) r->set_localPosition(v); }, strength, d, vibrato, randomness);
}

TweenHandle Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::Punch(Id(t), kRotationKey, [r] { return r ? r->localEulerAngles() : Vector3{}; },
                      [r](Vector3 v) { if (r) r->set_localEulerAngles(v); }, punch, d, vibrato, elasticity);
}

// Has its key in common with Scale, since both drive the local scale.
TweenHandle Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  if (!Alive(t)) return {};
  Ref<Transform> r(t);
  return Tween::Punch(Id(t), kLocalScaleKey, [r] { return r ? r->localScale() : Vector3{}; },
                      [r](Vector3 v) { if (r) r->set_localScale(v); }, punch, d, vibrato, elasticity);
}

// Changes only the alpha and leaves the other channels to whoever sets them. ColorTo writes the
// whole colour, alpha included, under another key, so when both run on one graphic the setter
// called last in a frame decides the alpha.
TweenHandle Tweens::Fade(Graphic* g, float alpha, float d) {
  if (!g || !g->IsAlive()) return {};
  Ref<Graphic> r(g);
  return Tween::To(g->InstanceId(), kAlphaKey, [r] { return r ? r->color.a : 0.f; },
                   [r](float v) { if (r) r->color.a = v; }, alpha, d);
}

// The key is the same as for a Graphic, but the id is the group's own, so fading a group and an
// image on one object are two separate tweens.
TweenHandle Tweens::Fade(CanvasGroup* g, float alpha, float d) {
  if (!g || !g->IsAlive()) return {};
  Ref<CanvasGroup> r(g);
  return Tween::To(g->InstanceId(), kAlphaKey, [r] { return r ? r->alpha : 0.f; },
                   [r](float v) { if (r) r->alpha = v; }, alpha, d);
}

TweenHandle Tweens::ColorTo(Graphic* g, Color to, float d) {
  if (!g || !g->IsAlive()) return {};
  Ref<Graphic> r(g);
  return Tween::To(g->InstanceId(), kColorKey, [r] { return r ? r->color : Color{}; },
                   [r](Color v) { if (r) r->color = v; }, to, d);
}

// The owner is the image itself, so Kill with that image stops the fill and leaves the object's
// moves running.
TweenHandle Tweens::Fill(Image* image, float amount, float d) {
  if (!image || !image->IsAlive()) return {};
  Ref<Image> r(image);
  return Tween::To(image->InstanceId(), kFillAmountKey, [r] { return r ? r->fillAmount : 0.f; },
                   [r](float v) { if (r) r->fillAmount = v; }, amount, d);
}

// A null or dead owner gives a sequence under id 0, tied to no object, so the caller needs the
// returned value to control it.
Sequence Tweens::MakeSequence(const GameObject* owner) {
  return Sequence::Create(owner && owner->IsAlive() ? owner->InstanceId() : 0);
}

void Tweens::Kill(const GameObject* g, bool complete) {
  // Only null is refused: tweens of an object that is no longer alive can still be killed.
  if (!g) return;
  TweenManager::KillOwner(g->InstanceId(), complete);
  // Needed for the tweens under component ids. For an object with an Image, a Scale is found by
  // the call above and a Fade of the image by this loop. Child objects are not visited.
  for (auto& c : g->components()) TweenManager::KillOwner(c->InstanceId(), complete);
}

// Reaches tweens owned by the component itself, such as Fade, ColorTo and Fill. A Move or Scale
// started through a Transform belongs to the game object and needs the overload above.
void Tweens::Kill(const Component* c, bool complete) {
  if (c) TweenManager::KillOwner(c->InstanceId(), complete);
}

// Looks under the same ids as Kill, the object first and then its components, and stops at the
// first hit.
bool Tweens::IsTweening(const GameObject* g) {
  if (!g) return false;
  if (TweenManager::IsTweening(g->InstanceId())) return true;
  for (auto& c : g->components())
    if (TweenManager::IsTweening(c->InstanceId())) return true;
  return false;
}

}  // namespace ze
