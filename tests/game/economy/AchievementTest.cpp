// Achievements: keys, computed scores, tiers and claims per kind, row order and markers,
// and what a won level adds.
#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/KeyUpgrade.h"
#include "game/economy/AchievementData.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "tests/game/economy/GoalsFixture.h"

namespace ze::test {
namespace {

// Both preference keys of a kind are a fixed prefix plus its type name, so renaming a type would
// lose saved progress. The expected strings are spelled out to pin the stored format.
TEST(AchievementKeys, KeysCarryTheKindsName) {
  struct Case {
    AchievementType type;
    const char* score;
    const char* done;
  };
  for (Case c : {Case{AchievementType::Type1, "ScoreType1", "LevelDoneType1"},
                 Case{AchievementType::Type14, "ScoreType14", "LevelDoneType14"},
                 Case{AchievementType::Type33, "ScoreType33", "LevelDoneType33"}}) {
    EXPECT_EQ(AchievementControl::KeyOf(c.type), c.score);
    EXPECT_EQ("LevelDone" + AchievementTypeName(c.type), c.done);
  }
  // 34 is one past the last kind. The result is an empty name, not a "Type34" built from the
  // number.
  EXPECT_EQ(AchievementTypeName(AchievementType(34)), "") << "no arithmetic past the table";
  // Ties the end of the key list to the last kind, so that extending one without the other shows
  // up here.
  EXPECT_EQ(KeyUpgrade::ListKeyAchievementScore.back(), AchievementControl::KeyOf(AchievementType::Type33));
}

// The result has a fixed size of three, one text per tier. Missing parts become empty strings and
// a fourth part is dropped.
TEST(AchievementKeys, ContentSplitsIntoThreeAndPadsMissingParts) {
  using A = std::array<std::string, 3>;
  EXPECT_EQ(AchievementControl::SplitContent("a;b;c"), (A{"a", "b", "c"}));
  EXPECT_EQ(AchievementControl::SplitContent("a;b"), (A{"a", "b", ""}));
  EXPECT_EQ(AchievementControl::SplitContent(""), (A{"", "", ""}));
  EXPECT_EQ(AchievementControl::SplitContent("a;b;c;d"), (A{"a", "b", "c"}));
}

class Achievements : public GoalsTest {};

TEST_F(Achievements, StarsPerRestaurantBandAndFullUpgrades) {
  // Band edges: the last level of one restaurant and the first of the next.
  struct Case {
    int level, restaurant;
  };
  for (Case c : {Case{1, 1}, Case{30, 1}, Case{31, 2}, Case{110, 3}, Case{111, 4}, Case{220, 5}, Case{221, 6},
                 Case{280, 6}, Case{281, 7}, Case{300, 7}}) {
    // Leaves a single level with stars in the store, so each total is either that level's 3 or 0.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("numberStar" + std::to_string(c.level), 3);
    // Asks all seven restaurants, which also catches a level counted in two neighbouring bands.
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(AchievementData::TotalStar(r), r == c.restaurant ? 3 : 0) << c.level;
  }
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("numberStar301", 3);
  EXPECT_EQ(AchievementData::TotalStar(7), 0) << "past the last level";

  const auto& shop = *KeyUpgrade::ShopList(2);
  for (const std::string& k : shop) PlayerPrefs::SetInt(k, 3);
  EXPECT_EQ(AchievementData::UpgradeComplete(2), 1);
  // One upgrade at 2 is enough to make the restaurant incomplete.
  PlayerPrefs::SetInt(shop.back(), 2);
  EXPECT_EQ(AchievementData::UpgradeComplete(2), 0);
  // Numbers outside 1 to 7 count as complete here, while GameSetting::isFullUpgradeInRestaurant
  // answers false for 0 and 8. The two are not interchangeable.
  EXPECT_EQ(AchievementData::UpgradeComplete(0), 1);
  EXPECT_EQ(AchievementData::UpgradeComplete(8), 1);
}

// ScoreTypeN holds the progress of a kind and LevelDoneTypeN the number of tiers already claimed,
// which selects the goal a row shows. With one tier claimed, kind 6 is measured against its second
// goal, 50, so 57 reads "57/50" and can be claimed.
TEST_F(Achievements, RowsShowTheTierBeingWorkedOnAndClaimOneTierAtATime) {
  PlayerPrefs::SetInt("ScoreType6", 57), PlayerPrefs::SetInt("LevelDoneType6", 1);        // 10/50/150
  PlayerPrefs::SetInt("ScoreType4", 99);                                                    // 100/...
  PlayerPrefs::SetInt("ScoreType8", 60000), PlayerPrefs::SetInt("LevelDoneType8", 1);     // 5000/50000/...
  PlayerPrefs::SetInt("ScoreType10", 5), PlayerPrefs::SetInt("LevelDoneType10", 3);
  PlayerPrefs::SetInt("ScoreType13", 999);  // computed kinds ignore their score key
  // Ten levels with 3 stars give restaurant 1 its 30 for kind 13. Levels 290 and 300 add up to 3 +
  // 2 = 5 for kind 31, and the full upgrades of restaurant 1 complete kind 11.
  for (int level = 1; level <= 10; ++level) PlayerPrefs::SetInt("numberStar" + std::to_string(level), 3);
  PlayerPrefs::SetInt("numberStar290", 3), PlayerPrefs::SetInt("numberStar300", 2);
  for (const std::string& k : *KeyUpgrade::ShopList(1)) PlayerPrefs::SetInt(k, 3);
  OpenMap();
  ASSERT_TRUE(AchievementControl::intance);
  EXPECT_EQ(AchievementControl::intance->items.size(), 33u);

  struct Case {
    int kind;
    const char* process;
    bool claim;
    int stars;
    float fill;
  };
  // The fill is score over goal, held at 1: 99/100 gives 0.99, while 57/50 gives 1. The stars
  // count claimed tiers, not reached ones, so kind 13 is claimable and still shows none.
  for (Case c : {Case{6, "57/50", true, 1, 1}, Case{4, "99/100", false, 0, 0.99f}, Case{8, "60000/50000", true, 1, 1},
                 Case{10, "Completed", false, 3, 1}, Case{13, "30/30", true, 0, 1}, Case{31, "5/20", false, 0, 0.25f},
                 Case{11, "1/1", true, 0, 1}, Case{1, "0/1", false, 0, 0}}) {
    AchievementItem* row = Achi(c.kind);
    ASSERT_TRUE(row) << c.kind;
    EXPECT_EQ(row->txtProcess->text, c.process) << c.kind;
    EXPECT_EQ(row->isClaimActive, c.claim) << c.kind;
    int stars = 0;
    for (const Ref<GameObject>& s : row->star) stars += s->activeSelf();
    EXPECT_EQ(stars, c.stars) << c.kind;
    EXPECT_FLOAT_EQ(row->process->fillAmount, c.fill) << c.kind;
  }
  EXPECT_TRUE(Achi(10)->isComplete);
  EXPECT_FALSE(Achi(10)->txtReward->gameObject()->activeSelf());

  // Claims pay the tier just reached, once, and move on to the next goal.
  const int gems = GameData::GetGems();
  AchievementItem* six = Achi(6);
  // Two clicks with no time between them must pay once: 5 gems, and LevelDoneType6 goes from 1 to
  // 2.
  six->ClickBtnClaim();
  six->ClickBtnClaim();
  EXPECT_EQ(GameData::GetGems(), gems + 5);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelDoneType6"), 2);
  EXPECT_EQ(six->txtProcess->text, "57/150");
  EXPECT_FALSE(six->isClaimActive);
  // Time runs on before the third click, so its refusal rests on 57 being below 150 and not merely
  // on following the last click at once.
  h->RunSeconds(1.2f);
  six->ClickBtnClaim();
  EXPECT_EQ(GameData::GetGems(), gems + 5) << "no claim below the goal";

  // Order: claimable rows first, then running ones, completed ones last.
  AchievementControl::intance->FixScrollView();
  GameObject* grid = AchievementControl::intance->gridView.get();
  // The order is read from the positions of the children in the grid, since sorting has to move
  // the row objects themselves.
  std::vector<std::string> order;
  for (int i = 0; i < grid->childCount(); ++i) order.push_back(grid->GetChild(i)->name());
  // Within the claimable group the rows stay in order of kind. Kind 6 has left the group because
  // its claim above moved it on to 150.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
            (std::vector<std::string>{"AchiType8", "AchiType11", "AchiType13"}));
  EXPECT_EQ(order.back(), "AchiType10");
  EXPECT_EQ(PlayerPrefs::GetInt("numberClaimAchi"), 3);

  // Six rows a page; the arrows page through the rest.
  AchievementControl* list = AchievementControl::intance.get();
  // Pages are made by switching rows on and off, so the active children are the visible ones.
  auto shown = [&] {
    int n = 0;
    for (int i = 0; i < grid->childCount(); ++i) n += grid->GetChild(i)->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 6);
  EXPECT_TRUE(grid->GetChild(0)->activeSelf());
  list->ScrollDown();
  EXPECT_FALSE(grid->GetChild(0)->activeSelf());
  EXPECT_TRUE(grid->GetChild(6)->activeSelf());
  // 33 rows make five pages of six with three over. Scrolling far past the end must still show six
  // rows, including index 32, and not a short page.
  for (int i = 0; i < 10; ++i) list->ScrollDown();
  EXPECT_TRUE(grid->GetChild(32)->activeSelf()) << "the last page ends at the last row";
  EXPECT_EQ(shown(), 6);
  // Leaves the list somewhere other than its first page, so the return to the top has to come from
  // FixScrollView.
  list->ScrollUp();
  list->FixScrollView();
  EXPECT_TRUE(grid->GetChild(0)->activeSelf()) << "reordering starts at the top";
}

TEST_F(Achievements, KindsWithoutARowOrAGoalAreNotListed) {
  // Works on a copy, because the statements below change the data and the packaged database is
  // shared with other tests.
  const std::string file = h->dataDir() + "/goals.db";
  std::filesystem::copy_file(Harness::PackagedDatabase(), file);
  {
    // The inner scope ends this connection before the map opens the same file.
    DbConnection c;
    ASSERT_TRUE(c.Open(file));
    // Three different gaps: kind 5 has no row, kind 7 has a first goal of 0, and kind 8 lacks its
    // third text. The first two drop the kind from the list; the last one keeps it.
    ASSERT_TRUE(c.Exec("DELETE FROM Achivement WHERE TypeAchievement=5"));
    ASSERT_TRUE(c.Exec("UPDATE Achivement SET Level1=0 WHERE TypeAchievement=7"));
    ASSERT_TRUE(c.Exec("UPDATE Achivement SET Content='one;two' WHERE TypeAchievement=8"));
  }
  PlayerPrefs::SetString("PATH_DATABASE", file);
  // With two tiers claimed, kind 8 works on its third, which is the text missing from "one;two".
  PlayerPrefs::SetInt("LevelDoneType8", 2);
  OpenMap();
  AchievementControl* list = AchievementControl::intance.get();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->items.size(), 31u);
  EXPECT_FALSE(Achi(5));
  EXPECT_FALSE(Achi(7));
  EXPECT_EQ(Achi(8)->txtContent->text, "") << "a missing tier text stays empty";
  // Translating again must not add rows or bring back the two kinds left out: 33 - 2 stays 31.
  list->TranslateAllName();
  EXPECT_EQ(list->items.size(), 31u);
}

TEST_F(Achievements, TheMapMarkerFollowsTheClaimsOfBothLists) {
  // Nothing to claim: the marker goes only once the button was pressed and no daily row waits.
  struct Case {
    bool firstClick;
    int dailyClaims;
    bool shown;
  };
  PrepareDraw();
  OpenMap();
  AchievementControl* c = AchievementControl::intance.get();
  ASSERT_TRUE(c);
  GameObject* marker = h->Find("Canvas/Goals/Goals")->FindChild("Active");
  for (Case k : {Case{false, 0, true}, Case{true, 1, true}, Case{true, 0, false}}) {
    // Switched on before each row, so a hidden marker can only be the work of UpdateNumberClaim.
    marker->SetActive(true);
    if (k.firstClick) PlayerPrefs::SetInt("FirstClickAchi", 1);
    else PlayerPrefs::DeleteKey("FirstClickAchi");
    PlayerPrefs::SetInt("numberClaimDaily", k.dailyClaims);
    c->UpdateNumberClaim();
    EXPECT_EQ(marker->activeSelf(), k.shown) << k.firstClick << k.dailyClaims;
  }
  // The achievement list itself has nothing to claim here, so the results above depend on the
  // first click and the daily count alone.
  EXPECT_EQ(PlayerPrefs::GetInt("numberClaimAchi"), 0);
}

TEST_F(Achievements, TheVideoKindIsReadAgainWithTheMapOpen) {
  OpenMap();
  AchievementItem* row = Achi(9);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->txtProcess->text, "0/5");
  AchievementControl::AddScoreAchiment(AchievementType::Type9, 4);
  // Counts one video on top of the 4 points added directly, reaching the goal of 5. The row must
  // show it without the map being reloaded.
  AchievementControl::CountVideoWatched();
  EXPECT_EQ(row->txtProcess->text, "5/5");
  EXPECT_TRUE(row->isClaimActive);
  EXPECT_EQ(AchievementControl::intance->gridView->GetChild(0)->name(), "AchiType9") << "claimable, so first";
}

// A won level, on the win screen of a bare level scene.
class WonLevel : public FlowTest {
 protected:
  // A fresh save with the two streak scores given, then the win.
  void Win(int coins, bool burnt, int streak, int todaysStars) {
    Boot("");
    // These are written after Boot so that they land in the save the level will read.
    PlayerPrefs::SetInt("ScoreType5", streak);
    PlayerPrefs::SetInt("ScoreType7", todaysStars);
    PlayerPrefs::SetInt("BoostShopHeart", 1);
    PlayerPrefs::SetInt("Levels", 5);
    GameSetting::Num_Levels = 5;
    GameSetting::isFinish = 1;
    // Coin thresholds for the stars: 12 coins earn one, 25 earn two and 35 earn three.
    GameSetting::STAR1 = 10, GameSetting::STAR2 = 20, GameSetting::STAR3 = 30;
    GameSetting::CUS_NUM = 3;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    GameManage* gm = canvas->AddComponent<GameManage>();
    GameObject* win = GameObject::Instantiate(Resources::LoadTemplate("Prefab/gamePlay/GameWin"), canvas->transform());
    // Kept inactive while the scene starts, because switching it on is what plays the win. The
    // coins and the burnt flag have to be in place before that.
    win->SetActive(false);
    gm->_gameWin = win;
    h->Step();
    AchievementControl::isBurn = burnt;
    GameSetting::Current_Coins = coins;
    win->SetActive(true);
    h->Step();
  }
};

TEST_F(WonLevel, StarsCoinsAndStreaksFeedTheirScores) {
  struct Case {
    int coins;
    bool burnt;
    int stars, streak;
  };
  // Each win starts from a streak of 3 and 4 stars for today. A clean win makes the streak 4 and a
  // burnt one makes it 0, while today's stars grow either way: 4 + 2 is 6 for the first row.
  for (Case c : {Case{25, false, 2, 4}, Case{35, false, 3, 4}, Case{12, true, 1, 0}}) {
    ResetFlowState();
    Win(c.coins, c.burnt, 3, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ScoreType7"), 4 + c.stars) << c.coins;
    // The save is fresh, so the totals for coins and won levels equal this one win.
    EXPECT_EQ(PlayerPrefs::GetInt("ScoreType8"), c.coins);
    EXPECT_EQ(PlayerPrefs::GetInt("ScoreType6"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ScoreType5"), c.streak) << "a burnt food restarts the streak";
  }
}

}  // namespace
}  // namespace ze::test
