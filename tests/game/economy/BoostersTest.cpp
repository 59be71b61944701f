// Boosters: the three level-start slots on the level screen and in the pause menu, their
// buy popups, and the two boosters used during a level (stop time, serve fast).
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/BoostFastFood.h"
#include "game/economy/BoostTimeCharacter.h"
#include "game/economy/BuyBoost.h"
#include "game/economy/NotFireBoost.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/play/PlayFixture.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

const std::string kSlots = "Canvas/LevelScreen/Panel/Boosters/";

// Each test starts from an already booted game. Tests that loop over cases call ResetFlowState and
// Boot again for each case, so that no save or booster switch carries over.
class BoosterSlots : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
  }
  // The map of a save that reached `levels`, with the level screen of node `node` open.
  void OpenLevelScreen(int levels, int node) {
    // The reached level and the lesson flag must be stored before the map loads, since the map
    // builds its nodes and lessons from them.
    PlayerPrefs::SetInt("Levels", levels);
    PlayerPrefs::SetInt("TutorialMap1", 1);
    Load("Map");
    h->RunSeconds(0.5f);
    if (h->Find("Canvas/LevelScreen")) {  // the map opens the reached level's popup itself
      h->Tap("Canvas/LevelScreen/Panel/Close");
      h->RunSeconds(0.5f);
    }
    // The path leads into the first restaurant's group, so the node has to be one of its levels.
    ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (" + std::to_string(node) + ")"));
    h->RunSeconds(0.5f);
    ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  }
  // A part that is not shown is not found, so a null result stands for hidden.
  bool Shown(const std::string& slot, const char* part) { return h->Find(kSlots + slot + "/" + part) != nullptr; }
};

// The unlock key decides first: a locked slot shows neither tile nor badge even with 4 uses in
// stock. Once unlocked, a count of 0 offers Buy and a higher count shows the badge.
TEST_F(BoosterSlots, SlotStatesOnTheLevelScreen) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    int count;
    bool lock, tile, buy, badge;
    const char* shown;
  } cases[] = {
      {"locked", {}, 4, true, false, false, false, ""},
      {"empty", {"startBoost1", "TutorialBoost1"}, 0, false, true, true, false, ""},
      {"owned", {"startBoost1", "TutorialBoost1"}, 4, false, true, false, true, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFlowState();
    Boot("");
    for (const char* k : c.keys) PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt(PrefKeys::NumberNotFire, c.count);
    OpenLevelScreen(4, 4);
    EXPECT_EQ(Shown("Boost1", "Lock"), c.lock);
    EXPECT_EQ(Shown("Boost1", "Item"), c.tile);
    EXPECT_EQ(Shown("Boost1", "Buy"), c.buy);
    EXPECT_EQ(Shown("Boost1", "Count"), c.badge);
    if (c.badge) {
      EXPECT_EQ(h->TextOf(kSlots + "Boost1/Count/Value"), c.shown);
    }
    EXPECT_EQ(GameData::GetNotFireCount(), c.count) << "showing grants nothing";
    // An empty slot's toggle only clicks.
    if (c.tile) {
      h->Tap(kSlots + "Boost1/Item");
      // Tapping the tile switches the booster on only when there is a use to spend. With a count
      // of 0 the flag stays false.
      EXPECT_EQ(GameData::notFireActive, c.count > 0);
    }
  }
}

// The badge shows what would be left, 3 - 1 = 2, while the stock stays at 3. The use is charged
// when a level starts, so switching back and forth costs nothing.
TEST_F(BoosterSlots, SwitchingOnShowsOneLessSwitchingOffRestoresAndReopeningClears) {
  for (const char* k : {"startBoost1", "TutorialBoost1"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetInt(PrefKeys::NumberNotFire, 3);
  OpenLevelScreen(4, 4);
  ASSERT_TRUE(h->Tap(kSlots + "Boost1/Item"));
  EXPECT_TRUE(Shown("Boost1", "Check"));
  EXPECT_EQ(h->TextOf(kSlots + "Boost1/Count/Value"), "2");
  // Two flags are set together: one for the booster's effect and one for the choice made on the
  // slot. Switching off has to clear both.
  EXPECT_TRUE(GameData::notFireActive && S::useBoost1);
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Tap(kSlots + "Boost1/Item"));
  EXPECT_FALSE(Shown("Boost1", "Check"));
  EXPECT_EQ(h->TextOf(kSlots + "Boost1/Count/Value"), "3");
  EXPECT_FALSE(GameData::notFireActive || S::useBoost1);
  EXPECT_EQ(GameData::GetNotFireCount(), 3) << "switching spends nothing";
  // On again, then the screen is closed and reopened: the choice is gone.
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Tap(kSlots + "Boost1/Item"));
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Close"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (4)"));
  h->RunSeconds(0.5f);
  // The flags are static and outlive the closed screen, so opening it again has to reset them.
  EXPECT_FALSE(GameData::notFireActive);
  EXPECT_FALSE(Shown("Boost1", "Check"));
}

TEST_F(BoosterSlots, TheBuyPopupSellsThreeForFiveGemsAndShortOfGemsOpensTheGemPage) {
  // 5 gems are exactly the price and 4 are one short, which covers both sides of the limit.
  for (int gems : {5, 4}) {
    SCOPED_TRACE(gems);
    ResetFlowState();
    Boot("");
    // The AddNumber key marks the free uses as already given. Without it the slot could start with
    // a stock and show no Buy button.
    for (const char* k : {"startBoost2", "TutorialBoost2", "AddNumberDoubleCoin4"}) PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, gems);
    OpenLevelScreen(11, 11);
    ASSERT_TRUE(h->Tap(kSlots + "Boost2/Buy"));
    h->RunSeconds(0.4f);
    ASSERT_TRUE(h->Find(kSlots + "BuyPopup"));
    EXPECT_EQ(S::chooseBoost, 2);
    EXPECT_NE(h->TextOf(kSlots + "BuyPopup/Panel/Content"), "") << "the double coin's description";
    // Cleared first, so finding it true below proves that this tap set it.
    GameData::shopOpensOnGems = false;
    ASSERT_TRUE(h->Tap(kSlots + "BuyPopup/Panel/Buy"));
    h->RunSeconds(0.4f);
    if (gems == 5) {
      // The purchase pays 5 gems for three uses, refreshes the badge behind the popup and closes
      // the popup.
      EXPECT_EQ(GameData::GetGems(), 0);
      EXPECT_EQ(GameData::GetDoubleCoinCount(), 3);
      EXPECT_EQ(h->TextOf(kSlots + "Boost2/Count/Value"), "3");
      EXPECT_FALSE(h->Find(kSlots + "BuyPopup"));
    } else {
      EXPECT_EQ(GameData::GetGems(), 4);
      EXPECT_EQ(GameData::GetDoubleCoinCount(), 0);
      EXPECT_TRUE(GameData::shopOpensOnGems);
      // The back key closes what is on top first: the shop, the offer after it, the popup.
      ASSERT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
      // Each press of the back key must close one layer only. If one press reached two of them,
      // the popup would already be gone in the next check.
      Input::PressKey(Key::Escape);
      h->RunSeconds(0.4f);
      EXPECT_FALSE(h->Find("Canvas/IAPScreen(Clone)"));
      EXPECT_TRUE(h->Find(kSlots + "BuyPopup"));
      // A shop left without a purchase on the map offers the starter pack.
      ASSERT_TRUE(h->Find("Canvas/StarterPack"));
      Input::PressKey(Key::Escape);
      h->RunSeconds(0.7f);
      EXPECT_FALSE(h->Find("Canvas/StarterPack"));
      Input::PressKey(Key::Escape);
      h->RunSeconds(0.4f);
      EXPECT_FALSE(h->Find(kSlots + "BuyPopup"));
      EXPECT_TRUE(h->Find("Canvas/LevelScreen"));
    }
  }
}

// From a save at level 6 with 20 gems: node 6 unlocks the no-fire booster with three free
// uses, the first free; a later level charges one; the in-level boosters; the pause menu.
TEST_F(BoosterSlots, FromTheMenuTheFirstBoosterUnlocksIsFreeOnceThenChargesOnce) {
  PlayerPrefs::SetInt("Levels", 6);
  PlayerPrefs::SetInt("TutorialMap1", 1);
  PlayerPrefs::SetInt(PrefKeys::PlayerGems, 20);
  Load("MainMenu");
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(1);
  CloseDailyWheel(*h);
  // Handles both ways in: the map may have opened the level's popup by itself, or the node has to
  // be tapped.
  if (!h->Find("Canvas/LevelScreen")) {
    ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (6)"));
  }
  h->RunSeconds(0.2f);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  EXPECT_EQ(PlayerPrefs::GetInt("startBoost1"), 1);
  EXPECT_EQ(GameData::GetNotFireCount(), 3) << "three free uses";
  // This key records that the free uses were given. It is what the later visit to the same node
  // relies on to keep the count from rising again.
  EXPECT_TRUE(PlayerPrefs::HasKey("AddNumberNotFire4"));
  EXPECT_TRUE(NotFireBoost::isTutorial);
  h->RunSeconds(1.6f);
  EXPECT_TRUE(h->Find(kSlots + "Boost1/starUpgrade(Clone)")) << "the slot's highlight ends in a star burst";
  Shot("boosters-unlock");
  // The map lesson points at the slot: its copy switches the booster on, then its OK.
  ASSERT_EQ(TutorialMap::currentStep, 5);
  ASSERT_TRUE(TapLessonPanel(*h));
  // Switching on during the introduction leaves the badge at 3, where a normal use would show 2.
  EXPECT_TRUE(NotFireBoost::isUsed);
  EXPECT_EQ(h->TextOf(kSlots + "Boost1/Count/Value"), "3") << "the introduction's use is free";
  ASSERT_EQ(TutorialMap::currentStep, 9);
  ASSERT_TRUE(TapLessonPanel(*h));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialBoost1"));
  EXPECT_FALSE(ShownLessonPanel());
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  h->RunSeconds(1);
  EXPECT_TRUE(GameData::notFireActive);
  // The level has started with the booster active, yet the stock is still 3. With isTutorial
  // cleared, the next level charges as usual.
  EXPECT_EQ(GameData::GetNotFireCount(), 3);
  EXPECT_FALSE(NotFireBoost::isTutorial);
  Shot("boosters-level6");

  // The in-level boosters: 5 each to start.
  EXPECT_EQ(h->TextOf("Canvas/LevelBoosters/StopTime/Count/Value"), "5");
  EXPECT_EQ(h->TextOf("Canvas/LevelBoosters/ServeFast/Count/Value"), "5");
  GameManage* gm = GameManage::instance.get();
  // The level's lesson panels are read and closed with their OK until a customer sits.
  auto seated = [&] {
    // Customers who are still walking in do not count, because the boosters tapped below act on
    // seated ones.
    for (auto* p : gm->Background->GetComponentsInChildren<PlayerController>())
      if (p->_isSeated) return true;
    return false;
  };
  // Gives the level up to 60 seconds. Each round closes whichever lesson panels are open, since an
  // open one could hold the level up, and then lets one second pass.
  for (int second = 0; second < 60 && !seated(); ++second) {
    for (int step = 0; step < 30; ++step)
      if (std::string ok = "Canvas/Tutorial/Step" + std::to_string(step) + "/Ok"; h->Find(ok)) h->Tap(ok);
    h->RunSeconds(1);
  }
  ASSERT_TRUE(seated());
  ASSERT_TRUE(h->Tap("Canvas/LevelBoosters/StopTime"));
  EXPECT_EQ(h->TextOf("Canvas/LevelBoosters/StopTime/Count/Value"), "4");
  // The stock in the preferences must drop together with the number on the button, so the use is
  // spent at once and not at the end of the level.
  EXPECT_EQ(PlayerPrefs::GetInt(BoostTimeCharacter::kKey), 4);
  EXPECT_TRUE(h->Find("Canvas/LevelBoosters/StopTime/Timer"));
  for (auto* p : gm->Background->GetComponentsInChildren<PlayerController>())
    if (p->_isSeated) {
      EXPECT_TRUE(p->isStopTime);
    }
  Shot("boosters-freeze");
  // Taken after the freeze and just before serving, so the gain can be put down to ServeFast.
  const int coins = S::Current_Coins;
  ASSERT_TRUE(h->Tap("Canvas/LevelBoosters/ServeFast"));
  EXPECT_EQ(h->TextOf("Canvas/LevelBoosters/ServeFast/Count/Value"), "4");
  EXPECT_GT(S::Current_Coins, coins) << "the seated orders are served at once";

  // The pause menu shows the booster in effect, ticked and not switchable.
  ASSERT_TRUE(h->Tap("Canvas/TopBar/Pause"));
  h->RunSeconds(0.5f);
  const std::string pause = "Canvas/PausePopup/Panel/Boosters/";
  Shot("boosters-pause");
  EXPECT_TRUE(h->Find(pause + "Boost1/Check"));
  Button* tile = h->Find(pause + "Boost1/Item")->GetComponent<Button>();
  // The booster was chosen before the level and is already in effect, so the pause menu shows it
  // but does not let it be switched off.
  EXPECT_FALSE(tile->interactable);
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Panel/Quit"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));

  // The next level with the booster on charges one use. The lost heart's lesson comes first.
  h->RunSeconds(1.5f);
  ASSERT_TRUE(TapThroughMapLesson(*h));
  if (!h->Find("Canvas/LevelScreen")) {
    ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (6)"));
  }
  h->RunSeconds(0.5f);
  // Opening the same node again finds the grant key set, so the stock is still 3 and not 6.
  EXPECT_EQ(GameData::GetNotFireCount(), 3) << "no second grant";
  ASSERT_TRUE(h->Tap(kSlots + "Boost1/Item"));
  // The badge already shows 2 while the stock is still 3; starting the level then brings the stock
  // down to match.
  EXPECT_EQ(h->TextOf(kSlots + "Boost1/Count/Value"), "2");
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  h->RunSeconds(1);
  EXPECT_EQ(GameData::GetNotFireCount(), 2);
}

TEST_F(BoosterSlots, ABoosterSwitchedOnInThePauseIsAppliedOnContinueAndChargedOnce) {
  // Both boosters are unlocked, taught and past their free grant, so no lesson or gift changes the
  // counts during the test.
  for (const char* k : {"startBoost1", "TutorialBoost1", "AddNumberNotFire4", "startBoost3", "TutorialBoost3",
                        "AddNumberFastCook4"})
    PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetInt(PrefKeys::NumberFastCook, 2);
  OpenLevelScreen(16, 16);
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  h->RunSeconds(5);  // the pause button shows once the level's start card has gone
  ASSERT_TRUE(h->Tap("Canvas/TopBar/Pause"));
  h->RunSeconds(0.5f);
  const std::string pause = "Canvas/PausePopup/Panel/Boosters/";
  EXPECT_FALSE(h->Find(pause + "Boost1/Check"));
  ASSERT_TRUE(h->Tap(pause + "Boost3/Item"));
  // A choice made in the pause menu is only noted here. It takes effect, and is paid for, when the
  // level continues.
  EXPECT_TRUE(BoostFastCook::isUsedFromPause);
  ASSERT_TRUE(h->Tap("Canvas/PausePopup/Panel/Continue"));
  h->RunSeconds(0.5f);
  EXPECT_TRUE(GameData::fastCookActive);
  // One of the two uses is spent. Clearing useBoost3 afterwards keeps a later UseBoost from
  // charging for the same choice again.
  EXPECT_EQ(GameData::GetFastCookCount(), 1);
  EXPECT_FALSE(S::useBoost3) << "charged once";
}

TEST(LevelBoosters, TheStockOfNoneAppliesNothingAtLevelStart) {
  PlayFixture f({.goal = 1, .customers = 3});
  // The flags claim a booster that the stock cannot cover. UseBoost has to check the count itself,
  // switch the effect off and leave the stock at 0 instead of -1.
  PlayerPrefs::SetInt(PrefKeys::NumberNotFire, 0);
  GameData::notFireActive = true;
  S::useBoost1 = true;
  f.gm().UseBoost();
  EXPECT_FALSE(GameData::notFireActive);
  EXPECT_EQ(GameData::GetNotFireCount(), 0);
}

TEST(LevelBoosters, TheFreezeHoldsOnlySeatedCustomersAndSkipsOnesGoneMeanwhile) {
  // Customers arrive one second apart, so some can still be walking in when the first has sat
  // down. The patience of 60 seconds outlasts the 16 second wait further down.
  PlayFixture f({.goal = 1, .customers = 4, .patience = 60, .delayMin = 1, .delayMax = 1});
  Harness& h = f.h();
  ASSERT_TRUE(f.RunUntilSeated(1, 30));
  BoostTimeCharacter* stop = h.Find("Canvas/LevelBoosters/StopTime")->GetComponent<BoostTimeCharacter>();
  stop->StopTimeCharacter();
  std::vector<PlayerController*> frozen, free;
  // Sorts the customers by their state right after the freeze. One who sits down later belongs to
  // neither check.
  for (auto* p : f.Customers()) (p->_isSeated ? frozen : free).push_back(p);
  for (auto* p : frozen) EXPECT_TRUE(p->isStopTime);
  for (auto* p : free) EXPECT_FALSE(p->isStopTime) << "one still walking in is not frozen";
  // One is served and leaves during the freeze; the end of it still releases the rest.
  frozen.front()->CompleteOder();
  // Long enough for the freeze to run out. The seated customers are then asked for anew, because
  // the pointers collected earlier may belong to customers who have left.
  h.RunSeconds(16);
  EXPECT_FALSE(h.Find("Canvas/LevelBoosters/StopTime/Timer"));
  for (auto* p : f.Seated()) EXPECT_FALSE(p->isStopTime);
}

TEST(LevelBoosters, BuyBoostSellsOnlyAtCountZeroAndShortOfGemsOpensTheGemShop) {
  Harness h;
  GameObject* shop = GameObject::Create("GemShop", nullptr, true);
  shop->SetActive(false);
  GameObject* popup = GameObject::Create("BuyBoost", nullptr, true);
  BuyBoost* buy = popup->AddComponent<BuyBoost>();
  // This text selects which booster the popup sells, and so which stock is checked and filled.
  buy->kindBoost = "DoubleCoin";
  buy->GemShop = shop;
  struct Case {
    int gems, count, gemsAfter, countAfter;
    bool shopOpen;
  } cases[] = {{5, 0, 0, 3, false}, {9, 1, 9, 1, false}, {4, 0, 4, 0, true}};
  // With 5 gems and no stock the sale goes through. With one use left nothing is sold although 9
  // gems would cover it, and the shop stays shut. With 4 gems and no stock the gem shop opens
  // instead.
  for (const Case& c : cases) {
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, c.gems);
    PlayerPrefs::SetInt(PrefKeys::NumberDoubleCoin, c.count);
    shop->SetActive(false);
    // A click closes the popup whatever its outcome, so it has to be switched on again for each
    // row.
    popup->SetActive(true);
    buy->ClickBuyBoost();
    EXPECT_EQ(GameData::GetGems(), c.gemsAfter) << c.gems << "/" << c.count;
    EXPECT_EQ(GameData::GetDoubleCoinCount(), c.countAfter);
    EXPECT_EQ(shop->activeSelf(), c.shopOpen);
    EXPECT_FALSE(popup->activeSelf());
  }
}

}  // namespace
}  // namespace ze::test
