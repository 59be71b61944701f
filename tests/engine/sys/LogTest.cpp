/*
 * Checks what the log writes to its file and to stderr, and how it opens, rotates and lets go of
 * that file. The log and the data folder are process-wide settings, so the fixture points the
 * folder at a temporary place before each test and resets both afterwards. The tests compare
 * counters with values taken beforehand, since earlier logging may have raised them.
 */
#include "engine/sys/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sys/Paths.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ze_log_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    Paths::SetDataDir(dir_.string());
  }
  void TearDown() override {
    // An empty path lets go of the file before its folder is deleted.
    Log::SetFile("");
    Log::SetQuiet(false);
    Paths::SetDataDir("");
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

TEST_F(LogFile, EveryLevelReachesTheFileAndCountsEvenWhenQuiet) {
  ASSERT_TRUE(Log::OpenDataFolderFile());
  EXPECT_EQ(Log::FilePath(), (dir_ / "zestrel.log").string());
  Log::SetQuiet(true);
  const int infos = Log::InfoCount(), warnings = Log::WarningCount(), errors = Log::ErrorCount();

  testing::internal::CaptureStderr();
  Log::Info("quiet info");
  Log::Warning("two\nlines");
  Log::Error("bad thing");
  const std::string err = testing::internal::GetCapturedStderr();

  // Quiet mode keeps the info line off stderr but not the other two, and the line break inside the
  // warning becomes a space, so one message stays one line.
  EXPECT_EQ(err, "[warning] two lines\n[error] bad thing\n");
  EXPECT_EQ(Log::InfoCount(), infos + 1);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  EXPECT_EQ(Log::LastLine(), "bad thing");

  Log::SetFile("");
  const std::string file = Read(dir_ / "zestrel.log");
  EXPECT_NE(file.find(" [info] quiet info\n"), std::string::npos) << file;
  EXPECT_NE(file.find(" [warning] two lines\n"), std::string::npos);
  EXPECT_NE(file.find(" [error] bad thing\n"), std::string::npos);
  // After a four-digit year, index 4 holds the first dash.
  EXPECT_EQ(file.substr(4, 1), "-") << "lines start with a date: " << file;
}

TEST_F(LogFile, LargeFileIsRotatedOnOpenAndBadPathReportsFailure) {
  fs::create_directories(dir_);
  { std::ofstream(dir_ / "zestrel.log") << std::string(2 << 20, 'x'); }
  ASSERT_TRUE(Log::OpenDataFolderFile());
  Log::Info("fresh");
  Log::SetFile("");
  // The 2 MiB of old content must have moved here whole, leaving a new file with little more than
  // the one fresh line.
  EXPECT_GT(fs::file_size(dir_ / "zestrel.log.1"), 1u << 20);
  EXPECT_LT(fs::file_size(dir_ / "zestrel.log"), 200u);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Log::SetFile((dir_ / "no/such/dir/x.log").string()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Log::FilePath(), "");
}

}  // namespace
}  // namespace ze
