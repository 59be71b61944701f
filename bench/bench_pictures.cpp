// The first restaurant's pictures: a cold first frame on a fresh drawing device (every SVG
// rasterised at the size it is drawn, then cached), and a steady frame after it, which must
// rasterise nothing ("pictures" counts the files decoded per frame).
#include <benchmark/benchmark.h>

#include "engine/gfx/GfxDevice.h"
#include "engine/render/SceneRenderer.h"
#include "support/Harness.h"

namespace ze {
namespace {

Harness& Level() {
  static Harness h([] {
    Harness::Options o;
    o.scene = "Restaurant1";
    return o;
  }());
  static bool settled = [] {
    h.RunSeconds(3);  // customers in, the kitchen set up
    return true;
  }();
  (void)settled;
  return h;
}

void BM_Restaurant1PicturesCold(benchmark::State& state) {
  Level();
  int pictures = 0;
  for (auto _ : state) {
    auto r = SceneRenderer::CreateSoftware(1920, 1080);
    r->DrawFrame(false);
    pictures = r->device()->Stats().pictureLoads;
    state.PauseTiming();
    r.reset();
    state.ResumeTiming();
  }
  state.counters["pictures"] = pictures;
}
BENCHMARK(BM_Restaurant1PicturesCold)->Unit(benchmark::kMillisecond);

// Only the pictures: each one the level's first frame drew, loaded on a fresh device at
// the size it was drawn.
void BM_Restaurant1PicturesLoad(benchmark::State& state) {
  Level();
  auto r = SceneRenderer::CreateSoftware(1920, 1080);
  r->DrawFrame(false);
  const auto pictures = r->device()->LoadedPictures();
  for (auto _ : state) {
    state.PauseTiming();
    auto gfx = GfxDevice::CreateSoftware(1920, 1080);
    state.ResumeTiming();
    for (const auto& [file, w, h] : pictures) benchmark::DoNotOptimize(gfx->LoadTexture(file, w, h));
    state.PauseTiming();
    gfx.reset();
    state.ResumeTiming();
  }
  state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_Restaurant1PicturesLoad)->Unit(benchmark::kMillisecond);

void BM_Restaurant1SteadyFrame(benchmark::State& state) {
  Level();
  auto r = SceneRenderer::CreateSoftware(1920, 1080);
  r->DrawFrame(false);
  int pictures = 0;
  for (auto _ : state) {
    r->DrawFrame(false);
    pictures += r->device()->Stats().pictureLoads;
  }
  state.counters["pictures"] = benchmark::Counter(pictures, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Restaurant1SteadyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
