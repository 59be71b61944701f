// Cost of one headless frame of a busy scene: 2,000 active objects with components,
// 300 running tweens and 300 pending delayed calls. Also counts heap allocations in
// the steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"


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
  long before = bench::Allocations();
  int frames = 0;
  for (auto _ : state) {
    World::Get().Step(Time::fixedStep);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(bench::Allocations() - before) / std::max(1, frames);
  state.counters["objects"] = double(World::Get().ObjectCount());
}
// A frame of `active` spinning objects among `total`, the rest inactive (hidden objects
// and disabled components, as closed popups and pooled pieces are): the inactive ones
// should cost nothing, so 3,000 of 30,000 costs what 3,000 alone does.
void BM_InactiveObjects(benchmark::State& state) {
  const int total = int(state.range(0)), active = int(state.range(1));
  Harness h;
  for (int i = 0; i < total; ++i) {
    GameObject* g = GameObject::Create("Obj");
    g->AddComponent<Spinner>();
    Idle* idle = g->AddComponent<Idle>();
    if (i >= active) {
      if (i % 2) g->SetActive(false);
      else idle->set_enabled(false), g->GetComponent<Spinner>()->set_enabled(false);
    }
  }
  h.Step(3);
  for (auto _ : state) World::Get().Step(Time::fixedStep);
  state.counters["walked"] = double(World::Get().UpdatingCount());
}
}  // namespace

BENCHMARK(BM_InactiveObjects)->Args({3000, 3000})->Args({30000, 3000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
