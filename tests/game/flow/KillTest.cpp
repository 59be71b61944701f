// The game killed with SIGKILL again and again on one data folder, from its first start
// through level play: at random frames, at random moments and just before a chosen file
// write. After every kill both databases pass an integrity check and nothing the game had
// committed is gone, a won level's coins included.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/flow/TutorialController.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

// The sanitizers intercept these calls themselves; their builds kill at frames and moments only.
#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Writes left before the process kills itself; negative: never.
std::atomic<long> writesLeft{-1};

void MaybeDie() {
  if (writesLeft.load(std::memory_order_relaxed) >= 0 && writesLeft.fetch_sub(1) == 0) ::kill(::getpid(), SIGKILL);
}

template <class Fn>
Fn Real(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  MaybeDie();
  return real(fd, buf, n);
}
extern "C" ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  MaybeDie();
  return real(fd, buf, n, at);
}
extern "C" int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  MaybeDie();
  return real(fd);
}
extern "C" int fdatasync(int fd) {
  static auto real = Real<int (*)(int)>("fdatasync");
  MaybeDie();
  return real(fd);
}
extern "C" int rename(const char* from, const char* to) noexcept {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  MaybeDie();
  return real(from, to);
}
constexpr bool kWriteKills = true;
#else
namespace {
std::atomic<long> writesLeft{-1};  // nothing counts it here
}  // namespace
constexpr bool kWriteKills = false;
#endif

namespace ze::test {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 24;
#else
constexpr int kKills = 105;
#endif

// What the store holds of the player's progress.
struct Progress {
  int levels = 1, coins = 0, wins = 0, lost = 0, ends = 0;
  bool AtLeast(const Progress& o) const {
    return levels >= o.levels && coins >= o.coins && wins >= o.wins && lost >= o.lost && ends >= o.ends;
  }
  std::string Text() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "levels %d coins %d wins %d lost %d ends %d", levels, coins, wins, lost, ends);
    return buf;
  }
};

Progress Committed() {
  Progress p;
  p.levels = PlayerPrefs::GetInt("Levels", 1);
  p.coins = PlayerPrefs::GetInt("PlayerCoins", 0);
  p.wins = PlayerPrefs::GetInt("IndextGameWin", 0);
  p.lost = PlayerPrefs::GetInt("indextGameLost", 0);
  p.ends = PlayerPrefs::GetInt("indexGameEnd", 0);
  return p;
}

std::string Integrity(const std::string& file) {
  sqlite3* db = nullptr;
  std::string out = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
      out = sqlite3_errmsg(db);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

Progress OnDisk(const std::string& file) {
  Progress p;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    auto get = [&](const char* key, int& out) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key=?1 AND type=0", -1, &st, nullptr);
      sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
      sqlite3_finalize(st);
    };
    get("Levels", p.levels);
    get("PlayerCoins", p.coins);
    get("IndextGameWin", p.wins);
    get("indextGameLost", p.lost);
    get("indexGameEnd", p.ends);
  }
  sqlite3_close(db);
  return p;
}

// Child side: starts the game on the folder and plays levels by taps, reporting what is
// committed after every frame. Exits 0 once a level's result is in.
[[noreturn]] void Play(const std::string& dir, int run, int out, long killFrame) {
  ResetFlowState();
  Progress reported{-1, -1, -1, -1, -1};
  Harness::Options o;
  o.dataDir = dir;
  o.clock += std::chrono::hours(run);  // an hour between starts: lost hearts come back
  o.onFrame = [&](long frame) {
    if (!PlayerPrefs::HasPendingChanges()) {
      const Progress p = Committed();
      if (p.Text() != reported.Text() && ::write(out, &p, sizeof p) == sizeof p) reported = p;
    }
    if (killFrame > 0 && frame >= killFrame) ::kill(::getpid(), SIGKILL);
  };
  auto h = std::make_unique<Harness>(o);
  SceneManager::LoadImmediately("Loading");
  BurgerPlayer bot{h};
  auto scene = [&](const char* name) { return h->RunUntil([&] { return h->ActiveSceneName() == name; }, 30); };
  if (!scene("MainMenu")) _exit(10);
  h->Step();
  if (h->Find("Canvas/Notice")) {
    h->Tap("Canvas/Notice/Panel/BtnOk");
    h->RunSeconds(0.5f);
  }
  if (!h->Tap("Canvas/PlayButton") || !scene("Map")) _exit(11);
  h->RunSeconds(1);
  CloseDailyWheel(*h);
  if (GameData::GetHearts() < 1) _exit(0);
  // A map lesson (the first visit, level 2, a lost heart) is read through as a player does.
  if (!TapThroughMapLesson(*h)) _exit(12);
  if (!h->Find("Canvas/LevelScreen")) {
    // The newest level, or the first when the player's avatar takes the tap.
    const std::string node = "Canvas/MapArea/grid/Res1/Level (";
    h->Tap(node + std::to_string(std::min(PlayerPrefs::GetInt("Levels", 1), 2)) + ")");
    h->RunSeconds(1);
    if (!h->Find("Canvas/LevelScreen")) {
      h->Tap(node + "1)");
      h->RunSeconds(1);
    }
  }
  if (!TapPlayThroughMapLesson(*h) || !scene("Restaurant1")) _exit(13);
  h->Step();
  if (TutorialController::isTutorial) bot.PlayFirstDay();
  bot.PlayToTheEnd(300);
  GameManage* gm = GameManage::instance.get();
  if (!gm) _exit(14);
  if (!gm->_gameWin->activeSelf() && !gm->_gameLose->activeSelf()) {
    h->RunUntil([&] { return gm->_CusBuy && gm->_CusBuy->activeSelf(); }, 900);
    gm->GameOver();
  }
  // The result is in; the next start plays on from it.
  h->RunSeconds(2);
  _exit(0);
}

TEST(KillTest, EveryKillLeavesSoundDatabasesAndAllCommittedProgress) {
  const fs::path dir = fs::temp_directory_path() / ("zestrel-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  struct Cleanup {
    fs::path dir;
    ~Cleanup() { fs::remove_all(dir); }
  } cleanup{dir};
  const std::string prefs = (dir / "PlayerPrefs.sqlite").string();
  const std::string db = (dir / "Zestrel.db").string();
  std::mt19937 rng(20261230);
  Progress last;
  int kills = 0, finished = 0, byFrame = 0, byMoment = 0, byWrite = 0;
  for (int run = 0; kills < kKills && run < kKills * 3; ++run) {
    const int mode = run % 3;
    // Now and then the game database is installed again, as on a first start.
    if (run % 7 == 6) fs::remove(db);
    const bool writes = mode == 2 && kWriteKills;
    const long killFrame = mode == 0 ? long(std::uniform_int_distribution<int>(1, 3000)(rng)) : 0;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const long writeBudget = std::uniform_int_distribution<int>(0, 60)(rng);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      // The child's own reports (a bot that missed a step, log lines) are no part of the verdict.
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      if (writes) writesLeft = writeBudget;
      Play(dir.string(), run, pipeFds[1], killFrame);
    }
    ::close(pipeFds[1]);
    if (mode == 1 || (mode == 2 && !kWriteKills)) {
      ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 150000)(rng)));
      ::kill(child, SIGKILL);
    }
    // Everything the child saw committed, in order; the last is what must have lasted.
    Progress seen = last, p;
    while (::read(pipeFds[0], &p, sizeof p) == sizeof p) seen = p;
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++kills;
      (mode == 0 ? byFrame : mode == 1 || !kWriteKills ? byMoment : byWrite)++;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << ": the game did not play on, status "
                                                                 << status;
      ++finished;
    }

    SCOPED_TRACE("run " + std::to_string(run) + ", mode " + std::to_string(mode));
    if (fs::exists(prefs)) {
      EXPECT_EQ(Integrity(prefs), "ok");
    }
    if (fs::exists(db)) {
      EXPECT_EQ(Integrity(db), "ok");
    }
    if (fs::exists(PlayerPrefs::BackupFile(prefs))) {
      EXPECT_EQ(Integrity(PlayerPrefs::BackupFile(prefs)), "ok") << "the last-good copy";
    }
    const Progress now = OnDisk(prefs);
    EXPECT_TRUE(now.AtLeast(seen)) << "committed " << seen.Text() << ", kept " << now.Text();
    EXPECT_TRUE(now.AtLeast(last)) << "before " << last.Text() << ", now " << now.Text();
    // A result's counters, unlock and coins are one commit.
    EXPECT_EQ(now.ends, now.wins + now.lost) << now.Text();
    EXPECT_EQ(now.levels >= 2, now.wins >= 1) << now.Text();
    if (now.wins >= 1) {
      EXPECT_GT(now.coins, 0) << now.Text();
    }
    if (HasFailure()) break;
    last = now;
  }
  std::printf("kills: %d (frames %d, moments %d, writes %d), runs played to the end: %d, progress %s\n", kills,
              byFrame, byMoment, byWrite, finished, last.Text().c_str());
  EXPECT_GE(kills, kKills);
  // The sanitizer build is too slow for its runs to reach a result before their kill.
  if (kWriteKills) {
    EXPECT_GE(last.wins, 1) << "the runs got as far as a won level";
  }
}

}  // namespace
}  // namespace ze::test
