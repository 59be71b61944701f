// Cost of picking a level (every database read the map's level tap makes) for one level
// of each restaurant, and of the start-up copy of saved values into the settings record.
#include <benchmark/benchmark.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "game/core/LoadData.h"
#include "game/core/SetData.h"
#include "support/Harness.h"

namespace ze {
namespace {

Harness& Boot() {
  static Harness h;
  static bool once = [] {
    GameDatabase::EnsureInstalled();
    IndexFood::isCall = IndexFood1::isCall = IndexFood2::isCall = IndexFood3::isCall = IndexFood6::isCall =
        IndexFood7::isCall = true;
    return true;
  }();
  (void)once;
  return h;
}

// What a tap on a level node reads, with the first-pick cook-time defaults.
void BM_LevelPick(benchmark::State& state) {
  Boot();
  const int level = int(state.range(0));
  for (auto _ : state) {
    GameSetting::Num_Levels = level;
    LoadData::LoadInfoGameplay(level);
    LoadData::LoadTimeCharacterRandom(level);
    LoadData::LoadFood(level);
    GameSetting::TimeHotdog = LoadData::TimerCook(2, 1);
    GameSetting::TimeBurger = LoadData::TimerCook(1, 1);
    benchmark::DoNotOptimize(GameSetting::STAR3);
  }
}
BENCHMARK(BM_LevelPick)->Arg(12)->Arg(45)->Arg(90)->Arg(130)->Arg(190)->Arg(250)->Arg(290)->Unit(benchmark::kMicrosecond);

void BM_StartupCopy(benchmark::State& state) {
  Boot();
  PlayerPrefs::SetInt("MeatUp", 2);
  PlayerPrefs::SetInt("TimeFish", 4);
  for (auto _ : state) {
    SetData::InitValue();
    benchmark::DoNotOptimize(GameSetting::TimeFish);
  }
}
BENCHMARK(BM_StartupCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
