// The desktop's back key: a running level pauses and continues; the map's level popup closes.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/LevelScreen.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;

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
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (1)"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

}  // namespace
}  // namespace ze::test
