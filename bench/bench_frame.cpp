// Cost of one headless frame of a busy scene: 2,000 active objects with components,
// 300 running tweens and 300 pending delayed calls. Also counts heap allocations in
// the steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

namespace {
std::atomic<long> g_allocs{0};
}

// Replaced global allocation functions pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace ze;

namespace {
struct Spinner : Component {
  float angle = 0;
  void Update() override {
    angle += Time::deltaTime * 90;
    transform()->set_localRotationZ(angle);
  }
};

struct Idle : Component {
  int ticks = 0;
  void LateUpdate() override { ++ticks; }
};

void BM_BusyFrame(benchmark::State& state) {
  Harness h;
  for (int i = 0; i < 2000; ++i) {
    GameObject* g = GameObject::Create("Obj");
    g->transform()->set_localPosition({float(i % 40) * 40 - 800, float(i / 40) * 20 - 500, 0});
    g->AddComponent<Spinner>();
    g->AddComponent<Idle>();
    if (i < 300) {
      Tweens::LocalMoveX(g->transform(), 500, 1).SetLoops(-1, LoopType::Yoyo);
      g->GetComponent<Idle>()->Invoke("Later", 1e6f, [] {});
    }
  }
  h.Step(5);  // warm: starts, pools, buffers
  long before = g_allocs.load();
  int frames = 0;
  for (auto _ : state) {
    World::Get().Step(Time::fixedStep);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(g_allocs.load() - before) / std::max(1, frames);
  state.counters["objects"] = double(World::Get().ObjectCount());
}
}  // namespace

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
