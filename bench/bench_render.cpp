// Drawing a busy screen through the scene renderer: 300 world sprites and 80 canvas
// labels (plus their images), on the offscreen window device and in software.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/object/GameObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace ze;

namespace {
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
    l->rectTransform()->anchoredPosition = {float(i % 8) * 220 - 800, float(i / 8) * 90 - 420};
    l->rectTransform()->sizeDelta = {200, 70};
    l->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 0.6f};
    GameObject* t = GameObject::Create("Text", l->transform(), true);
    t->rectTransform()->StretchOverParent();
    auto* text = t->AddComponent<Text>();
    text->text = "Label " + std::to_string(i);
    text->fontSize = 30;
  }
}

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
  Run(state, SceneRenderer::CreateForWindow(w));
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_SceneSoftware(benchmark::State& state) {
  Harness h;
  BuildScreen();
  Run(state, SceneRenderer::CreateSoftware(960, 540));
}
}  // namespace

BENCHMARK(BM_SceneWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
