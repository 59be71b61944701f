// Cost of the tween update: 300 running tweens of every kind (values, shakes,
// punches and looping sequences), and a frame that also starts and finishes a few.
// A steady frame must not touch the heap; the allocation counter below proves it.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/sys/Log.h"
#include "engine/sys/Math.h"
#include "engine/sys/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"


namespace ze {
namespace {

// Tweens write into these through raw pointers taken from the vector, so the vector must neither
// grow nor die while tweens on it are running.
struct Target {
  Vector3 position;
  Vector3 scale = Vector3::One();
  float angle = 0;
  Color color;
};

constexpr uint32_t kPosition = TweenKey("localPosition");
constexpr uint32_t kScale = TweenKey("localScale");
constexpr uint32_t kAngle = TweenKey("angle");
constexpr uint32_t kColor = TweenKey("color");
constexpr float kFrame = 1.f / 60.f;

// 300 tweens on 150 targets; all loop forever so the set stays steady.
void StartScene(std::vector<Target>& targets) {
  // Tweens still running from an earlier call would write into the elements that assign is about
  // to replace, so they go first.
  TweenManager::KillAll();
  Random::Seed(7);
  targets.assign(150, Target{});
  int made = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    Target* t = &targets[i];
    // Ids start at 1 because 0 is used below for tweens that have no target of their own, such as
    // the steps inside a sequence.
    const uint64_t id = i + 1;
    // Remainders 0, 1 and 2 get 30 targets each and the default takes 3 and 4, so 60 targets.
    // Every target gets two tweens, 150 * 2 = 300, with the two steps of a sequence counted and
    // the sequence itself not.
    switch (i % 5) {
      case 0:
        Tween::To(id, kPosition, [t] { return t->position; }, [t](Vector3 v) { t->position = v; },
                  Vector3{100, 50, 0}, 1.f)
            .SetLoops(-1, LoopType::Yoyo);
        // Runs beside the position tween on the same id; the separate key keeps them two different
        // properties.
        Tween::To(id, kColor, [t] { return t->color; }, [t](Color c) { t->color = c; }, Color::Clear(), 0.7f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
        made += 2;
        break;
      case 1:
        Tween::Shake(id, kPosition, [t] { return t->position; }, [t](Vector3 v) { t->position = v; },
                     Vector3{5, 5, 0}, 0.8f)
            .SetLoops(-1);
        Tween::To(id, kAngle, [t] { return t->angle; }, [t](float a) { t->angle = a; }, 360.f, 2.f)
            .SetLoops(-1, LoopType::Incremental)
            .SetEase(Ease::Linear);
        made += 2;
        break;
      case 2:
        Tween::Punch(id, kScale, [t] { return t->scale; }, [t](Vector3 v) { t->scale = v; },
                     Vector3{0.2f, 0.2f, 0}, 0.5f)
            .SetLoops(-1);
        Tween::To(id, kAngle, [t] { return t->angle; }, [t](float a) { t->angle = a; }, 15.f, 0.4f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutBack);
        made += 2;
        break;
      default:
        // One loop lasts 0.3 + 0.3 + 0.2 = 0.8 s. The sequence alone carries the target's id.
        Sequence::Create(id)
            .Append(Tween::To(0, kScale, [t] { return t->scale; }, [t](Vector3 v) { t->scale = v; },
                              Vector3{1.2f, 1.2f, 1}, 0.3f))
            .Append(Tween::To(0, kScale, [t] { return t->scale; }, [t](Vector3 v) { t->scale = v; },
                              Vector3::One(), 0.3f)
                        .SetEase(Ease::OutBounce))
            .AppendInterval(0.2f)
            .SetLoops(-1);
        made += 2;
        break;
    }
  }
  (void)made;
  // Warm-up: every tween starts and the pool reaches its size.
  for (int i = 0; i < 3; ++i) TweenManager::Update(kFrame, kFrame);
}

void BM_Update300Tweens(benchmark::State& state) {
  Log::SetQuiet(true);
  std::vector<Target> targets;
  StartScene(targets);
  // Taken after StartScene, so building the targets and tweens does not count.
  const long before = bench::allocations;
  for (auto _ : state) {
    TweenManager::Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  // Read before the counters are filled, since adding an entry to that map allocates too.
  const long allocations = bench::allocations - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["active"] = TweenManager::ActiveCount();
  if (allocations != 0) state.SkipWithError("steady tween update allocated");
  // The setters point into targets, which is destroyed when this function returns.
  TweenManager::KillAll();
}
BENCHMARK(BM_Update300Tweens)->Unit(benchmark::kMicrosecond);

// A busier frame: the 300 keep running while 5 short tweens start and 5 finish.
void BM_Update300TweensWithChurn(benchmark::State& state) {
  Log::SetQuiet(true);
  std::vector<Target> targets;
  StartScene(targets);
  // Five slots are taken per frame, so one comes round again after at least 12 frames, while its
  // tween lasts about 5. Two running tweens therefore never share a slot.
  std::vector<float> extra(64);
  size_t next = 0;
  auto churn = [&] {
    for (int k = 0; k < 5; ++k) {
      float* f = &extra[next++ % extra.size()];
      // Completion puts the slot back to 0, so the next tween on it again has the way from 0 to 1
      // to go.
      Tween::To(0, 0, [f] { return *f; }, [f](float v) { *f = v; }, 1.f, 5 * kFrame).OnComplete([f] { *f = 0; });
    }
    TweenManager::Update(kFrame, kFrame);
  };
  // Twenty rounds outlast the five-frame tweens several times over, so starts and finishes are in
  // balance before counting begins.
  for (int i = 0; i < 20; ++i) churn();
  const long before = bench::allocations;
  for (auto _ : state) {
    churn();
    benchmark::ClobberMemory();
  }
  const long allocations = bench::allocations - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  if (allocations != 0) state.SkipWithError("starting pooled tweens allocated");
  TweenManager::KillAll();
}
BENCHMARK(BM_Update300TweensWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
