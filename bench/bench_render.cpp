// Drawing a busy screen through the scene renderer: 300 world sprites and 80 canvas
// labels (plus their images), on the offscreen window device and in software. The window
// runs without vsync, so a frame's own work is measured, with the CPU of every thread of
// the process (the driver's too); beside it the same screen drawn by a hand-batched loop
// on bare SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace ze;

namespace {
// Lays out the screen both scene benches draw. Sprites fill 20 columns by 15 rows, x from -900 to
// 810 and y from -450 to 390. Picture (i % 12) and sorting order (i % 5) cycle at different
// lengths, so each of the 60 pairings occurs five times and every sorting order holds all 12
// pictures.
void BuildScreen() {
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("Sprite");
    g->transform()->set_localPosition({float(i % 20) * 90 - 900, float(i / 20) * 60 - 450, 0});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = {"Food/item" + std::to_string(i % 12)};
    sr->size = {80, 80};
    sr->sortingOrder = i % 5;
  }
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->rectTransform()->StretchOverParent();
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 80; ++i) {
    GameObject* l = GameObject::Create("Label", canvas->transform(), true);
    l->rectTransform()->set_anchoredPosition({float(i % 8) * 220 - 800, float(i / 8) * 90 - 420});
    l->rectTransform()->set_sizeDelta({200, 70});
    l->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 0.6f};
    GameObject* t = GameObject::Create("Text", l->transform(), true);
    t->rectTransform()->StretchOverParent();
    auto* text = t->AddComponent<Text>();
    text->text = "Label " + std::to_string(i);
    text->fontSize = 30;
  }
}

// Takes the renderer by value, so it is destroyed before the caller goes on to destroy its window.
// A null renderer skips the bench instead of crashing it.
void Run(benchmark::State& state, std::unique_ptr<SceneRenderer> r) {
  if (!r) {
    state.SkipWithError("no renderer");
    return;
  }
  r->DrawFrame(false);  // warm the caches
  for (auto _ : state) r->DrawFrame(true);
}

void BM_SceneWindow(benchmark::State& state) {
  Harness h;
  BuildScreen();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video");
    return;
  }
  SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  Run(state, SceneRenderer::CreateForWindow(w, /*vsync=*/false));
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The floor: 12 sprite textures and the 80 labels made once, then per frame 300 copies
// grouped by texture, 80 filled boxes and 80 label copies, and the present.
void BM_SceneWindowBareSdl(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return state.SkipWithError("no video");
  SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  // No vsync flag is passed, so the present is not asked to wait for the display.
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 20);
  if (!r || !font) return state.SkipWithError("no renderer or font");
  // Coordinates below are in 1920x1080 units; SDL scales them by 2/3 to the 1280x720 window, so an
  // 80-unit sprite covers about 53 pixels.
  SDL_RenderSetLogicalSize(r, 1920, 1080);
  std::vector<SDL_Texture*> sprites, labels;
  for (int i = 0; i < 12; ++i) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 80, 80);
    // Each index adds 16 to the green byte and leaves alpha at 255. From index 8 the sum carries
    // through red and wraps, giving 0x000040ff, so all 12 colours still differ.
    std::vector<Uint32> px(80 * 80, 0xff8040ffu + Uint32(i) * 0x100000u);
    SDL_UpdateTexture(t, nullptr, px.data(), 80 * 4);
    sprites.push_back(t);
  }
  for (int i = 0; i < 80; ++i) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, ("Label " + std::to_string(i)).c_str(), {255, 255, 255, 255});
    labels.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_FreeSurface(s);
  }
  for (auto _ : state) {
    // Needed every frame: the clear uses the draw colour, which the previous frame left at the box
    // grey.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Walks the sprites by texture, not by index: texture 3 draws sprites 3, 15, 27 and so on, 25
    // in a row without a texture change. Sprite 45 lands in column 5, row 2, at (470, 180).
    for (int tex = 0; tex < 12; ++tex)
      for (int i = tex; i < 300; i += 12) {
        SDL_Rect d{(i % 20) * 90 + 20, (i / 20) * 60 + 60, 80, 80};
        SDL_RenderCopyEx(r, sprites[size_t(tex)], nullptr, &d, 0, nullptr, SDL_FLIP_NONE);
      }
    // Fills ignore alpha unless blending is on; 50 and 150 of 255 approximate the scene's 0.2 grey
    // at 0.6 opacity.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 50, 50, 50, 150);
    for (int i = 0; i < 80; ++i) {
      SDL_Rect d{(i % 8) * 220 + 60, (i / 8) * 90 + 100, 200, 70};
      SDL_RenderFillRect(r, &d);
    }
    // A separate pass after all the boxes, so fills and text copies do not alternate.
    for (int i = 0; i < 80; ++i) {
      int tw = 0, th = 0;
      SDL_QueryTexture(labels[size_t(i)], nullptr, nullptr, &tw, &th);
      SDL_Rect d{(i % 8) * 220 + 80, (i / 8) * 90 + 115, tw, th};
      SDL_RenderCopy(r, labels[size_t(i)], nullptr, &d);
    }
    SDL_RenderPresent(r);
  }
  // Textures go before their renderer, since destroying it frees them too and would leave these
  // pointers dangling.
  for (SDL_Texture* t : sprites) SDL_DestroyTexture(t);
  for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_SceneSoftware(benchmark::State& state) {
  Harness h;
  BuildScreen();
  // Draws 960x540, about 56% of the window benches' pixels, so the times are not directly
  // comparable.
  Run(state, SceneRenderer::CreateSoftware(960, 540));
}
}  // namespace

BENCHMARK(BM_SceneWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SceneWindowBareSdl)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SceneSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
