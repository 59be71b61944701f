#pragma once
// Tweens of scene objects: moves, scale, rotation, fades, colours, fills, numbers.
// Transform tweens belong to the object, graphic tweens to the component; all die
// silently with their object. A new tween on the same property of the same
// object replaces the running one when it starts. Default ease: OutQuad.
#include "engine/sys/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace ze {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Transform;

class Tweens {
 public:
  static TweenHandle Move(Transform* t, Vector3 to, float duration);
  static TweenHandle LocalMove(Transform* t, Vector3 to, float duration);
  static TweenHandle MoveX(Transform* t, float to, float duration);
  static TweenHandle MoveY(Transform* t, float to, float duration);
  static TweenHandle LocalMoveX(Transform* t, float to, float duration);
  static TweenHandle LocalMoveY(Transform* t, float to, float duration);
  static TweenHandle AnchorPos(RectTransform* t, Vector2 to, float duration);
  static TweenHandle Scale(Transform* t, Vector3 to, float duration);
  static TweenHandle Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
  // To local euler angles in degrees; a z of 720 turns twice.
  static TweenHandle Rotate(Transform* t, Vector3 euler, float duration);
  static TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 90);
  static TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 90);
  static TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1);
  static TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  // Alpha of an image or text, or of a group.
  static TweenHandle Fade(Graphic* g, float alpha, float duration);
  static TweenHandle Fade(CanvasGroup* g, float alpha, float duration);
  static TweenHandle ColorTo(Graphic* g, Color to, float duration);
  static TweenHandle Fill(Image* image, float amount, float duration);
  // A number from `from` to `to`, handed to `set` each frame; owned by `owner`.
  template <class Set>
  static TweenHandle Number(Component* owner, float from, float to, float duration, Set set);

  static Sequence MakeSequence(const GameObject* owner);
  // Kills the tweens of an object and of its components.
  static void Kill(const GameObject* g, bool complete = false);
  static void Kill(const Component* c, bool complete = false);
  static bool IsTweening(const GameObject* g);
};

}  // namespace ze

#include "engine/object/Component.h"

namespace ze {

template <class Set>
TweenHandle Tweens::Number(Component* owner, float from, float to, float duration, Set set) {
  if (!owner || !owner->IsAlive()) return {};
  set(from);
  struct Box { float v; };
  auto value = std::make_shared<Box>(Box{from});
  return Tween::To(
      owner->InstanceId(), 0, [value] { return value->v; },
      [value, set](float v) mutable {
        value->v = v;
        set(v);
      },
      to, duration);
}

}  // namespace ze
