// Read-only access to the built game database for the data tests.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/dbgen/Balance.h"

namespace ze::test {

// Owns one SQLite connection for its lifetime. Copying is deleted because two owners would close
// the same handle twice. A failed open leaves the object alive with a null handle, so check Ok()
// before running queries.
class TestDb {
 public:
  explicit TestDb(const std::string& path, bool readOnly = true) {
    // With readOnly set, a path that does not exist fails to open. Without it, SQLite creates an
    // empty database there.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails, and it must still be closed.
      // Setting it to null afterwards makes Ok() report the failure and turns the destructor's
      // sqlite3_close into a no-op.
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~TestDb() { sqlite3_close(db_); }
  TestDb(const TestDb&) = delete;
  TestDb& operator=(const TestDb&) = delete;

  bool Ok() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

  // Passes no row callback, so anything a SELECT returns is dropped. On a read-only connection,
  // statements that write to the database return false.
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

  // Runs `sql` with integer parameters and calls `row` for each result row.
  // Returns false when the statement does not prepare.
  bool Query(const std::string& sql, const std::vector<long long>& params,
             const std::function<void(sqlite3_stmt*)>& row) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    // SQLite numbers parameters from 1, so params[0] fills the first `?`.
    for (size_t i = 0; i < params.size(); ++i) sqlite3_bind_int64(st, static_cast<int>(i) + 1, params[i]);
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    // A statement left open would keep sqlite3_close from closing the connection.
    sqlite3_finalize(st);
    return true;
  }

  // Returns the first column as an integer, or -1 when no row arrives or the statement does not
  // prepare. If several rows come back the last one wins, and an SQL NULL reads as 0.
  long long Scalar(const std::string& sql, const std::vector<long long>& params = {}) const {
    long long v = -1;
    Query(sql, params, [&](sqlite3_stmt* st) { v = sqlite3_column_int64(st, 0); });
    return v;
  }

  std::vector<balance::UpgradeRow> UpgradeRows(const std::string& table) const {
    std::vector<balance::UpgradeRow> rows;
    // A table name cannot be a bound parameter, so it is joined into the text. The column indexes
    // below follow this SELECT list, so change both together. There is no ORDER BY, so callers
    // must not rely on row order.
    Query("SELECT IdProduct, Rank, Value, PriceCoin, UnlockLevel, PriceGem, Recommend FROM " + table, {},
          [&](sqlite3_stmt* st) {
            balance::UpgradeRow r;
            r.product = sqlite3_column_int(st, 0);
            r.rank = sqlite3_column_int(st, 1);
            r.value = sqlite3_column_int(st, 2);
            r.priceCoin = sqlite3_column_int(st, 3);
            r.unlock = sqlite3_column_int(st, 4);
            r.priceGem = sqlite3_column_int(st, 5);
            r.recommend = sqlite3_column_int(st, 6);
            rows.push_back(r);
          });
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

// One level as the game loads it.
struct LevelRow {
  int level = 0, time = 0, customers = 0, star1 = 0, star2 = 0, star3 = 0, numFood = 0, goal = 0;
  double patience = 0, delayMin = 0, delayMax = 0;
  balance::Menu menu;
  std::vector<int> menuRow;  // the band's menu table row, by column
};

// Works in two passes: one join fills the scalar fields, then each level's band names the table
// that supplies its menuRow. The joins are inner, so a level absent from Food1 or TimeInitCus1 is
// left out of the result.
inline std::vector<LevelRow> LoadLevels(const TestDb& db) {
  std::vector<LevelRow> levels;
  db.Query(
      "SELECT g.LEVELS, g.TIME_LEVEL, g.CUS_NUM, g.STAR1, g.STAR2, g.STAR3, g.TIME_CUS, g.NUM_FOOD, "
      "g.FINISH_TYPE, f.FoodID1, f.FoodID2, f.FoodID3, t.DELAY_MIN, t.DELAY_MAX FROM GamePlay1 g "
      "JOIN Food1 f USING (LEVELS) JOIN TimeInitCus1 t USING (LEVELS) ORDER BY g.LEVELS",
      {}, [&](sqlite3_stmt* st) {
        LevelRow r;
        r.level = sqlite3_column_int(st, 0);
        r.time = sqlite3_column_int(st, 1);
        r.customers = sqlite3_column_int(st, 2);
        r.star1 = sqlite3_column_int(st, 3);
        r.star2 = sqlite3_column_int(st, 4);
        r.star3 = sqlite3_column_int(st, 5);
        r.patience = sqlite3_column_double(st, 6);
        r.numFood = sqlite3_column_int(st, 7);
        r.goal = sqlite3_column_int(st, 8);
        r.menu = {sqlite3_column_int(st, 9), sqlite3_column_int(st, 10), sqlite3_column_int(st, 11)};
        r.delayMin = sqlite3_column_double(st, 12);
        r.delayMax = sqlite3_column_double(st, 13);
        levels.push_back(r);
      });
  for (LevelRow& r : levels) {
    const std::string table = balance::BandOfLevel(r.level).menuTable;
    // SELECT * keeps the table's own column order, which BagOf relies on when it indexes menuRow
    // by column. With no matching row menuRow stays empty; with several, the clear() leaves only
    // the last.
    db.Query("SELECT * FROM " + table + " WHERE Level = ?", {r.level}, [&](sqlite3_stmt* st) {
      r.menuRow.clear();
      for (int c = 0; c < sqlite3_column_count(st); ++c) r.menuRow.push_back(sqlite3_column_int(st, c));
    });
  }
  return levels;
}

// The bag a menu row hands out: order number -> count.
inline std::map<int, int> BagOf(const balance::Band& b, const LevelRow& r) {
  std::map<int, int> bag;
  for (int n = 1; n <= b.quotaCount; ++n) {
    // Order numbers start at 1 and sit in consecutive columns: with quotaColumn 5, order 3 is read
    // from column 7.
    const int col = b.quotaColumn + n - 1;
    // Columns past the end of the row and counts of zero or less add no entry, so an empty menuRow
    // gives an empty bag.
    if (col < static_cast<int>(r.menuRow.size()) && r.menuRow[col] > 0) bag[n] = r.menuRow[col];
  }
  return bag;
}

}  // namespace ze::test
