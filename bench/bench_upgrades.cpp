// The upgrade shop: a map upgrade icon tap to the first frame of the first shop (the icon's
// handler, the scene's build with every tile's full refresh and its database reads, one
// frame; the loading bar's fill is a wait by design and not counted), and one wallet change
// with the shop open (every tile's state refresh and the recommendation, no database read).
#include <benchmark/benchmark.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/flow/MapController.h"
#include "support/Harness.h"

namespace ze {
namespace {

void BM_MapIconToUpgradeFrame(benchmark::State& state) {
  Harness h;
  PlayerPrefs::SetInt("Levels", 12);
  PlayerPrefs::SetInt("TutorialUpgrade", 1);
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::LoadImmediately("Map");
    h.Step();
    MapController* map = MapController::instance.get();
    state.ResumeTiming();
    map->UpgradeSceneRest1();
    SceneManager::LoadImmediately("Upgrade1");
    h.Step();
  }
}
BENCHMARK(BM_MapIconToUpgradeFrame)->Unit(benchmark::kMillisecond);

void BM_WalletChangeWithShopOpen(benchmark::State& state) {
  Harness h;
  PlayerPrefs::SetInt("Levels", 12);
  PlayerPrefs::SetInt("PlayerCoins", 100000);
  SceneManager::LoadImmediately("Upgrade1");
  h.Step(40);
  int sign = 1;
  for (auto _ : state) {
    GameData::AddCoins(sign * 10, true);
    sign = -sign;
  }
}
BENCHMARK(BM_WalletChangeWithShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
