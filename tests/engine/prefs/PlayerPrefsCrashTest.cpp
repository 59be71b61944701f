// A process killed in the middle of a stream of frames must leave a store that opens and
// holds exactly one whole frame: never a mix of two.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "PrefsFixture.h"

namespace ze {
namespace {

constexpr int kKeys = 6;

std::string Key(int k) { return "frameKey" + std::to_string(k); }

// Child side: every frame sets all keys to the frame number, ends the frame, then reports
// the frame through the pipe. Never returns.
[[noreturn]] void WriteFramesForever(const std::string& file, int out) {
  if (!PlayerPrefs::Open(file)) _exit(2);
  for (int frame = PlayerPrefs::GetInt(Key(0)) + 1;; ++frame) {
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(Key(k), frame);
    PlayerPrefs::SetString("frameText", std::to_string(frame));
    PlayerPrefs::SetFloat("frameFloat", float(frame));
    PlayerPrefs::EndFrame();
    if (PlayerPrefs::HasPendingChanges()) _exit(3);  // the commit failed
    if (write(out, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

// Reads reports until at least `until` frames are known done; returns the highest.
int ReadReports(int in, int until) {
  int last = 0, frame = 0;
  while (last < until && read(in, &frame, sizeof frame) == sizeof frame) last = frame;
  return last;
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
  int known = 0;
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
    const int reported = ReadReports(fds[0], known + 50 + 40 * round);
    ASSERT_GT(reported, known) << "child stopped early in round " << round;
    // Let it run on a little so the kill lands at varied points inside a frame.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300 * round);
    while (std::chrono::steady_clock::now() < until) {
    }
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    // Reports written before the kill still count as completed frames.
    int frame = 0;
    known = reported;
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) known = frame;
    close(fds[0]);

    EXPECT_EQ(IntegrityCheck(file_), "ok");
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    const int stored = PlayerPrefs::GetInt(Key(0), -1);
    // The frame after the last report may have committed before its report went out.
    EXPECT_GE(stored, known);
    EXPECT_LE(stored, known + 1);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt(Key(k), -1), stored) << Key(k);
    EXPECT_EQ(PlayerPrefs::GetString("frameText"), std::to_string(stored));
    EXPECT_EQ(PlayerPrefs::GetFloat("frameFloat"), float(stored));
    PlayerPrefs::Close();
    known = stored;
  }
}

}  // namespace
}  // namespace ze
