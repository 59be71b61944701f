// The writer thread: frames reach the file whole and in order even when they pile up behind
// a slow or failing write, saves and closes wait for it, and a forked child leaves the
// parent's writer alone.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "PrefsFixture.h"

namespace ze {
namespace {

// A second connection to the store's file, as another process would have.
class Other {
 public:
  explicit Other(const std::string& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db_, 5000);
  }
  ~Other() { sqlite3_close(db_); }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Every row as key -> value text, read in one transaction.
  std::map<std::string, std::string> Rows() {
    std::map<std::string, std::string> rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = v ? v : "";
    }
    sqlite3_finalize(st);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

using Rows = std::map<std::string, std::string>;

// Waits (without a time limit that matters) until the writer has nothing left.
bool WaitUntilWritten() {
  for (int i = 0; i < 4000 && PlayerPrefs::HasPendingChanges(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return !PlayerPrefs::HasPendingChanges();
}

using PlayerPrefsWriter = PrefsFolder;

// Frames that pile up while the writer is held (another connection holds the write lock)
// or failing (a trigger refuses every insert) are written later in their order: the last
// value of each key, deletes and wipes where they came.
TEST_F(PlayerPrefsWriter, FramesHeldBehindASlowOrFailingWriteLandInOrder) {
  struct Case {
    const char* what;
    const char* hold;     // run on the other connection before the frames
    const char* release;  // and after them
    bool fails;
  };
  const Case cases[] = {
      {"writer waiting for the lock", "BEGIN IMMEDIATE", "COMMIT", false},
      {"write refused, then allowed",
       "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END",
       "DROP TRIGGER refuse", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::DeleteAll();
    for (const char* k : {"keep", "gone", "wiped"}) PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::Save();
    Other other(file_);
    ASSERT_TRUE(other.Exec(c.hold));

    const int errors = Log::ErrorCount();
    // A failing writer is made to try each frame on its own, so it joins them one by one.
    const auto endFrame = [&] {
      PlayerPrefs::EndFrame();
      if (c.fails) PlayerPrefs::Save();  // returns though the write failed
    };
    PlayerPrefs::SetInt("keep", 2);
    PlayerPrefs::SetString("text", "first");
    endFrame();
    if (c.fails) {
      EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
      EXPECT_EQ(other.Rows(), (Rows{{"keep", "1"}, {"gone", "1"}, {"wiped", "1"}})) << "nothing of it kept";
    }
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetString("text", "second");
    endFrame();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("keep", 3);
    PlayerPrefs::SetInt("gone", 4);
    PlayerPrefs::SetString("text", "third");
    endFrame();
    PlayerPrefs::SetFloat("late", 0.5f);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetInt("keep", 5);
    endFrame();
    if (c.fails) {
      EXPECT_EQ(Log::ErrorCount(), errors + 1) << "one line for a run of failures";
    }
    EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
    ASSERT_TRUE(other.Exec(c.release));
    // The writer finishes or retries on its own; no save is asked.
    EXPECT_TRUE(WaitUntilWritten());
    const Rows expected{{"keep", "5"}, {"late", "0.5"}, {"text", "third"}};
    EXPECT_EQ(other.Rows(), expected);
    PlayerPrefs::Close();
    EXPECT_EQ(other.Rows(), expected);
  }
}

// A reader beside the game sees whole frames only, never one older than the last it saw.
TEST_F(PlayerPrefsWriter, AReaderSeesWholeFramesInOrder) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  constexpr int kKeys = 5, kFrames = 3000;
  std::atomic<bool> done{false};
  int torn = 0, backwards = 0, reads = 0;
  std::thread reader([&] {
    Other other(file_);
    int last = 0;
    while (!done.load()) {
      const Rows rows = other.Rows();
      if (rows.empty()) continue;
      ++reads;
      const int frame = std::stoi(rows.at("k0"));
      for (int k = 1; k < kKeys; ++k) torn += rows.at("k" + std::to_string(k)) != std::to_string(frame);
      backwards += frame < last;
      last = frame;
    }
  });
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt("k" + std::to_string(k), frame);
    PlayerPrefs::EndFrame();
    if (frame % 500 == 0) PlayerPrefs::Save();
  }
  done = true;
  reader.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(backwards, 0);
  EXPECT_EQ(Other(file_).Rows().at("k0"), std::to_string(kFrames));
}

// A child forked while the store is open keeps the values in memory, has no file until it
// opens its own, and never waits on the parent's writer; the parent writes on.
TEST_F(PlayerPrefsWriter, AForkedChildOpensItsOwnStoreAndLeavesTheParentsAlone) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the thread checker cannot follow a thread started after a fork";
#endif
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::EndFrame();
  PlayerPrefs::SetInt("coins", 11);  // not yet handed to the writer
  const std::string own = (dir_ / "child.sqlite").string();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int code = 0;
    if (PlayerPrefs::GetInt("coins") != 11) code |= 1;
    if (PlayerPrefs::IsOpen()) code |= 2;
    PlayerPrefs::EndFrame();
    PlayerPrefs::Save();  // nothing to wait for: no writer here
    if (PlayerPrefs::HasPendingChanges()) code |= 4;
    if (!PlayerPrefs::Open(own)) code |= 8;
    PlayerPrefs::SetInt("child", 1);
    PlayerPrefs::Close();
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Other(own).Rows(), (Rows{{"child", "1"}}));
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(Other(file_).Rows(), (Rows{{"after", "1"}, {"coins", "11"}}));
}

}  // namespace
}  // namespace ze
