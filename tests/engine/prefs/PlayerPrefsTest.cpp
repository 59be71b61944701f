#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/sys/Paths.h"
#include "PrefsFixture.h"

namespace ze {
namespace {

// Reads a key's row straight from the file, as a second process would see it.
int RowCount(const std::string& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE key = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
  const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

using PlayerPrefsStore = PrefsFolder;

TEST_F(PlayerPrefsStore, ValuesAndDeletesSurviveAReopen) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("coins", 1250);
  PlayerPrefs::SetInt("negative", -7);
  PlayerPrefs::SetFloat("volumSound", 0.35f);
  PlayerPrefs::SetString("name", "Zoë 'x'); DROP TABLE prefs; --");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::EndFrame();
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::SetInt("coins", 1300);  // last write of the frame wins
  PlayerPrefs::Close();

  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));  // closed: empty and in memory
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1300);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volumSound"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë 'x'); DROP TABLE prefs; --");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "def"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("gone", 42), 42);
}

TEST_F(PlayerPrefsStore, MissingKeyAndOtherTypeReadAsTheCallersDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "7");
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Open(file_));  // the types come back from the file too

  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", 9.f), 9.f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("s", 9), 9);  // "7" is text, not a number
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));

  PlayerPrefs::SetFloat("i", 1.f);  // a write replaces the type
  EXPECT_EQ(PlayerPrefs::GetInt("i", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("i"), 1.f);
}

TEST_F(PlayerPrefsStore, DeleteAllPersistsAndLaterWritesOfTheFrameKeep) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  for (const char* k : {"a", "b", "c"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::EndFrame();
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::SetInt("b", 2);  // same frame, after the wipe
  PlayerPrefs::EndFrame();
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsStore, ChangesReachTheFileOnlyAfterTheFrameEnd) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("k", 1);
  EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // an idle writer has no say
  EXPECT_EQ(RowCount(file_, "k"), 0);
  PlayerPrefs::EndFrame();  // the writer writes it on its own, with no save asked
  for (int i = 0; i < 2000 && PlayerPrefs::HasPendingChanges(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  EXPECT_EQ(RowCount(file_, "k"), 1);

  PlayerPrefs::SetInt("k", 1);  // unchanged value: nothing to write
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  PlayerPrefs::DeleteKey("k");
  EXPECT_EQ(RowCount(file_, "k"), 1);
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  EXPECT_EQ(RowCount(file_, "k"), 0);
}

// In a loop that calls WakeWriter between frames, a frame's changes go over from there,
// after the frame: the frame's end leaves them, and the between-frames call writes them.
TEST_F(PlayerPrefsStore, ALoopsChangesGoOverBetweenFrames) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::WakeWriter();  // the loop's first between-frames call
  PlayerPrefs::SetInt("k", 1);
  PlayerPrefs::EndFrame();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // past the writer's own check
  EXPECT_EQ(RowCount(file_, "k"), 0) << "not handed over inside the frame";
  PlayerPrefs::WakeWriter();
  for (int i = 0; i < 2000 && PlayerPrefs::HasPendingChanges(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(RowCount(file_, "k"), 1);
  PlayerPrefs::SetInt("k", 2);
  PlayerPrefs::Close();  // closing writes what the last frame left
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
  PlayerPrefs::SetInt("k", 3);  // a new store without a loop: the frame's end hands over
  PlayerPrefs::EndFrame();
  for (int i = 0; i < 2000 && PlayerPrefs::HasPendingChanges(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
}

TEST_F(PlayerPrefsStore, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
  { std::ofstream(file_) << std::string(4096, 'g'); }
  const int warnings = Log::WarningCount();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_TRUE(std::filesystem::exists(file_ + ".corrupt"));
  PlayerPrefs::SetInt("k", 3);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(PlayerPrefs::Open((dir_ / "no/such/folder/p.sqlite").string()));
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("memory", 1);  // still usable, in memory only
  EXPECT_EQ(PlayerPrefs::GetInt("memory"), 1);
}

TEST_F(PlayerPrefsStore, DefaultFileLivesInTheDataFolder) {
  Paths::SetDataDir(dir_.string());
  EXPECT_EQ(PlayerPrefs::DefaultFile(), file_);
  EXPECT_TRUE(PlayerPrefs::OpenDefault());
  Paths::SetDataDir("");
}

}  // namespace
}  // namespace ze
