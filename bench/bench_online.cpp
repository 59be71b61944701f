// Online services: the main-thread dispatcher draining a frame's worth of callbacks posted
// from the advertisement host's thread, and analytics events through the local sink.
// Each bench runs in a fresh data folder (OnlineBench); add the next one the same way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/sys/Paths.h"
#include "game/online/AdsUlvane.h"
#include "game/online/LogEventController.h"
#include "platform/AnalyticsSink.h"
#include "platform/LocalAdHost.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

// A temporary data folder and quiet logs for one bench; gone afterwards.
class OnlineBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    dir_ = fs::temp_directory_path() / ("ze_bench_online_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    Log::SetQuiet(true);
    MainThreadDispatcher::Clear();
  }
  void TearDown(benchmark::State&) override {
    LocalAdHost::Uninstall();
    AdsUlvane::Reset();
    MainThreadDispatcher::Clear();
    AnalyticsSink::Clear();
    Paths::SetDataDir("");
    fs::remove_all(dir_);
  }

 protected:
  fs::path dir_;
};

// 1000 callbacks posted from another thread, then the frame's drain on this one.
BENCHMARK_DEFINE_F(OnlineBench, DispatcherDrains1000Posts)(benchmark::State& state) {
  int ran = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::thread poster([&] {
      for (int i = 0; i < 1000; ++i) MainThreadDispatcher::Post([&ran] { ++ran; });
    });
    poster.join();
    state.ResumeTiming();
    MainThreadDispatcher::RunPending();
  }
  benchmark::DoNotOptimize(ran);
  state.counters["callbacks"] = benchmark::Counter(double(ran), benchmark::Counter::kIsRate);
}
BENCHMARK_REGISTER_F(OnlineBench, DispatcherDrains1000Posts)->Unit(benchmark::kMicrosecond);

// The game's one sender through the bridge to the local host's sink. The file is written
// once per frame, not per event: 100 events make a frame here, its write counted too.
BENCHMARK_DEFINE_F(OnlineBench, SendEventThroughTheSink)(benchmark::State& state) {
  LocalAdHost::Install(LocalAdHost::Outcome::Ok);
  const std::string name = "win_level", value = "1";
  int64_t events = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) LogEventController::SendEvent(name, value);
    events += 100;
    MainThreadDispatcher::RunPending();  // the end of the frame
  }
  state.SetItemsProcessed(events);
  state.counters["per_event"] =
      benchmark::Counter(double(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_REGISTER_F(OnlineBench, SendEventThroughTheSink)->Unit(benchmark::kMicrosecond);

// The same events without the frame's write: what a caller waits for.
BENCHMARK_DEFINE_F(OnlineBench, SendEventBuffered)(benchmark::State& state) {
  LocalAdHost::Install(LocalAdHost::Outcome::Ok);
  const std::string name = "win_level", value = "1";
  int64_t events = 0;
  for (auto _ : state) {
    LogEventController::SendEvent(name, value);
    if (++events % 4096 == 0) {
      state.PauseTiming();
      AnalyticsSink::Clear();
      MainThreadDispatcher::Clear();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(events);
}
BENCHMARK_REGISTER_F(OnlineBench, SendEventBuffered);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
