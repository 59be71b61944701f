// Level play stepped headless. A busy level: four seated customers with draining
// patience bars, six filled serving slots, dish flights and combo popups running; the cost
// of its frame, against the same scene with the level-play components switched off, and
// the heap allocations of its steady frames (the goal is none). Then a whole level played
// by a bot at the fixed step, as simulated seconds per real second.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameStats.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqliteHeap.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/economy/BoostTimeCharacter.h"
#include "game/play/DragOderFood.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "support/Harness.h"
#include "support/PlayerBot.h"


using namespace ze;
using S = GameSetting;

namespace {

const bool watching = (bench::watchFrame = bench::WatchFrame, true);

// Times each frame the harness steps into `into` (none while null): the world's step, as
// the game's frame is; the spares built back between frames are not part of it.
struct FrameMeter {
  bench::FrameStats* into = nullptr;
  long a0 = 0;
  std::chrono::steady_clock::time_point t0;
  Harness& h;
  ~FrameMeter() { h.AroundFrames(nullptr, nullptr); }
  explicit FrameMeter(Harness& harness) : h(harness) {
    h.AroundFrames([this] {
      if (!into) return;
      a0 = bench::ThreadAllocations();
      if (into->watched) bench::WatchFrame(true);
      t0 = std::chrono::steady_clock::now();
    }, [this](long) {
      if (!into) return;
      const auto t1 = std::chrono::steady_clock::now();
      bench::WatchFrame(false);
      into->Add(std::chrono::duration<double, std::micro>(t1 - t0).count(), bench::ThreadAllocations() - a0);
    });
  }
};

void Level(int goal, int customers, int patience, int seconds) {
  S::Num_Levels = 5, S::isFinish = goal, S::CUS_NUM = customers, S::TIME_LEVEL = seconds, S::TIME_CUS = patience;
  S::STAR1 = 20, S::STAR2 = 40, S::STAR3 = 60;
  S::FoodID1 = 2, S::FoodID2 = 2, S::NUM_FOOD = 21;
  S::ListTimeCusRandom = {1, 2};
  S::Round_Pan_Num = S::Square_Pan_Num = S::Dish_Bugger_Num = S::Dish_Hotdog_Num = 2;
  S::timeCoutCombo = 4, S::rewardCombo3 = 5, S::rewardCombo4 = 10, S::rewardCombo5 = 20;
  S::PriceMeat = 5, S::PriceBurger = 3, S::PriceLettuce = 1, S::PriceChesse = 2, S::PriceSausage = 4;
  S::PriceHotdog = 2, S::PriceKetchup = 1, S::PriceSoda = 3, S::PricePotato = 2;
  S::_gameState = S::GameState::isPlaying;
  IndexFood::isCall = false;
  Time::timeScale = 1;
}

std::unique_ptr<Harness> Boot() {
  Harness::Options o;
  o.scene = "Restaurant1";
  return std::make_unique<Harness>(o);
}

struct Counter {
  std::vector<DragOderFood*> slots;
  explicit Counter(int n) {
    GameObject* counter = GameObject::Find("Canvas/Counter");
    for (int i = 0; i < n; ++i) {
      GameObject* g = GameObject::Create("Dish" + std::to_string(i), counter->transform(), true);
      g->transform()->set_localPosition({-700.f + 280 * i, 0, 0});
      slots.push_back(g->AddComponent<DragOderFood>());
    }
  }
  // Hands every open item of every seated customer a dish, as fast taps would.
  int ServeAll(Harness& h, int limit = 1 << 30) {
    int served = 0;
    for (PlayerController* c : GameManage::instance->Background->GetComponentsInChildren<PlayerController>()) {
      if (!c->_isSeated || c->_isLeave || c->_isDone) continue;
      for (int id : c->_orderFood) {
        if (!id || served >= limit) continue;
        DragOderFood* s = slots[size_t(served) % slots.size()];
        s->idFood = id;
        s->_listFoodOrder = id == 8 ? 2 : id == 9 ? 3 : id >= 6 ? 1 : 0;
        s->Serve({0, 0});
        ++served;
      }
    }
    return served;
  }
};

// Four customers seated and waiting with open orders.
void SeatFour(Harness& h) {
  h.RunUntil(
      [] {
        int n = 0;
        for (auto* c : GameManage::instance->Background->GetComponentsInChildren<PlayerController>())
          n += c->_isSeated && !c->_isLeave;
        return n >= 4;
      },
      120);
  GameManage::instance->CancelInvoke("InitChar");
}

void RefillOrders() {
  for (auto* c : GameManage::instance->Background->GetComponentsInChildren<PlayerController>()) {
    c->_orderFood = {1, 8, 6};
    c->_timePatience = 1;
  }
}

// range 0: level play off (the engine's share); 1: on; 2: on with the three level-start
// boosters in effect and the customers' patience frozen.
void BM_BusyLevelFrame(benchmark::State& state) {
  const bool playOn = state.range(0) != 0;
  if (state.range(0) == 3) state.SetLabel("with preference saves");
  const bool boosted = state.range(0) == 2;
  Level(2, 100, 1000000, 1000000);
  if (boosted) {
    GameData::notFireActive = GameData::doubleCoinActive = GameData::fastCookActive = true;
    GameSetting::useBoost1 = GameSetting::useBoost2 = GameSetting::useBoost3 = false;
  }
  auto h = Boot();
  Counter counter(6);
  SeatFour(*h);
  BoostTimeCharacter* freeze = nullptr;
  if (boosted)
    if (GameObject* b = GameObject::Find("Canvas/LevelBoosters/StopTime")) freeze = b->GetComponent<BoostTimeCharacter>();
  if (!playOn) {
    // Same tree, level play switched off: the engine's share of the frame.
    GameObject::ForEach([](GameObject* g) {
      for (auto& c : g->components())
        if (c->TypeName().size() && (dynamic_cast<PlayerController*>(c.get()) || dynamic_cast<GameManage*>(c.get())))
          c->set_enabled(false);
      return true;
    }, true);
  }
  // Every frame counts: each second three quick serves (flights take off, a combo popup
  // opens), and the frames in which timed steps fire (eating, the popup's tweens, the
  // payout) are measured like the rest. The serves are the player's taps, outside the frame.
  bench::FrameStats stats, saves;
  FrameMeter meter(*h);
  const bool saving = state.range(0) == 3;
  // A frame's allocations are the main thread's; the preference writer commits on its
  // own thread, and its allocations (SQLite's included) are counted apart over the run.
  const long all0 = bench::Allocations(), main0 = bench::ThreadAllocations();
  const long sqlite0 = SqliteHeap::BlocksFromMalloc();
  long frameNo = 0;
  int inCycle = 1000;
  for (auto _ : state) {
    if (inCycle >= 60) {
      if (playOn) {
        RefillOrders();
        counter.ServeAll(*h, 3);
      }
      if (freeze && freeze->secondsLeft() < 2) {
        BoostTimeCharacter::numberStopTime = 5;
        freeze->StopTimeCharacter();
      }
      inCycle = 0;
    }
    // Range 3: every tenth frame also saves preferences (a coin count and a flag, as
    // a payout does); those frames are reported apart against the median of all.
    if (saving && frameNo % 10 == 5) {
      PlayerPrefs::SetInt("Coins", int(frameNo));
      PlayerPrefs::SetInt("BenchFlag", int(frameNo & 1));
      meter.into = &saves;
    } else {
      meter.into = &stats;
    }
    h->Step();
    meter.into = nullptr;
    ++inCycle;
    ++frameNo;
  }
  stats.Report(state);
  if (saving) {
    saves.ReportAs(state, "save_");
    PlayerPrefs::Save();  // the last frames' commits are in
    state.counters["run_sqlite_blocks_from_malloc"] = double(SqliteHeap::BlocksFromMalloc() - sqlite0);
  }
  const long all = bench::Allocations() - all0, main = bench::ThreadAllocations() - main0;
  state.counters["run_other_thread_allocs"] = double(all - main);
  state.counters["live_objects"] = double(HandleTable::LiveCount());
}
BENCHMARK(BM_BusyLevelFrame)->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// Every frame of the played level, from its first to the result, in the figures. The
// first frame starts the scene's components (the level's set-up) and is reported apart.
// A frame's allocations are the main thread's; the preference writer's (it commits and
// makes the last-good copy on its own thread) are counted apart over the run.
void BM_FullLevel(benchmark::State& state) {
  double simulated = 0, wall = 0;
  long otherThreads = 0;
  bench::FrameStats stats, first;
  first.watched = false;
  for (auto _ : state) {
    Level(1, 12, 40, 300);
    auto h = Boot();
    Counter counter(6);
    auto t0 = std::chrono::steady_clock::now();
    int frames = 0;
    GameManage* gm = GameManage::instance.get();
    FrameMeter meter(*h);
    const long all0 = bench::Allocations(), main0 = bench::ThreadAllocations();
    while (frames < 60 * 600 && !gm->_StateGame) {
      meter.into = frames ? &stats : &first;
      h->Step();
      meter.into = nullptr;
      ++frames;
      if (frames % 90 == 0) counter.ServeAll(*h);
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    otherThreads += (bench::Allocations() - all0) - (bench::ThreadAllocations() - main0);
    simulated += frames * double(Time::fixedStep);
    state.counters["customers"] = gm->CountCus;
    state.counters["coins"] = S::Current_Coins;
  }
  state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["other_thread_allocs"] = double(otherThreads);
  stats.Report(state);
  first.ReportAs(state, "first_");
}
BENCHMARK(BM_FullLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// A level of each restaurant played through the screen by the strong player bot: it taps
// the stations, cooks (smoke, burning pans), assembles and serves, from the frame after the
// level's start to the result screen. Every frame is measured; the bot's looks and taps
// are outside the frames.
void PlayBotLevel(benchmark::State& state, bool boosters) {
  bench::FrameStats stats;
  long otherThreads = 0;
  int won = 0, served = 0, used = 0;
  for (auto _ : state) {
    BotLevel level(int(state.range(0)));
    auto h = PlayerBot::Boot(level);
    if (!h) {
      state.SkipWithError("no kitchen");
      return;
    }
    BotSkill skill = BotSkill::Strong();
    skill.boosters = boosters;
    PlayerBot bot(*h, skill, 1);
    FrameMeter meter(*h);
    meter.into = &stats;
    const long all0 = bench::Allocations(), main0 = bench::ThreadAllocations();
    const BotResult r = bot.Play();
    otherThreads += (bench::Allocations() - all0) - (bench::ThreadAllocations() - main0);
    meter.into = nullptr;
    won += r.won;
    served += r.served;
    used += r.boostersUsed;
  }
  Time::fixedStep = 1.f / 60;
  state.counters["won"] = won;
  state.counters["served"] = served;
  if (boosters) state.counters["boosters_used"] = used;
  state.counters["other_thread_allocs"] = double(otherThreads);
  stats.Report(state);
}
void BM_BotLevel(benchmark::State& state) { PlayBotLevel(state, false); }
BENCHMARK(BM_BotLevel)->Arg(5)->Arg(50)->Arg(95)->Arg(140)->Arg(185)->Arg(235)->Arg(280)->Unit(benchmark::kMillisecond)->Iterations(1);
// The same levels with the boosters on the level's screen used as the level plays: the
// freeze, the fast serve and, where the kitchen has one, a cupcake.
void BM_BotLevelBoosters(benchmark::State& state) { PlayBotLevel(state, true); }
BENCHMARK(BM_BotLevelBoosters)->Arg(5)->Arg(50)->Arg(95)->Arg(140)->Arg(185)->Arg(235)->Arg(280)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
