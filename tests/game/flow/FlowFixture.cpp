/*
 * Gives the flow tests a known starting state and short ways through the game's scenes.
 * ResetFlowState clears what static fields keep between runs, while the FlowTest helpers load
 * scenes, move the device clock and take screenshots. The usual path is to boot, write the save,
 * and then go from the loading scene by way of the main menu to the map, since the save must be in
 * place before the scenes read it.
 */
#include "tests/game/flow/FlowFixture.h"

#include <cstdlib>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/WallClock.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/FlowDates.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/LevelEndLess.h"
#include "game/flow/MapController.h"
#include "game/flow/MapDrag.h"
#include "game/flow/PauseGameControll.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TutorialStep.h"
#include "game/online/PushOnLoadScene.h"
#include "game/upgrades/TutorialUpgrade.h"

namespace ze::test {

// Static fields survive scene loads and outlive a single test, so a new one that steers the flow
// needs a line here. The saved keys are not cleared: ClockTest calls this between sessions to act
// out a restart on the same save.
void ResetFlowState() {
  using S = GameSetting;
  TimerHeart::timeCoutHeart = 1800;
  TimerHeart::indexTime = 1;
  TimerHeart::timeWait_1heart = 1800;
  TimerHeart::timeLeft = 0;
  TimerHeart::isCoutingTimer = false;
  TimerHeart::saveAdsToday = false;
  GameLost::errorPlay = false;
  GameLost::erroEndless = 0;
  LevelEndLess::isLevelEndLess = false;
  S::numBuyEl = S::numCusDone = S::numCoiBuyEl = 0;
  GameLost::isSkip = false;
  GameLost::isGameLost = false;
  GameWin::winScreenCount = 0;
  GameWin::countWin = 0;
  HeartAnimationControl::isHeartAnimation = false;
  PauseGameControll::inPauseGame = false;
  MapController::isClickIconUpgrade = false;
  MapDrag::dragged = false;
  ResetAllTutorials();
  TutorialUpgrade::isTutorial = false;
  NotFireBoost::isUsedFromPause = BoostDoubleCoin::isUsedFromPause = BoostFastCook::isUsedFromPause = false;
  NotFireBoost::isUsed = BoostDoubleCoin::isUsed = BoostFastCook::isUsed = false;
  NotFireBoost::isTutorial = BoostDoubleCoin::isTutorial = BoostFastCook::isTutorial = false;
  S::useBoost1 = S::useBoost2 = S::useBoost3 = false;
  S::chooseBoost = 0;
  PushOnLoadScene::showCoinsIAPScreen = PushOnLoadScene::showGemsIAPScreen = false;
  GameData::notFireActive = GameData::doubleCoinActive = GameData::fastCookActive = false;
  GameData::reopenLevelAfterHeart = false;
  GameData::levelAwaitingHeart = 0;
  LoadData::fromUgrade = false;
  LoadData::levelScroll = 0;
  S::Num_Levels = 0;
  S::isFinish = 0;
  S::STAR1 = S::STAR2 = S::STAR3 = 0;
  S::Current_Coins = S::Current_Gems = S::Current_Heart = 0;
  S::numCombo = S::numTip = S::numCoinFood = S::numDoubleCoin = S::numCoinBin = 0;
  S::isBonusLevel = false;
  S::currentBonusLv = 0;
  S::rewardBonus = 0;
  S::isTestGame = false;
  S::isBoostHeart = false;
  S::showSpinedaily = false;
  S::NumberSBR = 0;
  S::isShowAdsOrSpOnMap = false;
  S::_gameState = S::GameState::isPlaying;
  // A test that ends on a paused level leaves the time scale at 0, which would freeze the scaled
  // time of the next one.
  Time::timeScale = 1;
  FlowDates::ResetSession();
}

void FlowTest::Load(const std::string& scene) {
  SceneManager::LoadImmediately(scene);
  h->Step();
}

// Moves are relative and add up. The session is not restarted here; callers that need it call
// FlowDates::StartSession afterwards.
void FlowTest::MoveClock(double seconds) {
  WallClock::Advance(std::chrono::duration_cast<WallClock::Clock::duration>(std::chrono::duration<double>(seconds)));
}

// With level 5 and 3 stars it writes numberStar5 as 3; zero stars write no key at all.
void FlowTest::ToTheMap(int level, int stars) {
  Boot("");
  PlayerPrefs::SetInt("Levels", level);
  if (stars > 0) PlayerPrefs::SetInt("numberStar" + std::to_string(level), stars);
  StartToTheMap();
}

// The assertions return only from this helper, so a caller that must stop wraps it in
// ASSERT_NO_FATAL_FAILURE.
void FlowTest::StartToTheMap(float settle) {
  Load("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(settle);
}

// Does nothing unless ZESTREL_SHOTS names a folder, so ordinary runs write no pictures.
void FlowTest::Shot(const std::string& name) {
  const char* dir = std::getenv("ZESTREL_SHOTS");
  if (dir && *dir && h) h->Screenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace ze::test
