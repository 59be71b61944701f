// Daily tasks: the draw, locks, reward kinds, claims by the active task only, and the
// new day.
#include <set>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/DailyData.h"
#include "tests/game/economy/GoalsFixture.h"

namespace ze::test {
namespace {

// The class adds nothing of its own. It gives the suite its name, while GoalsTest boots an empty
// save with the tutorials done before each test.
class DailyTasks : public GoalsTest {};

TEST_F(DailyTasks, TheDrawTakesOneTaskPerTierAndLeavesUpgradesOutOnceAllIsUpgraded) {
  ASSERT_TRUE(DailyData::LoadDefinitions());
  // Tier t owns the six indices from 6t to 6t+5, that is 0 to 5, 6 to 11 and 12 to 17. The set
  // starts empty for each mode, and 300 seeds must between them reach every index that the mode
  // allows. Indices 2, 8 and 14 (i % 6 == 2) are the upgrade tasks, which must not turn up once
  // upgrades are complete. The seeds are fixed, so a failure can be repeated.
  for (bool upgraded : {false, true}) {
    std::set<int> seen;
    for (int seed = 1; seed <= 300; ++seed) {
      DailyTaskControl::SeedDraw(seed);
      const std::array<int, 3> d = DailyTaskControl::DrawIndices(upgraded);
      for (int t = 0; t < 3; ++t) {
        EXPECT_GE(d[size_t(t)], 6 * t);
        EXPECT_LE(d[size_t(t)], 6 * t + 5);
        seen.insert(d[size_t(t)]);
      }
    }
    for (int i = 0; i < 18; ++i) EXPECT_EQ(seen.count(i), (upgraded && i % 6 == 2) ? 0u : 1u) << i << upgraded;
  }
  DailyTaskControl::SeedDraw(7);
  const auto a = DailyTaskControl::DrawIndices(false);
  DailyTaskControl::SeedDraw(7);
  EXPECT_EQ(DailyTaskControl::DrawIndices(false), a) << "one seed, one draw";
}

TEST_F(DailyTasks, TheMapDrawsOnceADayAndLocksTheLaterTasks) {
  OpenMap();
  EXPECT_EQ(PlayerPrefs::GetInt("DailyTask"), 1);
  // The saved draw is an index from 0, while the task keys count from 1, so a drawn index of 1 is
  // stored under TaskEasyType2.
  const int easy = PlayerPrefs::GetInt("rEasy");
  EXPECT_EQ(PlayerPrefs::GetString("TaskEasyType" + std::to_string(easy + 1)), "Active");
  ASSERT_EQ(DailyTaskControl::intance->items.size(), 3u);
  // Lock rules by the active tier: rows of later tiers wait.
  struct Case {
    int active;  // tier set Active, the earlier ones Done
    bool locked[3];
  };
  for (Case c : {Case{0, {false, true, true}}, Case{1, {false, false, true}}, Case{2, {false, false, false}},
                 Case{-1, {false, false, false}}}) {
    // Writes the state of each tier straight into the save. With active 1, tier 0 becomes Done,
    // tier 1 Active and tier 2 empty, so only the hard row is locked. With active -1, the three
    // tiers are Done and no row waits.
    for (int t = 0; t < 3; ++t)
      PlayerPrefs::SetString(DailyTaskControl::StateKey(t), t == c.active ? "Active" : t < c.active || c.active < 0 ? "Done" : "");
    // The rows were built before these states were written, so the locks have to be worked out
    // again by hand.
    DailyTaskControl::intance->FixOpenDailyTask();
    for (const Ref<DailyItem>& r : DailyTaskControl::intance->items) {
      // The tier comes from the row's type and not from its place in items, so the check does not
      // depend on how the rows are sorted.
      const int tier = DailyTaskControl::TierOf(r->dailyType);
      EXPECT_EQ(r->isLocked, c.locked[tier]) << c.active << " " << tier;
      EXPECT_EQ(r->watting->gameObject()->activeSelf(), c.locked[tier]);
      EXPECT_EQ(r->txtName->gameObject()->activeSelf(), !c.locked[tier]);
    }
  }
}

// A row pays one kind even when its record lists several. Coins come before gems and gems before
// boosters: 150 coins, 2 gems and 1 booster is kind 1 and pays only the coins. For kind 3,
// RandomBoost picks the booster: 2 adds to the not-fire count, 3 to fast cook and 4 to double
// coin. Kind 0 pays nothing.
TEST_F(DailyTasks, EachRowPaysItsOneRewardKind) {
  struct Case {
    int coins, gems, boosters, randomBoost;
    int kind, dCoins, dGems, dNoFire, dFast, dDouble;
  };
  GameObject* g = GameObject::Create("Row", nullptr, true);
  DailyItem* row = g->AddComponent<DailyItem>();
  for (Case c : {Case{150, 2, 1, 2, 1, 150, 0, 0, 0, 0}, Case{0, 3, 2, 2, 2, 0, 3, 0, 0, 0},
                 Case{0, 0, 2, 2, 3, 0, 0, 2, 0, 0}, Case{0, 0, 2, 3, 3, 0, 0, 0, 2, 0},
                 Case{0, 0, 2, 4, 3, 0, 0, 0, 0, 2}, Case{0, 0, 0, 2, 0, 0, 0, 0, 0, 0}}) {
    DailyTaskRecord rec(DailyTaskType::Type1, "t", "t", 1, c.coins, c.gems, c.boosters, 0, 0);
    EXPECT_EQ(DailyItem::RewardKindOf(rec), c.kind);
    row->rewardKind = c.kind;
    row->rewardCoins = c.coins, row->rewardGems = c.gems, row->rewardBoosters = c.boosters;
    PlayerPrefs::SetInt("RandomBoost", c.randomBoost);
    // The same row and save serve each case, so balances add up from one to the next. Only the
    // difference around SetGiftClaim is compared.
    const int coins = GameData::GetCoins(), gems = GameData::GetGems(), nf = GameData::GetNotFireCount(),
              fc = GameData::GetFastCookCount(), dc = GameData::GetDoubleCoinCount();
    row->SetGiftClaim();
    EXPECT_EQ(GameData::GetCoins() - coins, c.dCoins) << c.kind;
    EXPECT_EQ(GameData::GetGems() - gems, c.dGems);
    EXPECT_EQ(GameData::GetNotFireCount() - nf, c.dNoFire);
    EXPECT_EQ(GameData::GetFastCookCount() - fc, c.dFast);
    EXPECT_EQ(GameData::GetDoubleCoinCount() - dc, c.dDouble);
  }
}

TEST_F(DailyTasks, OnlyTheActiveTasksRowClaimsAndOnlyOnce) {
  // The arguments are indices from 0, so they stand for types 2, 8 and 13 in the keys and lookups
  // below.
  PrepareDraw(1, 7, 12);  // "Complete 20 dishes" (150 coins), "Complete 60 dishes" (2 gems), a booster task
  PlayerPrefs::SetInt("DailyScoreType2", 25);  // above the goal: still one claim
  PlayerPrefs::SetInt("DailyScoreType8", 60);  // met, but its turn has not come
  OpenMap();
  DailyItem* easy = Daily(2);
  DailyItem* normal = Daily(8);
  ASSERT_TRUE(easy && normal);
  EXPECT_TRUE(easy->isClaimActive);
  EXPECT_FALSE(normal->isClaimActive) << "locked";
  const int coins = GameData::GetCoins(), gems = GameData::GetGems();
  normal->ClickBtnClaim();
  EXPECT_EQ(GameData::GetGems(), gems) << "a row claims only on its own turn";
  h->RunSeconds(1.5f);
  // Two clicks in a row test the guard while the first claim is still being paid, and the one
  // after the wait tests the guard on a finished task. Together they may add 150 coins once.
  easy->ClickBtnClaim();
  easy->ClickBtnClaim();
  h->RunSeconds(1.5f);
  easy->ClickBtnClaim();
  EXPECT_EQ(GameData::GetCoins(), coins + 150);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyLevelDoneType2"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("TaskEasyType2"), "Done");
  EXPECT_EQ(PlayerPrefs::GetString("TaskNormalType8"), "Active");
  EXPECT_EQ(easy->txtProcess->text, "Completed");
  EXPECT_FALSE(normal->isLocked);
  EXPECT_TRUE(normal->isClaimActive);
  EXPECT_TRUE(Daily(13)->isLocked);
  // The claimable row leads, the completed one closes the list.
  GameObject* grid = DailyTaskControl::intance->gridView.get();
  EXPECT_EQ(grid->GetChild(0)->name(), "DailyType8");
  EXPECT_EQ(grid->GetChild(2)->name(), "DailyType2");
  EXPECT_EQ(PlayerPrefs::GetInt("numberClaimDaily"), 1);
  normal->ClickBtnClaim();
  // The gems are compared with the balance from before the refused click, so the 2 gems also prove
  // that the early attempt paid nothing.
  EXPECT_EQ(GameData::GetGems(), gems + 2);
  EXPECT_EQ(PlayerPrefs::GetString("TaskHardType13"), "Active");
}

TEST_F(DailyTasks, ANewDayComesAtAnyOtherDateAndOnceForAStampThatDoesNotRead) {
  struct Case {
    const char* what;
    double seconds;  // the clock moved after the map opened
    bool newDay;
  };
  // The moves of 31 and 365 days would get past a check that compared only the day of the month.
  // Ten hours later is still the same day only when the test clock starts before 14:00.
  for (Case c : {Case{"later the same day", 3600 * 10, false}, Case{"the next day", 86400, true},
                 Case{"the same day next month", 86400 * 31, true}, Case{"the same date next year", 86400 * 365, true},
                 Case{"the clock set back a day: no new day before the latest one seen", -86400, false}}) {
    // Each case starts from its own empty save, so the tutorial keys written by SetUp have to be
    // set again.
    ResetFlowState();
    Boot("");
    for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2", "SpineWhell_Open"})
      PlayerPrefs::SetInt(k, 1);
    PrepareDraw();
    PlayerPrefs::SetInt("DailyScoreType1", 1);
    // This must come after PrepareDraw, which marks TaskEasyType1 Active. With the easy task Done
    // and the normal one Active, the active tier is 1, and a return to 0 reveals a new day.
    PlayerPrefs::SetString("TaskEasyType1", "Done");
    PlayerPrefs::SetString("TaskNormalType7", "Active");
    PlayerPrefs::SetInt("FirstClickAchi", 1);
    OpenMap();
    // Read after the map has opened and before the clock moves, so a difference later can only
    // come from the move.
    const std::string drawn = PlayerPrefs::GetString("TimeDaily");
    MoveClock(c.seconds);
    h->Step(2);
    EXPECT_EQ(PlayerPrefs::GetString("TimeDaily") != drawn, c.newDay) << c.what;
    EXPECT_EQ(PlayerPrefs::HasKey("DailyScoreType1"), !c.newDay) << c.what;
    EXPECT_EQ(PlayerPrefs::HasKey("FirstClickAchi"), !c.newDay) << c.what;
    EXPECT_EQ(DailyTaskControl::intance->items.size(), 3u) << c.what;
    EXPECT_EQ(DailyTaskControl::ActiveTier(), c.newDay ? 0 : 1) << c.what;
  }

  ResetFlowState();
  Boot("");
  PrepareDraw();
  // Replaces the good stamp that PrepareDraw has just written, so the order of the two matters.
  PlayerPrefs::SetString("TimeDaily", "not a date");
  OpenMap();
  const std::string redrawn = PlayerPrefs::GetString("TimeDaily");
  // The new stamp has to be readable itself, or the next check would again find a stamp that does
  // not read.
  EXPECT_TRUE(DateTime::ParseRoundTripText(redrawn)) << "drawn again with a good stamp";
  h->Step(3);
  EXPECT_EQ(PlayerPrefs::GetString("TimeDaily"), redrawn) << "once";
}

}  // namespace
}  // namespace ze::test
