// Cost of ranking the friends' board for every level: 100 friends with scores on each of
// 300 levels, ranked level by level (the selection is quadratic in the friends of a level).
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "game/online/OGScores.h"
#include "support/Harness.h"

namespace ze {
namespace {

constexpr int kLevels = 300, kFriends = 100;

OGScores* Engine() {
  static Harness h;
  static OGScores* og = [] {
    OGScores* o = GameObject::Create("Scores")->AddComponent<OGScores>();
    for (int f = 0; f < kFriends; ++f) {
      std::string text;
      for (int l = 1; l <= kLevels; ++l)
        text += "level" + std::to_string(l) + ":" + std::to_string((f * 7919 + l * 104729) % 5000) + ":0:638000000000000000:";
      o->listfriendsSc.insert(o->listfriendsSc.end(),
                              {std::to_string(1000000 + f), "Friend " + std::to_string(f), text, std::string("m")});
    }
    return o;
  }();
  return og;
}

// Reading the friends' score texts and ranking all levels, as one all-levels board read does.
void BM_RankAllLevels(benchmark::State& state) {
  OGScores* og = Engine();
  std::vector<std::string> names;
  for (int l = 1; l <= kLevels; ++l) names.push_back("level" + std::to_string(l));
  for (auto _ : state) {
    og->listOrderLevel.clear();
    og->PrepareRanking();
    for (const std::string& n : names) og->RankLevel(n);
    benchmark::DoNotOptimize(og->listOrderLevel.data());
  }
  state.counters["rows"] = double(og->listOrderLevel.size() / 8);
}
BENCHMARK(BM_RankAllLevels)->Unit(benchmark::kMillisecond);

// The ranking alone, with the score texts already read.
void BM_RankLevelsOnly(benchmark::State& state) {
  OGScores* og = Engine();
  og->PrepareRanking();
  std::vector<std::string> names;
  for (int l = 1; l <= kLevels; ++l) names.push_back("level" + std::to_string(l));
  for (auto _ : state) {
    og->listOrderLevel.clear();
    for (const std::string& n : names) og->RankLevel(n);
    benchmark::DoNotOptimize(og->listOrderLevel.data());
  }
}
BENCHMARK(BM_RankLevelsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
