// The game reads the packaged tables with "select *" and takes columns by
// position. This table lists every (table, key, position, type) the game code
// relies on, written from the readers' side; the test checks the built file
// against it, so a reordered or retyped column fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/TestDb.h"

namespace ze::test {
namespace {

// Compares the layout and stored values of an SQLite database with a hand-written list of column
// uses, then runs sample lookups and updates on it. Two tests pass an array of ColumnUse entries
// to CheckUses, which gets the real layout from Columns and checks the declared type and the
// stored values of the columns an entry covers. The other tests run whole statements and look at
// the rows they return or change. The tests share no open database, so their order does not
// matter. Whatever writes does so in an in-memory database, which leaves the built file as it was.
enum class Kind { Int, Real, Text };

// An entry covers a run of neighbouring columns of one type, so a table needs a new entry wherever
// the type changes or a column goes unread. GamePlay1 has three: 1-5 as Int, 6 as Real, 7-8 as
// Int.
struct ColumnUse {
  const char* table;
  const char* key;    // column the game selects on
  // Positions count from 0, as in sqlite3_column_int. A negative from means the column is looked
  // up by name instead, as for PriceGem, and name must then not be nullptr.
  int from, to;       // positions read, inclusive
  // Decides both the declared type the column must have and the storage classes its values may
  // have.
  Kind kind;
  // In a positional entry this is compared with the column at each position of the range, so a
  // named entry has to span a single position.
  const char* name;   // required column name where the game names it, else nullptr
  // Goes into the failure trace as a label; it is never compared with the real column names.
  const char* meaning;
};

// clang-format off
const ColumnUse kUses[] = {
  {"GamePlay1", "LEVELS", 1, 5, Kind::Int, nullptr, "TIME_LEVEL, CUS_NUM, STAR1, STAR2, STAR3"},
  {"GamePlay1", "LEVELS", 6, 6, Kind::Real, nullptr, "TIME_CUS (truncated)"},
  {"GamePlay1", "LEVELS", 7, 8, Kind::Int, nullptr, "NUM_FOOD, goal type"},
  {"BonusPlay", "LEVELS", 1, 2, Kind::Int, nullptr, "TIME_LEVEL, CUS_NUM"},
  {"BonusPlay", "LEVELS", 3, 3, Kind::Real, nullptr, "TIME_CUS"},
  {"BonusPlay", "LEVELS", 4, 9, Kind::Int, nullptr, "NUM_FOOD, goal, STAR1 gem/coin, reward gem/coin"},
  {"Food1", "LEVELS", 1, 3, Kind::Int, nullptr, "FoodID1-3"},
  {"TimeInitCus1", "LEVELS", 2, 3, Kind::Real, nullptr, "arrival delay bounds"},
  {"MenuBurger", "Level", 2, 6, Kind::Int, nullptr, "maxBurger, maxBurger1-4"},
  {"MenuBurger", "Level", 8, 12, Kind::Int, nullptr, "maxHotdog, maxHotdog1-2, maxCoca, maxFried"},
  {"MenuBurger", "Level", 14, 31, Kind::Int, nullptr, "quotas of orders 1-18"},
  {"MenuMexican", "Level", 2, 7, Kind::Int, nullptr, "maxBurrito, maxBurrito1-5"},
  {"MenuMexican", "Level", 9, 13, Kind::Int, nullptr, "maxTaco, maxTaco1-2, maxCoca, maxFried"},
  {"MenuMexican", "Level", 15, 32, Kind::Int, nullptr, "quotas of orders 1-18"},
  {"MenuDonut", "Level", 2, 7, Kind::Int, nullptr, "maxDonut, maxDonut1-5"},
  {"MenuDonut", "Level", 9, 18, Kind::Int, nullptr, "maxCream, maxCream1-8, maxTea"},
  {"MenuDonut", "Level", 20, 32, Kind::Int, nullptr, "quotas of orders 1-13"},
  {"MenuSushi", "Level", 2, 5, Kind::Int, nullptr, "maxSoup, maxSoup1-2, maxTea"},
  {"MenuSushi", "Level", 7, 39, Kind::Int, nullptr, "maxSushi, maxSushi1-32"},
  {"MenuSushi", "Level", 41, 52, Kind::Int, nullptr, "quotas of orders 1-12"},
  {"Menu5", "Level", 2, 6, Kind::Int, nullptr, "maxFish, maxFish1-4"},
  {"Menu5", "Level", 8, 14, Kind::Int, nullptr, "maxShrimp, maxShrimp1-4, maxCoca, maxSoup"},
  {"Menu5", "Level", 16, 33, Kind::Int, nullptr, "quotas of orders 1-18"},
  {"MenuPizza", "Level", 2, 16, Kind::Int, nullptr, "maxPizza, maxPizza1-12, maxCoca, maxChicken"},
  {"MenuPizza", "Level", 18, 32, Kind::Int, nullptr, "quotas of orders 1-15"},
  {"MenuSubway", "Level", 2, 12, Kind::Int, nullptr, "maxSubway, maxSubway1-7, maxCoca, maxDonut, maxSoup"},
  {"MenuSubway", "Level", 14, 34, Kind::Int, nullptr, "quotas of orders 1-21"},
  {"Upgrade", "IdProduct", 0, 0, Kind::Int, "IdProduct", "product"},
  {"Upgrade", "Rank", 1, 1, Kind::Int, "Rank", "rank"},
  {"Upgrade", "IdProduct", 2, 2, Kind::Int, nullptr, "cook time at the rank"},
#define ZE_UPGRADE_TABLE(t)                                                          \
  {t, "IdProduct", 0, 0, Kind::Int, "IdProduct", "product"},                         \
  {t, "Rank", 1, 1, Kind::Int, "Rank", "rank"},                                      \
  {t, "IdProduct", 2, 4, Kind::Int, nullptr, "value, coin price, unlock level"},     \
  {t, "IdProduct", 5, 5, Kind::Text, nullptr, "item name"},                          \
  {t, "IdProduct", 6, 7, Kind::Int, nullptr, "gem price, recommendation order"}
  ZE_UPGRADE_TABLE("UpgradeBurger"), ZE_UPGRADE_TABLE("UpgradeMexican"), ZE_UPGRADE_TABLE("UpgradeDonut"),
  ZE_UPGRADE_TABLE("Upgrade4"), ZE_UPGRADE_TABLE("Upgrade5"), ZE_UPGRADE_TABLE("UpgradePizza"),
  ZE_UPGRADE_TABLE("UpgradeSubway"),
#undef ZE_UPGRADE_TABLE
  {"SpinWheel", "Item", 0, 0, Kind::Text, "Item", "segment item"},
  {"SpinWheel", "Item", 1, 2, Kind::Int, nullptr, "weight, reward amount"},
  {"SpinWheel", "Item", 4, 4, Kind::Int, nullptr, "probability"},
  {"SpinWheel", "Item", -1, -1, Kind::Int, "PriceGem", "gem price of a spin step"},
  {"CoinsGems", "Pack", 0, 0, Kind::Text, "Pack", "pack name"},
  {"CoinsGems", "Pack", 1, 2, Kind::Int, nullptr, "coin price, gem price"},
  {"SingleParams", "Level", 0, 0, Kind::Int, "Level", "row 1 or 2"},
  {"SingleParams", "Level", 2, 2, Kind::Real, nullptr, "combo window"},
  {"SingleParams", "Level", 3, 8, Kind::Int, nullptr, "heart minutes, video delay/count, combo rewards"},
  {"SingleParams", "Level", 10, 10, Kind::Int, nullptr, "gem price of a skip"},
  {"SingleParams", "Level", 13, 16, Kind::Int, nullptr, "snow, cupid level, remote download, rate box"},
  {"SingleParams", "Level", 9, 9, Kind::Int, nullptr, "row 3: endless order reward 2"},
  {"SingleParams", "Level", 11, 12, Kind::Int, nullptr, "row 3: endless order reward 6, customer step 1"},
  {"GamePlay", "LEVELS", 0, 0, Kind::Int, "LEVELS", "level"},
  {"GamePlay", "LEVELS", -1, -1, Kind::Int, "STAR", "stars (written)"},
  {"GamePlay", "LEVELS", -1, -1, Kind::Int, "UNLOCK", "unlocked (written)"},
  {"MISSION", "CONTENT", 0, 1, Kind::Text, nullptr, "name, description"},
  {"MISSION", "CONTENT", 1, 1, Kind::Text, "CONTENT", "description, the claim key"},
  {"MISSION", "CONTENT", 2, 5, Kind::Int, nullptr, "coins, experience, progress, target"},
  {"MISSION", "CONTENT", 6, 6, Kind::Int, "IS_FINISH", "claimed flag (written)"},
  {"Achivement", "TypeAchievement", 0, 0, Kind::Int, "TypeAchievement", "kind 1-33"},
  {"Achivement", "TypeAchievement", 1, 2, Kind::Text, nullptr, "name, tier texts"},
  {"Achivement", "TypeAchievement", 3, 8, Kind::Int, nullptr, "thresholds, gem rewards"},
  {"DailyTask", "ID", 0, 0, Kind::Int, "ID", "task 1-18"},
  {"DailyTask", "ID", 1, 1, Kind::Text, nullptr, "task text"},
  {"DailyTask", "ID", 2, 5, Kind::Int, nullptr, "target, gems, coins, boosters"},
  {"IAP", "Level", 0, 0, Kind::Int, "Level", "row 1 or 2"},
  {"IAP", "Level", 1, 20, Kind::Int, nullptr, "product amounts / money figures"},
  {"TimeOfferStarterPack", "Level", 0, 0, Kind::Int, "Level", "row 1"},
  {"TimeOfferStarterPack", "Level", 1, 1, Kind::Int, nullptr, "offer switch"},
  {"TimeOfferStarterPack", "Level", 3, 9, Kind::Int, nullptr, "weekday flags Monday-Sunday"},
  {"TimeOfferStarterPack", "Level", 10, 10, Kind::Real, nullptr, "first-time offer hours"},
  {"LuckyBox", "Level", 0, 0, Kind::Int, "Level", "row 1"},
  {"LuckyBox", "Level", 1, 12, Kind::Int, nullptr, "reward amounts"},
};
// clang-format on

const ColumnUse kPromotionUses[] = {
    {"AddGemsAndCoins", "deviceId", 0, 0, Kind::Text, "deviceId", "device"},
    {"AddGemsAndCoins", "deviceId", 1, 2, Kind::Int, nullptr, "coins, gems"},
    {"AddGemsAndCoins", "deviceId", 3, 3, Kind::Text, nullptr, "reward key"},
};

struct Column {
  // type is the declared type as the table definition spells it. SQLite types each value
  // separately, so it says nothing certain about what is stored.
  std::string name, type;
  bool notNull;
};

std::vector<Column> Columns(const TestDb& db, const std::string& table) {
  std::vector<Column> cols;
  db.Query("PRAGMA table_info(" + table + ")", {}, [&](sqlite3_stmt* st) {
    // Fields 1, 2 and 3 of a table_info row are name, declared type and the not-null flag. The
    // texts are copied into strings because SQLite's pointers last only until the statement moves
    // on.
    cols.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_int(st, 3) != 0});
  });
  return cols;
}

// The result is compared as exact text, so a column declared INT fails against INTEGER although
// SQLite treats the two alike.
const char* TypeName(Kind k) { return k == Kind::Int ? "INTEGER" : k == Kind::Real ? "REAL" : "TEXT"; }

// Every use: the column exists at its position with its declared type, and no
// stored value is NULL or of another storage class.
void CheckUses(const TestDb& db, const ColumnUse* begin, const ColumnUse* end) {
  for (const ColumnUse* u = begin; u != end; ++u) {
    SCOPED_TRACE(std::string(u->table) + " " + u->meaning);
    const std::vector<Column> cols = Columns(db, u->table);
    // A failed ASSERT returns from CheckUses, so the entries after this one go unchecked in that
    // run, while a failed EXPECT lets the loop go on.
    ASSERT_FALSE(cols.empty()) << "missing table";
    bool keyFound = false;
    // The comparison is case-sensitive, which is stricter than SQLite's own matching of column
    // names.
    for (const Column& c : cols) keyFound |= c.name == u->key;
    EXPECT_TRUE(keyFound) << "key column " << u->key;
    std::vector<int> positions;
    if (u->from < 0) {
      for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name == u->name) positions.push_back(static_cast<int>(i));
      // Without this stop a name that is not found would leave positions empty, and the loop below
      // would pass having checked nothing.
      ASSERT_EQ(positions.size(), 1u) << "named column " << u->name;
    } else {
      // Both ends count: 14 to 31 gives 18 positions, one for each of the orders 1-18.
      for (int p = u->from; p <= u->to; ++p) positions.push_back(p);
    }
    for (int p : positions) {
      // Has to come before cols[p], which must not be indexed past the end.
      ASSERT_LT(p, static_cast<int>(cols.size())) << "position " << p;
      const Column& c = cols[p];
      if (u->name) {
        EXPECT_EQ(c.name, u->name) << "position " << p;
      }
      EXPECT_EQ(c.type, TypeName(u->kind)) << c.name << " at " << p;
      // Real also admits integers, since sqlite3_column_double converts them. NULL has the storage
      // class 'null', which is in none of the lists, so it is counted as a mismatch.
      const char* allowed = u->kind == Kind::Int ? "'integer'" : u->kind == Kind::Real ? "'real','integer'" : "'text'";
      // Counts the offending rows. A table without rows gives 0 and passes, so this does not show
      // that the data is there.
      EXPECT_EQ(db.Scalar("SELECT count(*) FROM " + std::string(u->table) + " WHERE typeof(\"" + c.name +
                          "\") NOT IN (" + allowed + ")"),
                0)
          << c.name << " holds NULL or a value of another type";
    }
  }
}

TEST(ColumnContract, GameDatabaseHasEveryColumnTheGameReads) {
  TestDb db(ZESTREL_DB_FILE);
  ASSERT_TRUE(db.Ok()) << ZESTREL_DB_FILE;
  CheckUses(db, std::begin(kUses), std::end(kUses));
}

TEST(ColumnContract, PromotionFixtureMatchesTheCheckAtMapStart) {
  // The path starts at the source directory, so the working directory does not matter. If the
  // script cannot be read, sql stays empty, the table is never created and the test fails.
  std::ifstream in(std::string(ZESTREL_SOURCE_DIR) + "/tests/data/fixtures/promotion.sql");
  std::stringstream sql;
  sql << in.rdbuf();
  TestDb db(":memory:", false);
  ASSERT_TRUE(db.Ok());
  ASSERT_TRUE(db.Exec(sql.str()));
  CheckUses(db, std::begin(kPromotionUses), std::end(kPromotionUses));
  // Starting from 0 makes a missing row fail the comparison with 500 as well.
  int coins = 0;
  db.Query("select * from AddGemsAndCoins where deviceId='device-1'", {},
           [&](sqlite3_stmt* st) { coins = sqlite3_column_int(st, 1); });
  EXPECT_EQ(coins, 500);
}

// The game compares the key columns with quoted text ("IdProduct='8'"); the
// integer keys must still match through column affinity.
TEST(ColumnContract, QuotedKeyLookupsFindTheirRows) {
  TestDb db(ZESTREL_DB_FILE);
  ASSERT_TRUE(db.Ok());
  // An INTEGER key column turns '17' into 17 before comparing. In a column without a declared type
  // the integer 17 would not equal the text '17', and the lookup would find nothing.
  const char* statements[] = {
      "select * from GamePlay1 where LEVELS='17'",
      "select * from BonusPlay where LEVELS='10'",
      "select * from Food1 where LEVELS='281'",
      "select * from TimeInitCus1 where LEVELS='300'",
      "select * from MenuPizza where Level='240'",
      "select * from Upgrade where IdProduct='2' and Rank='1'",
      "select * from UpgradeBurger where IdProduct='8' and Rank='3'",
      "select * from Upgrade4 where IdProduct='11' and Rank='2'",
      "select * from SpinWheel where Item='Coins'",
      "SELECT PriceGem FROM SpinWheel WHERE Item='TryAgain'",
      "select * from CoinsGems where Pack='Heart'",
      "select * from SingleParams where Level=2",
      "select * from SingleParams where Level=3",
      "select * from Achivement where TypeAchievement=33",
      "select * from DailyTask where ID=18",
      "select * from IAP where Level=2",
      "select * from TimeOfferStarterPack where Level=1",
      "select * from LuckyBox where Level=1",
  };
  for (const char* sql : statements) {
    int rows = 0;
    EXPECT_TRUE(db.Query(sql, {}, [&](sqlite3_stmt*) { ++rows; })) << sql;
    // Zero rows means the key did not match, and two or more mean it is not unique. The upgrade
    // lookups need IdProduct and Rank together, because a product has a row for each rank.
    EXPECT_EQ(rows, 1) << sql;
  }
}

// The two statements that write to the installed copy must run on it.
TEST(ColumnContract, WritesOfTheGameApply) {
  TestDb src(ZESTREL_DB_FILE);
  ASSERT_TRUE(src.Ok());
  TestDb db(":memory:", false);
  ASSERT_TRUE(db.Ok());
  // The destination comes first and the source second. The updates below then run on real content
  // without touching the built file.
  sqlite3_backup* b = sqlite3_backup_init(db.Handle(), "main", src.Handle(), "main");
  ASSERT_NE(b, nullptr);
  // -1 copies all remaining pages in one call.
  sqlite3_backup_step(b, -1);
  // Ends the backup; the destination connection must not be used for anything else before this.
  sqlite3_backup_finish(b);

  std::string content;
  db.Query("SELECT CONTENT FROM MISSION LIMIT 1", {},
           [&](sqlite3_stmt* st) { content = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)); });
  // An empty string would mean there is no mission row to claim, and the update below would have
  // nothing to match.
  ASSERT_FALSE(content.empty());
  ASSERT_TRUE(db.Exec("UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT='" + content + "'"));
  // Exactly 1 holds only if no mission was finished beforehand and the text belongs to a single
  // row; two missions with the same CONTENT would both be marked.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM MISSION WHERE IS_FINISH=1"), 1);

  // Has no WHERE, so all levels get three stars and are unlocked. The zeros checked below must
  // therefore come from the statements that follow, not from the packaged values.
  ASSERT_TRUE(db.Exec("UPDATE GamePlay SET STAR=3 ,UNLOCK=1"));
  ASSERT_TRUE(db.Exec("UPDATE GamePlay SET STAR=0,UNLOCK=1 WHERE LEVELS=1"));
  for (int l = 2; l <= 60; ++l)
    ASSERT_TRUE(db.Exec("UPDATE GamePlay SET STAR=0 ,UNLOCK=0 WHERE LEVELS=" + std::to_string(l)));
  // Level 1 from its own statement plus the 59 levels of the loop make 60.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM GamePlay WHERE LEVELS<=60 AND STAR=0"), 60);
  EXPECT_EQ(db.Scalar("SELECT UNLOCK FROM GamePlay WHERE LEVELS=1"), 1);
  // Relies on the count above: over no rows at all, sum would give NULL instead of 0.
  EXPECT_EQ(db.Scalar("SELECT sum(UNLOCK) FROM GamePlay WHERE LEVELS BETWEEN 2 AND 60"), 0);
}

// A single row is required first, so that the plain SELECT of Version has just one possible
// answer.
TEST(ColumnContract, CarriesADataVersion) {
  TestDb db(ZESTREL_DB_FILE);
  ASSERT_TRUE(db.Ok());
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM DataVersion"), 1);
  EXPECT_GE(db.Scalar("SELECT Version FROM DataVersion"), 1);
}

}  // namespace
}  // namespace ze::test
