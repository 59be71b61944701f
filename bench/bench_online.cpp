// Online services: the main-thread dispatcher draining a frame's worth of callbacks posted
// from the advertisement host's thread, analytics events through the local sink, and a
// music download on loopback while the main thread keeps stepping frames.
// Each bench runs in a fresh data folder (OnlineBench); add the next one the same way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/LocalHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/sys/Paths.h"
#include "engine/time/Time.h"
#include "game/online/AdsUlvane.h"
#include "game/online/FileDownloader.h"
#include "game/online/LogEventController.h"
#include "platform/AnalyticsSink.h"
#include "platform/LocalAdHost.h"
#include "support/Harness.h"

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

// A 5 MB file over loopback, one download per iteration, while the main thread steps
// frames: the transfer runs on its worker, so no frame should take long. Reports the
// longest frame, the frames stepped per download and the transfer rate.
BENCHMARK_DEFINE_F(OnlineBench, Download5MBWhileStepping)(benchmark::State& state) {
  Harness h;
  test::LocalHttpServer server;
  if (!server.Start()) {
    state.SkipWithError("no loopback server");
    return;
  }
  test::LocalHttpServer::Response r;
  r.body = "OggS";
  r.body.resize(5 << 20, 'm');
  r.chunkSize = 64 << 10;
  server.Route("/music.ogg", r);
  const std::string target = (fs::path(h.dataDir()) / "music.ogg").string();

  bool done = false;
  DownloadState result = DownloadState::PROGRESS;
  const auto id = FileDownloader::AddCompletedHandler([&](DownloadStatus s) {
    done = true;
    result = s.state;
  });
  double worstMs = 0, seconds = 0;
  long frames = 0;
  for (auto _ : state) {
    fs::remove(target);
    FileDownloader downloader;
    done = false;
    const auto start = std::chrono::steady_clock::now();
    downloader.Enqueue(server.Url("/music.ogg"), target);
    while (!done) {
      const auto t0 = std::chrono::steady_clock::now();
      World::Get().Step(Time::fixedStep);
      worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      ++frames;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != DownloadState::COMPLETED) state.SkipWithError("download failed");
  }
  FileDownloader::RemoveCompletedHandler(id);
  WebRequest::CancelAllAndWait(3000);
  state.counters["max_frame_ms"] = worstMs;
  state.counters["frames_per_download"] = double(frames) / double(std::max<int64_t>(1, state.iterations()));
  state.counters["MB_per_s"] = seconds > 0 ? 5.0 * double(state.iterations()) / seconds : 0;
}
BENCHMARK_REGISTER_F(OnlineBench, Download5MBWhileStepping)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
