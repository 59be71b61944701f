#pragma once
// Access to the game database "Zestrel.db": where it lives, its installation from the
// packaged copy, and one short-lived connection per lookup. Every statement takes its
// values as bound parameters; columns are read by position. A failure to open or run a
// statement is logged and reads as "no rows", so callers keep their previous values.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ze {

// One result row, columns counted from 0.
class DbRow {
 public:
  explicit DbRow(sqlite3_stmt* st) : st_(st) {}
  int ColumnCount() const;
  int Int(int col) const;
  float Float(int col) const;
  std::string Text(int col) const;
  bool IsNull(int col) const;

 private:
  sqlite3_stmt* st_;
};

using DbValue = std::variant<int, std::string>;

class DbConnection {
 public:
  DbConnection() = default;
  ~DbConnection() { Close(); }
  DbConnection(const DbConnection&) = delete;
  DbConnection& operator=(const DbConnection&) = delete;

  // Opens the file read-write; false (logged) when the file is missing or unreadable.
  bool Open(const std::string& path);
  // Uses a connection kept open for this file across lookups (reopened when the file at
  // the path is replaced); Close() then only lets go of it.
  bool OpenShared(const std::string& path);
  // The shared connection as it is, without looking at the file again (inside a read
  // scope); false when none is open.
  bool AdoptShared();
  // The shared connection when it is open on path and the file there is still the one it
  // opened (one look at the file); false otherwise, and nothing is held.
  bool AdoptSharedIfUnchanged(const std::string& path);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs one statement with bound values, calling onRow for each row. Returns the number
  // of rows, or -1 when the statement failed (logged).
  int Query(std::string_view sql, const std::vector<DbValue>& params,
            const std::function<void(const DbRow&)>& onRow = {});
  // A statement without rows; false (logged) on failure.
  bool Exec(std::string_view sql, const std::vector<DbValue>& params = {});

  sqlite3* handle() const { return db_; }

  // Prepared statements kept for the shared connection, by their text.
  struct StatementCache;

 private:
  sqlite3* db_ = nullptr;
  bool shared_ = false;
  StatementCache* cache_ = nullptr;
};

// Runs the lookups of its scope in one read transaction on the shared connection, so a
// run of reads sees one state of the file and takes its lock once. Nested scopes join
// the outer one; nothing happens when the database cannot be opened.
class DbReadScope {
 public:
  DbReadScope();
  ~DbReadScope();
  DbReadScope(const DbReadScope&) = delete;
  DbReadScope& operator=(const DbReadScope&) = delete;

 private:
  DbConnection conn_;
  bool began_ = false;
  bool counted_ = false;
};

class GameDatabase {
 public:
  // <data folder>/<GameData::databaseFileName>.
  static std::string InstalledPath();
  // The packaged file (a resource root holds it); "" when the build has none.
  static std::string PackagedPath();
  // The file connect steps open: the "PATH_DATABASE" preference when it names an existing
  // file, else the installed copy (installed first when missing or out of date).
  static std::string ConnectPath();
  // A connection on ConnectPath(); false when none could be opened. Lookups share one
  // open handle per file, which saves reading the schema again on every lookup.
  static bool Connect(DbConnection& conn);

  // Makes sure the installed copy exists, is sound and is not older than the packaged one,
  // once per run. A missing copy is written to a temporary file, flushed and renamed into
  // place, so an interrupted start never leaves a partial database. A damaged or foreign
  // copy, or a packaged DataVersion above the installed one, replaces the copy the same
  // way, carrying over the player's rows (GamePlay progress, MISSION flags): all of them
  // for an update, what can be read for a damaged file.
  // Returns false when no usable copy could be made (logged).
  static bool EnsureInstalled();
  // Why a database file cannot serve (fails the quick integrity check, has no version
  // row); "" when it is sound.
  static std::string DefectOf(const std::string& path);
  // DataVersion of a database file; 0 when it has none or cannot be read.
  static int DataVersionOf(const std::string& path);
  // Forgets which files were already checked this run (tests that swap files).
  static void ForgetChecks();
};

}  // namespace ze
