// The won and lost screens, the pause menu and the lost-heart popup of a level.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/PauseGameControll.h"
#include "game/flow/TimerHeart.h"
#include "game/play/GameManage.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;

// A level scene reduced to its controller and the flow's panels under "Canvas".
class Results : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
    PlayerPrefs::SetInt("BoostShopHeart", 1);
  }
  // The counters and thresholds go into the statics before the controller and panels exist. The
  // three panels are built inactive, so a test decides the moment of a result by activating one of
  // them. It can be called again in one test once the old canvas is destroyed.
  void Level(int level, int goal, int star1, int star2, int star3) {
    S::Num_Levels = level;
    S::isFinish = goal;
    S::STAR1 = star1, S::STAR2 = star2, S::STAR3 = star3;
    S::CUS_NUM = 3;
    canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    gm = canvas->AddComponent<GameManage>();
    win = Panel("Prefab/gamePlay/GameWin");
    lose = Panel("Prefab/gamePlay/GameLose");
    pause = Panel("Prefab/gamePlay/PausePopup");
    gm->_gameWin = win;
    gm->_gameLose = lose;
    gm->popupPause = pause;
    // One frame runs with the panels wired to the controller and still inactive, so a test starts
    // from a running level without a result.
    h->Step();
  }
  // The clone hangs under the canvas, which is why the paths in the tests read like
  // "Canvas/GameWin(Clone)/...". It is switched off before any frame runs.
  GameObject* Panel(const char* path) {
    GameObject* g = GameObject::Instantiate(Resources::LoadTemplate(path), canvas->transform());
    g->SetActive(false);
    return g;
  }
  // Fetched anew at each call, because a second Level() replaces the panels.
  GameWin* Win() { return win->GetComponent<GameWin>(); }
  GameLost* Lose() { return lose->GetComponent<GameLost>(); }

  // Level() fills these. After GameObject::Destroy(canvas) they must not be used until Level() has
  // run again.
  GameObject* canvas = nullptr;
  GameManage* gm = nullptr;
  GameObject *win = nullptr, *lose = nullptr, *pause = nullptr;
};

TEST(StarRule, TheGoalsCounterAgainstTheThresholds) {
  // One row: the goal, the three counters and the stars expected for them.
  struct Case {
    int goal, coins, hearts, gems, stars;
  };
  S::STAR2 = 20, S::STAR3 = 30;
  // The thresholds are inclusive: with 20 and 30, a counter of 19 gives one star, 20 gives two and
  // 30 gives three. The counters that a goal does not read hold values that would give another
  // result: goal 15 reads 25 hearts and expects two stars, where the 99 coins would give three and
  // the 0 gems one.
  for (Case c : {Case{1, 19, 99, 99, 1}, Case{1, 20, 0, 0, 2}, Case{1, 30, 0, 0, 3}, Case{4, 99, 99, 30, 3},
                 Case{4, 99, 99, 19, 1}, Case{15, 99, 25, 0, 2}, Case{13, 0, 30, 0, 3}}) {
    S::Current_Coins = c.coins, S::Current_Heart = c.hearts, S::Current_Gems = c.gems;
    EXPECT_EQ(GameWin::StarsFor(GameWin::GoalValue(c.goal), S::STAR2, S::STAR3), c.stars) << c.goal;
  }
  // Goals outside the measured ones give 0. The last row left 30 in the heart counter, so the 0
  // does not come from cleared counters alone.
  EXPECT_EQ(GameWin::GoalValue(0), 0);
  EXPECT_EQ(GameWin::GoalValue(16), 0);
}

// The level played equals the level reached, so the win moves "Levels" from 5 to 6. The 25 coins
// lie between the thresholds 20 and 30, which makes two stars.
TEST_F(Results, AFirstWinOpensTheNextLevelSavesTheBestAndPaysOnce) {
  PlayerPrefs::SetInt("Levels", 5);
  Level(5, 1, 10, 20, 30);
  S::Current_Coins = 25, S::numTip = 3, S::numCombo = 2;
  win->SetActive(true);
  h->Step();
  EXPECT_EQ(Win()->starsEarned, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 6);
  EXPECT_EQ(PlayerPrefs::GetInt("numberStar5"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("openNewLevel"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("highScoreLevelMe5"), 25);
  // The coins are credited by the first frame, long before the stars have been counted on the
  // screen.
  EXPECT_EQ(GameData::GetCoins(), 25);
  EXPECT_FALSE(GameLost::isGameLost);
  ASSERT_TRUE(h->RunUntil([&] { return Win()->finished(); }, 8));
  EXPECT_EQ(Win()->starsShown, 2);
  EXPECT_TRUE(h->Find("Canvas/GameWin(Clone)/Panel/btnGreat"));
  // The coin row leaves out the tips and combos, which the total includes: 20 + 3 + 2 = 25.
  EXPECT_EQ(h->TextOf("Canvas/GameWin(Clone)/Panel/groupCoin/RowCoin/Value"), "+20");
  EXPECT_EQ(h->TextOf("Canvas/GameWin(Clone)/Panel/groupCoin/RowTotal/Value"), "+25");
  EXPECT_TRUE(h->Find("Canvas/GameWin(Clone)/Panel/Banner/Good"));
  Shot("won");
  // Switching the panel off and on activates it a second time for the same result; a payment tied
  // to activation alone would make 50 coins here.
  win->SetActive(false);
  win->SetActive(true);
  h->Step();
  EXPECT_EQ(GameData::GetCoins(), 25) << "coins are credited once per result";
}

// What another process reading the store sees: the committed rows only.
int OnDisk(const std::string& key) {
  return SqlInt(PlayerPrefs::DefaultFile(), "SELECT value FROM prefs WHERE key='" + key + "'");
}

// The store's file is read directly after SetActive, without a Step() between, so a save that
// waits for the end of the frame would fail here.
TEST_F(Results, AResultIsOnDiskTogetherInTheFrameItIsDecided) {
  PlayerPrefs::SetInt("Levels", 5);
  PlayerPrefs::SetInt("PlayerCoins", 100);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  Level(5, 1, 10, 20, 30);
  // The starting values are committed first, so what the file shows later can be compared with
  // them: 100 coins and 25 won make 125.
  PlayerPrefs::Save();
  S::Current_Coins = 25;
  win->SetActive(true);  // the deciding call; no frame has ended since
  EXPECT_EQ(OnDisk("Levels"), 6);
  EXPECT_EQ(OnDisk("numberStar5"), 2);
  EXPECT_EQ(OnDisk("PlayerCoins"), 125);
  EXPECT_EQ(OnDisk("IndextGameWin"), 1);
  // Nothing pending means the whole result was saved, including keys that this test does not read.
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());

  // The won panel has to be off first, because a lost panel activated behind it closes itself. The
  // loss then adds its 7 coins to the 125 and takes one of the 5 hearts.
  win->SetActive(false);
  S::Current_Coins = 7;
  lose->SetActive(true);
  EXPECT_EQ(OnDisk("PlayerCoins"), 132);
  EXPECT_EQ(OnDisk("PlayerHeart"), 4);
  EXPECT_EQ(OnDisk("indextGameLost"), 1);
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
}

// Level 3 is replayed while level 9 is reached, so neither "Levels" nor "openNewLevel" may change.
TEST_F(Results, AReplayedLevelKeepsTheReachedLevelAndAGoallessWinStillShowsAStar) {
  PlayerPrefs::SetInt("Levels", 9);
  PlayerPrefs::SetInt("numberStar3", 1);
  Level(3, 0, 10, 20, 30);  // no measure: the win still earns a star and ends
  win->SetActive(true);
  h->Step();
  EXPECT_EQ(Win()->starsEarned, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 9);
  EXPECT_FALSE(PlayerPrefs::HasKey("openNewLevel"));
  // The flag is expected to be true after this won replay, while the first win of the newest level
  // leaves it false. It therefore does not simply tell a loss from a win.
  EXPECT_TRUE(GameLost::isGameLost);
  EXPECT_TRUE(h->RunUntil([&] { return Win()->finished(); }, 8));
}

TEST_F(Results, ABonusLevelPaysItsRewardOnceAndSkipsTheStars) {
  PlayerPrefs::SetInt("Levels", 10);
  Level(10, 2, 10, 20, 30);
  S::isBonusLevel = true, S::currentBonusLv = 1, S::rewardBonus = 4;
  // The gems are compared with the amount held before the win, so the test does not depend on the
  // starting balance.
  const int gems = GameData::GetGems();
  win->SetActive(true);
  h->Step();
  // The second activation must not add another 4 gems.
  win->SetActive(false);
  win->SetActive(true);
  EXPECT_EQ(GameData::GetGems(), gems + 4);
  EXPECT_EQ(PlayerPrefs::GetInt("keyLevelBonus10"), 1);
  ASSERT_TRUE(h->RunUntil([&] { return Win()->finished(); }, 6));
  EXPECT_EQ(Win()->starsShown, 0);
  EXPECT_EQ(h->TextOf("Canvas/GameWin(Clone)/Panel/groupCoin/RowGemBonus/Value"), "x4");
}

// Level 7 is also the level reached, which is why the skip button shows. The rule was broken, so
// the reason reads "Broken" and not "Missed".
TEST_F(Results, TheLostScreenShowsWhyAndTakesOneHeartAndTheCoinsOncePerResult) {
  PlayerPrefs::SetInt("Levels", 7);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  Level(7, 7, 50, 60, 70);
  S::Current_Coins = 20;
  GameLost::errorPlay = true;
  lose->SetActive(true);
  h->Step();
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_EQ(GameData::GetCoins(), 20);
  EXPECT_EQ(PlayerPrefs::GetInt("indextGameLost"), 1);
  EXPECT_TRUE(h->Find("Canvas/GameLose(Clone)/Panel/Reason/Restriction"));
  EXPECT_TRUE(h->Find("Canvas/GameLose(Clone)/Panel/Reason/Broken"));
  EXPECT_FALSE(h->Find("Canvas/GameLose(Clone)/Panel/Reason/Missed"));
  EXPECT_EQ(h->SpriteOf("Canvas/GameLose(Clone)/Panel/Reason/Restriction/Icon"), "Icon/icontr");
  // The bar is the counter divided by the first threshold: 20 / 50 = 0.4.
  EXPECT_FLOAT_EQ(Lose()->LoadBar->fillAmount, 0.4f);
  EXPECT_TRUE(h->Find("Canvas/GameLose(Clone)/Panel/btnSkip")) << "the newest level can be skipped";
  Shot("lost");
  // The same result shown again takes no second heart, pays no second 20 coins and does not raise
  // the loss count.
  lose->SetActive(false);
  lose->SetActive(true);
  h->Step();
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_EQ(GameData::GetCoins(), 20);
  EXPECT_EQ(PlayerPrefs::GetInt("indextGameLost"), 1);
}

TEST_F(Results, TheDoubleCoinsBadgeFliesInOnlyWithTheBooster) {
  PlayerPrefs::SetInt("Levels", 5);
  for (bool booster : {false, true}) {
    SCOPED_TRACE(booster);
    // The flag has to be set before the won panel is activated, since the badge is decided with
    // the result.
    GameData::doubleCoinActive = booster;
    Level(5, 1, 10, 20, 30);
    S::Current_Coins = 25;
    win->SetActive(true);
    h->Step(2);
    GameObject* badge = win->FindChild("Panel/DoubleCoin");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->activeSelf(), booster);
    if (booster) {
      // The badge's resting place in its parent's coordinates. After 5.1 seconds it has full size
      // but is still above this point; its landing shows in the added children.
      const Vector3 home{470, -40, 0};
      EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0) << "hidden until it flies in";
      h->RunSeconds(5.1f);
      EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
      EXPECT_GT(badge->transform()->localPosition().y, home.y) << "on its way down";
      ASSERT_TRUE(h->RunUntil([&] { return badge->childCount() > 1; }, 3)) << "sparkles where it lands";
      EXPECT_NEAR(badge->transform()->localPosition().x, home.x, 0.5f);
      EXPECT_NEAR(badge->transform()->localPosition().y, home.y, 0.5f);
      Shot("won-double-coins");
    }
    // The next round builds another "Canvas", and the old one has to be gone by then or the path
    // lookups could find it. The extra frame lets the destruction take effect.
    GameObject::Destroy(canvas);
    h->Step();
  }
  // The flag is static and outlives the fixture's objects, so it is put back for the tests that
  // follow.
  GameData::doubleCoinActive = false;
}

// Two losses in one test: the replayed level takes the usual heart, from 5 to 4, and level 0 takes
// none, so the count stays at 4.
TEST_F(Results, AMissedGoalWithoutRuleAndTheEndlessRunCostNoExtra) {
  PlayerPrefs::SetInt("Levels", 9);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  Level(3, 1, 0, 20, 30);  // an older level without a goal amount
  lose->SetActive(true);
  h->Step();
  EXPECT_FALSE(h->Find("Canvas/GameLose(Clone)/Panel/Reason/Restriction"));
  EXPECT_FLOAT_EQ(Lose()->LoadBar->fillAmount, 0) << "no goal amount: no division";
  EXPECT_FALSE(h->Find("Canvas/GameLose(Clone)/Panel/btnSkip"));
  EXPECT_EQ(GameData::GetHearts(), 4);
  lose->SetActive(false);
  GameObject::Destroy(canvas);
  h->Step();
  Level(0, 0, 10, 20, 30);  // the endless run
  lose->SetActive(true);
  h->Step();
  EXPECT_EQ(GameData::GetHearts(), 4);
}

// The lost panel switches itself off within the SetActive call, without waiting for a frame, and
// leaves the advertisement counter as it was.
TEST_F(Results, ALostScreenBehindTheWonOneShowsNothingAndAsksNoAdvertisement) {
  Level(7, 1, 10, 20, 30);
  win->SetActive(true);
  h->Step();
  const int ads = PlayerPrefs::GetInt("ShowAdsType");
  lose->SetActive(true);
  EXPECT_FALSE(lose->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("ShowAdsType"), ads);
}

// One skip costs 5 gems, from 12 to 7. The second press could still be paid and would leave 2, so
// it shows that the charge is made once. The skipped level gets one star.
TEST_F(Results, SkippingPaysGemsOnceAndOpensTheNextLevel) {
  PlayerPrefs::SetInt("Levels", 7);
  PlayerPrefs::SetInt("PlayerGems1", 12);
  Level(7, 1, 10, 20, 30);
  lose->SetActive(true);
  h->Step();
  Lose()->ButtonSkip();
  Lose()->ButtonSkip();
  EXPECT_EQ(GameData::GetGems(), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 8);
  EXPECT_EQ(PlayerPrefs::GetInt("numberStar7"), 1);
}

TEST_F(Results, PauseAppliesABoosterSwitchedOnInThePauseOnceAndReplayIsFree) {
  Level(7, 1, 10, 20, 30);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  PlayerPrefs::SetInt("numberNotFire", 2);
  gm->PauseGame();
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(PauseGameControll::inPauseGame);
  // The booster is switched on after PauseGame(), as a player would do it in the menu. Continuing
  // then takes one of the two in stock.
  GameData::notFireActive = true;
  S::useBoost1 = true;
  NotFireBoost::isUsedFromPause = true;
  auto* menu = pause->GetComponent<PauseGameControll>();
  menu->ContinusGame();
  // The clock and the game state are back within the call, while the panel closes a little later;
  // hence the half second before it is checked.
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  EXPECT_EQ(PlayerPrefs::GetInt("numberNotFire"), 1);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(pause->activeSelf());
  // The booster flags are still set in this second pause, yet the stock stays at 1.
  gm->PauseGame();
  menu->ContinusGame();
  EXPECT_EQ(PlayerPrefs::GetInt("numberNotFire"), 1) << "charged once";
  gm->PauseGame();
  menu->ResetGame();
  EXPECT_EQ(GameData::GetHearts(), 5) << "the restart from the pause is free";
  EXPECT_EQ(Time::timeScale, 1);
}

// Four gems do not pay for the refill. The tap must leave them untouched, bring the pause menu
// back at once and remove the popup by the next frame.
TEST_F(Results, TooFewGemsForTheRefillReturnToThePauseMenu) {
  Level(7, 1, 10, 20, 30);
  PlayerPrefs::SetInt("PlayerGems1", 4);
  gm->PauseGame();
  pause->GetComponent<PauseGameControll>()->ClickBackMap();
  EXPECT_FALSE(pause->activeSelf());
  GameObject* popup = h->Find("Canvas/LostHeart(Clone)");
  ASSERT_TRUE(popup);
  h->Step();
  Shot("lostheart");
  popup->GetComponent<Component>();
  h->Tap("Canvas/LostHeart(Clone)/Panel/Refill");
  EXPECT_EQ(GameData::GetGems(), 4);
  EXPECT_TRUE(pause->activeSelf()) << "the level is not left frozen without a menu";
  h->Step();
  EXPECT_FALSE(h->Find("Canvas/LostHeart(Clone)"));
}

// Going back to the map takes one heart, unlike the restart from the same menu. The time scale is
// 1 again before the map has loaded, so the next scene does not start frozen.
TEST_F(Results, LeavingThroughThePauseCostsAHeart) {
  Level(45, 1, 10, 20, 30);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  PlayerPrefs::SetInt("Levels", 45);
  gm->PauseGame();
  pause->GetComponent<PauseGameControll>()->BackWorldMap();
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 3));
}

}  // namespace
}  // namespace ze::test
