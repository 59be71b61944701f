/*
 * Steps the harness clock and checks what runs when: the frame counters, delayed calls and
 * coroutines, on scaled and on real time. The Host component writes the progress of its routines
 * into its own log, and the Timing fixture gives each test a new harness and a Host inside it.
 * Tests set Time::timeScale to 0 to pull the two clocks apart, then back to 1 to let scaled work
 * go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

using namespace ze;

namespace {
struct Host : Component {
  std::vector<std::string> log;
  // Waits half a second on the chosen clock; the log tells whether the wait is over.
  Routine Waits(bool realtime) {
    log.push_back("begin");
    if (realtime)
      co_await WaitForSecondsRealtime{0.5f};
    else
      co_await WaitForSeconds{0.5f};
    log.push_back("after");
  }
  Routine Child() {
    log.push_back("child");
    co_await NextFrame{};
    log.push_back("child-end");
  }
  // Awaiting Child suspends this routine until the child has run to its end.
  Routine Parent() {
    co_await Child();
    log.push_back("parent-end");
  }
  // Never ends by itself, so it stops only when something outside stops it.
  Routine Forever() {
    while (true) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
};

class Timing : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the harness must stay above host, whose
  // initialiser creates an object.
  Harness h;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};
}  // namespace

TEST_F(Timing, FrameClockAdvancesByTheFixedStep) {
  const long f0 = Time::frameCount;
  h.Step(60);
  EXPECT_EQ(Time::frameCount - f0, 60);
  // Sixty steps make one second, so a step is 1/60 s.
  EXPECT_NEAR(Time::time, 1.0, 1e-4);
  Time::timeScale = 0;
  h.Step(30);
  EXPECT_NEAR(Time::time, 1.0, 1e-4) << "scale 0 pauses game time";
  // Unscaled time went on through the pause: 90 steps in all, 1.5 s.
  EXPECT_NEAR(Time::unscaledTime, 1.5, 1e-4);
  EXPECT_EQ(Time::deltaTime, 0);
  EXPECT_GT(Time::unscaledDeltaTime, 0);
  // The scale is static and not part of the fixture, so it is put back.
  Time::timeScale = 1;
}

TEST_F(Timing, DelayedCallsOnScaledAndUnscaledTime) {
  int scaled = 0, unscaled = 0, repeats = 0;
  host->Invoke("Scaled", 0.5f, [&] { ++scaled; });
  host->Invoke("Unscaled", 0.5f, [&] { ++unscaled; }, true);
  host->InvokeRepeating("Tick", 0.1f, 0.25f, [&] { ++repeats; });
  Time::timeScale = 0;
  h.RunSeconds(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(repeats, 0);
  EXPECT_TRUE(host->IsInvoking("Scaled"));
  Time::timeScale = 1;
  // Stops short of the fifth repeat, due at 0.1 + 4 x 0.25 = 1.1 s.
  h.RunSeconds(1.05f);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(repeats, 4);  // 0.1, 0.35, 0.6, 0.85
  host->CancelInvoke("Tick");
  EXPECT_FALSE(host->IsInvoking("Tick"));
  h.RunSeconds(1);
  EXPECT_EQ(repeats, 4);
}

TEST_F(Timing, DelayedCallsSurviveHidingAndDieWithTheObject) {
  int calls = 0;
  host->Invoke("A", 0.2f, [&] { ++calls; });
  // Hiding the object leaves its delayed calls running, unlike its routines.
  host->gameObject()->SetActive(false);
  h.RunSeconds(0.3f);
  EXPECT_EQ(calls, 1);
  // Scheduled while the object is hidden, then dropped with the object before its 0.2 s are up.
  host->Invoke("B", 0.2f, [&] { ++calls; });
  GameObject::Destroy(host->gameObject());
  h.RunSeconds(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Timing, RoutinesWaitOnScaledOrRealTime) {
  host->StartCoroutine(host->Waits(false));
  Host* other = GameObject::Create("Other")->AddComponent<Host>();
  other->StartCoroutine(other->Waits(true));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  Time::timeScale = 0;
  h.RunSeconds(0.6f);
  EXPECT_EQ(host->log.size(), 1u);
  EXPECT_EQ(other->log.back(), "after");
  Time::timeScale = 1;
  h.RunSeconds(0.6f);
  EXPECT_EQ(host->log.back(), "after");
}

TEST_F(Timing, ChildRoutineHandsBackToItsParent) {
  host->StartCoroutine(host->Parent());
  EXPECT_EQ(host->log, (std::vector<std::string>{"child"}));
  // One step ends the child's wait, and the parent goes on within that same step.
  h.Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"child", "child-end", "parent-end"}));
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(Timing, RoutinesStopWhenHiddenStoppedOrDestroyed) {
  auto handle = host->StartCoroutine(host->Forever());
  h.Step(2);
  // One tick on starting plus one for each of the two steps.
  EXPECT_EQ(host->log.size(), 3u);
  host->StopCoroutine(handle);
  h.Step(2);
  EXPECT_EQ(host->log.size(), 3u);
  host->StartCoroutine(host->Forever());
  host->gameObject()->SetActive(false);
  h.Step(2);
  host->gameObject()->SetActive(true);
  h.Step(2);
  // The fourth tick is from starting the routine again. Showing the object does not resume it, or
  // the two last steps would add more.
  EXPECT_EQ(host->log.size(), 4u) << "hiding stopped it for good";
  host->StartCoroutine(host->Forever());
  GameObject::Destroy(host->gameObject());
  h.Step(2);
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(Timing, WaitUntilAndOperations) {
  // An operation to wait for: a routine awaiting a shared pointer to it goes on after done turns
  // true.
  struct Op { bool done = false; bool isDone() const { return done; } };
  auto op = std::make_shared<Op>();
  bool flag = false;
  struct Waiter : Component {
    std::vector<std::string> log;
    // The shared pointer is copied into the coroutine's frame and keeps the operation alive across
    // the waits. The flag is a plain pointer, so its target must outlive the wait.
    Routine Run(std::shared_ptr<Op> op, bool* flag) {
      co_await WaitUntil{[flag] { return *flag; }};
      log.push_back("flag");
      co_await op;
      log.push_back("op");
    }
  };
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartCoroutine(w->Run(op, &flag));
  h.Step(3);
  EXPECT_TRUE(w->log.empty());
  flag = true;
  // This step ends the first wait and reaches the second, where the routine stays as the operation
  // isn't done.
  h.Step();
  EXPECT_EQ(w->log, (std::vector<std::string>{"flag"}));
  op->done = true;
  h.Step();
  EXPECT_EQ(w->log.back(), "op");
}
