/*
 * Checks the life of the installed database copy with real files on disk: first install, reinstall
 * after loss, replacement by newer data and recovery from damage. Most tests follow one path:
 * EnsureInstalled puts a copy in place, raw SQL or file calls alter it, ForgetChecks makes the
 * next call look again, and a LoadData lookup or a direct query shows what survived. The direct
 * queries open their own connection, so they see the file itself and not what the game keeps open.
 * The promotion test at the end uses a separate database built from an SQL script.
 */
#include "game/core/GameDatabase.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "game/core/DatabaseWriter.h"
#include "game/core/LoadData.h"
#include "tests/game/core/CoreFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;
using DatabaseTest = CoreTest;

TEST_F(DatabaseTest, InstallsOnceAndKeepsWrittenRows) {
  ASSERT_FALSE(fs::exists(Installed()));
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  ASSERT_TRUE(fs::exists(Installed()));
  // The copy leaves no temporary file beside it, and the equal sizes below show that it is whole.
  EXPECT_FALSE(fs::exists(Installed() + ".tmp"));
  EXPECT_EQ(fs::file_size(Installed()), fs::file_size(Packaged()));
  // The star marks this particular copy: a second install over it would bring back the packaged
  // row and lose the 3.
  ASSERT_TRUE(SqlExec(Installed(), "UPDATE GamePlay SET STAR=3 WHERE LEVELS=7"));

  GameDatabase::ForgetChecks();  // as on a second start
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  EXPECT_EQ(SqlInt(Installed(), "SELECT STAR FROM GamePlay WHERE LEVELS=7"), 3);
}

TEST_F(DatabaseTest, AMissingCopyIsInstalledByTheNextLookup) {
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  // ForgetChecks is not called after the removal, so the lookup itself has to notice that the file
  // is gone.
  fs::remove(Installed());
  EXPECT_EQ(LoadData::TimerCook(1, 1), 7);  // the connect step reinstalls
  EXPECT_TRUE(fs::exists(Installed()));
}

// The kept connection looks at the file before each lookup: a file put in its place (a new
// file renamed over it) is read at the next lookup, and one read inside a scope keeps it.
TEST_F(DatabaseTest, AFileRenamedOverTheCopyIsReadAtTheNextLookup) {
  ASSERT_EQ(LoadData::TimerCook(1, 1), 7);
  const std::string other = Installed() + ".other";
  fs::copy_file(Installed(), other);
  // The two files now differ in this one value, 7 against 42, which tells which of them a lookup
  // has read.
  ASSERT_TRUE(SqlExec(other, "UPDATE Upgrade SET Value=42 WHERE IdProduct=1 AND Rank=1"));
  {
    // The scope has to cover both lookups and the rename: the first lookup settles which file is
    // read, and the second must still get 7 although the path already leads to the file with 42.
    DbReadScope scope;
    EXPECT_EQ(LoadData::TimerCook(1, 1), 7);
    fs::rename(other, Installed());
    EXPECT_EQ(LoadData::TimerCook(1, 1), 7) << "inside a scope the file is the one it began with";
  }
  EXPECT_EQ(LoadData::TimerCook(1, 1), 42);
  fs::remove(Installed());
  EXPECT_EQ(LoadData::TimerCook(1, 1), 7) << "a copy gone is installed again";
}

TEST_F(DatabaseTest, NewerPackagedDataReplacesTheCopyAndKeepsProgress) {
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  // The first mission's text serves as its key, so the test does not depend on the wording in the
  // data. The same subquery picks the row before and after the replacement.
  const std::string content = "SELECT CONTENT FROM MISSION LIMIT 1";
  // An old copy: older version, a changed static row, player rows written.
  ASSERT_TRUE(SqlExec(Installed(),
                      "UPDATE DataVersion SET Version=0; UPDATE Upgrade SET Value=99 WHERE IdProduct=1 AND Rank=1;"
                      "UPDATE GamePlay SET STAR=2, UNLOCK=1 WHERE LEVELS<=40;"
                      "UPDATE MISSION SET IS_FINISH=1 WHERE CONTENT=(" + content + ")"));
  GameDatabase::ForgetChecks();
  EXPECT_EQ(LoadData::TimerCook(1, 1), 7);  // static rows come from the new data
  EXPECT_EQ(GameDatabase::DataVersionOf(Installed()), GameDatabase::DataVersionOf(Packaged()));
  // Levels 1 to 40 were written, so exactly 40 rows carry both values, and level 41 still has the
  // packaged 0.
  EXPECT_EQ(SqlInt(Installed(), "SELECT count(*) FROM GamePlay WHERE STAR=2 AND UNLOCK=1"), 40);
  EXPECT_EQ(SqlInt(Installed(), "SELECT STAR FROM GamePlay WHERE LEVELS=41"), 0);
  EXPECT_EQ(SqlInt(Installed(), "SELECT IS_FINISH FROM MISSION WHERE CONTENT=(" + content + ")"), 1);
  EXPECT_EQ(SqlInt(Installed(), "SELECT sum(IS_FINISH) FROM MISSION"), 1);
}

// Overwrites one page of a database file with junk.
void DamagePage(const std::string& file, int page) {
  // The page size has to be read first, while SQLite can still open the file.
  const int size = SqlInt(file, "PRAGMA page_size");
  // Opening for both reading and writing keeps the old content; with the out flag alone the stream
  // would empty the file.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  // SQLite numbers its pages from 1: with pages of 4096 bytes, page 3 begins at byte 8192.
  f.seekp(std::streamoff(page - 1) * size);
  const std::string junk(size_t(size), '\x5a');
  f.write(junk.data(), std::streamsize(junk.size()));
}

TEST_F(DatabaseTest, ADamagedOrForeignCopyIsReplacedKeepingWhatCanBeRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
    // True where the GamePlay rows can still be read after the damage, so the written stars have
    // to reach the new copy.
    bool progressKept;
  };
  // The first two cases leave GamePlay readable: one hits only the root page of LuckyBox, found
  // through sqlite_master, and the other drops a table from an otherwise valid file. The other
  // three leave no rows to carry over.
  const Case cases[] = {
      {"a page of static rows overwritten",
       [](const std::string& f) { DamagePage(f, SqlInt(f, "SELECT rootpage FROM sqlite_master WHERE name='LuckyBox'")); },
       true},
      {"another game's database",
       [](const std::string& f) { SqlExec(f, "DROP TABLE DataVersion"); }, true},
      {"cut short", [](const std::string& f) { fs::resize_file(f, 3000); }, false},
      {"not a database", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "hello"; }, false},
      {"empty", [](const std::string& f) { std::ofstream(f, std::ios::trunc); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins with a new install, so damage or stars from the case before cannot carry
    // over.
    fs::remove(Installed());
    GameDatabase::ForgetChecks();
    ASSERT_TRUE(GameDatabase::EnsureInstalled());
    ASSERT_TRUE(SqlExec(Installed(), "UPDATE GamePlay SET STAR=3, UNLOCK=1 WHERE LEVELS<=5"));
    c.damage(Installed());
    // Shows that the damage took effect, so the checks further down concern a repaired copy and
    // not an untouched one.
    EXPECT_NE(GameDatabase::DefectOf(Installed()), "");

    GameDatabase::ForgetChecks();  // the next start
    ASSERT_TRUE(GameDatabase::EnsureInstalled());
    EXPECT_EQ(GameDatabase::DefectOf(Installed()), "");
    EXPECT_FALSE(fs::exists(Installed() + ".tmp"));
    EXPECT_EQ(LoadData::TimerCook(1, 1), 7);  // level tables serve again
    EXPECT_EQ(SqlInt(Installed(), "SELECT count(*) FROM LuckyBox"), SqlInt(Packaged(), "SELECT count(*) FROM LuckyBox"));
    // Stars were written for levels 1 to 5, which gives 5 rows when they are carried over; the
    // packaged data has no level with 3 stars, which gives 0 otherwise.
    EXPECT_EQ(SqlInt(Installed(), "SELECT count(*) FROM GamePlay WHERE STAR=3"), c.progressKept ? 5 : 0);
  }
}

TEST_F(DatabaseTest, PathDatabaseOverrideNeedsAnExistingFile) {
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  const std::string other = Paths::Join(h->dataDir(), "other.db");
  fs::copy_file(Installed(), other);
  ASSERT_TRUE(SqlExec(other, "UPDATE Upgrade SET Value=42 WHERE IdProduct=2 AND Rank=3"));

  PlayerPrefs::SetString("PATH_DATABASE", Paths::Join(h->dataDir(), "nowhere.db"));
  // The named file does not exist, so the lookup falls back to the installed copy and its value 5.
  // Once the preference names a real file, the very next lookup reads 42 from it.
  EXPECT_EQ(LoadData::TimerCook(2, 3), 5);
  PlayerPrefs::SetString("PATH_DATABASE", other);
  EXPECT_EQ(LoadData::TimerCook(2, 3), 42);
}

TEST_F(DatabaseTest, MissionFlagBindsItsText) {
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  // Pasted into a statement, this text would close its own quotes and run a second UPDATE that
  // marks every mission. The row inserted below holds the same text with its quotes doubled, and
  // the final sum of 1 shows that only that row was marked.
  const std::string tricky = "Chef's special'; UPDATE MISSION SET IS_FINISH=1; --";
  ASSERT_TRUE(SqlExec(Installed(), "INSERT INTO MISSION VALUES ('Quote', 'Chef''s special''; UPDATE MISSION SET "
                                   "IS_FINISH=1; --', 0, 0, 0, 1, 0)"));
  EXPECT_TRUE(DatabaseWriter::MarkMissionFinished(tricky));
  EXPECT_EQ(SqlInt(Installed(), "SELECT IS_FINISH FROM MISSION WHERE NAME='Quote'"), 1);
  EXPECT_EQ(SqlInt(Installed(), "SELECT sum(IS_FINISH) FROM MISSION"), 1);
}

TEST_F(DatabaseTest, ValueLookupsReadZeroForAMissingRow) {
  int coins = LoadData::OnGetRewardItem("Coins");
  EXPECT_GT(coins, 0);
  // A missing row is 0, not the previous lookup's value.
  EXPECT_EQ(LoadData::OnGetRewardItem("NoSuchItem"), 0);
  EXPECT_EQ(LoadData::OnGetProbability("NoSuchItem"), 0);
  EXPECT_GT(LoadData::TimerCook(1, 1), 0);
  EXPECT_EQ(LoadData::TimerCook(1, 999), 0);
  EXPECT_EQ(LoadData::OnGetPriceSpin(1), 3);
  EXPECT_EQ(LoadData::OnGetPriceSpin(2), 5);
  EXPECT_EQ(LoadData::OnGetPriceSpin(7), 8);
}

// Prepares the promotion database but leaves PATH_DATABASE_PROMOTE unset, so the test decides when
// the game gets to see it.
class PromotionTest : public CoreTest {
 protected:
  void SetUp() override {
    // Has to come first: the data folder used below belongs to the harness that the base class
    // creates.
    CoreTest::SetUp();
    promo = Paths::Join(h->dataDir(), "promo.db");
    std::ifstream in(std::string(ZESTREL_SOURCE_DIR) + "/tests/data/fixtures/promotion.sql");
    std::string sql((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(SqlExec(promo, sql));
    map = GameObject::Create("Map")->AddComponent<LoadData>();
  }
  std::string promo;
  LoadData* map = nullptr;
};

TEST_F(PromotionTest, ThreeOutcomes) {
  using O = LoadData::PromotionOutcome;
  EXPECT_EQ(map->CheckPromotionReward("device-1"), O::NotChecked);  // no promotion database named
  PlayerPrefs::SetString("PATH_DATABASE_PROMOTE", promo);
  EXPECT_EQ(map->CheckPromotionReward("device-2"), O::NoReward);
  // Taken as SQL, this id would match every row; NoReward shows that it is compared as plain text.
  EXPECT_EQ(map->CheckPromotionReward("device-1' OR '1'='1"), O::NoReward);
  // Due, but with no popup on screen it is not reported as shown.
  EXPECT_EQ(map->CheckPromotionReward("device-1"), O::NotShown);
  // The same device now gets AlreadyGranted, because the preference names the gift as received.
  PlayerPrefs::SetString("PRC_UQID", "spring-gift");
  EXPECT_EQ(map->CheckPromotionReward("device-1"), O::AlreadyGranted);
  EXPECT_EQ(GameData::GetCoins(), 0);  // granting waits for the claim in the popup
}

}  // namespace
}  // namespace ze::test
