/*
 * Checks the easing curves and the names they are looked up by. Two tests walk the curves by
 * casting 0 to kEaseCount - 1, which needs enumerators that run from zero without gaps. The test
 * between them compares chosen curves with values worked out by hand.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace ze {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(e)));
    // The ends are compared exactly, and time outside 0 to 1 is held to the nearer end.
    EXPECT_EQ(EvaluateEase(e, 0.f), 0.f);
    EXPECT_EQ(EvaluateEase(e, 1.f), 1.f);
    EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f);
    EXPECT_EQ(EvaluateEase(e, 1.5f), 1.f);
    // Just inside the ends the curve is close to them (no jump at the boundary).
    EXPECT_NEAR(EvaluateEase(e, 1e-4f), 0.f, 0.02f);
    EXPECT_NEAR(EvaluateEase(e, 1.f - 1e-4f), 1.f, 0.02f);
  }
}

TEST(Ease, ShapesOfTheCurvesTheGameNames) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289f}, {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  // For example, OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and InOutQuad at 0.25 is 2 * 0.0625 =
  // 0.125. The tolerance covers rounded entries such as 0.29289.
  for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease);
  // Back overshoots the target before settling; Elastic overshoots too.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1.f);
  // InBack first pulls behind its start, so callers must not assume that an eased value stays
  // within 0 to 1.
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.15f), 1.f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, NamesRoundTripAndAcceptTheEasePrefix) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_EQ(EaseFromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("EaseInOutSine"), Ease::InOutSine);
  EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
  EXPECT_EQ(EaseFromName("OUTBOUNCE"), Ease::OutBounce);
  EXPECT_EQ(EaseFromName("OutWobble"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
  // The prefix alone leaves no curve name, so it is refused like an unknown one.
  EXPECT_EQ(EaseFromName("ease"), std::nullopt);
}

}  // namespace
}  // namespace ze
