// Start-up and level entry of the level flow: the program started cold to its first frame
// of the main menu, the menu scene booted in-process, and a map tap to the first frame of
// the level (the node's handler with its database reads, the level scene's build and
// activation, one frame; the loading bar's 0.5 s fill is a wait by design and not counted).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/FlowScenes.h"
#include "support/Harness.h"

extern char** environ;

namespace ze {
namespace {

namespace fs = std::filesystem;

std::string AppPath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (self.parent_path().parent_path() / "app" / "zestrel").string();
}

// A fresh data folder every run: the database is installed as on a first start.
void BM_ColdStartToMenuFrame(benchmark::State& state) {
  const std::string app = AppPath();
  if (!fs::exists(app)) {
    state.SkipWithError("app/zestrel not built");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::path data = fs::temp_directory_path() / ("zestrel-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    fs::create_directories(data);
    std::vector<std::string> args = {app, "--headless", "--frames", "1", "--scene", "MainMenu", "--data", data.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    state.ResumeTiming();
    pid_t pid = 0;
    if (posix_spawn(&pid, app.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("spawn failed");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    state.PauseTiming();
    fs::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_MenuSceneFirstFrame(benchmark::State& state) {
  Harness h;
  for (auto _ : state) {
    SceneManager::LoadImmediately("MainMenu");
    h.Step();
  }
}
BENCHMARK(BM_MenuSceneFirstFrame)->Unit(benchmark::kMillisecond);

  // By level: 12 (burger), 35 (burrito and taco), 80 (donut, ice cream and coffee), 130 (sushi,
  // soup and tea), 190 (fish and shrimp), 240 (pizza and chicken), 290 (sandwich, donut and soup,
  // its pictures loaded by name).
void BM_MapTapToLevelFrame(benchmark::State& state) {
  const int level = int(state.range(0));
  Harness h;
  PlayerPrefs::SetInt("Levels", level);
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::LoadImmediately("Map");
    h.Step();
    DragSelectLevel* node = LoadData::instance->Drag_Level[size_t(level - 1)].get();
    state.ResumeTiming();
    node->ClickButton();
    SceneManager::LoadImmediately(SceneManager::BuildTable()[size_t(FlowScenes::Gameplay(level))]);
    h.Step();
  }
}
BENCHMARK(BM_MapTapToLevelFrame)->Arg(12)->Arg(35)->Arg(80)->Arg(130)->Arg(190)->Arg(240)->Arg(290)->Unit(benchmark::kMillisecond);

void BM_MapSceneFirstFrame(benchmark::State& state) {
  Harness h;
  PlayerPrefs::SetInt("Levels", 12);
  for (auto _ : state) {
    SceneManager::LoadImmediately("Map");
    h.Step();
  }
}
BENCHMARK(BM_MapSceneFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
