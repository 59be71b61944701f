/*
 * Checks how rows of the level tables become the static values the game plays with: order lists
 * and limits of a menu, star marks and customer counts of a level, and customer timings. The
 * LoadData methods take a level number, read the database and write into static members of
 * GameSetting and the IndexFood classes, which the tests then inspect. Because these members
 * outlive a test, the test class marks the order lists before each test and empties them after it.
 * Tests that need special rows use a changed copy named by PATH_DATABASE; others compare with the
 * packaged file.
 */
#include "game/core/LoadData.h"

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Paths.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood4.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "tests/game/core/CoreFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;

// Points at the static members of one IndexFood class, so a single loop can handle seven separate
// types. It owns nothing.
struct Quota {
  bool* isCall;
  std::vector<int>* list;
  std::vector<int>* save;
};
// The index is the band minus 1 and does not follow the class names: IndexFood1 serves band 5, and
// IndexFood2 serves band 2.
const Quota kQuotas[7] = {
    {&IndexFood::isCall, &IndexFood::listOrderFood, &IndexFood::listOrderFoodSave},
    {&IndexFood2::isCall, &IndexFood2::listOrderFood, &IndexFood2::listOrderFoodSave},
    {&IndexFood3::isCall, &IndexFood3::listOrderFood, &IndexFood3::listOrderFoodSave},
    {&IndexFood4::isCall, &IndexFood4::listOrderFood, &IndexFood4::listOrderFoodSave},
    {&IndexFood1::isCall, &IndexFood1::listOrderFood, &IndexFood1::listOrderFoodSave},
    {&IndexFood6::isCall, &IndexFood6::listOrderFood, &IndexFood6::listOrderFoodSave},
    {&IndexFood7::isCall, &IndexFood7::listOrderFood, &IndexFood7::listOrderFoodSave},
};

class LevelDataTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Quota columns expand into numbers from 1 up, so -1 cannot come from the data. A list still
    // holding {-1} was never read, while an empty one was read and found no orders.
    for (const Quota& q : kQuotas) {
      *q.isCall = true;
      *q.list = *q.save = {-1};  // marks "not read"
    }
  }
  void TearDown() override {
    // Other tests in the same process share these members, so the flags go off and the markers
    // must not stay behind.
    for (const Quota& q : kQuotas) {
      *q.isCall = false;
      q.list->clear();
      q.save->clear();
    }
  }
  // A copy of the packaged data with rows of our own, opened through "PATH_DATABASE".
  std::string Fixture(const std::string& sql) {
    std::string file = Paths::Join(h->dataDir(), "fixture.db");
    fs::copy_file(Packaged(), file, fs::copy_options::overwrite_existing);
    // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which a function
    // returning a string does not allow.
    EXPECT_TRUE(SqlExec(file, sql));
    PlayerPrefs::SetString("PATH_DATABASE", file);
    return file;
  }
};

TEST_F(LevelDataTest, BoundaryLevelsReadTheirBandsMenu) {
  struct Case {
    int level, band;
  };
  // Takes both ends of the bands: 30 still belongs to band 1 and 31 opens band 2. Level 0 falls
  // into band 1, and 281 is the first level of the last band.
  const Case cases[] = {{0, 1},    {30, 1},   {31, 2},   {70, 2},   {71, 3},   {110, 3},  {111, 4},
                        {160, 4},  {161, 5},  {220, 5},  {221, 6},  {280, 6},  {281, 7}};
  for (const Case& c : cases) {
    // Puts the {-1} markers back; without this, a list filled by an earlier level would count as
    // read for the next one.
    SetUp();
    LoadData::LoadFood(c.level);
    for (int b = 1; b <= 7; ++b) {
      bool read = *kQuotas[b - 1].list != std::vector<int>{-1};
      EXPECT_EQ(read, b == c.band) << "level " << c.level << " band " << b;
    }
    // Level 0 need not have any orders; for it, the loop above only asks that band 1's list was
    // replaced.
    if (c.level > 0) {
      EXPECT_FALSE(kQuotas[c.band - 1].list->empty()) << c.level;
    }
    EXPECT_EQ(*kQuotas[c.band - 1].save, *kQuotas[c.band - 1].list);
  }
}

TEST_F(LevelDataTest, SushiQuotasStayUntouchedWhileDisabled) {
  // Level 130 lies in band 4 (111 to 160), which IndexFood4 serves. Its flag stops the quotas
  // only: the markers -1 and -5 must stay, while the food ids still come from the level's Food1
  // row.
  IndexFood4::isCall = false;
  IndexFood4::maxTea = -5;
  GameSetting::FoodID1 = GameSetting::FoodID2 = -1;
  LoadData::LoadFood(130);
  EXPECT_EQ(IndexFood4::listOrderFood, std::vector<int>{-1});
  EXPECT_EQ(IndexFood4::maxTea, -5);
  EXPECT_EQ(GameSetting::FoodID1, SqlInt(Packaged(), "SELECT FoodID1 FROM Food1 WHERE LEVELS=130"));
  EXPECT_EQ(GameSetting::FoodID2, SqlInt(Packaged(), "SELECT FoodID2 FROM Food1 WHERE LEVELS=130"));
}

TEST_F(LevelDataTest, QuotaColumnsExpandIntoOrderNumbers) {
  Fixture(
      "UPDATE MenuBurger SET Q1=2, Q2=0, Q3=1, Q4=0, Q5=0, Q6=0, Q7=0, Q8=0, Q9=0, Q10=0, Q11=0, Q12=0, Q13=0,"
      " Q14=0, Q15=0, Q16=0, Q17=0, Q18=4, MaxBurger=6, MaxFried=2 WHERE Level=5;"
      // Two matching rows: a copy of the table without its key.
      "ALTER TABLE MenuBurger RENAME TO OldMenu; CREATE TABLE MenuBurger AS SELECT * FROM OldMenu; DROP TABLE OldMenu;"
      "INSERT INTO MenuBurger SELECT * FROM MenuBurger WHERE Level=5;"
      "UPDATE MenuBurger SET MaxFried=9, Q18=0, Q2=1 WHERE rowid=(SELECT max(rowid) FROM MenuBurger);");
  LoadData::LoadFood(5);
  // Q1=2 gives two 1s, Q3=1 gives one 3 and Q18=4 gives four 18s; columns with 0 add nothing.
  const std::vector<int> first = {1, 1, 3, 18, 18, 18, 18};
  std::vector<int> both = first;
  // The second row has Q18=0 and Q2=1, so it adds 1, 1, 2, 3. Its orders follow those of the first
  // row and are not merged with them.
  for (int n : {1, 1, 2, 3}) both.push_back(n);
  EXPECT_EQ(IndexFood::listOrderFood, both);
  EXPECT_EQ(IndexFood::listOrderFoodSave, both);
  EXPECT_EQ(IndexFood::maxBurger, 6);
  EXPECT_EQ(IndexFood::maxFried, 9);  // the last row's limits stay

  // A level without a menu row: limits keep their values, the lists end up empty.
  LoadData::LoadFood(29);
  // Taken after level 29 was loaded with its row still present, so the second load is compared
  // with a real limit of that level.
  int before = IndexFood::maxFried;
  ASSERT_TRUE(SqlExec(PlayerPrefs::GetString("PATH_DATABASE"), "DELETE FROM MenuBurger WHERE Level=29"));
  LoadData::LoadFood(29);
  EXPECT_TRUE(IndexFood::listOrderFood.empty());
  EXPECT_EQ(IndexFood::maxFried, before);
}

TEST_F(LevelDataTest, GameplayRowAndPatienceTruncation) {
  Fixture("UPDATE GamePlay1 SET TIME_CUS=12.9, CUS_NUM=11, FINISH_TYPE=4 WHERE LEVELS=3;");
  LoadData::LoadInfoGameplay(3);
  // 12.9 becomes 12: the fraction is cut off, as rounding would give 13.
  EXPECT_EQ(GameSetting::TIME_CUS, 12);
  EXPECT_EQ(GameSetting::CUS_NUM, 11);
  EXPECT_EQ(GameSetting::isFinish, 4);
  LoadData::LoadInfoGameplay(100000);  // no row: nothing of level 3 stays
  EXPECT_EQ(GameSetting::TIME_CUS, 0);
  EXPECT_EQ(GameSetting::STAR3, 0);
  EXPECT_EQ(GameSetting::CUS_NUM, 0);
}

TEST_F(LevelDataTest, BonusModesPickTheirColumns) {
  const std::string db = Packaged();
  LoadData::LoadInfoGameplay(9);
  // Level 9 is loaded first so that its star marks are in the shared fields when bonus level 10 is
  // read.
  const int star2 = GameSetting::STAR2;
  // Mode 1 takes the gem columns of the row and mode 2 the coin columns, while CUS_NUM is the same
  // column for both.
  LoadData::LoadInfoGameplayBonus(10, 1);
  EXPECT_EQ(GameSetting::STAR1, SqlInt(db, "SELECT STAR_GEM FROM BonusPlay WHERE LEVELS=10"));
  EXPECT_EQ(GameSetting::rewardBonus, SqlInt(db, "SELECT REWARD_GEM FROM BonusPlay WHERE LEVELS=10"));
  LoadData::LoadInfoGameplayBonus(10, 2);
  EXPECT_EQ(GameSetting::STAR1, SqlInt(db, "SELECT STAR_COIN FROM BonusPlay WHERE LEVELS=10"));
  EXPECT_EQ(GameSetting::rewardBonus, SqlInt(db, "SELECT REWARD_COIN FROM BonusPlay WHERE LEVELS=10"));
  EXPECT_EQ(GameSetting::CUS_NUM, SqlInt(db, "SELECT CUS_NUM FROM BonusPlay WHERE LEVELS=10"));
  // Only its own row: the level before leaves no star marks behind.
  EXPECT_NE(star2, GameSetting::STAR1);
  // A bonus row has one star mark per mode, and it fills all three fields.
  EXPECT_EQ(GameSetting::STAR2, GameSetting::STAR1);
  EXPECT_EQ(GameSetting::STAR3, GameSetting::STAR1);
  LoadData::LoadInfoGameplayBonus(100000, 1);
  EXPECT_EQ(GameSetting::STAR1, 0);
  EXPECT_EQ(GameSetting::rewardBonus, 0);
}

TEST_F(LevelDataTest, CustomerTimings) {
  LoadData::LoadTimeCharacterRandom(12);
  ASSERT_EQ(GameSetting::ListTimeCusRandom.size(), 2u);
  EXPECT_LE(GameSetting::ListTimeCusRandom[0], GameSetting::ListTimeCusRandom[1]);
  // The extra column gives level 12 a third entry whose value is NULL, which leads to the random
  // draw. That is why only its range is checked below.
  Fixture("ALTER TABLE TimeInitCus1 ADD COLUMN Extra REAL; UPDATE TimeInitCus1 SET Extra=NULL WHERE LEVELS=12;");
  LoadData::LoadTimeCharacter(12);
  ASSERT_EQ(GameSetting::ListTimeCus.size(), 3u);
  EXPECT_FLOAT_EQ(GameSetting::ListTimeCus[0], GameSetting::ListTimeCusRandom[0]);
  EXPECT_GE(GameSetting::ListTimeCus[2], 5);  // a missing value draws 5..7
  EXPECT_LE(GameSetting::ListTimeCus[2], 7);
}

}  // namespace
}  // namespace ze::test
