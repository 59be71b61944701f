// The shop: a tap on the map's gem "+" to the first frame of the shop popup (template
// build, price and reward labels, one frame; its 0.4 s opening tween is a wait by design),
// and the frames of a purchase reward effect in flight, which should not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/economy/IAPControler.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UIEffectGem.h"
#include "game/flow/TopBarMap.h"
#include "support/Harness.h"

namespace ze {
namespace {

void ShopOpen(benchmark::State& state, bool draw) {
  Harness h;
  SceneManager::LoadImmediately("Map");
  h.Step(5);
  IAPControler::LoadStoreAmounts();
  TopBarMap* bar = TopBarMap::instance.get();
  if (!bar) {
    state.SkipWithError("no map top bar");
    return;
  }
  for (auto _ : state) {
    bar->ShowGemPopup();
    h.Step();
    if (draw) benchmark::DoNotOptimize(h.Frame(960, 540));
    state.PauseTiming();
    ShopManager* shop = ShopManager::intance.get();
    if (!shop) {
      state.SkipWithError("the shop did not open");
      return;
    }
    GameObject::Destroy(shop->gameObject());
    h.Step();
    state.ResumeTiming();
  }
}
void BM_ShopOpenToFirstFrame(benchmark::State& state) { ShopOpen(state, false); }
BENCHMARK(BM_ShopOpenToFirstFrame)->Unit(benchmark::kMillisecond);
// The same with the frame drawn in software (half size), as a player would first see it.
void BM_ShopOpenToFirstDrawnFrame(benchmark::State& state) { ShopOpen(state, true); }
BENCHMARK(BM_ShopOpenToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

// Steady frames while the gem effect bursts and while it flies (the frames that start a
// stage create its tweens and are left out).
void BM_RewardEffectFrame(benchmark::State& state) {
  Harness h;
  SceneManager::LoadImmediately("Map");
  h.Step(5);
  GameObject* canvas = GameObject::Find("Canvas");
  const Template* tpl = Resources::LoadTemplate("Prefab/UIEffectGem");
  long frames = 0, allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameObject* fx = GameObject::Instantiate(tpl, canvas->transform());
    fx->GetComponent<UIEffectGem>()->onSetText(0, 45);
    h.RunSeconds(1.6f);
    Ref<GameObject> alive(fx);
    state.ResumeTiming();
    long mark = bench::Allocations();
    for (int i = 0; i < 60; ++i) h.Step();  // the burst, 1.6 s to 2.6 s
    state.PauseTiming();
    allocs += bench::Allocations() - mark;
    h.RunSeconds(2.0f);
    mark = bench::Allocations();
    state.ResumeTiming();
    for (int i = 0; i < 60; ++i) h.Step();  // the flight, 4.6 s to 5.6 s
    state.PauseTiming();
    allocs += bench::Allocations() - mark;
    frames += 120;
    h.RunSeconds(6);
    if (alive) GameObject::Destroy(alive.get());
    h.Step();
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = double(allocs) / double(std::max(1L, frames));
}
BENCHMARK(BM_RewardEffectFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
