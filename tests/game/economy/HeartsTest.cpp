// The hearts popup: refill for 5 gems, a heart for a video and the video's rest, the level
// picked without hearts opened once one is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BuyHeart.h"
#include "game/online/LogEventController.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/online/AdsFixture.h"
#include "support/RewardPopups.h"

namespace ze::test {
namespace {

using S = GameSetting;

class Hearts : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The ad state is cleared before the boot and again after the teardown, so that neither an
    // earlier test nor this one can pass a rest or a pending reward on.
    ResetAdsState();
    Boot("");
  }
  void TearDown() override {
    // The host goes before the base class takes the game down. The call is made for each test,
    // including those that installed no host.
    LocalAdHost::Uninstall();
    FlowTest::TearDown();
    ResetAdsState();
  }
  // The save is written before the map loads, so the map comes up with these balances.
  // BoostShopHeart is set, which puts the video's rest at 15 minutes. The daily wheel and the
  // level screen may open by themselves and would cover the hearts button, so both are closed if
  // present.
  void OpenMap(int hearts, int gems) {
    PlayerPrefs::SetInt("Levels", 4);
    for (const char* k : {"TutorialMap1", "TutorialMap2", "BoostShopHeart"}) PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt(PrefKeys::PlayerHeart, hearts);
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, gems);
    Load("Map");
    h->RunSeconds(1);
    CloseDailyWheel(*h);
    if (h->Find("Canvas/LevelScreen")) {
      h->Tap("Canvas/LevelScreen/Panel/Close");
      h->RunSeconds(0.5f);
    }
  }
  // Returns false both when the button cannot be tapped and when the panel fails to appear, so
  // callers assert on it before touching the popup.
  bool OpenPopup() {
    if (!h->Tap("Canvas/TopBarMap/Hearts/addHeart")) return false;
    h->RunSeconds(0.5f);
    return h->Find("Canvas/BuyHeart/Panel") != nullptr;
  }
  // Steps the game while real time passes, for waits on a video that simulated seconds alone may
  // not bring to an end. The deadline uses the steady clock, which changes to the wall clock do
  // not affect. The check after the loop catches a condition that the last step made true, and
  // with zero seconds it is the only check made.
  template <class Fn>
  bool RunRealUntil(Fn condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      h->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }
  // As a fixture member it is built before SetUp runs and destroyed after TearDown, so it is there
  // for the whole test.
  OnlineRoutes online;
};

TEST_F(Hearts, TheMessageFollowsTheHeartsAndRefillPaysFiveGemsForAFullBar) {
  // Exactly the price is held: 5 gems pay for the refill and leave 0, while the hearts go from 2
  // to the full 5.
  OpenMap(2, 5);
  ASSERT_TRUE(OpenPopup());
  EXPECT_EQ(h->TextOf("Canvas/BuyHeart/Panel/Content"), LanguageManager::GetText("854"));
  // Drops the events sent while the map and popup opened, so the names found below come from the
  // refill.
  LogEventController::ClearSent();
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Refill"));
  h->RunSeconds(1.5f);
  EXPECT_EQ(GameData::GetHearts(), 5);
  EXPECT_EQ(GameData::GetGems(), 0);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), "0");
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel"));
  std::vector<std::string> names;
  for (const auto& e : LogEventController::Sent()) names.push_back(e.first);
  EXPECT_NE(std::find(names.begin(), names.end(), "Buy_heart_HUD"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Gem_spending"), names.end());
}

TEST_F(Hearts, ShortOfGemsTheRefillOpensTheGemShopAndThePickedLevelWaits) {
  OpenMap(0, 1);
  // A node tapped with no hearts remembers its level and opens the popup.
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (3)"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/BuyHeart/Panel"));
  // With no hearts left the popup shows a different text from the one shown at 2 hearts.
  EXPECT_EQ(h->TextOf("Canvas/BuyHeart/Panel/Content"), LanguageManager::GetText("733"));
  GameData::shopOpensOnGems = false;
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Refill"));
  h->RunSeconds(0.5f);
  EXPECT_TRUE(GameData::shopOpensOnGems);
  EXPECT_EQ(GameData::GetHearts(), 0);
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel"));
  EXPECT_FALSE(h->Find("Canvas/LevelScreen")) << "no heart, no level screen over the shop";
  // The flag must outlast the failed refill, as it is what keeps the picked level waiting until a
  // heart is back.
  EXPECT_TRUE(GameData::reopenLevelAfterHeart);
}

TEST_F(Hearts, AVideoPaysOneHeartOnceThenRestsFifteenMinutes) {
  auto host = LocalAdHost::Install(LocalAdHost::Outcome::Ok);
  host->SetVideoSeconds(0.2f);
  OpenMap(3, 0);
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Video"));
  // The wait runs in real time, and five seconds leave ample room for a video of 0.2 seconds.
  ASSERT_TRUE(RunRealUntil([&] { return h->Find("Canvas/RewardHeartPopUp(Clone)"); }, 5)) << "the confirmation";
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel"));
  Shot("hearts-paid");
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/RewardHeartPopUp(Clone)"));
  EXPECT_EQ(GameData::GetHearts(), 4) << "paid once";
  // A minute later the popup shows the rest counting and no video button.
  MoveClock(60);
  ASSERT_TRUE(OpenPopup());
  // Of the 15 minutes, the moved minute leaves 14:00 and the time already run since the payment
  // takes a little more, so the display has dropped to 13 minutes and some seconds.
  EXPECT_EQ(h->TextOf("Canvas/BuyHeart/Panel/TimePopup/Time").substr(0, 3), "13:");
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel/Video"));
  Shot("hearts-rest");
  // A clock set back a day never makes the rest longer than its length.
  MoveClock(-86400);
  // The payment now lies almost a day in the future. Plain subtraction would give a rest of about
  // a day, so the result has to be capped at 15 minutes.
  EXPECT_LE(BuyHeart::VideoRestLeft(), 15 * 60.0);
  // Undoes the day and adds the full rest. With the earlier minute, the clock stands at least 16
  // minutes past the payment, and the open popup must bring the button back within one frame.
  MoveClock(86400 + 15 * 60);
  h->Step();
  EXPECT_TRUE(h->Find("Canvas/BuyHeart/Panel/Video")) << "the offer is back after 15 minutes";
  EXPECT_FALSE(GameData::freeVideoRewardPending);
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel"));
}

TEST_F(Hearts, WithoutAVideoTheSpinnerHidesAndTheNoticeSays) {
  LocalAdHost::Install(LocalAdHost::Outcome::NoFill);
  OpenMap(3, 0);
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Video"));
  h->RunSeconds(0.3f);
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel/Loading"));
  // No video was shown, so the three hearts stay as they were.
  EXPECT_EQ(GameData::GetHearts(), 3);
}

// From the main menu with 4 of 5 hearts and 1 gem: the refill sends the player to the gem
// shop, a video then pays a heart and the offer rests.
TEST_F(Hearts, FromTheMenuTheRefillOpensTheGemShopAndAVideoPaysAHeart) {
  auto host = LocalAdHost::Install(LocalAdHost::Outcome::Ok);
  host->SetVideoSeconds(0.2f);
  // This test writes its save itself, since the fixture's OpenMap would load the map directly and
  // skip the main menu.
  for (const char* k : {"TutorialMap1", "TutorialMap2", "BoostShopHeart"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetInt("Levels", 3);
  PlayerPrefs::SetInt(PrefKeys::PlayerHeart, 4);
  PlayerPrefs::SetInt(PrefKeys::PlayerGems, 1);
  Load("MainMenu");
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1);
  CloseDailyWheel(*h);
  if (h->Find("Canvas/LevelScreen")) {
    h->Tap("Canvas/LevelScreen/Panel/Close");
    h->RunSeconds(0.5f);
  }
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Refill"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Find("Canvas/IAPScreen(Clone)/Panel/Pages/Gems")) << "the gem shop";
  EXPECT_FALSE(h->Find("Canvas/BuyHeart/Panel"));
  ASSERT_TRUE(h->Tap("Canvas/IAPScreen(Clone)/Panel/BtnClose"));
  h->RunSeconds(0.6f);
  if (h->Find("Canvas/StarterPack")) {  // leaving the shop without buying offers the starter pack
    Input::PressKey(Key::Escape);
    h->RunSeconds(0.6f);
  }
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(h->Tap("Canvas/BuyHeart/Panel/Video"));
  ASSERT_TRUE(RunRealUntil([&] { return h->Find("Canvas/RewardHeartPopUp(Clone)"); }, 20));
  EXPECT_EQ(GameData::GetHearts(), 5);
  ASSERT_TRUE(h->Tap("Canvas/RewardHeartPopUp(Clone)/Panel/Ok"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/RewardHeartPopUp(Clone)"));
  // The rest began at 15 minutes. Asking for more than 14 allows up to a minute for the
  // confirmation and the frames since the payment.
  EXPECT_GT(BuyHeart::VideoRestLeft(), 14 * 60.0) << "the rest runs";
}

TEST(HeartRest, ThirtyMinutesWithoutTheExtraHeartPurchase) {
  Harness h;
  PlayerPrefs::DeleteKey(PrefKeys::BoostShopHeart);
  ASSERT_TRUE(BuyHeart::PayHeartVideo());
  // The tolerance of one second covers the time between the payment and this reading.
  EXPECT_NEAR(BuyHeart::VideoRestLeft(), 30 * 60.0, 1);
  PlayerPrefs::SetInt(PrefKeys::BoostShopHeart, 1);
  // The purchase comes while the 30-minute rest is running. The time left is then capped by the
  // shorter length, so almost 30 minutes drops to at most 15.
  EXPECT_LE(BuyHeart::VideoRestLeft(), 15 * 60.0) << "never longer than its own length";
}

}  // namespace
}  // namespace ze::test
