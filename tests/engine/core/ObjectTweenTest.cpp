/*
 * Runs tweens on live objects and checks where they end, which clock they follow and when their
 * completion callbacks fire. Time is advanced through the Harness, and Time::timeScale is shared
 * state that the first test sets back to 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

using namespace ze;

TEST(ObjectTweens, LandExactlyAndFreezeAtTimeScaleZeroUnlessUnscaled) {
  Harness h;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  int done = 0;
  Tweens::LocalMove(a->transform(), {123.4f, -56.7f, 0}, 0.5f).OnComplete([&] { ++done; });
  Tweens::Scale(b->transform(), 2.5f, 0.5f).SetUnscaled();
  Time::timeScale = 0;
  h.RunSeconds(1);
  EXPECT_EQ(a->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(b->transform()->localScale(), (Vector3{2.5f, 2.5f, 2.5f}));
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_FALSE(Tweens::IsTweening(b));
  Time::timeScale = 1;
  // The move stood still during the frozen second, so it needs its whole 0.5 seconds now.
  h.RunSeconds(0.6f);
  EXPECT_EQ(a->transform()->localPosition(), (Vector3{123.4f, -56.7f, 0}));
  EXPECT_EQ(done, 1);
}

TEST(ObjectTweens, DieSilentlyWithTheirObject) {
  Harness h;
  GameObject* g = GameObject::Create("G", nullptr, true);
  auto* img = g->AddComponent<Image>();
  int calls = 0;
  Tweens::Fade(img, 0, 1).OnComplete([&] { ++calls; });
  Tweens::Rotate(g->transform(), {0, 0, 720}, 1).OnComplete([&] { ++calls; });
  h.RunSeconds(0.3f);
  // Both tweens are 0.3 of the way through and lose their target here, so neither may report
  // completion.
  GameObject::Destroy(g);
  h.RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST(ObjectTweens, SamePropertyReplacesAndKillCanComplete) {
  Harness h;
  GameObject* g = GameObject::Create("G");
  int first = 0, second = 0;
  Tweens::LocalMoveX(g->transform(), 100, 1).OnComplete([&] { ++first; });
  Tweens::LocalMoveX(g->transform(), -50, 1).OnComplete([&] { ++second; });
  h.RunSeconds(0.2f);
  // Passing true jumps to the end value and fires the callback. Only the second tween is left to
  // do so, as it replaced the first on the same property.
  Tweens::Kill(g, true);
  EXPECT_EQ(g->transform()->localPosition().x, -50);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}
