/*
 * Checks the player's saved balances and the rules derived from them by writing raw PlayerPrefs
 * keys, calling GameData, PrefsReader or GameSetting, and then reading both the result and the
 * stored key. The key matters as much as the result, because a read can repair a value and write
 * it back. State lives in preferences and in statics that outlast a call, so table-driven tests
 * wipe the store or overwrite the keys they use before each row. Several expected totals build on
 * the fresh-install amounts, so a changed starting balance shifts them too.
 */
#include "game/core/GameData.h"

#include <climits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"
#include "game/online/LogEventController.h"
#include "tests/game/core/CoreFixture.h"

namespace ze::test {
namespace {

using WalletTest = CoreTest;

// A stored 0 has to win over the default 9, so the reader must ask whether the key exists and not
// whether its value is zero.
TEST_F(WalletTest, PrefsReaderUsesTheDefaultOnlyForMissingKeys) {
  PlayerPrefs::SetInt("zero", 0);
  PlayerPrefs::SetInt("two", 2);
  PlayerPrefs::SetFloat("f", 0.5f);
  EXPECT_EQ(PrefsReader::GetInt("zero", 9), 0);
  EXPECT_EQ(PrefsReader::GetInt("missing", 9), 9);
  EXPECT_FLOAT_EQ(PrefsReader::GetFloat("f", 3), 0.5f);
  EXPECT_FLOAT_EQ(PrefsReader::GetFloat("missing", 3), 3);
  // The stored 2 reads as false although the default passed is true: once a key exists, the
  // default plays no part.
  EXPECT_FALSE(PrefsReader::GetBool("two", true));  // only 1 is true
  EXPECT_TRUE(PrefsReader::GetBool("missing", true));
  PrefsReader::SetBool("b", true);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));  // reading never writes the default
}

TEST_F(WalletTest, StoredValuesOutOfRangeAreRepairedWhereTheyAreRead) {
  struct Case {
    const char* key;
    // The stored number is written raw; the read number is expected both as the returned value and
    // in the key afterwards.
    int stored, read;
  };
  // The key's name picks the range: Levels is held to 1..300, a level's stars to 0..3, and
  // balances stop at 0. Hearts also stop at the cap, so 9 becomes 5. Names that match no rule,
  // such as numberStarX, pass through unchanged, negatives included.
  const Case cases[] = {
      {"Levels", 0, 1},          {"Levels", 301, 300},        {"Levels", 57, 57},
      {"numberStar12", 4, 3},    {"numberStar12", -1, 0},     {"numberStarX", 9, 9},  // not a level's stars
      {"PlayerCoins", -5, 0},    {"PlayerGems1", INT_MIN, 0}, {"PlayerHeart", 9, 5},
      {"numberFastCook", -2, 0}, {"somethingElse", -7, -7},
  };
  // The warning count is a running total, so the test compares against a baseline taken here.
  const int warnings = Log::WarningCount();
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(c.key, c.stored);
    EXPECT_EQ(PrefsReader::GetInt(c.key, 1), c.read) << c.key << " " << c.stored;
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.read) << "the repair is written back: " << c.key;
  }
  // Eight rows above are repaired, but Levels and numberStar12 appear twice among them, which
  // leaves six distinct keys. Breaking Levels once more here must not add a seventh warning.
  PlayerPrefs::SetInt("Levels", 0);
  PrefsReader::GetInt("Levels", 1);
  EXPECT_EQ(Log::WarningCount() - warnings, 6) << "one line per repaired key";
  EXPECT_EQ(GameData::GetCoins(), 0);
}

// INT_MAX - 10 plus 100 would overflow a signed int, so the sum has to be limited before it is
// stored. Reaching the limit still counts as success and returns true.
TEST_F(WalletTest, BalancesStopAtTheLargestIntInsteadOfWrapping) {
  PlayerPrefs::SetInt("PlayerCoins", INT_MAX - 10);
  EXPECT_TRUE(GameData::AddCoins(100));
  EXPECT_EQ(GameData::GetCoins(), INT_MAX);
  EXPECT_TRUE(GameData::AddCoins(INT_MAX));
  EXPECT_EQ(GameData::GetCoins(), INT_MAX);
  EXPECT_FALSE(GameData::AddGems(INT_MIN)) << "no debt";
  // Taking away exactly what is there is allowed: INT_MAX minus INT_MAX leaves 0, whereas the gem
  // debit above would end below zero and is refused.
  EXPECT_TRUE(GameData::AddCoins(-INT_MAX));
  EXPECT_EQ(GameData::GetCoins(), 0);
}

TEST_F(WalletTest, FreshInstallBalances) {
  EXPECT_EQ(GameData::GetCoins(), 0);
  // Nothing was written before these reads, so they show the starting amounts. Other tests add to
  // them, for example 3 gems plus 2 is 5.
  EXPECT_EQ(GameData::GetGems(), 3);
  EXPECT_EQ(GameData::GetHearts(), 5);
  EXPECT_EQ(GameData::GetFastCookCount() + GameData::GetDoubleCoinCount() + GameData::GetNotFireCount(), 0);
}

// The cap is 3 only while isBoostHeart is on and the shop key is missing; otherwise it is 5. A
// missing heart count starts at 3 with isBoostHeart on, even when the shop key has raised the cap
// to 5.
TEST_F(WalletTest, HeartCapFollowsBoostHeartAndTheShopKey) {
  struct Case {
    bool boostHeart;
    bool shopKey;
    int stored;  // -1: missing
    int hearts, cap;
  };
  const Case cases[] = {
      {false, false, -1, 5, 5}, {false, false, 7, 5, 5}, {true, false, -1, 3, 3}, {true, false, 5, 3, 3},
      {true, true, -1, 3, 5},   {true, true, 5, 5, 5},   {false, true, 4, 4, 5},
  };
  for (const Case& c : cases) {
    // Clears the previous row's shop key and hearts. The isBoostHeart flag is a static outside the
    // store, so it is set separately.
    PlayerPrefs::DeleteAll();
    GameSetting::isBoostHeart = c.boostHeart;
    if (c.shopKey) PlayerPrefs::SetInt("BoostShopHeart", 1);
    if (c.stored >= 0) PlayerPrefs::SetInt("PlayerHeart", c.stored);
    EXPECT_EQ(GameData::GetHearts(), c.hearts) << c.boostHeart << c.shopKey << c.stored;
    // The cap is read after GetHearts on purpose: no other game call happens in the loop, so that
    // call has to refresh heartCap when the row's settings change it.
    EXPECT_EQ(GameData::heartCap, c.cap) << c.boostHeart << c.shopKey << c.stored;
  }
}

TEST_F(WalletTest, NegativeStoredHeartsAreRepaired) {
  PlayerPrefs::SetInt("PlayerHeart", -2);
  EXPECT_EQ(GameData::GetHearts(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerHeart"), 0);
}

// Hearts are clamped where coins and gems are refused: 2 - 3 ends at 0 and 4 + 10 ends at 5, with
// no failure reported to the test.
TEST_F(WalletTest, AddHeartsClampsToTheCapAndZero) {
  struct Case {
    int from, add, expect;
  };
  for (Case c : {Case{4, 10, 5}, Case{2, -3, 0}, Case{0, 1, 1}, Case{5, 0, 5}}) {
    PlayerPrefs::SetInt("PlayerHeart", c.from);
    GameData::AddHearts(c.add);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerHeart"), c.expect) << c.from << "+" << c.add;
  }
}

TEST_F(WalletTest, AddAndSpendRefuseToGoBelowZero) {
  EXPECT_TRUE(GameData::AddCoins(100));
  EXPECT_TRUE(GameData::AddGems(2));
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(GameData::GetGems(), 5);

  // Forgets events sent during the setup, so the two expected below come from the successful spend
  // alone.
  LogEventController::ClearSent();
  EXPECT_FALSE(GameData::SpendCoinsGems(101, 0));
  // The 10 coins are affordable but 6 gems are not with 5 in stock. Both balances must stay as
  // they were, so both prices have to be checked before either is taken.
  EXPECT_FALSE(GameData::SpendCoinsGems(10, 6));
  EXPECT_FALSE(GameData::AddCoins(-101));
  EXPECT_FALSE(GameData::AddGems(-6));
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(GameData::GetGems(), 5);
  EXPECT_TRUE(LogEventController::Sent().empty());  // a refusal sends no spending event
  EXPECT_FALSE(PlayerPrefs::HasKey("ScoreType10"));

  // Spending the whole of both balances is allowed. ScoreType10 grows by the coins spent, 100, and
  // not by the gems.
  EXPECT_TRUE(GameData::SpendCoinsGems(100, 5));
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_EQ(GameData::GetGems(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("ScoreType10"), 100);
  // Asserted rather than expected, because the next lines index entries 0 and 1. Coins are
  // reported before gems.
  ASSERT_EQ(LogEventController::Sent().size(), 2u);
  EXPECT_EQ(LogEventController::Sent()[0], std::make_pair(std::string("Coin_spending"), std::string("100")));
  EXPECT_EQ(LogEventController::Sent()[1], std::make_pair(std::string("Gem_spending"), std::string("5")));
}

TEST_F(WalletTest, OnlyTheStarterPackPurchaseMarksItBought) {
  // Makes the pack's gem amount equal to the plain grant below, so the purchase cannot be
  // recognised by its size.
  GameSetting::iapGemStarterPack = 20;
  GameData::AddGems(20);  // a gem grant of the same size is not the purchase
  EXPECT_FALSE(PlayerPrefs::HasKey("is_buy_starter_pack"));
  GameData::GrantStarterPack(500, 20);
  EXPECT_EQ(PlayerPrefs::GetInt("is_buy_starter_pack"), 1);
  EXPECT_EQ(GameData::GetCoins(), 500);
  // 3 starting gems, 20 from the plain grant and 20 from the pack.
  EXPECT_EQ(GameData::GetGems(), 43);
}

TEST_F(WalletTest, BoosterUseFeedsTheFirstActiveDailyTask) {
  struct Case {
    const char* easy;
    const char* normal;
    const char* hard;
    const char* scored;  // nullptr: none
  };
  // The tasks are tried in the order easy, normal, hard, and the first one that is Active takes
  // the point. An empty state is passed over just like Done.
  const Case cases[] = {
      {"Active", "Active", "Active", "DailyScoreType1"},
      {"Done", "Active", "Active", "DailyScoreType7"},
      {"", "", "Active", "DailyScoreType13"},
      {"Done", "Done", "Done", nullptr},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("TaskEasyType1", c.easy);
    PlayerPrefs::SetString("TaskNormalType7", c.normal);
    PlayerPrefs::SetString("TaskHardType13", c.hard);
    // A negative amount is a use. It scores although the stock is empty, while the count stays at
    // 0 instead of reaching -1.
    GameData::AddFastCook(-1);  // from an empty stock
    EXPECT_EQ(GameData::GetFastCookCount(), 0);
    // Looks at all three scores, so a use that also fed a later active task would fail the row.
    for (const char* k : {"DailyScoreType1", "DailyScoreType7", "DailyScoreType13"})
      EXPECT_EQ(PlayerPrefs::GetInt(k), c.scored && std::string(k) == c.scored ? 1 : 0) << k;
  }
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString("TaskEasyType1", "Active");
  GameData::AddNotFire(2);  // buying does not score
  GameData::AddDoubleCoin(3);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyScoreType1"), 0);
  EXPECT_EQ(GameData::GetNotFireCount(), 2);
  EXPECT_EQ(GameData::GetDoubleCoinCount(), 3);
}

// 3 - 5 would give -2. The whole change is dropped and 3 stays; the total is not clamped to 0.
TEST_F(WalletTest, MissionsDoneNeverGoesNegative) {
  GameData::AddMissionsDone(3);
  GameData::AddMissionsDone(-5);
  EXPECT_EQ(GameData::GetMissionsDone(), 3);
}

// Rounding after the split would turn 59.6 into 00:60. Rounded first it is 60 seconds, hence
// 01:00. Minutes do not roll over into hours, so 6000 seconds gives 100:00, and negative times
// show as zero.
TEST_F(WalletTest, FormatMinutesSecondsRoundsBeforeSplitting) {
  struct Case {
    float s;
    const char* text;
  };
  for (Case c : {Case{0, "00:00"}, Case{59.4f, "00:59"}, Case{59.6f, "01:00"}, Case{119.5f, "02:00"},
                 Case{605, "10:05"}, Case{6000, "100:00"}, Case{-3, "00:00"}})
    EXPECT_EQ(GameData::FormatMinutesSeconds(c.s), c.text) << c.s;
}

TEST_F(WalletTest, FullUpgradeOnlyForKnownRestaurants) {
  for (int r : {0, 8, -1}) EXPECT_FALSE(GameSetting::isFullUpgradeInRestaurant(r)) << r;
  EXPECT_FALSE(GameSetting::isFullUpgradeInRestaurant(6));
  // Restaurant 6 is complete when all of these keys stand at 3; a single one at 2 undoes it below.
  for (const char* k : {"OvenPizza", "DishPizza", "PeppersUp", "ChickenUp", "ChickenMachineUp", "BunPizzaUp",
                        "PepperoniUp", "MozarellaUp", "SauceUp", "SodaPizzaUp", "MushroomsUp", "MSodaPizzaUp"})
    PlayerPrefs::SetInt(k, 3);
  EXPECT_TRUE(GameSetting::isFullUpgradeInRestaurant(6));
  // Level 250 lies in restaurant 6, so the check for the current restaurant must agree with the
  // direct one.
  GameSetting::Num_Levels = 250;
  EXPECT_TRUE(GameSetting::isFullUpgradeResCurrent());
  PlayerPrefs::SetInt("MushroomsUp", 2);
  EXPECT_FALSE(GameSetting::isFullUpgradeInRestaurant(6));
}

TEST_F(WalletTest, SeafoodTutorialIsDueOnItsFirstDay) {
  // Marks these other tutorials as seen, so none of them can be the reason HasTutorial answers
  // true at level 161.
  for (const char* k : {"TutorialDay1", "TutorialRes2Day1", "TutorialRes2Day2", "TutorialDay1Res3", "TutorialDay2Res3",
                        "TutorialDay1Res4", "TutorialDay2Res4", "TutorialPizzaDay1", "TutorialSubwayDay1"})
    PlayerPrefs::SetInt(k, 1);
  GameSetting::Num_Levels = 161;
  EXPECT_TRUE(GameSetting::HasTutorial());
  GameSetting::Num_Levels = 162;
  EXPECT_FALSE(GameSetting::HasTutorial());
}

}  // namespace
}  // namespace ze::test
