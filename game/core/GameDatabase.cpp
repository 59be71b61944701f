/*
 * Installs the packaged SQLite file into the data folder, checks it once per run and serves
 * lookups from one connection kept open between them. Connect borrows that handle while the
 * checked file is still in place, and otherwise goes through ConnectPath and EnsureInstalled
 * before opening. Query reuses statements prepared on the handle, so they must be finalized before
 * it closes. An update builds a new copy beside the old one, carries the player's rows over and
 * swaps it in last; a later lookup outside a read scope sees the changed file identity and
 * reopens.
 */
#include "game/core/GameDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <system_error>

#include "engine/prefs/DurableFile.h"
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
// Int and Float turn NULL into 0 and Text turns it into "", so this is what tells a missing value
// from a zero. Ask it before reading the column, as SQLite leaves the type undefined after a
// conversion.
bool DbRow::IsNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
std::string DbRow::Text(int col) const {
  // The text is fetched before its length, because the fetch may convert the value and the byte
  // count must describe the converted form. Passing the length keeps any embedded zero bytes.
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
    // SQLite can hand back a handle even when opening fails, so it still has to be closed, after
    // its error message has been read.
    Close();
    return false;
  }
  // A statement that meets another connection's lock retries for up to 200 ms before it fails as
  // busy.
  sqlite3_busy_timeout(db_, 200);
  return true;
}

namespace {

}  // namespace

struct DbConnection::StatementCache {
  struct Hash {
    using is_transparent = void;
    // Strings and views with the same characters hash alike, so Query can look up a statement by
    // its string_view without building a std::string.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, sqlite3_stmt*, Hash, std::equal_to<>> byText;
  void Clear() {
    for (auto& [text, st] : byText) sqlite3_finalize(st);
    byText.clear();
  }
};

namespace {

// The shared read connection: the file it was opened on, that file's identity, and the
// statements prepared on it (finalized before the connection closes).
struct SharedHandle {
  DbConnection conn;
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  DbConnection::StatementCache statements;
  // Runs before the members are destroyed, so no statement outlives the connection: sqlite3_close
  // refuses to close a handle that still has unfinalized statements.
  ~SharedHandle() { statements.Clear(); }
};

SharedHandle& Shared() {
  static SharedHandle s;
  return s;
}

// Device and inode name the file itself, not its path. A file renamed over the old one changes
// them, while rows written in place do not, so ordinary saves keep the shared handle.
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
    s.statements.Clear();
    s.conn.Close();
    // The path and identity are recorded after a successful open. A failure leaves the connection
    // closed, and the IsOpen test above makes the next call try again.
    if (!s.conn.Open(path)) return false;
    s.path = path;
    s.dev = dev;
    s.ino = ino;
  }
  db_ = s.conn.handle();
  shared_ = true;
  cache_ = &s.statements;
  return true;
}

bool DbConnection::AdoptShared() {
  Close();
  SharedHandle& s = Shared();
  if (!s.conn.IsOpen()) return false;
  db_ = s.conn.handle();
  shared_ = true;
  cache_ = &s.statements;
  return true;
}

bool DbConnection::AdoptSharedIfUnchanged(const std::string& path) {
  Close();
  SharedHandle& s = Shared();
  dev_t dev = 0;
  ino_t ino = 0;
  if (!s.conn.IsOpen() || s.path != path || !Identity(path, dev, ino) || s.dev != dev || s.ino != ino)
    return false;
  return AdoptShared();
}

namespace {
// Open read scopes; inside one the file was checked when the scope began.
int& ReadScopes() {
  static int n = 0;
  return n;
}
}  // namespace

void DbConnection::Close() {
  // A borrowed handle is merely dropped; the connection inside SharedHandle is the one that closes
  // it. Clearing the fields makes a second Close harmless.
  if (db_ && !shared_) sqlite3_close(db_);
  db_ = nullptr;
  shared_ = false;
  cache_ = nullptr;
}

int DbConnection::Query(std::string_view sql, const std::vector<DbValue>& params,
                        const std::function<void(const DbRow&)>& onRow) {
  if (!db_) return -1;
  sqlite3_stmt* st = nullptr;
  // The shared connection keeps its statements; one already running (a lookup made from
  // inside another's rows) gets a fresh one.
  bool cached = false;
  if (cache_) {
    auto it = cache_->byText.find(sql);
    // Resetting a statement that is still stepping would restart the outer lookup's rows, so a
    // busy one is left alone.
    if (it != cache_->byText.end() && !sqlite3_stmt_busy(it->second)) {
      st = it->second;
      cached = true;
    }
  }
  if (!st) {
    if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
      Log::Warning(std::string("database statement failed: ") + sqlite3_errmsg(db_));
      return -1;
    }
    // When the text is already in the map, its statement was busy and this fresh one stays
    // uncached. The flag decides below whether the statement is reset for reuse or finalized.
    if (cache_ && !cache_->byText.count(sql)) {
      cache_->byText.emplace(std::string(sql), st);
      cached = true;
    }
  }
  for (size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, so params[0] fills the first question mark.
    int idx = int(i) + 1;
    if (auto* v = std::get_if<int>(&params[i]))
      sqlite3_bind_int(st, idx, *v);
    else {
      const std::string& s = std::get<std::string>(params[i]);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not
      // depend on how long the caller's string lives.
      sqlite3_bind_text(st, idx, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
  }
  int rows = 0, rc;
  DbRow row(st);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++rows;
    if (onRow) onRow(row);
  }
  // Rows delivered before the failure have already reached onRow; -1 tells the caller that the run
  // was cut short.
  if (rc != SQLITE_DONE) {
    Log::Warning(std::string("database read failed: ") + sqlite3_errmsg(db_));
    rows = -1;
  }
  if (cached) {
    // The reset ends the statement's read, which would otherwise keep its lock, and clearing the
    // bindings keeps old values out of the next use.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  } else {
    sqlite3_finalize(st);
  }
  return rows;
}

bool DbConnection::Exec(std::string_view sql, const std::vector<DbValue>& params) {
  return Query(sql, params) >= 0;
}

DbReadScope::DbReadScope() {
  if (!GameDatabase::Connect(conn_)) return;
  // Autocommit is off inside a transaction, so a nested scope does not begin a second one, began_
  // stays false and the commit is left to the outer scope.
  if (sqlite3_get_autocommit(conn_.handle())) began_ = conn_.Exec("BEGIN");
  counted_ = true;
  ++ReadScopes();
}

// Asks for the shared connection again: one reopened inside the scope (the file was
// replaced) closed the transaction with the old handle.
DbReadScope::~DbReadScope() {
  if (counted_) --ReadScopes();
  DbConnection now;
  if (began_ && now.AdoptShared() && !sqlite3_get_autocommit(now.handle())) now.Exec("COMMIT");
}

std::string GameDatabase::InstalledPath() { return Paths::Join(Paths::DataDir(), GameData::databaseFileName); }

std::string GameDatabase::PackagedPath() {
  std::string stem = GameData::databaseFileName;
  // Resources::Find takes the extension separately, so "Zestrel.db" is searched for as "Zestrel"
  // with ".db".
  if (auto dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  return Resources::Find("", stem, {".db"});
}

std::string GameDatabase::ConnectPath() {
  // The result is not tested: if nothing could be installed, the path is still returned and
  // opening it fails with a logged warning.
  EnsureInstalled();
  if (PlayerPrefs::HasKey(PrefKeys::PathDatabase)) {
    std::string other = PlayerPrefs::GetString(PrefKeys::PathDatabase);
    std::error_code ec;
    if (!other.empty() && fs::is_regular_file(other, ec)) return other;
  }
  return InstalledPath();
}

namespace {
std::string& CheckedPath();
}  // namespace

bool GameDatabase::Connect(DbConnection& conn) {
  // Within a read scope the handle is taken without looking at the file, so lookups stay on the
  // connection that holds the transaction.
  if (ReadScopes() > 0 && conn.AdoptShared()) return true;
  // The usual case, the installed file already checked and still in place, costs one look
  // at it; anything else (another path chosen, the file gone or replaced) goes the long way.
  if (CheckedPath() == InstalledPath() && !PlayerPrefs::HasKey(PrefKeys::PathDatabase) &&
      conn.AdoptSharedIfUnchanged(CheckedPath()))
    return true;
  return conn.OpenShared(ConnectPath());
}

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

// The installed path that has passed EnsureInstalled in this run; empty until then and after
// ForgetChecks.
std::string& CheckedPath() {
  static std::string p;
  return p;
}

// The player's rows of a database, as far as they can be read.
struct Progress {
  struct Level {
    int levels, star, unlock;
  };
  std::vector<Level> levels;
  std::vector<std::string> finishedMissions;
  bool complete = true;  // every row was read
};

Progress ReadProgress(const std::string& path) {
  Progress p;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    p.complete = false;
    return p;
  }
  // Row by row, so a damaged page only loses the rows stored on it and after it.
  auto each = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK)
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) onRow(st);
    // A statement that cannot be prepared, such as one on a missing table, also counts as
    // incomplete. The other table is still read.
    if (rc != SQLITE_DONE) p.complete = false;
    sqlite3_finalize(st);
  };
  each("SELECT LEVELS, STAR, UNLOCK FROM GamePlay", [&](sqlite3_stmt* st) {
    p.levels.push_back({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2)});
  });
  each("SELECT CONTENT FROM MISSION WHERE IS_FINISH=1", [&](sqlite3_stmt* st) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    if (t) p.finishedMissions.emplace_back(reinterpret_cast<const char*>(t));
  });
  sqlite3_close(db);
  return p;
}

// Updates rows and inserts none: a level or mission text that the new file lacks is dropped
// without an error, and levels new to it keep their packaged values. One transaction makes the
// carry-over all or nothing. A level read as {12, 3, 1} sets STAR=3 and UNLOCK=1 where LEVELS is
// 12.
bool WriteProgress(const std::string& tmp, const Progress& p) {
  DbConnection c;
  if (!c.Open(tmp) || !c.Exec("BEGIN")) return false;
  bool ok = true;
  for (const auto& l : p.levels)
    ok = ok && c.Exec("UPDATE GamePlay SET STAR=?, UNLOCK=? WHERE LEVELS=?", {l.star, l.unlock, l.levels});
  for (const std::string& m : p.finishedMissions)
    ok = ok && c.Exec("UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT=?", {m});
  ok = ok && c.Exec("COMMIT");
  if (!ok) c.Exec("ROLLBACK");
  return ok;
}

// Replaces dst with a copy of src that keeps dst's progress. A damaged dst gives what can
// be read; a sound one must give all of it, or the update waits.
bool Replace(const std::string& src, const std::string& dst, bool damaged) {
  const std::string tmp = dst + ".tmp";
  std::string err;
  if (!DurableFile::CopyTo(src, tmp, &err)) {
    Log::Error("cannot copy the packaged database: " + err);
    return false;
  }
  Progress p = ReadProgress(dst);
  // The progress goes into the temporary file and is flushed before the swap, so a failure up to
  // here leaves dst as it was.
  bool ok = (damaged || p.complete) && WriteProgress(tmp, p) && DurableFile::Sync(tmp);
  if (!ok) {
    Log::Warning("database update skipped: the installed progress could not be carried over");
  } else if (!DurableFile::Replace(tmp, dst, &err)) {
    Log::Error("cannot install the database: " + err);
    ok = false;
  }
  if (!ok) {
    std::error_code ec;
    fs::remove(tmp, ec);
  }
  return ok;
}

}  // namespace

std::string GameDatabase::DefectOf(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close frees it.
    std::string why = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return why;
  }
  std::string defect;
  sqlite3_stmt* st = nullptr;
  // Opening does not read the file's content, so a file that is no database at all is first
  // noticed here.
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
    defect = sqlite3_errmsg(db);
  } else if (int rc = sqlite3_step(st); rc != SQLITE_ROW) {
    defect = sqlite3_errmsg(db);
  } else if (const unsigned char* t = sqlite3_column_text(st, 0);
             !t || std::string_view(reinterpret_cast<const char*>(t)) != "ok") {
    defect = std::string("quick check: ") + (t ? reinterpret_cast<const char*>(t) : "no answer");
  }
  sqlite3_finalize(st);
  st = nullptr;
  if (defect.empty()) {
    if (sqlite3_prepare_v2(db, "SELECT Version FROM DataVersion", -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW || sqlite3_column_int(st, 0) <= 0)
      defect = "no data version: not this game's database";
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return defect;
}

namespace {
}  // namespace

void GameDatabase::ForgetChecks() { CheckedPath().clear(); }

// The first successful call does the checks and later ones return early while the file exists.
// Without a packaged file an existing copy is accepted unchecked, as there is nothing to replace
// it with.
bool GameDatabase::EnsureInstalled() {
  const std::string dst = InstalledPath();
  std::error_code ec;
  bool present = fs::is_regular_file(dst, ec);
  if (present && CheckedPath() == dst) return true;

  const std::string src = PackagedPath();
  std::uintmax_t srcSize = src.empty() ? 0 : fs::file_size(src, ec);
  // On failure file_size returns the largest possible number, which would pass for a real file.
  if (ec) srcSize = 0;

  if (!present) {
    Log::Info("Create new db");
    if (srcSize == 0) {
      Log::Error("no packaged database to install");
      return false;
    }
    std::string err;
    if (!DurableFile::Copy(src, dst, &err)) {
      Log::Error("cannot install the database: " + err);
      return false;
    }
    CheckedPath() = dst;
    return true;
  }

  if (srcSize > 0) {
    // A damaged or foreign file would serve no rows for good: level tables, menus and
    // timings all come from it.
    if (std::string defect = DefectOf(dst); !defect.empty()) {
      Log::Warning("installed database " + dst + " is unusable (" + defect + "); replaced from the packaged copy");
      // Returning here leaves the path unmarked, so the next call tries the repair again. A failed
      // version update below is milder: the old copy stays in use for this run.
      if (!Replace(src, dst, /*damaged=*/true)) return false;
    } else if (int packaged = DataVersionOf(src); packaged > DataVersionOf(dst)) {
      if (Replace(src, dst, /*damaged=*/false))
        Log::Info("database updated to data version " + std::to_string(packaged));
    }
  }
  CheckedPath() = dst;
  return true;
}

}  // namespace ze
