// The desktop's back key: a running level pauses and continues; the map's level popup closes;
// every screen leads back to the main menu, whose back key asks before quitting.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/GameWin.h"
#include "game/flow/LevelScreen.h"
#include "game/play/GameManage.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

class BackKey : public FlowTest {
 protected:
  // From an empty data folder by taps: the menu, the map's first lesson, level 1's popup, Play.
  void LevelOneFromTheMenu() {
    Boot("Loading");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    h->Step();
    ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
    ASSERT_TRUE(RunUntilScene("Map"));
    h->RunSeconds(0.5f);
    ASSERT_TRUE(TapThroughFirstMapVisit(*h));
    ASSERT_TRUE(TapLessonPanel(*h));
    ASSERT_TRUE(RunUntilScene("Restaurant1"));
  }
};

TEST_F(FlowTest, BackKeyPausesAndContinuesALevel) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2"}) PlayerPrefs::SetInt(k, 1);
  S::Num_Levels = 2;
  LoadData::LoadInfoGameplay(2);
  LoadData::LoadTimeCharacterRandom(2);
  LoadData::LoadFood(2);
  LevelScreen::LoadStationCounts(2);
  Load("Restaurant1");
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  h->RunSeconds(1);
  ASSERT_EQ(S::_gameState, S::GameState::isPlaying);
  Input::PressKey(Key::Escape);
  h->Step();
  EXPECT_EQ(S::_gameState, S::GameState::isPause);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(gm->popupPause->activeInHierarchy());
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(gm->popupPause->activeInHierarchy());
}

TEST_F(FlowTest, BackKeyClosesTheMapsLevelPopup) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  // Past the map tutorial, which keeps the popup open on purpose.
  for (const char* k : {"TutorialDay1", "TutorialMap1", "TutorialMap2"}) PlayerPrefs::SetInt(k, 1);
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  CloseDailyWheel(*h);
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (1)"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

TEST_F(BackKey, ThePauseMenuOpensAndTakesTapsAboveTheLessonOfTheFirstLevel) {
  ASSERT_NO_FATAL_FAILURE(LevelOneFromTheMenu());
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/Tutorial/Step0"); }, 20)) << "the first lesson is up";
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.3f);
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm->popupPause->activeInHierarchy());
  Shot("pause-over-lesson");
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Panel/Map")) << "the pause menu is above the lesson's dim";
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/LostHeart(Clone)/Panel/Leave"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
}

// The settings open above the paused level; the back key closes them alone, the level
// stays paused, and a language chosen there is the pause menu's at once.
TEST_F(BackKey, TheSettingsOpenFromThePauseMenuAndCloseBackToIt) {
  ASSERT_NO_FATAL_FAILURE(LevelOneFromTheMenu());
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("Canvas/Tutorial/Step0"); }, 20));
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.3f);
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Panel/Settings"));
  h->RunSeconds(0.5f);
  GameObject* settings = h->Find("Canvas/PausePopup/Setting");
  ASSERT_TRUE(settings && settings->activeInHierarchy());
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Setting/Panel/LanguageRow/Name"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Setting/MoreLanguage/FlagRU"));
  h->RunSeconds(0.5f);
  Shot("pause-settings-ru");
  GameObject* languages = h->Find("Canvas/PausePopup/Setting/MoreLanguage");
  ASSERT_TRUE(languages);
  Input::PressKey(Key::Escape);  // the language list alone
  h->RunSeconds(0.6f);
  EXPECT_FALSE(languages->activeInHierarchy());
  EXPECT_TRUE(settings->activeInHierarchy());
  Input::PressKey(Key::Escape);  // then the settings
  h->RunSeconds(0.6f);
  EXPECT_FALSE(settings->activeInHierarchy());
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm->popupPause->activeInHierarchy()) << "the pause menu stays";
  EXPECT_EQ(S::_gameState, S::GameState::isPause);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_EQ(gm->popupPause->FindChild("Panel/Continue/Label")->GetComponent<Text>()->text,
            LanguageManager::GetText("LblContinue"));
  EXPECT_EQ(LanguageManager::GetText("556"), "Настройки");
}

// On the main menu the back key closes the settings, not the game.
TEST_F(FlowTest, TheMenusSettingsCloseByTheBackKey) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/SettingButton"));
  h->RunSeconds(0.5f);
  GameObject* settings = h->Find("Canvas/Setting");
  ASSERT_TRUE(settings && settings->activeInHierarchy());
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.6f);
  EXPECT_FALSE(settings->activeInHierarchy());
  GameObject* quit = h->Find("Canvas/QuitPopup");
  EXPECT_FALSE(quit && quit->activeInHierarchy()) << "the back key went past the settings";
  EXPECT_EQ(h->ActiveSceneName(), "MainMenu");
}

// A won level left by the back key alone: won screen, map, main menu, then Quit.
TEST_F(BackKey, LeadsFromTheWonScreenToTheMenuAndQuitSavesAndExits) {
  auto back = [&](float seconds = 1) {
    Input::PressKey(Key::Escape);
    h->RunSeconds(seconds);
  };
  ASSERT_NO_FATAL_FAILURE(LevelOneFromTheMenu());
  BurgerPlayer bot{h};
  bot.PlayFirstDay();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm->_gameWin->activeSelf());
  back(0.1f);
  EXPECT_EQ(h->ActiveSceneName(), "Restaurant1") << "the won screen waits until it has shown the result";
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  if (h->Find("Canvas/GameWin/Panel/LuckyBox")) {
    // A first three-star win's lucky box takes the key first: it opens, then it closes.
    h->RunSeconds(1.5f);
    back(1);
    EXPECT_TRUE(h->Find("Canvas/GameWin/Panel/LuckyBox/Reward"));
    back(1);
    EXPECT_FALSE(h->Find("Canvas/GameWin/Panel/LuckyBox"));
    EXPECT_EQ(h->ActiveSceneName(), "Restaurant1");
  }
  back();
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(1.5f);
  CloseDailyWheel(*h);
  ASSERT_TRUE(TapThroughMapLesson(*h));  // the second level's lesson opens its popup
  if (h->Find("Canvas/LevelScreen")) back();
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));
  back();
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->RunSeconds(0.5f);
  back(0.2f);
  ASSERT_TRUE(h->Find("Canvas/QuitPopup"));
  back(0.2f);
  EXPECT_FALSE(h->Find("Canvas/QuitPopup")) << "the back key on the question stays";
  EXPECT_FALSE(Application::QuitRequested());
  ASSERT_TRUE(h->Tap("Canvas/QuitButton"));
  ASSERT_TRUE(h->Find("Canvas/QuitPopup"));
  ASSERT_TRUE(h->Tap("Canvas/QuitPopup/Panel/Quit"));
  EXPECT_TRUE(Application::QuitRequested());
  Application::ClearQuit();
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 2) << "the win is kept";
}

}  // namespace
}  // namespace ze::test
