#pragma once
// Starting tweens. A tween drives one property of 1-4 floats (float, Vector2,
// Vector3, Color) through a getter and a setter, and knows nothing about objects:
//   Tween::To(obj.InstanceId(), TweenKey("localScale"),
//             [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; },
//             Vector3::One(), 0.3f).SetEase(Ease::OutBack);
//
// - owner: an object id for KillOwner/IsTweening; 0 = none.
// - key: names the property (TweenKey). When a tween with an owner and a key starts
//   (after its delay) it silently kills the running tween of the same owner and key:
//   the newest to start wins. Key 0 never replaces.
// - The start value is read from the getter when the tween starts (after its delay),
//   or at once by From().
// - The setter's last call gets the end value exactly (for Yoyo with an even loop
//   count, the start value exactly; for shake and punch, the start value exactly).
//   Completion callbacks run after that call.
// - Getter and setter are stored inline when their captures fit 56 bytes each, so
//   starting a tween does not allocate once the pool has grown.
// - A null setter (empty std::function) starts nothing and returns an inactive handle.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/sys/Math.h"
#include "engine/tween/TweenHandle.h"

namespace ze {

// Stable 32-bit name of a property for replacement; never 0.
constexpr uint32_t TweenKey(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h == 0 ? 1 : h;
}

// How each value type maps to floats.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
  static constexpr int kDims = 1;
  static void Pack(float v, float* o) { o[0] = v; }
  static float Unpack(const float* i) { return i[0]; }
};
template <>
struct TweenValue<Vector2> {
  static constexpr int kDims = 2;
  static void Pack(Vector2 v, float* o) { o[0] = v.x, o[1] = v.y; }
  static Vector2 Unpack(const float* i) { return {i[0], i[1]}; }
};
template <>
struct TweenValue<Vector3> {
  static constexpr int kDims = 3;
  static void Pack(Vector3 v, float* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
  static Vector3 Unpack(const float* i) { return {i[0], i[1], i[2]}; }
};
template <>
struct TweenValue<Color> {
  static constexpr int kDims = 4;
  static void Pack(Color v, float* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
  static Color Unpack(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};

class Tween {
 public:
  // get: () -> T; set: (T) -> void. Default ease kDefaultEase (OutQuad).
  template <class Get, class Set>
  static TweenHandle To(uint64_t owner, uint32_t key, Get&& get, Set&& set, float end, float duration) {
    return Make<float>(Kind::Value, owner, key, std::forward<Get>(get), std::forward<Set>(set), end, duration);
  }
  template <class Get, class Set>
  static TweenHandle To(uint64_t owner, uint32_t key, Get&& get, Set&& set, Vector2 end, float duration) {
    return Make<Vector2>(Kind::Value, owner, key, std::forward<Get>(get), std::forward<Set>(set), end, duration);
  }
  template <class Get, class Set>
  static TweenHandle To(uint64_t owner, uint32_t key, Get&& get, Set&& set, Vector3 end, float duration) {
    return Make<Vector3>(Kind::Value, owner, key, std::forward<Get>(get), std::forward<Set>(set), end, duration);
  }
  template <class Get, class Set>
  static TweenHandle To(uint64_t owner, uint32_t key, Get&& get, Set&& set, Color end, float duration) {
    return Make<Color>(Kind::Value, owner, key, std::forward<Get>(get), std::forward<Set>(set), end, duration);
  }

  // Shakes around the start value: `strength` per axis, `vibrato` swings per second,
  // `randomness` in degrees (0..180), shrinking to nothing when fadeOut. The pattern
  // comes from ze::Random, so a seeded generator repeats it. Ends on the start value.
  template <class T, class Get, class Set>
  static TweenHandle Shake(uint64_t owner, uint32_t key, Get&& get, Set&& set, T strength, float duration,
                           int vibrato = 10, float randomness = 90, bool fadeOut = true) {
    TweenHandle h =
        Make<T>(Kind::Shake, owner, key, std::forward<Get>(get), std::forward<Set>(set), strength, duration);
    SetShape(h, vibrato, randomness, fadeOut);
    return h;
  }

  // Hits the value by `punch` and springs back: `vibrato` swings per second,
  // `elasticity` (0..1) how far it swings back past the start. Ends on the start value.
  template <class T, class Get, class Set>
  static TweenHandle Punch(uint64_t owner, uint32_t key, Get&& get, Set&& set, T punch, float duration,
                           int vibrato = 10, float elasticity = 1) {
    TweenHandle h = Make<T>(Kind::Punch, owner, key, std::forward<Get>(get), std::forward<Set>(set), punch, duration);
    SetShape(h, vibrato, elasticity, false);
    return h;
  }

 private:
  enum class Kind { Value, Shake, Punch };
  using RawGet = InlineFunction<void(float*)>;
  using RawSet = InlineFunction<void(const float*)>;

  template <class T, class Get, class Set>
  static TweenHandle Make(Kind kind, uint64_t owner, uint32_t key, Get&& get, Set&& set, const T& value,
                          float duration) {
    using V = TweenValue<T>;
    using S = std::decay_t<Set>;
    if constexpr (std::is_constructible_v<bool, const S&>) {
      if (!static_cast<bool>(set)) return {};
    }
    float packed[4];
    V::Pack(value, packed);
    RawGet* getSlot;
    RawSet* setSlot;
    TweenHandle h = Create(kind, owner, key, V::kDims, packed, duration, getSlot, setSlot);
    // Built in the node itself, not moved there.
    getSlot->Emplace([g = std::forward<Get>(get)](float* out) mutable { V::Pack(static_cast<T>(g()), out); });
    setSlot->Emplace([s = std::forward<Set>(set)](const float* in) mutable { s(V::Unpack(in)); });
    return h;
  }

  // A new node with everything but its getter and setter, whose empty slots it hands back.
  static TweenHandle Create(Kind kind, uint64_t owner, uint32_t key, int dims, const float* value, float duration,
                            RawGet*& get, RawSet*& set);
  static void SetShape(TweenHandle h, int vibrato, float shape, bool fadeOut);
};

}  // namespace ze
