/*
 * Checks that analytics events are buffered in memory, written as one JSON object per line, and
 * that a full file is moved aside. Append queues an event and has the main-thread dispatcher run
 * one write for the frame; the tests trigger it through RunPending, or call Flush directly to see
 * its result. Sink, dispatcher, data folder and clock are process-wide, so the fixture resets them
 * around each test.
 */
#include "platform/AnalyticsSink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sys/MainThreadDispatcher.h"
#include "engine/sys/Paths.h"
#include "engine/sys/WallClock.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("ze_sink_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    MainThreadDispatcher::Clear();
    AnalyticsSink::Clear();
    // 2026-03-02 10:00:00 UTC
    WallClock::SetFixed(std::chrono::system_clock::from_time_t(1772445600));
  }
  void TearDown() override {
    WallClock::UseSystem();
    MainThreadDispatcher::Clear();
    AnalyticsSink::Clear();
    Paths::SetDataDir("");
    fs::remove_all(dir_);
  }
  static std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // A line that is not complete JSON makes parse throw, which fails the test; a missing file
    // gives an empty list.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  fs::path dir_;
};

TEST_F(AnalyticsSinkTest, EventsAreBufferedAndWrittenOnceAtTheEndOfTheFrame) {
  const fs::path file = dir_ / AnalyticsSink::kFileName;
  AnalyticsSink::Append("win_level", "1");
  AnalyticsSink::Append("odd \"name\"\n", "a\\b", {{"key", "v\t1"}});
  EXPECT_FALSE(fs::exists(file)) << "nothing is written per event";
  EXPECT_EQ(AnalyticsSink::PendingCount(), 2u);
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u) << "one write asked for the frame, not one per event";
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(AnalyticsSink::PendingCount(), 0u);

  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "win_level");
  EXPECT_EQ(lines[0]["value"], "1");
  EXPECT_EQ(lines[1]["name"], "odd \"name\"\n");
  EXPECT_EQ(lines[1]["value"], "a\\b");
  EXPECT_EQ(lines[1]["params"]["key"], "v\t1");
  EXPECT_FALSE(lines[0].contains("params"));
  // Local time, as the wall clock gives it, in the round-trip form.
  const std::string time = lines[0]["time"];
  EXPECT_EQ(time.size(), 23u);
  // Only year and month are compared: 10:00 UTC on the 2nd can be the 1st, 2nd or 3rd in local
  // time, but is in March everywhere.
  EXPECT_EQ(time.substr(0, 8), "2026-03-");

  AnalyticsSink::Append("later", "");
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(Lines(file).size(), 3u) << "later frames append";
}

TEST_F(AnalyticsSinkTest, AFileAboutToPassOneMegabyteIsMovedAsideFirst) {
  const fs::path file = dir_ / AnalyticsSink::kFileName;
  const fs::path old = dir_ / AnalyticsSink::kOldFileName;
  std::ofstream(old) << "older\n";
  {
    std::ofstream out(file);
    const std::string line = "{\"time\":\"\",\"name\":\"filler\",\"value\":\"\"}\n";
    // Each filler line has 39 bytes, so the file ends 200 to 238 bytes short of the limit. The
    // short event fits into that gap; the 200 x's of the next one, with the JSON around them, do
    // not.
    for (size_t n = 0; n + line.size() <= AnalyticsSink::kRotateBytes - 200; n += line.size()) out << line;
  }
  const auto before = fs::file_size(file);
  AnalyticsSink::Append("small", "");  // still fits: no rotation
  ASSERT_TRUE(AnalyticsSink::Flush());
  ASSERT_GT(fs::file_size(file), before);
  AnalyticsSink::Append("next", std::string(200, 'x'));  // would pass the limit
  ASSERT_TRUE(AnalyticsSink::Flush());
  EXPECT_GT(fs::file_size(old), AnalyticsSink::kRotateBytes - 300) << "the full file replaced the older one";
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "next");
}

TEST_F(AnalyticsSinkTest, AnUnwritableFolderDropsTheLinesWithAWarning) {
  // The data path names a regular file, so nothing can be created below it. Flush reports the
  // failure and still empties the buffer: the event is lost, not retried.
  Paths::SetDataDir((dir_ / "file-not-folder").string());
  std::ofstream(dir_ / "file-not-folder") << "x";
  AnalyticsSink::Append("lost", "");
  EXPECT_FALSE(AnalyticsSink::Flush());
  EXPECT_EQ(AnalyticsSink::PendingCount(), 0u);
}

}  // namespace
}  // namespace ze
