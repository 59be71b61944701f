// A process killed in the middle of a stream of frames must leave a store that opens and
// holds exactly one whole frame: never a mix of two, and never one older than the last save.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <chrono>
#include <string>

#include "PrefsFixture.h"

namespace ze {
namespace {

constexpr int kKeys = 6;

std::string Key(int k) { return "frameKey" + std::to_string(k); }

// What the child tells after each frame: the frame ended, and whether a save of it
// returned (so it must be in the file).
struct Report {
  int frame = 0;
  int saved = 0;
};

// Child side: every frame sets all keys to the frame number and ends the frame; every
// sixteenth also saves. Each frame is reported through the pipe. Never returns.
[[noreturn]] void WriteFramesForever(const std::string& file, int out) {
  if (!PlayerPrefs::Open(file)) _exit(2);
  for (int frame = PlayerPrefs::GetInt(Key(0)) + 1;; ++frame) {
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(Key(k), frame);
    PlayerPrefs::SetString("frameText", std::to_string(frame));
    PlayerPrefs::SetFloat("frameFloat", float(frame));
    PlayerPrefs::EndFrame();
    const Report r{frame, frame % 16 == 0};
    if (r.saved) {
      PlayerPrefs::Save();
      if (PlayerPrefs::HasPendingChanges()) _exit(3);  // the commit failed
    }
    if (write(out, &r, sizeof r) != sizeof r) _exit(4);
  }
}

// Reads reports until at least `until` frames are known ended; keeps the highest frame
// and the highest saved one.
void ReadReports(int in, int until, Report& last) {
  Report r;
  while (last.frame < until && read(in, &r, sizeof r) == sizeof r) {
    last.frame = r.frame;
    if (r.saved) last.saved = r.frame;
  }
}

std::string IntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  std::string out = sqlite3_step(st) == SQLITE_ROW
                        ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                        : sqlite3_errmsg(db);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

using PlayerPrefsCrash = PrefsFolder;

TEST_F(PlayerPrefsCrash, KillMidStreamLeavesTheLastWholeFrame) {
  int known = 0;  // the last frame the store held
  // Several rounds on the same file, each killed at a different moment, so recovery of a
  // store left by an earlier kill is exercised too.
  for (int round = 0; round < 4; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriteFramesForever(file_, fds[1]);
    }
    close(fds[1]);
    Report seen{known, known};
    ReadReports(fds[0], known + 50 + 40 * round, seen);
    ASSERT_GT(seen.saved, known) << "child stopped early in round " << round;
    // Let it run on a little so the kill lands at varied points inside a frame.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300 * round);
    while (std::chrono::steady_clock::now() < until) {
    }
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    // Reports written before the kill still count.
    ReadReports(fds[0], INT32_MAX, seen);
    close(fds[0]);

    EXPECT_EQ(IntegrityCheck(file_), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    const int stored = PlayerPrefs::GetInt(Key(0), -1);
    // Frames after the last save may be lost (the writer had not written them yet); the
    // frame after the last report may have been written before its report went out.
    EXPECT_GE(stored, seen.saved);
    EXPECT_LE(stored, seen.frame + 1);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt(Key(k), -1), stored) << Key(k);
    EXPECT_EQ(PlayerPrefs::GetString("frameText"), std::to_string(stored));
    EXPECT_EQ(PlayerPrefs::GetFloat("frameFloat"), float(stored));
    PlayerPrefs::Close();
    known = stored;
  }
}

}  // namespace
}  // namespace ze
