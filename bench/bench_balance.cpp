// The balance run's speed: whole levels of the plan played by the bot player (both skills,
// no upgrades), as game seconds per real second; the goal is at least 2,000.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/PlayerBot.h"

using namespace ze;

namespace {

void BM_BotPlaysLevels(benchmark::State& state) {
  const int levels[] = {3, 17, 33, 52, 74, 96};
  double simulated = 0, real = 0;
  for (auto _ : state) {
    for (int level : levels)
      for (BotSkill skill : {BotSkill::Careful(), BotSkill::Strong()}) {
        const auto t0 = std::chrono::steady_clock::now();
        BotLevel l(level);
        l.step = 1.f / 30;  // the balance run's step
        auto h = PlayerBot::Boot(l);
        PlayerBot bot(*h, skill, 1);
        const BotResult r = bot.Play(600);
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        simulated += r.seconds;
        benchmark::DoNotOptimize(r.coins);
      }
  }
  state.counters["simulated_s_per_real_s"] = simulated / real;
  state.counters["game_s_per_level"] = simulated / double(state.iterations() * std::size(levels) * 2);
}
BENCHMARK(BM_BotPlaysLevels)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
