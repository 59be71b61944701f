// A 5 MB music file downloaded over loopback while the main thread keeps stepping
// frames: the transfer runs on its worker, so no frame should take long. Reports the
// longest frame, the frames stepped and the transfer rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/net/LocalHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/online/FileDownloader.h"
#include "support/Harness.h"

using namespace ze;

namespace {

void BM_Download5MBWhileStepping(benchmark::State& state) {
  Harness h;
  test::LocalHttpServer server;
  if (!server.Start()) {
    state.SkipWithError("no loopback server");
    return;
  }
  std::string body = "OggS";
  body.resize(5 << 20, 'm');
  test::LocalHttpServer::Response r;
  r.body = body;
  r.chunkSize = 64 << 10;
  server.Route("/music.ogg", r);
  const std::string target = (std::filesystem::path(h.dataDir()) / "music.ogg").string();

  bool done = false;
  DownloadState result = DownloadState::PROGRESS;
  const auto id = FileDownloader::AddCompletedHandler([&](DownloadStatus s) {
    done = true;
    result = s.state;
  });
  double worstMs = 0, seconds = 0;
  long frames = 0;
  for (auto _ : state) {
    std::filesystem::remove(target);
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

}  // namespace

BENCHMARK(BM_Download5MBWhileStepping)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
