/*
 * Gives a test its own folder and a store path in it, and leaves opening to the test body, since
 * PlayerPrefs is one store shared by the whole process.
 */
#pragma once
// A fresh temporary folder per test and a closed store before and after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"

namespace ze {

class PrefsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("ze_prefs_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "PlayerPrefs.sqlite").string();
    PlayerPrefs::Close();
    Log::SetQuiet(true);
  }
  void TearDown() override {
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string file_;
};

}  // namespace ze
