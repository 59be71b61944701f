// A store that cannot be read comes back from its last-good copy, keeping every row that
// can still be read from the damaged file.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/sys/WallClock.h"
#include "PrefsFixture.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 400;  // enough to spread over several pages

// Overwrites one page in place; opening for both reading and writing keeps the rest of the file.
// Pages count from 1, so page 1 starts at offset 0 and page 3 at 8192.
void DamagePage(const std::string& file, int page) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(std::streamoff(page - 1) * 4096);
  const std::string junk(4096, '\x5a');
  f.write(junk.data(), std::streamsize(junk.size()));
}

// Also the number of the last page, as long as the store uses 4096-byte pages: a file of 40960
// bytes gives 10.
int Pages(const std::string& file) { return int(fs::file_size(file) / 4096); }

using PlayerPrefsRecovery = PrefsFolder;

TEST_F(PlayerPrefsRecovery, ADamagedStoreComesBackFromTheLastGoodCopyAndKeepsWhatCanBeRead) {
  struct Case {
    const char* what;
    bool backup;  // a last-good copy was left by a clean close
    std::function<void(const std::string&)> damage;
    // Whether the reopen must report a restore, which takes an undamaged copy.
    bool restored;
    int rowsAtLeast;  // of kRows
  };
  const Case cases[] = {
      {"the last page damaged", true, [](const std::string& f) { DamagePage(f, Pages(f)); }, true, kRows},
      {"the first page damaged", true, [](const std::string& f) { DamagePage(f, 1); }, true, kRows},
      {"cut to half", true, [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true, kRows},
      {"garbage", true, [](const std::string& f) { std::ofstream(f, std::ios::trunc) << std::string(9000, 'g'); },
       true, kRows},
      {"the last page damaged, no copy", false, [](const std::string& f) { DamagePage(f, Pages(f)); }, false, 1},
      {"the copy damaged too", true,
       [](const std::string& f) {
         DamagePage(f, Pages(f));
         std::ofstream(PlayerPrefs::BackupFile(f), std::ios::trunc) << "junk";
       },
       false, 1},
  };
  // The clock stands still through all the cases, so the time reported for a restored copy can be
  // compared exactly.
  const auto taken = WallClock::Clock::from_time_t(1772445600);
  WallClock::SetFixed(taken);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The set-aside file must go too, or one left by the previous case would satisfy the check for
    // it below. Removing a file that isn't there is no error.
    for (const char* side : {"", "-wal", "-shm", ".bak", ".corrupt"}) fs::remove(file_ + side);
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    for (int i = 0; i < kRows; ++i) PlayerPrefs::SetInt("row" + std::to_string(i), i);
    PlayerPrefs::SetInt("Levels", 7);
    if (c.backup) {
      PlayerPrefs::Close();  // a clean exit
      ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    PlayerPrefs::SetInt("Levels", 9);  // later play, saved but never copied
    PlayerPrefs::Save();
    // The process ends without a clean exit: the file is let go, no copy is made.
    ASSERT_TRUE(PlayerPrefs::Open((dir_ / "elsewhere.sqlite").string()));
    if (!c.backup) fs::remove(PlayerPrefs::BackupFile(file_));
    c.damage(file_);

    // Capturing keeps the messages of an expected recovery out of the test output; their text is
    // not checked.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(file_ + ".corrupt"));
    EXPECT_EQ(PlayerPrefs::RestoredFromBackup().has_value(), c.restored);
    if (c.restored) {
      EXPECT_EQ(*PlayerPrefs::RestoredFromBackup(), taken);
      EXPECT_GE(PlayerPrefs::GetInt("Levels"), 7) << "the copy's progress, or the later one where it could be read";
    }
    int rows = 0;
    // A row that was lost reads as -1, which equals no index, so only rows with their right value
    // count.
    for (int i = 0; i < kRows; ++i) rows += PlayerPrefs::GetInt("row" + std::to_string(i), -1) == i;
    EXPECT_GE(rows, c.rowsAtLeast);
    // What came back is saved for good.
    PlayerPrefs::Open((dir_ / "elsewhere.sqlite").string());
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    // A restore is reported for the open that did it; this later open finds a sound store.
    EXPECT_FALSE(PlayerPrefs::RestoredFromBackup());
    int again = 0;
    for (int i = 0; i < kRows; ++i) again += PlayerPrefs::GetInt("row" + std::to_string(i), -1) == i;
    EXPECT_EQ(again, rows);
  }
  WallClock::UseSystem();
}

// The copy is taken at 12 and the store then moves on to 13, so reading 12 shows that a later save
// leaves the copy alone.
TEST_F(PlayerPrefsRecovery, TheLastGoodCopyIsAWholeStoreOfItsOwn) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetInt("Levels", 12);
  ASSERT_TRUE(PlayerPrefs::Backup());
  PlayerPrefs::SetInt("Levels", 13);
  PlayerPrefs::Save();
  EXPECT_FALSE(fs::exists(PlayerPrefs::BackupFile(file_) + ".tmp"));
  EXPECT_FALSE(fs::exists(PlayerPrefs::BackupFile(file_) + "-wal")) << "one self-contained file";
  const std::string copy = (dir_ / "copy.sqlite").string();
  // Only this one file goes to the new name, so content still waiting in a side file would be
  // missing after the open.
  fs::copy_file(PlayerPrefs::BackupFile(file_), copy);
  ASSERT_TRUE(PlayerPrefs::Open(copy));
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 12);
}

}  // namespace
}  // namespace ze
