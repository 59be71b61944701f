#pragma once
// Easing curves for tweens. Every curve maps progress t in [0,1] to an eased
// progress that is exactly 0 at t = 0 and exactly 1 at t = 1, so a tween's
// endpoints never drift; Back and Elastic overshoot in between.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ze {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Number of curves above (Linear .. InOutBounce), for tables and tests.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease a value tween gets when none is set. Custom evaluators (shake,
// punch) default to Linear instead, since their curve is in the evaluator.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Overshoot of the Back curves (about 10% past the target).
constexpr float kBackOvershoot = 1.70158f;

// t is clamped to [0,1]; returns exactly 0 at 0 and exactly 1 at 1.
float EvaluateEase(Ease ease, float t);

// Accepts "OutBack", "outBack", "easeOutBack", "EaseOutBack", "linear"...
// (case-insensitive, optional "ease" prefix). Unknown names give nullopt.
std::optional<Ease> EaseFromName(std::string_view name);

// Canonical name, e.g. "OutBack".
std::string_view EaseName(Ease ease);

}  // namespace ze
