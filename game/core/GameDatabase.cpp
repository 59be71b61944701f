#include "game/core/GameDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"

namespace ze {

namespace fs = std::filesystem;

int DbRow::ColumnCount() const { return sqlite3_column_count(st_); }
int DbRow::Int(int col) const { return sqlite3_column_int(st_, col); }
float DbRow::Float(int col) const { return float(sqlite3_column_double(st_, col)); }
bool DbRow::IsNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
std::string DbRow::Text(int col) const {
  const unsigned char* t = sqlite3_column_text(st_, col);
  return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st_, col))) : std::string();
}

bool DbConnection::Open(const std::string& path) {
  Close();
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    Log::Warning("database file missing: " + path);
    return false;
  }
  // No create flag: a missing file must never turn into an empty database.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    Log::Warning(std::string("cannot open database: ") + (db_ ? sqlite3_errmsg(db_) : path.c_str()));
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 200);
  return true;
}

namespace {

// The shared read connection: the file it was opened on and that file's identity.
struct SharedHandle {
  DbConnection conn;
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
};

SharedHandle& Shared() {
  static SharedHandle s;
  return s;
}

bool Identity(const std::string& path, dev_t& dev, ino_t& ino) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  dev = st.st_dev;
  ino = st.st_ino;
  return true;
}

}  // namespace

bool DbConnection::OpenShared(const std::string& path) {
  Close();
  SharedHandle& s = Shared();
  dev_t dev = 0;
  ino_t ino = 0;
  if (!Identity(path, dev, ino)) {
    Log::Warning("database file missing: " + path);
    return false;
  }
  if (!s.conn.IsOpen() || s.path != path || s.dev != dev || s.ino != ino) {
    s.conn.Close();
    if (!s.conn.Open(path)) return false;
    s.path = path;
    s.dev = dev;
    s.ino = ino;
  }
  db_ = s.conn.handle();
  shared_ = true;
  return true;
}

void DbConnection::Close() {
  if (db_ && !shared_) sqlite3_close(db_);
  db_ = nullptr;
  shared_ = false;
}

int DbConnection::Query(std::string_view sql, const std::vector<DbValue>& params,
                        const std::function<void(const DbRow&)>& onRow) {
  if (!db_) return -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
    Log::Warning(std::string("database statement failed: ") + sqlite3_errmsg(db_));
    return -1;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    int idx = int(i) + 1;
    if (auto* v = std::get_if<int>(&params[i]))
      sqlite3_bind_int(st, idx, *v);
    else {
      const std::string& s = std::get<std::string>(params[i]);
      sqlite3_bind_text(st, idx, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
  }
  int rows = 0, rc;
  DbRow row(st);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++rows;
    if (onRow) onRow(row);
  }
  if (rc != SQLITE_DONE) {
    Log::Warning(std::string("database read failed: ") + sqlite3_errmsg(db_));
    rows = -1;
  }
  sqlite3_finalize(st);
  return rows;
}

bool DbConnection::Exec(std::string_view sql, const std::vector<DbValue>& params) {
  return Query(sql, params) >= 0;
}

std::string GameDatabase::InstalledPath() { return Paths::Join(Paths::DataDir(), GameData::databaseFileName); }

std::string GameDatabase::PackagedPath() {
  std::string stem = GameData::databaseFileName;
  if (auto dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  return Resources::Find("", stem, {".db"});
}

std::string GameDatabase::ConnectPath() {
  EnsureInstalled();
  if (PlayerPrefs::HasKey(PrefKeys::PathDatabase)) {
    std::string other = PlayerPrefs::GetString(PrefKeys::PathDatabase);
    std::error_code ec;
    if (!other.empty() && fs::is_regular_file(other, ec)) return other;
  }
  return InstalledPath();
}

bool GameDatabase::Connect(DbConnection& conn) { return conn.OpenShared(ConnectPath()); }

int GameDatabase::DataVersionOf(const std::string& path) {
  DbConnection c;
  if (!c.Open(path)) return 0;
  int v = 0;
  // Errors here (an old file without the table) just mean "version 0".
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(c.handle(), "SELECT Version FROM DataVersion", -1, &st, nullptr) == SQLITE_OK) {
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
  }
  sqlite3_finalize(st);
  return v;
}

namespace {

std::string& CheckedPath() {
  static std::string p;
  return p;
}

// Copies src to dst + ".tmp"; the caller renames it into place.
bool CopyToTemp(const std::string& src, const std::string& tmp) {
  std::error_code ec;
  fs::remove(tmp, ec);
  if (!fs::copy_file(src, tmp, fs::copy_options::overwrite_existing, ec)) {
    Log::Error("cannot copy the packaged database: " + ec.message());
    return false;
  }
  return true;
}

bool MoveIntoPlace(const std::string& tmp, const std::string& dst) {
  std::error_code ec;
  fs::rename(tmp, dst, ec);
  if (ec) {
    Log::Error("cannot install the database: " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

// The player's rows of the old copy into the new one (still at tmp).
bool CarryOverProgress(const std::string& tmp, const std::string& old) {
  DbConnection c;
  if (!c.Open(tmp)) return false;
  bool ok = c.Exec("ATTACH DATABASE ? AS old", {old}) && c.Exec("BEGIN") &&
            c.Exec("UPDATE GamePlay SET STAR=(SELECT o.STAR FROM old.GamePlay o WHERE o.LEVELS=GamePlay.LEVELS),"
                   " UNLOCK=(SELECT o.UNLOCK FROM old.GamePlay o WHERE o.LEVELS=GamePlay.LEVELS)"
                   " WHERE LEVELS IN (SELECT LEVELS FROM old.GamePlay)") &&
            c.Exec("UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT IN"
                   " (SELECT CONTENT FROM old.MISSION WHERE IS_FINISH=1)") &&
            c.Exec("COMMIT");
  if (!ok) c.Exec("ROLLBACK");
  c.Exec("DETACH DATABASE old");
  return ok;
}

}  // namespace

void GameDatabase::ForgetChecks() { CheckedPath().clear(); }

bool GameDatabase::EnsureInstalled() {
  const std::string dst = InstalledPath();
  std::error_code ec;
  bool present = fs::is_regular_file(dst, ec);
  if (present && CheckedPath() == dst) return true;

  const std::string src = PackagedPath();
  std::uintmax_t srcSize = src.empty() ? 0 : fs::file_size(src, ec);
  if (ec) srcSize = 0;
  const std::string tmp = dst + ".tmp";

  if (!present) {
    Log::Info("Create new db");
    if (srcSize == 0) {
      Log::Error("no packaged database to install");
      return false;
    }
    if (!CopyToTemp(src, tmp) || !MoveIntoPlace(tmp, dst)) return false;
    CheckedPath() = dst;
    return true;
  }

  if (srcSize > 0) {
    int packaged = DataVersionOf(src), installed = DataVersionOf(dst);
    if (packaged > installed) {
      if (!CopyToTemp(src, tmp)) return true;  // the old copy still serves
      if (!CarryOverProgress(tmp, dst)) {
        Log::Warning("database update skipped: the installed progress could not be carried over");
        fs::remove(tmp, ec);
      } else if (MoveIntoPlace(tmp, dst)) {
        Log::Info("database updated to data version " + std::to_string(packaged));
      }
    }
  }
  CheckedPath() = dst;
  return true;
}

}  // namespace ze
