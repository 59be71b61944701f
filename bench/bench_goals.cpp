// What the goals add to the map's start: the 33 achievement and 18 daily task definitions
// read from the database (each table on one connection), and the goals popup built with
// its rows and the day's draw, measured as one more object starting on the loaded map.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/AchievementData.h"
#include "game/economy/DailyData.h"
#include "support/Harness.h"

namespace ze {
namespace {

// Past the first tutorials, so the map opens plainly.
void SkipTutorials() {
  for (const char* k : {"TutorialDay1", "TutorialMap1", "TutorialMap2", "SpineWhell_Open"}) PlayerPrefs::SetInt(k, 1);
}

void OpenMap(Harness& h) {
  SkipTutorials();
  SceneManager::LoadImmediately("Map");
  h.Step();
}

void BM_GoalsDefinitionsLoad(benchmark::State& state) {
  Harness h;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AchievementData::LoadDefinitions());
    benchmark::DoNotOptimize(DailyData::LoadDefinitions());
  }
}
BENCHMARK(BM_GoalsDefinitionsLoad)->Unit(benchmark::kMillisecond);

void BM_MapFirstFrame(benchmark::State& state) {
  Harness h;
  SkipTutorials();
  for (auto _ : state) {
    SceneManager::LoadImmediately("Map");
    h.Step();
  }
}
BENCHMARK(BM_MapFirstFrame)->Unit(benchmark::kMillisecond);

// One ordinary frame of the loaded map, to take out of the figure below.
void BM_MapFrame(benchmark::State& state) {
  Harness h;
  OpenMap(h);
  for (auto _ : state) h.Step();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

// The map's goals button starting on its own: definitions, popup, 51 rows' worth of
// lookups, 36 rows built, the draw on the first day (two map frames included).
void BM_GoalsAddedToMapStart(benchmark::State& state) {
  Harness h;
  OpenMap(h);
  GameObject* canvas = GameObject::Find("Canvas");
  for (auto _ : state) {
    state.PauseTiming();
    if (GameObject* old = GameObject::Find("Canvas/AchievementPopup")) GameObject::Destroy(old);
    h.Step();
    PlayerPrefs::DeleteKey("DailyTask");
    GameObject* button = GameObject::Create("GoalsBench", canvas->transform(), true);
    state.ResumeTiming();
    button->AddComponent<AchievementData>();
    button->AddComponent<DailyData>();
    h.Step();  // the button starts and makes the popup
    h.Step();  // the popup's lists build their rows
    state.PauseTiming();
    GameObject::Destroy(button);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GoalsAddedToMapStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
