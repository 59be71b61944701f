/*
 * Checks sequences, which lay tweens, gaps and callbacks on one timeline and drive them as a
 * single item. The tests build a sequence, then step the shared TweenManager by hand, so time
 * comes from fixed steps and not from a real clock. Progress is read from written values, setter
 * counts and the callback log. Items have to be added before the first step, because a started
 * sequence takes no more.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Tween.h"

namespace ze {
namespace {

constexpr uint32_t kX = TweenKey("x");

class SequenceTest : public TweenTest {
 protected:
  // Linear easing keeps the value proportional to time, so expected values can be worked out by
  // hand. Get and Set capture the address of p, so p must outlive any update of the tween.
  static TweenHandle Linear(Prop<float>& p, float end, float duration, uint64_t owner = 0) {
    return Tween::To(owner, kX, p.Get(), p.Set(), end, duration).SetEase(Ease::Linear);
  }
  std::vector<std::string> log_;
};

TEST_F(SequenceTest, AppendIntervalCallbackAndJoinPlaceItemsOnTheTimeline) {
  Prop<float> a(0.f), b(0.f), c(0.f);
  auto tb = Linear(b, 2.f, 1.f);
  auto seq = Sequence::Create(5)
                 .Append(Linear(a, 1.f, 1.f))
                 .AppendInterval(0.5f)
                 .AppendCallback([&] { log_.push_back("callback"); })
                 .Append(tb)
                 .Join(Linear(c, 3.f, 0.5f))
                 .OnComplete([&] { log_.push_back("done"); });
  // a fills 0 to 1 s, the gap runs to 1.5 s, the callback takes no time and b ends at 2.5 s. Join
  // starts c together with b, so c ends at 2 s and adds nothing to the total.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  EXPECT_EQ(TweenManager::ActiveCount(), 1);  // the tweens inside are driven by the sequence

  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // Items whose time has not come write nothing, not even their start value.
  EXPECT_EQ(b.sets + c.sets, 0);
  Step(3, 0.25f);  // 1.25 s: inside the interval
  EXPECT_EQ(a.value, 1.f);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(tb.IsActive());
  Step(2, 0.25f);  // 1.75 s
  EXPECT_EQ(log_, std::vector<std::string>{"callback"});
  // Both are 0.25 s into play: b is 2 * 0.25 = 0.5 and c is 3 * 0.25 / 0.5 = 1.5.
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  EXPECT_FLOAT_EQ(c.value, 1.5f);
  Step(1, 0.25f);
  EXPECT_EQ(c.value, 3.f);
  Step(2, 0.25f);
  EXPECT_EQ(b.value, 2.f);
  EXPECT_EQ(log_, (std::vector<std::string>{"callback", "done"}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_FALSE(TweenManager::IsTweening(5));
}

TEST_F(SequenceTest, LaterTweenOnAPropertyStartsWhereTheEarlierLandedAndRestartRewinds) {
  Prop<float> x(0.f);
  int completes = 0;
  Sequence::Create()
      .Append(Linear(x, 1.f, 1.f))
      .Append(Linear(x, 3.f, 1.f))
      .SetLoops(2)
      .OnComplete([&] { ++completes; });
  Step(3, 0.5f);
  // At 1.5 s the second tween is halfway from 1 to 3, which is 2. Had it taken its start of 0 when
  // it was built, the value would be 1.5.
  EXPECT_FLOAT_EQ(x.value, 2.f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(x.value, 2.5f);
  Step(2, 0.25f);  // 0.25 s into the second loop, from the first start again
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  Step(10, 0.25f);
  EXPECT_EQ(x.value, 3.f);
  // Completion belongs to the sequence as a whole, so two loops still report it once.
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoPlaysBackToTheExactStartAndPassesCallbacksBothWays) {
  Prop<float> x(0.1f);
  int passes = 0;
  auto seq = Sequence::Create()
                 .Append(Tween::To(0, kX, x.Get(), x.Set(), 0.7f, 0.37f).SetEase(Ease::OutBack))
                 .InsertCallback(0.1f, [&] { ++passes; })
                 .SetLoops(2, LoopType::Yoyo);
  // Sixty frames last 1 s, longer than the two passes of 0.37 s. The callback at 0.1 s is crossed
  // once going forward and once coming back.
  Step(60, 1.f / 60.f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Bits(x.value), Bits(0.1f));
  EXPECT_EQ(passes, 2);
}

TEST_F(SequenceTest, InsertAndPrependIntervalShiftTheTimeline) {
  Prop<float> a(0.f);
  int calls = 0;
  auto seq = Sequence::Create().Insert(0.5f, Linear(a, 1.f, 0.5f)).InsertCallback(0.f, [&] { ++calls; });
  // Moves everything one second later: the callback from 0 to 1 s and the tween from 0.5 to 1.5 s.
  // The total grows from 1 to 2 s.
  seq.PrependInterval(1.f);
  EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
  Step(9, 0.1f);
  EXPECT_EQ(calls, 0);
  Step(5, 0.1f);  // 1.4 s
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.sets, 0);
  Step(2, 0.1f);
  EXPECT_GT(a.sets, 0);
}

TEST_F(SequenceTest, KillOwnerReachesSequencesThroughTheirTweens) {
  Prop<float> a(0.f), b(0.f);
  auto seq = Sequence::Create(1)
                 .Append(Linear(a, 1.f, 1.f, 2))
                 .AppendCallback([&] { log_.push_back("callback"); })
                 .Append(Linear(b, 1.f, 1.f, 3))
                 .OnComplete([&] { log_.push_back("done"); });
  Step(1);
  EXPECT_TRUE(TweenManager::IsTweening(3));
  // The sequence belongs to owner 1 and its tweens to owners 2 and 3. Killing owner 3 ends the
  // whole sequence, although that tween has not begun, and a keeps the 0.1 it reached.
  TweenManager::KillOwner(3, false);
  EXPECT_FALSE(seq.IsActive());
  Step(20);
  EXPECT_TRUE(log_.empty());
  EXPECT_NEAR(a.value, 0.1f, 1e-5f);

  auto again = Sequence::Create(1)
                   .Append(Linear(a, 5.f, 1.f))
                   .AppendCallback([&] { log_.push_back("callback"); })
                   .Append(Linear(b, 6.f, 1.f))
                   .OnComplete([&] { log_.push_back("done"); });
  Step(1);
  // Passing true plays the rest out first: both values land and the callback runs before "done".
  TweenManager::KillOwner(1, true);
  EXPECT_EQ(a.value, 5.f);
  EXPECT_EQ(b.value, 6.f);
  EXPECT_EQ(log_, (std::vector<std::string>{"callback", "done"}));
  EXPECT_FALSE(again.IsActive());
}

TEST_F(SequenceTest, RefusesTweensItCannotDriveAndIgnoresControlOfItsTweens) {
  Prop<float> a(0.f), b(0.f);
  auto running = Linear(a, 1.f, 1.f);
  // This step starts the tween, and a started tween can no longer be put into a sequence.
  Step(1);
  const int warnings = Log::WarningCount();
  auto inner = Linear(b, 1.f, 1.f);
  auto seq = Sequence::Create().Append(running).Append(inner).Append(inner);
  seq.Append(seq);
  // The running tween, the second inner and the sequence itself were refused, which leaves the one
  // second of inner.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
  inner.Kill();
  inner.Pause();
  Step(5);
  EXPECT_TRUE(inner.IsActive());
  EXPECT_NEAR(b.value, 0.5f, 1e-5f);
  // Once started a sequence takes no more items.
  seq.AppendInterval(3.f);
  EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
  // The six are the running tween, the repeated inner, the sequence itself, Kill, Pause and the
  // late AppendInterval.
  EXPECT_EQ(Log::WarningCount() - warnings, 6);  // each refusal says so
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
  Prop<float> a(0.f);
  // Declared before it is assigned because the callback captures it by reference and needs the
  // finished handle when it runs.
  Sequence seq;
  seq = Sequence::Create()
            .AppendCallback([&] { seq.Kill(); })
            .Append(Linear(a, 1.f, 1.f))
            .OnComplete([&] { log_.push_back("done"); });
  Step(3);
  // The callback and a both sit at time 0, so the kill has to stop items due in the same frame.
  EXPECT_EQ(a.sets, 0);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(SequenceTest, CallbackCompletingItsSequenceRunsEachItemOnce) {
  Prop<float> a(0.f), b(0.f);
  int calls = 0, done = 0;
  Sequence seq;
  seq = Sequence::Create()
            .Append(Linear(a, 1.f, 1.f))
            .AppendCallback([&] {
              ++calls;
              // Complete is called from inside the step that runs this callback. The callback must
              // already count as passed, or completing would call it again.
              seq.Complete();
            })
            .Append(Linear(b, 2.f, 1.f))
            .OnComplete([&] { ++done; });
  Step(12);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(done, 1);
  // Only 1.2 s have been stepped, yet b is at its end, because Complete carried it there.
  EXPECT_EQ(b.value, 2.f);
}

TEST_F(SequenceTest, ScaledSequenceFreezesAtTimeScaleZero) {
  Prop<float> a(0.f), b(0.f);
  Sequence::Create().Append(Linear(a, 1.f, 1.f));
  Sequence::Create().Append(Linear(b, 1.f, 1.f)).SetUnscaled();
  // No scaled time passes while real time moves on 0.1 s a frame.
  for (int i = 0; i < 5; ++i) TweenManager::Update(0.f, 0.1f);
  EXPECT_EQ(a.sets, 0);
  EXPECT_NEAR(b.value, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace ze
