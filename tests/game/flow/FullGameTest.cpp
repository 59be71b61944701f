// From an empty data folder through the menu and the map into the first levels and back,
// level 1 and its tutorial played by taps.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Application.h"
#include "engine/sys/Paths.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/TimerHeart.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

class FullGame : public FlowTest {
 protected:
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  BurgerPlayer bot{h};
};

TEST_F(FullGame, FirstLevelsFromAnEmptyDataFolderAndBackAfterARestart) {
  Boot("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  Shot("full-menu");
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  Shot("full-map-first");
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/CoinBox/txtCoins"), "0");
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), "3");
  EXPECT_EQ(GameData::GetHearts(), 5);


  // Level 1: its start popup, then the level.
  // The first visit's lesson leads to level 1 and its Play.
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialMap1"));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  h->Step();
  Shot("full-level1");
  EXPECT_TRUE(Application::ScreenKeptAwake()) << "no screen saver during play";

  // Served and won by taps: the first day's tutorial, then the rest of the level.
  bot.PlayFirstDay();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  const int earned = S::Current_Coins;
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  const int stars = win->starsShown;
  EXPECT_GE(stars, 1);
  EXPECT_EQ(stars, earned >= S::STAR3 ? 3 : earned >= S::STAR2 ? 2 : 1);
  EXPECT_GE(GameData::GetCoins(), earned) << "the level's coins are credited";
  Shot("full-won");
  const int coinsAfterWin = GameData::GetCoins();
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Map"));
  EXPECT_FALSE(Application::ScreenKeptAwake());
  h->RunSeconds(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 2);
  EXPECT_EQ(h->SpriteOf("Canvas/MapArea/grid/Res1/Level (1)/Star"), "MapScreen/" + std::to_string(stars) + "star");
  EXPECT_FALSE(h->Find("Canvas/MapArea/grid/Res1/Level (2)/Labels/Locked"));
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/CoinBox/txtCoins"), std::to_string(coinsAfterWin));
  // The map's lesson points at level 2; its copy of the node opens the start popup.
  ASSERT_TRUE(ShownLessonPanel());
  EXPECT_EQ(TutorialMap::currentStep, 2);
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(S::Num_Levels, 2);
  Shot("full-map-level2");
  // The first lesson covers the map; with the second done, the popup closes and the map is free.
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Close"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));
  // German from the settings screen; back on the map its labels speak it.
  ASSERT_TRUE(h->Tap("Canvas/BtnSetting"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/LanguageRow/Name"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/Setting/MoreLanguage/FlagDE"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/Setting/MoreLanguage/BtnClose"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnClose"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/Setting/Panel"));
  EXPECT_EQ(h->TextOf("Canvas/BtnSetting/Label"), "Einstellungen");
  EXPECT_EQ(h->TextOf("Canvas/Bottom/Menu/Label"), "Menü");
  Shot("full-map-german");
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (2)"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));

  // Level 2 is lost: the customers' patience runs out; one continue is bought, then declined.
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  ASSERT_TRUE(h->RunUntil([&] { return gm->_CusBuy && gm->_CusBuy->activeSelf(); }, 900))
      << "every customer left without being served";
  Shot("full-offer");
  // Three more customers for 2 of the 3 gems; they are let go too, then the offer is declined.
  ASSERT_TRUE(h->Tap("Canvas/CusBuy/Panel/btnBuy"));
  EXPECT_EQ(GameData::GetGems(), 1);
  ASSERT_TRUE(h->RunUntil([&] { return gm->CountCus == 3 && gm->_CusBuy->activeSelf(); }, 900));
  ASSERT_TRUE(h->Tap("Canvas/CusBuy/Panel/btnQuit"));
  h->Step();
  EXPECT_EQ(GameData::GetHearts(), 4);
  Shot("full-lost");
  ASSERT_TRUE(h->Tap("Canvas/GameLose/Panel/Back"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1.5f);
  const float wait = TimerHeart::timeCoutHeart;
  EXPECT_EQ(h->SpriteOf("Canvas/TopBarMap/Hearts/H4"), "MapScreen/heart_on");
  EXPECT_EQ(h->SpriteOf("Canvas/TopBarMap/Hearts/H5"), "MapScreen/heart_off");
  EXPECT_GT(TimerHeart::timeLeft, wait - 60);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/Hearts/TimeBox/Time"), GameData::FormatMinutesSeconds(TimerHeart::timeLeft));
  Shot("full-map-heart-lost");
  h->RunSeconds(6);  // the clock is saved

  // The app closes; after the wait it opens on the same data folder.
  const std::string prefs = Paths::Join(h->dataDir(), "PlayerPrefs.sqlite");
  PlayerPrefs::Close();
  ResetFlowState();
  MoveClock(wait + 10);
  ASSERT_TRUE(PlayerPrefs::Open(prefs));
  ASSERT_NO_FATAL_FAILURE(StartToTheMap());
  EXPECT_EQ(GameData::GetHearts(), 5);
  EXPECT_FALSE(TimerHeart::isCoutingTimer);
  EXPECT_FALSE(h->Find("Canvas/TopBarMap/Hearts/TimeBox"));
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 2);
  EXPECT_EQ(GameData::GetCoins(), coinsAfterWin + 0) << "the lost level earned nothing";
  EXPECT_EQ(h->SpriteOf("Canvas/MapArea/grid/Res1/Level (1)/Star"), "MapScreen/" + std::to_string(stars) + "star");
  EXPECT_EQ(S::Num_Levels, 2);
}

}  // namespace
}  // namespace ze::test
