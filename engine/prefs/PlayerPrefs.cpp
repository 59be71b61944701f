#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/DurableFile.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "engine/sys/WallClock.h"

namespace ze {
namespace {

enum class Type : uint8_t { Int = 0, Float = 1, String = 2 };

struct Entry {
  Type type = Type::Int;
  bool present = true;  // false: deleted, row removal waits for the next flush
  bool dirty = false;
  int i = 0;
  float f = 0.0f;
  std::string s;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};

using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using Node = Map::value_type;

struct Store {
  Map map;
  std::vector<Node*> dirty;  // node addresses survive rehashing
  bool deleteAllPending = false;
  bool lastFlushFailed = false;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  // The flush's own statements, kept so a frame's save parses and allocates nothing.
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  std::string file;

  ~Store() { CloseDb(/*quiet=*/true); }

  bool Pending() const { return deleteAllPending || !dirty.empty(); }

  bool Exec(const char* sql, bool quiet = false) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && !quiet)
      Log::Error("preferences " + file + ": " + (err ? err : sqlite3_errstr(rc)));
    sqlite3_free(err);
    return rc == SQLITE_OK;
  }

  bool Run(sqlite3_stmt* st, const char* sql, bool quiet) {
    if (!st) return Exec(sql, quiet);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE && !quiet) Log::Error("preferences " + file + ": " + sqlite3_errmsg(db));
    return rc == SQLITE_DONE;
  }

  bool WriteNode(const Node& n) {
    sqlite3_stmt* st = n.second.present ? upsert : remove;
    sqlite3_bind_text(st, 1, n.first.data(), int(n.first.size()), SQLITE_STATIC);
    if (n.second.present) {
      sqlite3_bind_int(st, 2, int(n.second.type));
      switch (n.second.type) {
        case Type::Int: sqlite3_bind_int(st, 3, n.second.i); break;
        case Type::Float: sqlite3_bind_double(st, 3, double(n.second.f)); break;
        case Type::String:
          sqlite3_bind_text(st, 3, n.second.s.data(), int(n.second.s.size()), SQLITE_STATIC);
          break;
      }
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
  }

  // One transaction for everything pending; on failure nothing is marked clean, so the
  // next flush tries again.
  bool Flush(bool quiet = false) {
    if (!db || !Pending()) return true;
    bool ok = Run(begin, "BEGIN IMMEDIATE", quiet);
    if (ok && deleteAllPending) ok = Exec("DELETE FROM prefs", quiet);
    for (size_t k = 0; ok && k < dirty.size(); ++k) ok = WriteNode(*dirty[k]);
    if (ok) ok = Run(commit, "COMMIT", quiet);
    if (!ok) {
      if (!quiet && !lastFlushFailed)
        Log::Error("preferences " + file + ": write failed: " + sqlite3_errmsg(db));
      Run(rollback, "ROLLBACK", /*quiet=*/true);
      lastFlushFailed = true;
      return false;
    }
    lastFlushFailed = false;
    for (Node* n : dirty) {
      if (n->second.present)
        n->second.dirty = false;
      else
        map.erase(map.find(n->first));
    }
    dirty.clear();
    deleteAllPending = false;
    return true;
  }

  void CloseDb(bool quiet) {
    if (db) Flush(quiet);
    Release();
  }

  // Drops the connection and everything in memory, writing nothing.
  void Release() {
    for (sqlite3_stmt* st : {upsert, remove, begin, commit, rollback}) sqlite3_finalize(st);
    sqlite3_close(db);
    db = nullptr;
    upsert = remove = begin = commit = rollback = nullptr;
    file.clear();
    map.clear();
    dirty.clear();
    deleteAllPending = false;
    lastFlushFailed = false;
  }

  int Load() { return ReadRows(db, map); }

  // Every row of a store's table into out; on a damaged file the rows before the damage
  // are there and the error code says why the rest is not.
  static int ReadRows(sqlite3* from, Map& out) {
    sqlite3_stmt* st = nullptr;
    if (const int rc = sqlite3_prepare_v2(from, "SELECT key, type, value FROM prefs", -1, &st,
                                          nullptr);
        rc != SQLITE_OK)
      return rc;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      std::string key(k ? k : "", size_t(sqlite3_column_bytes(st, 0)));
      Entry e;
      switch (sqlite3_column_int(st, 1)) {
        case int(Type::Int): {
          e.type = Type::Int;
          const int64_t v = sqlite3_column_int64(st, 2);
          e.i = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int(v);
          break;
        }
        case int(Type::Float):
          e.type = Type::Float;
          e.f = float(sqlite3_column_double(st, 2));
          break;
        case int(Type::String): {
          e.type = Type::String;
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          e.s.assign(t ? t : "", size_t(sqlite3_column_bytes(st, 2)));
          break;
        }
        default: continue;  // a row we did not write; ignore it rather than guess
      }
      out.insert_or_assign(std::move(key), std::move(e));
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Opens, sets up and loads the file; on failure leaves the store closed and empty and
  // returns the SQLite error code.
  int OpenFile(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) {
      file = path;
      sqlite3_busy_timeout(db, 2000);
      // WAL with NORMAL sync: a killed process never tears the file and loses nothing that
      // committed; only a power cut may drop the last few frames.
      const char* setup[] = {
          "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS prefs ("
          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"};
      for (const char* sql : setup)
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db,
                                "INSERT OR REPLACE INTO prefs (key, type, value) "
                                "VALUES (?1, ?2, ?3)",
                                -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
      if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1,
                                SQLITE_PREPARE_PERSISTENT, &remove, nullptr);
      const std::pair<const char*, sqlite3_stmt**> kept[] = {
          {"BEGIN IMMEDIATE", &begin}, {"COMMIT", &commit}, {"ROLLBACK", &rollback}};
      for (auto [sql, st] : kept)
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
      if (rc == SQLITE_OK) rc = QuickCheck(db);
      if (rc == SQLITE_OK) rc = Load();
    }
    if (rc != SQLITE_OK) Release();
    return rc;
  }

  // SQLITE_CORRUPT when the file's pages do not hold together.
  static int QuickCheck(sqlite3* on) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(on, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        rc = t && std::strcmp(t, "ok") == 0 ? SQLITE_OK : SQLITE_CORRUPT;
      }
    }
    sqlite3_finalize(st);
    return rc;
  }

  // A consistent copy of the open store at dst, through a flushed temporary file; the
  // copy remembers when it was taken.
  bool Backup(const std::string& dst) {
    if (!db) return false;
    const std::string tmp = dst + ".tmp";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(tmp.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* b = sqlite3_backup_init(out, "main", db, "main");
      rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(out);
      if (b) sqlite3_backup_finish(b);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          WallClock::Now().time_since_epoch()).count();
      const std::string sql = "CREATE TABLE IF NOT EXISTS backup_info (taken INTEGER NOT NULL);"
                              "DELETE FROM backup_info; INSERT INTO backup_info VALUES (" +
                              std::to_string(ms) + ")";
      rc = sqlite3_exec(out, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // A copy in the rollback journal's form, so it is one self-contained file.
    if (rc == SQLITE_OK) rc = sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(out);
    std::string err;
    const bool ok = rc == SQLITE_OK && DurableFile::Sync(tmp) && DurableFile::Replace(tmp, dst, &err);
    if (!ok) {
      Log::Warning("preferences " + file + ": no last-good copy made (" +
                   (rc != SQLITE_OK ? std::string(sqlite3_errstr(rc)) : err) + ")");
      std::filesystem::remove(tmp, ec);
    }
    lastBackup = std::chrono::steady_clock::now();
    return ok;
  }
  std::chrono::steady_clock::time_point lastBackup = std::chrono::steady_clock::now();

  void MarkDirty(Node& n) {
    if (!db || n.second.dirty) return;
    n.second.dirty = true;
    dirty.push_back(&n);
  }

  // The live entry for key, or null when missing or deleted.
  const Entry* Find(std::string_view key) const {
    auto it = map.find(key);
    return it == map.end() || !it->second.present ? nullptr : &it->second;
  }

  Node& Slot(std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) {
      Entry fresh;
      fresh.present = false;
      it = map.emplace(std::string(key), std::move(fresh)).first;
    }
    return *it;
  }
};

Store& S() {
  static Store store;
  return store;
}

}  // namespace

namespace {

std::optional<std::chrono::system_clock::time_point>& RestoredFrom() {
  static std::optional<std::chrono::system_clock::time_point> t;
  return t;
}

// The rows that can still be read from a damaged store, and the time a last-good copy
// was taken (nullopt when there is no usable copy).
Map Salvage(const std::string& path) {
  Map rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    Store::ReadRows(db, rows);
  sqlite3_close(db);
  return rows;
}

std::optional<int64_t> BackupTime(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  sqlite3* db = nullptr;
  std::optional<int64_t> taken;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      Store::QuickCheck(db) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT taken FROM backup_info", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      taken = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return taken;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& sqliteFile) {
  Store& s = S();
  s.CloseDb(false);
  RestoredFrom().reset();
  int rc = s.OpenFile(sqliteFile);
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
    // Keep the bad file for a look later, but do not let it stop every future save.
    Map salvaged = Salvage(sqliteFile);
    std::error_code ec;
    std::filesystem::rename(sqliteFile, sqliteFile + ".corrupt", ec);
    for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(sqliteFile + side, ec);
    const std::string backup = BackupFile(sqliteFile);
    std::optional<int64_t> taken = BackupTime(backup);
    if (taken && !DurableFile::Copy(backup, sqliteFile)) taken.reset();
    Log::Warning("preferences " + sqliteFile + ": not a readable store (" + sqlite3_errstr(rc) +
                 "); moved to .corrupt, " + (taken ? "restored from the last-good copy" : "started afresh") +
                 ", " + std::to_string(salvaged.size()) + " readable rows kept");
    rc = s.OpenFile(sqliteFile);
    if (rc == SQLITE_OK) {
      if (taken) {
        RestoredFrom() = std::chrono::system_clock::time_point(std::chrono::milliseconds(*taken));
        s.Exec("DROP TABLE IF EXISTS backup_info", true);
      }
      // What could still be read is newer than the copy.
      for (auto& [key, e] : salvaged) {
        Node& n = s.Slot(key);
        n.second = e;
        n.second.dirty = false;
        s.MarkDirty(n);
      }
      s.Flush();
    }
  }
  if (rc != SQLITE_OK) {
    Log::Error("preferences " + sqliteFile + ": cannot open: " + sqlite3_errstr(rc));
    return false;
  }
  return true;
}

std::string PlayerPrefs::DefaultFile() { return Paths::Join(Paths::DataDir(), "PlayerPrefs.sqlite"); }

bool PlayerPrefs::OpenDefault() { return Open(DefaultFile()); }

void PlayerPrefs::Close() {
  Store& s = S();
  // A clean close leaves a last-good copy beside the store.
  if (s.db && s.Flush()) s.Backup(BackupFile(s.file));
  s.CloseDb(false);
}

std::string PlayerPrefs::BackupFile(const std::string& sqliteFile) { return sqliteFile + ".bak"; }

bool PlayerPrefs::Backup() {
  Store& s = S();
  return s.db && s.Flush() && s.Backup(BackupFile(s.file));
}

std::optional<std::chrono::system_clock::time_point> PlayerPrefs::RestoredFromBackup() { return RestoredFrom(); }

void PlayerPrefs::ForgetRestore() { RestoredFrom().reset(); }

bool PlayerPrefs::IsOpen() { return S().db != nullptr; }

int PlayerPrefs::GetInt(std::string_view key, int def) {
  const Entry* e = S().Find(key);
  return e && e->type == Type::Int ? e->i : def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
  const Entry* e = S().Find(key);
  return e && e->type == Type::Float ? e->f : def;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  const Entry* e = S().Find(key);
  return e && e->type == Type::String ? e->s : std::string(def);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Node& n = S().Slot(key);
  Entry& e = n.second;
  if (e.present && e.type == Type::Int && e.i == value) return;
  e.present = true;
  e.type = Type::Int;
  e.i = value;
  e.s.clear();
  S().MarkDirty(n);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Node& n = S().Slot(key);
  Entry& e = n.second;
  // Bitwise, so -0 replaces 0 and a NaN is always written.
  if (e.present && e.type == Type::Float && std::memcmp(&e.f, &value, sizeof value) == 0 &&
      value == value)
    return;
  e.present = true;
  e.type = Type::Float;
  e.f = value;
  e.s.clear();
  S().MarkDirty(n);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Node& n = S().Slot(key);
  Entry& e = n.second;
  if (e.present && e.type == Type::String && e.s == value) return;
  e.present = true;
  e.type = Type::String;
  e.s.assign(value);
  S().MarkDirty(n);
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = S();
  auto it = s.map.find(key);
  if (it == s.map.end() || !it->second.present) return;
  if (!s.db) {
    s.map.erase(it);
    return;
  }
  it->second.present = false;
  it->second.s.clear();
  s.MarkDirty(*it);
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  s.map.clear();
  s.dirty.clear();
  s.deleteAllPending = s.db != nullptr;
}

void PlayerPrefs::Save() { S().Flush(); }

void PlayerPrefs::EndFrame() {
  Store& s = S();
  s.Flush();
  if (s.db && !s.Pending() && std::chrono::steady_clock::now() - s.lastBackup > kBackupEvery)
    s.Backup(BackupFile(s.file));
}

bool PlayerPrefs::HasPendingChanges() { return S().Pending(); }

}  // namespace ze
