#include "engine/prefs/PlayerPrefs.h"

#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/prefs/DurableFile.h"
#include "engine/prefs/SqliteHeap.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "engine/sys/WallClock.h"

namespace ze {
namespace {

enum class Type : uint8_t { Int = 0, Float = 1, String = 2 };

struct Entry {
  Type type = Type::Int;
  bool present = true;  // false: deleted, the row removal is handed to the writer at EndFrame
  bool dirty = false;
  int i = 0;
  float f = 0.0f;
  std::string s;
  // Where this key's row sits in the writer's waiting batch, while that batch is the same.
  uint64_t queuedIn = 0;
  uint32_t queuedAt = 0;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};

using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using Node = Map::value_type;

// One key's change as the writer writes it: a value, or a row removal.
struct Row {
  std::string key;
  bool present = true;
  Type type = Type::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;

  void Fill(const Node& n) {
    key.assign(n.first);
    present = n.second.present;
    type = n.second.type;
    i = n.second.i;
    f = n.second.f;
    s.assign(n.second.s);
  }
};

// The changes of one or more whole frames, oldest first: an optional wipe of every row,
// then one row per key. Rows past `used` keep their buffers, so refilling a batch of the
// usual size allocates nothing.
struct Batch {
  bool deleteAll = false;
  std::vector<Row> rows;
  size_t used = 0;
  std::unordered_map<std::string, size_t> index;  // key -> row; built only after a failed write

  // Rows (with room for a longish key and text) made ahead, so the first saves of a level
  // reuse them.
  void Reserve(size_t n) {
    rows.resize(n);
    for (Row& r : rows) {
      r.key.reserve(kRoomFor);
      r.s.reserve(kRoomFor);
    }
  }
  static constexpr size_t kRoomFor = 48, kRowsAhead = 64;
  bool Empty() const { return !deleteAll && used == 0; }
  void Clear() {
    deleteAll = false;
    used = 0;
    if (!index.empty()) index.clear();
  }
  void Wipe() {
    Clear();
    deleteAll = true;
  }
  Row& Add() {
    if (used == rows.size()) rows.emplace_back();
    return rows[used++];
  }
  // A failed batch takes the later frames' changes after its own, still one row per key.
  void Absorb(const Batch& later) {
    if (later.deleteAll) Wipe();
    if (index.size() != used)
      for (size_t k = 0; k < used; ++k) index[rows[k].key] = k;
    for (size_t k = 0; k < later.used; ++k) {
      const Row& r = later.rows[k];
      auto [it, fresh] = index.try_emplace(r.key, used);
      if (fresh)
        Add() = r;
      else
        rows[it->second] = r;
    }
  }
};

// What the main thread and the writer share, under `mutex`. The writer thread alone uses
// the connection while it runs; the main thread touches it only before start and after join.
struct Writer {
  std::mutex mutex;
  std::condition_variable wake;  // to the writer: work, a request or stop
  std::condition_variable done;  // to the main thread: a request was answered
  Batch next;                    // frames handed over and not yet taken by the writer
  uint64_t generation = 1;       // changes whenever `next` is taken or wiped
  uint64_t asked = 0;            // the main thread's last request (Save, Backup, stop)
  uint64_t answered = 0;         // the last request the writer has worked through
  bool backupAsked = false;
  int64_t backupTakenMs = 0;
  bool backupOk = false;
  bool unwritten = false;  // the writer holds changes it has not committed (busy or failed)
  bool failing = false;    // the last write failed; retried after kRetryAfter or on request
  bool busy = false;       // the writer is inside SQLite (from taking a batch to answering)
  bool looping = false;    // the writer thread is past its start-up and in its loop
  bool stop = false;
  bool quiet = false;
  Batch inflight;  // the writer's own: the batch it is writing (or failed to write)
  std::thread thread;
};

constexpr auto kRetryAfter = std::chrono::milliseconds(200);
constexpr auto kUnwoken = std::chrono::milliseconds(250);
// A checkpoint copies the log back into the store; at about 4 MiB of log, as SQLite would.
constexpr int kCheckpointPages = 1000;

struct Store;
Store& S();

struct Store {
  Map map;
  std::vector<Node*> dirty;  // node addresses survive rehashing
  bool deleteAllPending = false;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  // The writer's own statements, kept so a commit parses and allocates nothing.
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* wipe = nullptr;
  std::string file;
  Writer* writer = nullptr;  // while a file is open
  int walPages = 0;          // the log's size after the last commit (writer thread)
  std::chrono::steady_clock::time_point lastBackup = std::chrono::steady_clock::now();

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

  static bool Run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  }

  bool WriteRow(const Row& r) {
    sqlite3_stmt* st = r.present ? upsert : remove;
    sqlite3_bind_text(st, 1, r.key.data(), int(r.key.size()), SQLITE_STATIC);
    if (r.present) {
      sqlite3_bind_int(st, 2, int(r.type));
      switch (r.type) {
        case Type::Int: sqlite3_bind_int(st, 3, r.i); break;
        case Type::Float: sqlite3_bind_double(st, 3, double(r.f)); break;
        case Type::String: sqlite3_bind_text(st, 3, r.s.data(), int(r.s.size()), SQLITE_STATIC); break;
      }
    }
    const bool ok = Run(st);
    sqlite3_clear_bindings(st);
    return ok;
  }

  // Writer thread: one transaction for the batch. On failure nothing of it is kept in the
  // file and the batch stays with the writer for the next try; the first failure of a run
  // of them is logged.
  bool Write(const Batch& b, bool quiet) {
    bool ok = Run(begin);
    if (ok && b.deleteAll) ok = Run(wipe);
    for (size_t k = 0; ok && k < b.used; ++k) ok = WriteRow(b.rows[k]);
    if (ok) ok = Run(commit);
    if (!ok) {
      if (!quiet && !writer->failing)
        Log::Error("preferences " + file + ": write failed: " + sqlite3_errmsg(db));
      Run(rollback);
      return false;
    }
    // The hook below keeps SQLite from checkpointing inside a commit; the log is copied back
    // here instead, between commits, once it has grown.
    if (walPages >= kCheckpointPages) {
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      walPages = 0;
    }
    return true;
  }

  // The writer thread's loop: takes what the main thread handed over, writes it, answers.
  void WriterLoop() {
    Writer& w = *writer;
    std::unique_lock lock(w.mutex);
    w.looping = true;
    w.done.notify_all();
    for (;;) {
      const auto work = [&] { return w.stop || w.asked > w.answered || !w.next.Empty(); };
      // A failed write is tried again after kRetryAfter; a batch handed over without a wake
      // (no WakeWriter after its frame) is still taken within kUnwoken.
      if (!w.wake.wait_for(lock, w.failing ? kRetryAfter : kUnwoken, work) && !w.failing) continue;
      const uint64_t request = w.asked;
      if (w.inflight.Empty())
        std::swap(w.next, w.inflight);
      else
        w.inflight.Absorb(w.next);
      w.next.Clear();
      ++w.generation;
      w.unwritten = !w.inflight.Empty();
      w.busy = true;
      const bool backup = std::exchange(w.backupAsked, false);
      const int64_t backupMs = w.backupTakenMs;
      const bool stopping = w.stop, quiet = w.quiet;
      lock.unlock();

      const bool ok = w.inflight.Empty() || Write(w.inflight, quiet);
      if (ok) w.inflight.Clear();
      const bool backedUp = backup && ok && MakeBackup(BackupFileOf(file), backupMs);

      lock.lock();
      w.failing = !ok;
      w.unwritten = !ok;
      w.busy = false;
      if (backup) w.backupOk = backedUp;
      w.answered = request;
      w.done.notify_all();
      if (stopping) return;
    }
  }

  static std::string BackupFileOf(const std::string& f) { return PlayerPrefs::BackupFile(f); }

  void StartWriter() {
    static const bool forkHandled = [] {
      // A fork waits until the writer is out of SQLite and keeps it out until the fork is
      // done, so the child inherits no lock held mid-write. The child has no writer thread:
      // it drops the inherited connection unused.
      pthread_atfork([] { S().HoldWriter(); }, [] { S().LetWriterGo(); }, [] { S().ForgetAfterFork(); });
      return true;
    }();
    (void)forkHandled;
    writer = new Writer;
    writer->next.Reserve(Batch::kRowsAhead);
    writer->inflight.Reserve(Batch::kRowsAhead);
    writer->thread = std::thread([this] { WriterLoop(); });
  }

  // Main thread: the frame's changed keys into the writer's waiting batch (copied into its
  // kept rows), then the map forgets what was deleted. The writer is woken at once, or, for
  // a frame's hand-off (`later`), by WakeWriter between frames, so the frame does not pay
  // for the wake; a batch that nobody woke by the next frame's hand-off is woken then.
  bool wakeDue = false;
  // Once the loop calls WakeWriter between frames, a frame's changes wait for it: it hands
  // them over and wakes the writer after the frame is shown. Until then (a program that
  // only steps frames) each frame's end hands them over itself.
  bool loopHandsOver = false;
  void Wake() {
    wakeDue = false;
    writer->wake.notify_one();
  }
  void HandOff(bool later = false) {
    if (!writer) return;
    if (wakeDue) Wake();
    if (!Pending()) return;
    Writer& w = *writer;
    {
      std::lock_guard lock(w.mutex);
      if (deleteAllPending) {
        w.next.Wipe();
        ++w.generation;
      }
      for (Node* n : dirty) {
        Entry& e = n->second;
        if (e.queuedIn != w.generation) {
          e.queuedIn = w.generation;
          e.queuedAt = uint32_t(w.next.used);
          w.next.Add();
        }
        w.next.rows[e.queuedAt].Fill(*n);
      }
    }
    if (later)
      wakeDue = true;
    else
      Wake();
    for (Node* n : dirty) {
      if (n->second.present)
        n->second.dirty = false;
      else
        Forget(map.find(n->first));
    }
    dirty.clear();
    deleteAllPending = false;
  }

  // Main thread: hands over the frame's changes and waits until the writer has tried to
  // write everything handed so far (and made the copy, when asked). True when it all is in
  // the file (and the copy made).
  bool Drain(bool backup = false) {
    if (!writer) return false;
    HandOff();
    Writer& w = *writer;
    std::unique_lock lock(w.mutex);
    if (backup) {
      w.backupAsked = true;
      w.backupTakenMs = NowMs();
      lastBackup = std::chrono::steady_clock::now();
    } else if (!w.unwritten && w.next.Empty()) {
      return true;
    }
    const uint64_t request = ++w.asked;
    w.wake.notify_one();
    w.done.wait(lock, [&] { return w.answered >= request; });
    return !w.unwritten && (!backup || w.backupOk);
  }

  // Main thread: asks for a last-good copy after the writes handed so far, not waiting.
  void AskBackup() {
    Writer& w = *writer;
    {
      std::lock_guard lock(w.mutex);
      w.backupAsked = true;
      w.backupTakenMs = NowMs();
      ++w.asked;
    }
    w.wake.notify_one();
    lastBackup = std::chrono::steady_clock::now();
  }

  bool Unwritten() {
    if (Pending()) return true;
    if (!writer) return false;
    std::lock_guard lock(writer->mutex);
    return writer->unwritten || !writer->next.Empty();
  }

  void StopWriter(bool quiet) {
    if (!writer) return;
    {
      std::lock_guard lock(writer->mutex);
      writer->stop = true;
      writer->quiet = quiet;
      ++writer->asked;
    }
    writer->wake.notify_one();
    writer->thread.join();
    delete writer;
    writer = nullptr;
  }

  static int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now().time_since_epoch()).count();
  }

  // A writer still starting may be inside the C library's or a checker's own thread set-up,
  // holding locks of theirs that a child would inherit taken; so a fork waits for that too.
  void HoldWriter() {
    if (!writer) return;
    std::unique_lock lock(writer->mutex);
    writer->done.wait(lock, [&] { return writer->looping && !writer->busy; });
    lock.release();  // stays locked through the fork
  }
  void LetWriterGo() {
    if (writer) writer->mutex.unlock();
  }

  // In a forked child: the parent's writer thread does not exist here and its connection is
  // not ours to use, so both are let go untouched; the values stay, in memory only.
  void ForgetAfterFork() {
    if (!writer) return;
    writer = nullptr;
    db = nullptr;
    upsert = remove = begin = commit = rollback = wipe = nullptr;
    file.clear();
    for (Node* n : dirty) n->second.dirty = false;
    dirty.clear();
    deleteAllPending = false;
    std::erase_if(map, [](const Node& n) { return !n.second.present; });
  }

  void CloseDb(bool quiet) {
    if (writer) {
      HandOff();
      StopWriter(quiet);  // its last round is one more try at anything unwritten
    }
    Release();
  }

  // Drops the connection and everything in memory, writing nothing.
  void Release() {
    for (sqlite3_stmt* st : {upsert, remove, begin, commit, rollback, wipe}) sqlite3_finalize(st);
    sqlite3_close(db);
    db = nullptr;
    upsert = remove = begin = commit = rollback = wipe = nullptr;
    file.clear();
    map.clear();
    dirty.clear();
    deleteAllPending = false;
    loopHandsOver = false;  // the next store learns its loop afresh
    walPages = 0;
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
      const std::pair<const char*, sqlite3_stmt**> kept[] = {{"BEGIN IMMEDIATE", &begin},
                                                             {"COMMIT", &commit},
                                                             {"ROLLBACK", &rollback},
                                                             {"DELETE FROM prefs", &wipe}};
      for (auto [sql, st] : kept)
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
      if (rc == SQLITE_OK) rc = QuickCheck(db);
      // This hook replaces SQLite's automatic checkpoint, which would run inside a commit;
      // the writer checkpoints between commits instead (see Write).
      if (rc == SQLITE_OK)
        sqlite3_wal_hook(
            db, [](void* self, sqlite3*, const char*, int pages) {
              static_cast<Store*>(self)->walPages = pages;
              return SQLITE_OK;
            },
            this);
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

  // Writer thread: a consistent copy of the open store at dst, through a flushed temporary
  // file; the copy remembers when it was taken (takenMs, from the main thread's clock).
  bool MakeBackup(const std::string& dst, int64_t takenMs) {
    if (!db) return false;
    const std::string tmp = dst + ".tmp";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(tmp.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The copy is flushed as a whole below before it is renamed into place; a crash before
    // that leaves only a temporary file, so SQLite need not sync it on the way.
    if (rc == SQLITE_OK) rc = sqlite3_exec(out, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* b = sqlite3_backup_init(out, "main", db, "main");
      rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(out);
      if (b) sqlite3_backup_finish(b);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) {
      const std::string sql = "CREATE TABLE IF NOT EXISTS backup_info (taken INTEGER NOT NULL);"
                              "DELETE FROM backup_info; INSERT INTO backup_info VALUES (" +
                              std::to_string(takenMs) + ")";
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
    return ok;
  }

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
    if (it != map.end()) return *it;
    if (!spares.empty() && key.size() <= kSpareKeyRoom) {
      Map::node_type node = std::move(spares.back());
      spares.pop_back();
      node.key().assign(key);
      node.mapped() = Entry{};
      node.mapped().present = false;
      return *map.insert(std::move(node)).position;
    }
    Entry fresh;
    fresh.present = false;
    return *map.emplace(std::string(key), std::move(fresh)).first;
  }

  // Keys new to the store take a node made ahead (its key with room for a longish name),
  // and the buckets and the frame's change list have room for them, so that a frame
  // that writes new keys does not allocate. A removed key's node goes back to the spares.
  static constexpr size_t kSpareKeyRoom = 48;
  std::vector<Map::node_type> spares;
  void ReserveKeys(size_t n) {
    if (spares.capacity() < n) spares.reserve(n);
    while (spares.size() < n) {
      std::string key;
      key.reserve(kSpareKeyRoom);
      key.assign("\x01spare");
      auto [it, fresh] = map.try_emplace(std::move(key));
      if (!fresh) break;  // a stored key of that name: no spares then
      spares.push_back(map.extract(it));
    }
    map.reserve(map.size() + n);
    if (dirty.capacity() < dirty.size() + n) dirty.reserve(dirty.size() + n);
  }
  void Forget(Map::iterator it) {
    if (spares.size() < spares.capacity() && it->first.capacity() >= kSpareKeyRoom)
      spares.push_back(map.extract(it));
    else
      map.erase(it);
  }
};

Store& S() {
  static Store store;
  return store;
}

// SQLite takes its memory from kept lists in every program that has preferences; set before
// anything starts SQLite.
const bool sqliteHeapInstalled = SqliteHeap::Install();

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
    }
  }
  if (rc != SQLITE_OK) {
    Log::Error("preferences " + sqliteFile + ": cannot open: " + sqlite3_errstr(rc));
    return false;
  }
  s.StartWriter();
  if (s.Pending()) s.Drain();
  return true;
}

std::string PlayerPrefs::DefaultFile() { return Paths::Join(Paths::DataDir(), "PlayerPrefs.sqlite"); }

bool PlayerPrefs::OpenDefault() { return Open(DefaultFile()); }

void PlayerPrefs::Close() {
  Store& s = S();
  // A clean close leaves a last-good copy beside the store.
  s.Drain(/*backup=*/true);
  s.CloseDb(false);
}

std::string PlayerPrefs::BackupFile(const std::string& sqliteFile) { return sqliteFile + ".bak"; }

bool PlayerPrefs::Backup() {
  Store& s = S();
  return s.Drain(/*backup=*/true);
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

void PlayerPrefs::ReserveKeys(size_t n) { S().ReserveKeys(n); }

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

void PlayerPrefs::Save() { S().Drain(); }

void PlayerPrefs::EndFrame() {
  Store& s = S();
  if (!s.writer) return;
  if (!s.loopHandsOver) s.HandOff(/*later=*/true);
  if (std::chrono::steady_clock::now() - s.lastBackup > kBackupEvery) s.AskBackup();
}

void PlayerPrefs::WakeWriter() {
  Store& s = S();
  if (!s.writer) return;
  s.loopHandsOver = true;
  if (s.Pending())
    s.HandOff();
  else if (s.wakeDue)
    s.Wake();
}

bool PlayerPrefs::HasPendingChanges() { return S().Unwritten(); }

}  // namespace ze
