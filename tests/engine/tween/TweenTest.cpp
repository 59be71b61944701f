/*
 * Checks single tweens from creation to their end: landing values, loops, delays, replacement,
 * callbacks, pausing and stale handles. A test wraps a variable in a Prop, gives its getter and
 * setter to a tween, then moves TweenManager on by fixed steps and looks at the value, the number
 * of writes or the handle. A tween is live in the shared manager once Tween::To returns, and its
 * settings are chained on before the next Update. It refers to the Prop by address, so no Update
 * may run after the Prop is gone while the tween is alive.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenManager.h"

namespace ze {
namespace {

// Owner and key together name the property a tween drives. A new tween with the same pair replaces
// the running one.
constexpr uint32_t kPos = TweenKey("position");
constexpr uint32_t kAlpha = TweenKey("alpha");

// Comparing bits leaves no tolerance for rounding and, unlike ==, tells -0.0 from 0.0. The
// overloads below break larger types down until they reach this one.
void ExpectSameBits(float a, float b) { EXPECT_EQ(Bits(a), Bits(b)) << a << " vs " << b; }
void ExpectSameBits(Vector2 a, Vector2 b) {
  ExpectSameBits(a.x, b.x);
  ExpectSameBits(a.y, b.y);
}
void ExpectSameBits(Vector3 a, Vector3 b) {
  ExpectSameBits(a.xy(), b.xy());
  ExpectSameBits(a.z, b.z);
}
void ExpectSameBits(Color a, Color b) {
  ExpectSameBits(Vector2{a.r, a.g}, Vector2{b.r, b.g});
  ExpectSameBits(Vector2{a.b, a.a}, Vector2{b.b, b.a});
}

// Plays a tween with a duration the frame step never divides, under several
// loop setups, and checks the setter's last value bit for bit.
template <class T>
void LandsExactly(T start, T end, T landing, int loops, LoopType type, Ease ease) {
  SCOPED_TRACE(std::string(EaseName(ease)) + " loops " + std::to_string(loops));
  Prop<T> p(start);
  bool completed = false;
  T atComplete{};
  Tween::To(1, kPos, p.Get(), p.Set(), end, 0.37f).SetEase(ease).SetLoops(loops, type).OnComplete([&] {
    completed = true;
    atComplete = p.value;
  });
  // The longest case, three loops of 0.37 s, needs 1.11 s and the cap allows about 3.3 s. A tween
  // that fails to complete therefore fails the test instead of hanging it.
  for (int i = 0; i < 200 && !completed; ++i) TweenManager::Update(1.f / 60.f, 1.f / 60.f);
  ASSERT_TRUE(completed);
  ExpectSameBits(p.value, landing);
  ExpectSameBits(atComplete, landing);  // the final setter ran before OnComplete
}

// Restart loops and an odd number of Yoyo passes finish on the end value, while two Yoyo passes
// finish back on the start. OutElastic and OutBack are included because they overshoot on the way
// and still have to land exactly.
template <class T>
void LandsExactlyEveryWay(T start, T end) {
  LandsExactly(start, end, end, 1, LoopType::Restart, kDefaultEase);
  LandsExactly(start, end, end, 1, LoopType::Restart, Ease::OutElastic);
  LandsExactly(start, end, end, 3, LoopType::Restart, Ease::InOutSine);
  LandsExactly(start, end, start, 2, LoopType::Yoyo, Ease::OutBack);
  LandsExactly(start, end, end, 3, LoopType::Yoyo, Ease::InExpo);
}

TEST_F(TweenTest, EveryValueTypeLandsExactlyOnItsEndOrYoyoStart) {
  LandsExactlyEveryWay(0.1f, 0.7f);
  LandsExactlyEveryWay(Vector2{-3.3f, 0.1f}, Vector2{7.77f, -0.3f});
  // The -0.0f start means that the Yoyo case must bring back the sign of zero as well.
  LandsExactlyEveryWay(Vector3{1.1f, 2.2f, -0.0f}, Vector3{-0.3f, 1e-3f, 9.9f});
  LandsExactlyEveryWay(Color{0.1f, 0.2f, 0.3f, 0.9f}, Color{0.7f, 0.01f, 1.f, 0.f});
}

TEST_F(TweenTest, RelativeAndIncrementalLandOnTheirComputedEnds) {
  Prop<Vector3> p({0.1f, 0.2f, 0.3f});
  Tween::To(1, kPos, p.Get(), p.Set(), Vector3{0.7f, -0.1f, 0.f}, 0.37f).SetRelative();
  Step(30, 1.f / 60.f);
  // The expected values are written as the same float sums, 0.1f + 0.7f and so on, because a
  // rounded literal might differ in the last bit.
  ExpectSameBits(p.value, Vector3{0.1f + 0.7f, 0.2f - 0.1f, 0.3f});

  Prop<float> q(1.f);
  // Each loop begins where the one before ended and repeats the change from 1 to 3, so three loops
  // end at 1 + 3 * 2 = 7.
  Tween::To(2, kPos, q.Get(), q.Set(), 3.f, 1.f).SetLoops(3, LoopType::Incremental).SetEase(Ease::Linear);
  Step(25, 0.1f);
  EXPECT_NEAR(q.value, 1.f + 2.f * 2.5f, 1e-4f);  // 2.5 loops of +2 each
  Step(10, 0.1f);
  EXPECT_EQ(q.value, 7.f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndDelayLeftoverPlaysTheSameFrame) {
  Prop<float> p(0.f);
  auto h = Tween::To(0, 0, p.Get(), p.Set(), 1.f, 1.f);
  Step(1, 0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear curve would give 0.5.
  EXPECT_FLOAT_EQ(p.value, 0.75f);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
  EXPECT_FLOAT_EQ(h.Duration(), 1.f);

  Prop<float> q(0.f);
  Tween::To(0, 0, q.Get(), q.Set(), 1.f, 1.f).SetEase("linear").SetDelay(0.5f);
  // The frame spends 0.5 s on the delay and the remaining 0.25 s on playing. Dropping the
  // remainder would make a delayed tween start late.
  Step(1, 0.75f);
  EXPECT_FLOAT_EQ(q.value, 0.25f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Prop<float> p(0.f);
  Tween::To(0, 0, p.Get(), p.Set(), 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(4, 0.1f);
  EXPECT_EQ(p.sets, 0);
  p.value = 6.f;  // moved by someone else during the delay
  Step(2, 0.1f);  // 0.1 s into play
  // From the moved start this is 6 + (10 - 6) * 0.1 = 6.4. A start read at creation would give 1.
  EXPECT_NEAR(p.value, 6.4f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
  Prop<float> r(0.f), y(0.f), f(0.f);
  Tween::To(0, 0, r.Get(), r.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2);
  Tween::To(0, 0, y.Get(), y.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  auto forever = Tween::To(0, 0, f.Get(), f.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(5, 0.25f);  // 1.25 s: second loop
  // Both are a quarter into their second loop: Restart counts up again to 0.25, and Yoyo comes
  // down from 1 to 0.75.
  EXPECT_NEAR(r.value, 0.25f, 1e-5f);
  EXPECT_NEAR(y.value, 0.75f, 1e-5f);
  Step(100, 0.25f);
  EXPECT_EQ(r.value, 1.f);
  EXPECT_EQ(y.value, 0.f);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 1);
  // An endless tween has no last pass whose end it could take, so Complete lands it on its end
  // value of 1.
  forever.Complete();
  EXPECT_EQ(f.value, 1.f);
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, ZeroDurationLandsOnTheNextUpdate) {
  Prop<float> p(0.f);
  bool done = false;
  Tween::To(0, 0, p.Get(), p.Set(), 5.f, 0.f).OnComplete([&] { done = true; });
  // Creating a tween writes nothing, even with no duration. That leaves time to chain on
  // OnComplete before the first Update can fire it.
  EXPECT_EQ(p.sets, 0);
  Step(1, 0.016f);
  EXPECT_TRUE(done);
  EXPECT_EQ(p.value, 5.f);
}

TEST_F(TweenTest, NewTweenOnTheSamePropertyReplacesTheRunningOneSilently) {
  Prop<float> p(0.f);
  std::vector<std::string> calls;
  auto a = Tween::To(7, kPos, p.Get(), p.Set(), 10.f, 1.f)
               .OnComplete([&] { calls.push_back("a complete"); })
               .OnKill([&] { calls.push_back("a kill"); });
  // Other owner, other key and owner 0 leave it alone.
  Prop<float> other(0.f);
  // Each of these differs from a in owner or in key.
  Tween::To(8, kPos, other.Get(), other.Set(), 1.f, 1.f);
  Tween::To(7, kAlpha, other.Get(), other.Set(), 1.f, 1.f);
  Tween::To(0, kPos, other.Get(), other.Set(), 1.f, 1.f);
  Step(2);
  ASSERT_TRUE(a.IsActive());

  // A delayed replacement waits for its start before it takes over.
  auto b = Tween::To(7, kPos, p.Get(), p.Set(), -1.f, 0.5f).SetDelay(0.2f);
  Step(1);
  EXPECT_TRUE(a.IsActive());
  // The second step uses up b's delay of 0.2 s, so b starts and removes a. Neither of a's
  // callbacks runs, as the empty list at the end shows.
  Step(1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
  Step(10);
  EXPECT_EQ(p.value, -1.f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAndCompleteCallbacks) {
  Prop<Vector2> p({0, 0});
  std::vector<std::string> calls;
  // The tweens log into one shared list in the order their callbacks fire. The complete entry
  // carries p.value.x, which shows that the end value was written before the callback ran.
  auto make = [&](uint64_t owner) {
    return Tween::To(owner, kPos, p.Get(), p.Set(), Vector2{4, 4}, 1.f)
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete " + std::to_string(p.value.x)); })
        .OnKill([&] { calls.push_back("kill"); });
  };

  auto silent = make(1);
  Step(1);
  calls.clear();
  const Vector2 held = p.value;
  silent.Kill();
  Step(3);
  EXPECT_EQ(calls, std::vector<std::string>{"kill"});  // no completion, and no more updates
  EXPECT_EQ(p.value, held);

  calls.clear();
  // This tween has not had an Update yet. Kill(true) must still write the end value and fire
  // update, complete and kill in that order.
  make(2).Kill(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete 4.000000", "kill"}));

  calls.clear();
  p.value = {0, 0};
  make(3);
  make(4);
  Step(1);
  calls.clear();
  TweenManager::KillOwner(3, false);
  // Unlike Kill() on a handle, KillOwner without completion does not even call OnKill.
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(TweenManager::IsTweening(3));
  EXPECT_TRUE(TweenManager::IsTweening(4));
  TweenManager::KillOwner(4, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete 4.000000", "kill"}));
  EXPECT_FALSE(TweenManager::IsTweening(4));
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
  Prop<float> scaled(0.f), real(0.f);
  auto s = Tween::To(0, 0, scaled.Get(), scaled.Set(), 1.f, 1.f).SetDelay(0.1f);
  auto u = Tween::To(0, 0, real.Get(), real.Set(), 1.f, 1.f).SetDelay(0.1f).SetUnscaled();
  // The first argument is scaled time and the second real time. With no scaled time the delay
  // stands still too, so s is still waiting after 30 frames while u has finished.
  for (int i = 0; i < 30; ++i) TweenManager::Update(0.f, 0.1f);
  EXPECT_EQ(scaled.sets, 0);
  EXPECT_EQ(real.value, 1.f);
  EXPECT_FALSE(u.IsActive());
  EXPECT_TRUE(s.IsActive());
  TweenManager::Update(0.6f, 0.6f);
  EXPECT_GT(scaled.value, 0.f);
}

TEST_F(TweenTest, PauseHoldsThePlayhead) {
  Prop<float> p(0.f);
  auto h = Tween::To(0, 0, p.Get(), p.Set(), 1.f, 1.f).SetEase(Ease::Linear);
  Step(2);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  Step(5);
  // The five paused frames are not made up later: play goes on from 0.2 and reaches 0.4 after two
  // more steps.
  EXPECT_NEAR(p.value, 0.2f, 1e-5f);
  h.Play();
  Step(2);
  EXPECT_NEAR(p.value, 0.4f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringUpdate) {
  Prop<float> a(0.f), b(0.f), c(0.f), d(0.f);
  // Declared ahead of the callbacks, which capture them by reference and so see the handles
  // assigned later. A copy taken now would be an empty handle.
  TweenHandle hb, hd;
  int dSetsAtStart = -1;
  // a's completion kills b (later in the list) and starts d, which must wait for the next Update.
  Tween::To(0, 0, a.Get(), a.Set(), 1.f, 0.1f).OnComplete([&] {
    hb.Kill();
    hd = Tween::To(0, 0, d.Get(), d.Set(), 1.f, 1.f);
    dSetsAtStart = d.sets;
  });
  hb = Tween::To(0, 0, b.Get(), b.Set(), 1.f, 1.f);
  // c kills itself from its own update: no further setter calls, no completion.
  TweenHandle hc;
  bool cCompleted = false;
  hc = Tween::To(0, 0, c.Get(), c.Set(), 1.f, 1.f).OnComplete([&] { cCompleted = true; }).OnUpdate([&] {
    if (c.sets == 2) hc.Kill();
  });
  Step(1);
  // b was active when the frame began, but a's completion killed it before its turn, so it must
  // not write even once.
  EXPECT_EQ(b.sets, 0);
  EXPECT_FALSE(hb.IsActive());
  EXPECT_EQ(d.sets, 0);
  EXPECT_EQ(dSetsAtStart, 0);
  EXPECT_TRUE(hd.IsActive());
  Step(5);
  EXPECT_EQ(c.sets, 2);
  EXPECT_FALSE(cCompleted);
  // d sat out the Update in which it was created, so five later steps give exactly five writes.
  // Six would mean that it had run too early.
  EXPECT_EQ(d.sets, 5);
}

TEST_F(TweenTest, CallbackMayKillEverythingOrCompleteItself) {
  Prop<float> a(0.f), b(0.f);
  // The callback empties the manager while an Update is going through it. The Update has to cope
  // with that and must not go on to b.
  Tween::To(1, 0, a.Get(), a.Set(), 1.f, 1.f).OnUpdate([] { TweenManager::KillAll(); });
  Tween::To(2, 0, b.Get(), b.Set(), 1.f, 1.f);
  Step(1);
  EXPECT_EQ(b.sets, 0);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);

  int completes = 0;
  TweenHandle self;
  // Kill(true) above shows that finishing a tween fires OnUpdate once more, so Complete may be
  // entered again from within itself. OnComplete must still run a single time.
  self = Tween::To(3, 0, a.Get(), a.Set(), 9.f, 1.f).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
    ++completes;
  });
  Step(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(a.value, 9.f);
}

TEST_F(TweenTest, HandlesReadInactiveAfterTheEndEvenWhenTheSlotIsReused) {
  Prop<float> p(0.f);
  auto old = Tween::To(0, 0, p.Get(), p.Set(), 1.f, 0.1f);
  Step(2);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.IsPlaying());
  // A handle to an ended tween reports zero, not the last times it had.
  EXPECT_EQ(old.Elapsed(), 0.f);
  EXPECT_EQ(old.Duration(), 0.f);
  // The pool hands the freed slot out again; the old handle must not reach the new tween.
  Prop<float> q(0.f);
  auto fresh = Tween::To(0, 0, q.Get(), q.Set(), 1.f, 1.f);
  // If the old handle knew only its slot, Kill or Pause would stop fresh, and the 5 s delay would
  // hold back its first write.
  old.Kill();
  old.Pause();
  old.SetDelay(5.f);
  Step(1);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_GT(q.sets, 0);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBackToTheCurrentValue) {
  Prop<Vector3> p({1, 1, 1});
  // From turns the direction round: play starts at the given zeros and ends at the current ones.
  // The first write happens during this call, not at the next Update.
  Tween::To(0, 0, p.Get(), p.Set(), Vector3{0, 0, 0}, 0.5f).From().SetDelay(1.f);
  EXPECT_EQ(p.value, Vector3(0, 0, 0));  // held through the delay
  Step(30);
  EXPECT_EQ(p.value, Vector3(1, 1, 1));

  Prop<float> y(5.f);
  // Both ends count from the current 5: the start is 5 - 100 = -95 and the end 5 + 0 = 5.
  // SetRelative comes after From in the chain, yet the value must already read -95 once the chain
  // is done.
  Tween::To(0, 0, y.Get(), y.Set(), 0.f, 0.5f).From(-100.f).SetRelative();
  EXPECT_EQ(y.value, -95.f);
  Step(10);
  EXPECT_EQ(y.value, 5.f);
}

TEST_F(TweenTest, BigCapturesStillWork) {
  Prop<float> p(0.f);
  // Twelve doubles take 96 bytes, so each callback below carries a large copy with it. The terms
  // using pad add zero: pad[11] is multiplied by 0 and pad[0] is 0, so the value still lands on 2.
  struct Big {
    double pad[12] = {};
  } big;
  big.pad[11] = 3;
  Tween::To(0, 0, [big, &p] { return p.value + static_cast<float>(big.pad[11]) * 0.f; },
            [big, &p](float v) { p.value = v + static_cast<float>(big.pad[0]); }, 2.f, 0.1f);
  Step(2);
  EXPECT_EQ(p.value, 2.f);
  std::function<void(float)> none;
  // An empty setter leaves nothing to write to, and calling an empty std::function throws. To
  // therefore has to return an inactive handle.
  EXPECT_FALSE(Tween::To(0, 0, p.Get(), none, 1.f, 1.f).IsActive());
}

}  // namespace
}  // namespace ze
