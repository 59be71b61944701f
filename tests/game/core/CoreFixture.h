#pragma once
// Shared set-up of the game-state tests: a harness in a fresh data folder, the process-wide
// records put back to their start values, and small database helpers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "support/Harness.h"

namespace ze::test {

// Runs one statement on a database file; returns the first column of the first row.
inline int SqlInt(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int v = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return v;
}

inline bool SqlExec(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot({}); }

  void Boot(Harness::Options o) {
    h.reset();
    ResetStatics();
    h = std::make_unique<Harness>(std::move(o));
  }

  static void ResetStatics() {
    GameSetting::Num_Levels = 0;
    GameSetting::isBoostHeart = false;
    GameSetting::inGamePlay = false;
    GameSetting::CheckShowLv = true;
    GameSetting::iapGemStarterPack = 0;
    GameData::heartCap = 5;
    LoadData::result = 0;
    LoadData::fromUgrade = false;
    LoadData::fromMapScene = false;
    LoadData::levelScroll = 0;
    GameDatabase::ForgetChecks();
  }

  std::string Installed() const { return GameDatabase::InstalledPath(); }
  std::string Packaged() const { return ZESTREL_DB_FILE; }

  std::unique_ptr<Harness> h;
};

}  // namespace ze::test
