// Start-up and level entry of the level flow: the program started cold to its first frame
// of the main menu (headless and in a window, beside baseline programs), the menu scene
// booted in-process and drawn, and a map tap to the first drawn frame of the level (the node's handler with its database reads, the level scene's build and
// activation, one frame; the loading bar's 0.5 s fill is a wait by design and not counted).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameStats.h"
#include "engine/gfx/Bitmap.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/EndlessControl.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/Mapcontenner.h"
#include "game/flow/TimeOffer.h"
#include "game/flow/TutorialMap.h"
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

std::string Sibling(const std::string& name) {
  std::error_code ec;
  return (fs::read_symlink("/proc/self/exe", ec).parent_path() / name).string();
}

// Runs a program to its end; false when it could not start or failed.
bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whole-process runs, each from a fresh data folder (the database installed as on a first
// start): range 0 headless, 1 in a window (needs a display). Its first frame of the main
// menu is drawn, then it quits.
void BM_ColdStartToMenuFrame(benchmark::State& state) {
  const std::string app = AppPath();
  const bool windowed = state.range(0) == 1;
  if (!fs::exists(app)) return state.SkipWithError("app/zestrel not built");
  if (windowed && !std::getenv("DISPLAY")) return state.SkipWithError("no display");
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::path data = fs::temp_directory_path() / ("zestrel-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    fs::create_directories(data);
    std::vector<std::string> args = {app, "--frames", "1", "--scene", "MainMenu", "--data", data.string()};
    if (!windowed) args.insert(args.begin() + 1, "--headless");
    state.ResumeTiming();
    const bool ok = Run(args);
    state.PauseTiming();
    fs::remove_all(data);
    if (!ok) state.SkipWithError("the program failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The floors beside it: range 0 an empty program linked with the game's libraries, 1 a bare
// SDL window opening the same audio and drawing one label.
void BM_BaselineStart(benchmark::State& state) {
  const std::string exe = Sibling(state.range(0) == 1 ? "bare_window" : "empty_program");
  if (state.range(0) == 1 && !std::getenv("DISPLAY")) return state.SkipWithError("no display");
  for (auto _ : state)
    if (!Run({exe})) return state.SkipWithError("baseline failed");
}
BENCHMARK(BM_BaselineStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The first-frame benches draw that frame (software, at the window's 1280x720), as the
// player sees it; the renderer itself is made before the loop.
void DrawFrame(Harness& h) {
  Bitmap b = h.Frame(1280, 720);
  benchmark::DoNotOptimize(b);
}

void BM_MenuSceneFirstFrame(benchmark::State& state) {
  Harness h;
  DrawFrame(h);
  for (auto _ : state) {
    SceneManager::LoadImmediately("MainMenu");
    h.Step();
    DrawFrame(h);
  }
}
BENCHMARK(BM_MenuSceneFirstFrame)->Unit(benchmark::kMillisecond);

  // By level: 12 (burger), 35 (burrito and taco), 80 (donut, ice cream and coffee), 130 (sushi,
  // soup and tea), 190 (fish and shrimp), 240 (pizza and chicken), 290 (sandwich, donut and soup,
  // its pictures loaded by name).
void BM_MapTapToLevelFrame(benchmark::State& state) {
  const int level = int(state.range(0));
  Harness h;
  DrawFrame(h);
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
    DrawFrame(h);
  }
}
BENCHMARK(BM_MapTapToLevelFrame)->Arg(12)->Arg(35)->Arg(80)->Arg(130)->Arg(190)->Arg(240)->Arg(290)->Unit(benchmark::kMillisecond);

void BM_MapSceneFirstFrame(benchmark::State& state) {
  Harness h;
  DrawFrame(h);
  PlayerPrefs::SetInt("Levels", 12);
  for (auto _ : state) {
    SceneManager::LoadImmediately("Map");
    h.Step();
    DrawFrame(h);
  }
}
BENCHMARK(BM_MapSceneFirstFrame)->Unit(benchmark::kMillisecond);

// A map frame with its extras at work: the restaurant selector open or scrolling the map
// to a band (range 1: a new icon tapped every 40 frames, so most frames move the map and
// cull its nodes again), the starter-pack button counting down its offer, the endless
// button's cooldown counting down, and the wheel turned every frame (range 2). The frame is the world's step (input, updates, tweens,
// delayed calls, the end-of-frame preference write), not the drawing.
void BM_MapFrameWithSelectorAndOffer(benchmark::State& state) {
  const int mode = int(state.range(0));
  Harness h;
  PlayerPrefs::SetInt("Levels", 120);
  // Range 3 keeps the lost-heart lesson for the map to show.
  if (mode != 3) PlayerPrefs::SetInt("TutorialSubHeart", 1);
  PlayerPrefs::SetInt("SpineWhell_Open", 1);
  PlayerPrefs::SetString("HasOffer1", "true");
  EndlessControl::saveTimeReloadEndless();
  SceneManager::LoadImmediately("Map");
  h.RunSeconds(1);
  if (!EndlessControl::instance || EndlessControl::SecondsLeft() <= 0) return state.SkipWithError("no endless cooldown");
  Mapcontenner* selector = GameObject::Find("Canvas/Selector")->GetComponent<Mapcontenner>();
  if (!selector || !TimeOffer::intance) return state.SkipWithError("the map has no selector or offer button");
  // Open for ranges 0 and 1; range 2 wheels the map itself, which the open row would cover;
  // range 3 runs the lost-heart lesson over the map (its circle, hand and countdown).
  if (mode < 2) selector->click_btnShowIcon();
  if (mode == 3) {
    TutorialMap::SetStep(8);
    h.RunSeconds(0.1f);
    if (!TutorialMap::isTutorialMap) return state.SkipWithError("the map shows no lesson");
  }
  h.RunSeconds(0.5f);
  bench::FrameStats stats;
  long frame = 0;
  for (auto _ : state) {
    if (mode == 1 && frame % 40 == 0) {
      // The player's tap lands outside the measured frame, as in the level benches.
      selector->click_btnShowIcon();
      selector->clickIcon(int(frame / 40) % 7);
    }
    if (mode == 2) Input::Scroll({0, frame % 20 < 10 ? -1.0f : 1.0f});
    Input::SetPointer({0, 150}, false);
    bench::Measure(stats, [&] { h.Step(); }, bench::Allocations);
    ++frame;
  }
  stats.Report(state);
}
BENCHMARK(BM_MapFrameWithSelectorAndOffer)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
