// Frame cost of a busy screen: 300 sprites and 80 text labels, on the software
// device (headless screenshots) and on a window device (the desktop backend,
// offscreen in CI). The window figures are CPU time of the calling thread;
// the "/process" variants add the driver's own threads (llvmpipe without a GPU).
// ZESTREL_BENCH_SHOT=/path.png saves one frame of the software run.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/gfx/GfxDevice.h"
#include "engine/sys/Log.h"

namespace ze {
namespace {

// The background counts as one of these, so BuildScreen adds 299 smaller sprites on top of it.
constexpr int kSprites = 300;
constexpr int kLabels = 80;

struct Label {
  std::string text;
  TextStyle style;
  Rect box;
};

// Holds texture ids, not pixels, so it must be drawn by the same device that BuildScreen was
// given.
struct Screen {
  std::vector<SpriteDraw> sprites;
  std::vector<Label> labels;
};

// The seed shifts red and green so each picture differs; the mask wraps the sum. For seed 11 at x
// 64 of 128, red is 127 + 440 = 567, which wraps to 55.
Bitmap Gradient(int w, int h, uint32_t seed) {
  Bitmap img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto r = static_cast<uint8_t>((x * 255 / w + seed * 40) & 0xFF);
      const auto g = static_cast<uint8_t>((y * 255 / h + seed * 90) & 0xFF);
      const float dx = x - w / 2.0f, dy = y - h / 2.0f;
      // Falls from 1 at the centre to 0 at half the width and is negative in the corners, where
      // the clamp gives alpha 0. The factor 4 keeps the inner three quarters opaque: at width 128,
      // alpha is full out to 48 pixels and fades to nothing at 64.
      const float edge = 1.0f - std::hypot(dx, dy) / (w / 2.0f);  // round sprites with soft edges
      img.At(x, y) = PixRGBA(r, g, 160, static_cast<uint8_t>(Clamp01(edge * 4) * 255));
    }
  }
  return img;
}

// Roughly a level screen: a background, stations, customers and dishes (a
// tenth rotated or filled as clocks), then counters, names and order bubbles.
Screen BuildScreen(GfxDevice& gfx) {
  Screen screen;
  // The fixed seed repeats the same layout on each run, so timings can be compared. All positions
  // and sizes draw from this one sequence, so an added or removed uni call changes everything
  // placed after it.
  std::mt19937 rng(7);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<TextureId> textures;
  for (uint32_t i = 0; i < 12; ++i) textures.push_back(gfx.CreateTexture(Gradient(128, 128, i)));
  for (int i = 0; i < 8; ++i) textures.push_back(gfx.PlaceholderTexture("Sprites/Kitchen/station_" + std::to_string(i)));
  SpriteDraw bg;
  bg.texture = textures[0];
  bg.local = {0, 0, 1920, 1080};
  screen.sprites.push_back(bg);
  for (int i = 1; i < kSprites; ++i) {
    SpriteDraw s;
    // Cycles through the 20 textures, so two sprites drawn in a row take different entries.
    s.texture = textures[static_cast<size_t>(i) % textures.size()];
    const float size = uni(48, 160);
    const bool rotated = i % 10 == 3;
    s.transform = Matrix2D::TRS({uni(0, 1920), uni(0, 1080), 0}, rotated ? uni(-30, 30) : 0, {1, 1, 1});
    // Centred on the origin, so the transform turns the sprite about its middle and places that
    // middle; sprites near the border hang partly outside.
    s.local = {-size / 2, -size / 2, size, size};
    s.tint = i % 7 == 0 ? Color(1, 0.8f, 0.8f, 0.85f) : Color::White();
    if (i % 10 == 5) {
      s.fill = FillMethod::Radial360;
      s.fillOrigin = 2;
      s.fillAmount = uni(0.1f, 0.9f);
    }
    screen.sprites.push_back(s);
  }
  const char* texts[] = {"Coins", "Level 12", "Добро пожаловать", "ようこそ", "환영합니다", "欢迎光临",
                         "Käsekuchen", "Pastel de queso", "Crème brûlée", "Serve the customers quickly!"};
  for (int i = 0; i < kLabels; ++i) {
    Label l;
    // The number makes all 80 strings different even though the ten texts repeat: label 12 reuses
    // the third text and ends in 444.
    l.text = std::string(texts[i % 10]) + " " + std::to_string(i * 37);
    l.style.size = 18 + (i % 6) * 4;
    l.style.align = static_cast<TextAlign>(i % 9);
    l.style.color = Color(1, 1, 0.9f, 1);
    if (i % 4 == 0) {
      l.style.outlineWidth = 2;
      l.style.outlineColor = Color(0.2f, 0.1f, 0, 1);
    }
    if (i % 5 == 0) l.style.shadow = true;
    // Multiples of 8 are multiples of 4 too, so each best-fit label is also outlined; labels 0 and
    // 40 carry a shadow as well.
    if (i % 8 == 0) {
      l.style.bestFit = true;
      l.style.minSize = 12;
      l.style.maxSize = 36;
    }
    l.box = {uni(0, 1700), uni(0, 1020), 220, 60};
    screen.labels.push_back(l);
  }
  return screen;
}

// The first changingLabels labels show a number in place of their own text; 0 leaves the whole
// screen unchanged between frames. Callers must pass a rising frame number, or the numbers repeat.
void DrawScreen(GfxDevice& gfx, const Screen& screen, int frame, int changingLabels) {
  gfx.BeginFrame(Color(0.1f, 0.1f, 0.12f, 1));
  for (const SpriteDraw& s : screen.sprites) gfx.Draw(s);
  for (size_t i = 0; i < screen.labels.size(); ++i) {
    const Label& l = screen.labels[i];
    // Counters that tick every frame miss the cache; the rest hit it.
    if (static_cast<int>(i) < changingLabels) {
      // With up to ten changing labels no number comes back in a later frame: four labels show 30
      // to 33 in frame 3, then 40 to 43 in frame 4.
      gfx.DrawText(std::to_string(frame * 10 + static_cast<int>(i)), l.style, Matrix2D{}, l.box);
    } else {
      gfx.DrawText(l.text, l.style, Matrix2D{}, l.box);
    }
  }
  gfx.EndFrame();
}

void Report(benchmark::State& state, GfxDevice& gfx) {
  state.counters["batches"] = gfx.Stats().batches;
  state.counters["textRenders"] = gfx.Stats().textRenders;
}

// The arguments are the changing label count, then the device's width and height. The sprite and
// label coordinates stay laid out for 1920x1080 at each size.
void BM_SoftwareFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  auto gfx = GfxDevice::CreateSoftware(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  if (!gfx) {
    state.SkipWithError("software device failed");
    // SkipWithError only marks the run as failed, so this return is what keeps the null device
    // from being dereferenced below.
    return;
  }
  const Screen screen = BuildScreen(*gfx);
  const int changing = static_cast<int>(state.range(0));
  int frame = 0;
  // Drawn before timing starts, so first-time text rendering stays out of the figures; the
  // optional screenshot shows this frame.
  DrawScreen(*gfx, screen, frame++, changing);
  if (const char* shot = std::getenv("ZESTREL_BENCH_SHOT")) gfx->SaveScreenshot(shot);
  for (auto _ : state) DrawScreen(*gfx, screen, frame++, changing);
  Report(state, *gfx);
}
BENCHMARK(BM_SoftwareFrame)->Args({0, 1920, 1080})->Args({4, 1920, 1080})->Args({0, 960, 540})->Unit(benchmark::kMillisecond);

struct WindowRig {
  SDL_Window* window = nullptr;
  std::unique_ptr<GfxDevice> gfx;
  bool Open(int w, int h) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window) gfx = GfxDevice::CreateForWindow(window, false);
    return gfx != nullptr;
  }
  // The device was made for the window, so it goes first. Left to the member's own destructor, it
  // would be released only after the window and the video subsystem were gone.
  ~WindowRig() {
    gfx.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

void BM_WindowFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  WindowRig rig;
  if (!rig.Open(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)))) {
    state.SkipWithError("no video driver (set SDL_VIDEODRIVER=offscreen)");
    return;
  }
  const Screen screen = BuildScreen(*rig.gfx);
  const int changing = static_cast<int>(state.range(0));
  int frame = 0;
  DrawScreen(*rig.gfx, screen, frame++, changing);
  for (auto _ : state) DrawScreen(*rig.gfx, screen, frame++, changing);
  state.SetLabel(rig.gfx->RendererName());
  Report(state, *rig.gfx);
}
BENCHMARK(BM_WindowFrame)->Args({0, 1280, 720})->Args({4, 1280, 720})->Args({0, 1920, 1080})->Unit(benchmark::kMillisecond);
// The same function registered again under its own name, to tell the rows apart; UseRealTime makes
// wall time decide how many iterations run.
BENCHMARK(BM_WindowFrame)->Name("BM_WindowFrame/process")->Args({0, 1280, 720})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
