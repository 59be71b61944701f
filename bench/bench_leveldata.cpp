// Cost of picking a level (every database read the map's level tap makes) for one level
// of each restaurant, and of the start-up copy of saved values into the settings record.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood4.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/flow/DragSelectLevel.h"
#include "game/core/SetData.h"
#include "support/Harness.h"

namespace ze {
namespace {

Harness& Boot() {
  static Harness h;
  static bool once = [] {
    GameDatabase::EnsureInstalled();
    IndexFood::isCall = IndexFood1::isCall = IndexFood2::isCall = IndexFood3::isCall = IndexFood4::isCall =
        IndexFood6::isCall =
        IndexFood7::isCall = true;
    return true;
  }();
  (void)once;
  return h;
}

// What a tap on a level node reads: the node's own start step, with the first-pick
// cook-time defaults read every time (their saved values cleared before each pick).
void BM_LevelPick(benchmark::State& state) {
  Boot();
  const int level = int(state.range(0));
  for (auto _ : state) {
    PlayerPrefs::DeleteKey(PrefKeys::TimeHotdog);
    PlayerPrefs::DeleteKey(PrefKeys::TimeBurger);
    DragSelectLevel::StartLevel(level, false);
    benchmark::DoNotOptimize(GameSetting::STAR3);
  }
}
BENCHMARK(BM_LevelPick)->Arg(12)->Arg(45)->Arg(90)->Arg(130)->Arg(190)->Arg(250)->Arg(290)->Unit(benchmark::kMicrosecond);

// The floor for the pick: the same six reads on bare SQLite, statements prepared once and
// kept, inside one read transaction, every column of every row read as a number.
void BM_LevelPickBareSqlite(benchmark::State& state) {
  Boot();
  const int level = int(state.range(0));
  static const char* menus[] = {"MenuBurger", "MenuMexican", "MenuDonut", "MenuSushi", "Menu5", "MenuPizza", "MenuSubway"};
  const std::string menu = std::string("select * from ") + menus[GameSetting::RestaurantOfLevel(level) - 1] + " where Level=?";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(GameDatabase::ConnectPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    state.SkipWithError("database not opened");
    return;
  }
  const std::array<const char*, 5> sql = {"select * from GamePlay1 where LEVELS=?", "select * from TimeInitCus1 where LEVELS=?",
                                          "select * from Food1 where LEVELS=?", menu.c_str(),
                                          "select * from Upgrade where IdProduct=? and Rank=?"};
  std::array<sqlite3_stmt*, 5> st{};
  for (size_t i = 0; i < sql.size(); ++i) sqlite3_prepare_v2(db, sql[i], -1, &st[i], nullptr);
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  long sum = 0;
  auto run = [&](sqlite3_stmt* s, int a, int b) {
    sqlite3_bind_int(s, 1, a);
    if (b) sqlite3_bind_int(s, 2, b);
    while (sqlite3_step(s) == SQLITE_ROW)
      for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) sum += sqlite3_column_int(s, c);
    sqlite3_reset(s);
  };
  for (auto _ : state) {
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (size_t i = 0; i < 4; ++i) run(st[i], level, 0);
    run(st[4], 2, 1);
    run(st[4], 1, 1);
    sqlite3_step(commit);
    sqlite3_reset(commit);
  }
  benchmark::DoNotOptimize(sum);
  for (sqlite3_stmt* s : st) sqlite3_finalize(s);
  sqlite3_finalize(begin);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_LevelPickBareSqlite)->Arg(12)->Arg(130)->Arg(290)->Unit(benchmark::kMicrosecond);

void BM_StartupCopy(benchmark::State& state) {
  Boot();
  PlayerPrefs::SetInt("MeatUp", 2);
  PlayerPrefs::SetInt("TimeFish", 4);
  for (auto _ : state) {
    SetData::InitValue();
    benchmark::DoNotOptimize(GameSetting::TimeFish);
  }
}
BENCHMARK(BM_StartupCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ze

BENCHMARK_MAIN();
