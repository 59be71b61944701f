/*
 * Reads the daily task definitions from the game database into DailyTaskControl::listDaily,
 * joining each with the progress saved for its type. The list is static and shared, and it is
 * emptied before the read, so a database that cannot be opened leaves default records behind.
 */
#include "game/economy/DailyData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/core/GameDatabase.h"
#include "game/economy/DailyTaskControl.h"

namespace ze {

bool DailyData::Load() {
  intance = this;
  if (loaded_) return true;
  loaded_ = true;
  if (!PlayerPrefs::HasKey("numberClaimDaily")) PlayerPrefs::SetInt("numberClaimDaily", 0);
  return LoadDefinitions();
}

bool DailyData::LoadDefinitions() {
  auto& list = DailyTaskControl::listDaily;
  list = {};
  DbConnection conn;
  if (!GameDatabase::Connect(conn)) {
    Log::Error("daily tasks: the game database cannot be opened");
    return false;
  }
  // One statement for the 18 definitions, slotted by their ID.
  conn.Query("select * from DailyTask where ID between 1 and ?", {DailyTaskControl::kCount}, [&](const DbRow& row) {
    // IDs start at 1 and slots at 0, so ID 7 fills slot 6; the query's bounds keep the index
    // inside the list.
    const int i = row.Int(0);
    const DailyTaskType type = DailyTaskType(i);
    list[size_t(i - 1)] = DailyTaskRecord(type, row.Text(1), row.Text(1), row.Int(2), row.Int(4), row.Int(3), row.Int(5),
                                          DailyTaskControl::GetScoreDaily(type),
                                          DailyTaskControl::GetLevelDoneDaily(type));
  });
  return true;
}

// Touches only the records in memory; the saved scores are deleted by DailyTaskControl::ResetDay,
// which calls this.
void DailyData::ResetScore() {
  // A new day starts every task afresh, the claim included.
  for (DailyTaskRecord& r : DailyTaskControl::listDaily) {
    r.scoreCurrent = 0;
    r.levelDone = 0;
  }
}

}  // namespace ze
