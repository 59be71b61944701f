// The sushi bar and the seafood grill played as a player would: a save that reached their
// first level, the menu, the map, the first day with its tutorial to the won screen and
// out; a seafood no-burn level lost by a burnt fish; a sushi no-bin level lost by throwing
// a sushi away.
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "tests/game/kitchen/MapPlayThrough.h"
#include "tests/game/kitchen/SushiSeafoodPlayers.h"

namespace ze::test {
namespace {

using S = GameSetting;

class SushiSeafoodPlayThrough : public MapPlayThrough {
 protected:
  // Plays on to the won screen, then "out" to the band's upgrade shop.
  void WinAndLeave(KitchenPlayer& bot, int level, int restaurant, const char* shot) {
    GameManage* gm = GameManage::instance.get();
    ASSERT_TRUE(bot.PlayToTheEnd(300));
    ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
    GameWin* win = gm->_gameWin->GetComponent<GameWin>();
    ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
    Shot(shot);
    ClaimLuckyBox(*h);
    ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
    const std::string scene = "Restaurant" + std::to_string(restaurant);
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() != scene; }, 10));
    const std::string shop = "Upgrade" + std::to_string(restaurant);
    EXPECT_EQ(h->ActiveSceneName(), shop) << "the band's upgrade shop";
    h->RunSeconds(1);
    Shot(std::string(shot) + "-out");
    EXPECT_EQ(PlayerPrefs::GetInt("Levels"), level + 1);
  }
  SushiPlayer sushi{h};
  SeafoodPlayer seafood{h};
};

TEST_F(SushiSeafoodPlayThrough, TheSushiBarsFirstDayToTheWonScreenAndOut) {
  ToTheMap(111);
  OpenLevel(111, 4);
  ASSERT_EQ(S::Num_Levels, 111);
  h->RunSeconds(0.5f);
  Shot("sushi-tutorial-panel");
  sushi.PlaySushiDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay1Res4"));
  EXPECT_FALSE(h->Find("Canvas/TutorialRes4"));
  WinAndLeave(sushi, 111, 4, "sushi-won");
}

TEST_F(SushiSeafoodPlayThrough, ASushiNoBinLevelIsLostByThrowingASushiAway) {
  ToTheMap(118);
  OpenLevel(118, 4);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::isFinish, 12);
  const std::string k = SushiPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "RiceCooker"));
  h->RunSeconds(0.5f);
  Shot("sushi-machines");
  ASSERT_TRUE(h->RunUntil([&] { return h->Find(k + "Rice/Portion0"); }, 15));
  ASSERT_TRUE(h->Tap(k + "Rice/Portion0") || h->Tap(k + "Rice/Portion1") || h->Tap(k + "Rice/Portion2"));
  ASSERT_TRUE(h->Tap(k + "Tuna"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap(k + "Mat"));  // rolls, and arms the double tap
  h->RunSeconds(0.1f);
  ASSERT_TRUE(h->Tap(k + "Mat"));  // into the bin
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 5)) << "a binned sushi loses at once";
  EXPECT_TRUE(gm->lostForGood());
  EXPECT_TRUE(GameLost::errorPlay);
  h->RunSeconds(1);
  Shot("sushi-lost");
}

TEST_F(SushiSeafoodPlayThrough, TheSeafoodGrillsFirstDayToTheWonScreenAndOut) {
  ToTheMap(161);
  OpenLevel(161, 5);
  ASSERT_EQ(S::Num_Levels, 161);
  h->RunSeconds(0.5f);
  Shot("seafood-tutorial-panel");
  seafood.PlaySeafoodDay();
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialSeafoodDay1"));
  for (int i = 0; i < 60 && seafood.Act() != "FishTray"; ++i) h->RunSeconds(0.3f);
  h->RunSeconds(2);
  Shot("seafood-fish-cooking");
  WinAndLeave(seafood, 161, 5, "seafood-won");
}

TEST_F(SushiSeafoodPlayThrough, ASeafoodNoBurnLevelIsLostByABurntFish) {
  ToTheMap(164);
  OpenLevel(164, 5);
  GameManage* gm = GameManage::instance.get();
  ASSERT_EQ(S::isFinish, 6);
  // The sauce comes at level 164: its panel shows once the goal popup has gone.
  ASSERT_TRUE(TutorialRestaurant1::isTutorial);
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/TutorialRes5/Step21"); }, 15));
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes5/Step21/Ok"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialMazine"));
  const std::string k = SeafoodPlayer::kKitchen;
  ASSERT_TRUE(h->Tap(k + "FishTray"));
  auto* pan = h->Find(k + "FishPan0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(h->RunUntil([&] { return pan->MeatCompletel; }, 15));
  h->RunSeconds(10);
  Shot("seafood-about-to-burn");
  // The first burn opens the burnt-item lesson; binning the fish ends it and loses the level.
  ASSERT_TRUE(h->RunUntil([&] { return pan->burn; }, 5));
  h->Step();
  Shot("seafood-burnt");
  ASSERT_TRUE(h->Tap(k + "FishPan0"));
  ASSERT_TRUE(h->RunUntil([&] { return gm->_gameLose->activeSelf(); }, 5)) << "the binned burnt fish loses";
  h->RunSeconds(1);
  Shot("seafood-burnt-lost");
}

}  // namespace
}  // namespace ze::test
