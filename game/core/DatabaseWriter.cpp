/*
 * Performs the database writes over one connection shared by these functions. Each write opens it,
 * runs its statements and closes it again on success and failure alike, so writes must not be
 * nested.
 */
#include "game/core/DatabaseWriter.h"

#include "engine/sys/Log.h"
#include "game/core/GameDatabase.h"

namespace ze {

namespace {
DbConnection& Conn() {
  static DbConnection c;
  return c;
}
}  // namespace

bool DatabaseWriter::OpenConnection() {
  path = GameDatabase::ConnectPath();
  return Conn().Open(path);
}

void DatabaseWriter::CloseConnection() { Conn().Close(); }

bool DatabaseWriter::MarkMissionFinished(const std::string& content) {
  Log::Info("database upste isfinish mission");
  if (!OpenConnection()) return false;
  static constexpr const char* kSql = "UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT=?";
  Log::Info(std::string("what's Name Missios :") + kSql + ":");
  // The content is bound to the placeholder, so quotes in it cannot alter the statement.
  bool ok = Conn().Exec(kSql, {content});
  CloseConnection();
  return ok;
}

bool DatabaseWriter::ResetLevelProgress() {
  if (!OpenConnection()) return false;
  DbConnection& c = Conn();
  // The chain stops at the first failure, so COMMIT is reached only when both updates succeeded.
  bool ok = c.Exec("BEGIN") &&
            c.Exec("UPDATE GamePlay SET STAR=0, UNLOCK=CASE WHEN LEVELS=1 THEN 1 ELSE 0 END") &&
            c.Exec("UPDATE MISSION SET IS_FINISH=0") && c.Exec("COMMIT");
  // Also covers a failed COMMIT. The rollback's own result is ignored, and ok still reports the
  // failure.
  if (!ok) c.Exec("ROLLBACK");
  CloseConnection();
  return ok;
}

bool DatabaseWriter::EnsureDatabaseFile() { return GameDatabase::EnsureInstalled(); }

}  // namespace ze
