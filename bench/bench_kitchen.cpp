// The sushi kitchen's rice batch: the cooker's end shows three rice portions again and
// each reads its price as it shows. With the level's price rows kept, against reading
// every row from the database each time.
#include <benchmark/benchmark.h>

#include "engine/scene/SceneManager.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/kitchen/SushiMachines.h"
#include "game/play/GameManage.h"
#include "support/Harness.h"

using namespace ze;
using S = GameSetting;

namespace {

void BM_RiceBatchPortions(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  Harness h;
  S::Num_Levels = 130, S::FoodID1 = 6, S::FoodID2 = 2;
  S::PanSushiUp = 3, S::RiceUp = 2, S::TimeRice = 7;
  SceneManager::LoadImmediately("Restaurant4");
  h.Step();
  ItemFood* mat = ItemFood::intance.get();
  CookRice* rice = nullptr;
  for (auto* r : GameManage::instance->gameObject()->GetComponentsInChildren<CookRice>(true)) rice = r;
  if (!mat || !rice) {
    state.SkipWithError("no sushi kitchen");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& p : mat->riceCook) p->SetActive(false);
    if (fresh) kitchen::ResetForLevel();
    state.ResumeTiming();
    rice->DoneCookRice();
  }
}
BENCHMARK(BM_RiceBatchPortions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
