// The lucky wheel: a tap on the map's wheel button to the panel's first frame (its 0.4 s
// slide-in is a wait by design), and the frames of a spin in flight, which should not
// allocate.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/SpinWheel.h"
#include "game/economy/WheelScene.h"
#include "support/Harness.h"

namespace ze {
namespace {

void OpenMap(Harness& h) {
  for (const char* k : {"TutorialMap1", "TutorialMap2", "TutorialSubHeart", "TutorialBoost3"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetInt("Levels", 4);
  SceneManager::LoadImmediately("Map");
  // Past the map's own start-up (its level popup opens by itself after 1.5 s).
  h.RunSeconds(3);
}

void BM_WheelOpenToFirstFrame(benchmark::State& state) {
  Harness h;
  OpenMap(h);
  for (auto _ : state) {
    WheelScene::OpenWheel();
    h.Step();
    state.PauseTiming();
    if (!WheelScene::wheel || !WheelScene::wheel->activeSelf()) {
      state.SkipWithError("the panel did not open");
      return;
    }
    WheelScene::wheel->SetActive(false);
    h.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WheelOpenToFirstFrame)->Unit(benchmark::kMillisecond);

// Steady frames of the spin's curve (its first frame starts the routine and is left out).
void BM_WheelSpinFrame(benchmark::State& state) {
  Harness h;
  OpenMap(h);
  long frames = 0, allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerPrefs::DeleteKey("WheelDate");
    WheelScene::OpenWheel();
    h.RunSeconds(0.5f);
    SpinWheel* disc = SpinWheel::Instance.get();
    if (!disc) {
      state.SkipWithError("no wheel");
      return;
    }
    disc->Spin();
    h.Step(5);
    const long mark = bench::Allocations();
    state.ResumeTiming();
    for (int i = 0; i < 180; ++i) h.Step();  // three seconds of the curve
    state.PauseTiming();
    allocs += bench::Allocations() - mark;
    frames += 180;
    h.RunSeconds(16);
    if (WheelScene* w = WheelScene::instance.get()) w->Claim();
    h.Step();
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = double(allocs) / double(std::max(1L, frames));
}
BENCHMARK(BM_WheelSpinFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
