// The shop as a player reaches it: from the main menu to the map's "+" buttons, a gem
// purchase in the test store's dialog with its reward flight, a cancelled and a declined
// purchase, the starter pack, and a restore on a wiped data folder with the same account.
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StarterPackControler.h"
#include "game/flow/TimeOffer.h"
#include "game/economy/UIIAPHandle.h"
#include "tests/game/economy/StoreFixture.h"
#include "tests/game/flow/FlowFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

constexpr const char* kShop = "Canvas/IAPScreen(Clone)";
constexpr const char* kDialog = "Canvas/StoreDialog(Clone)";

class ShopPlay : public FlowTest {
 protected:
  // From an empty data folder to the map, past its first lesson by taps (level 1 and back).
  void ToTheMap() {
    ResetStoreState();
    Boot("Loading");
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
    h->Step();
    ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
    h->RunSeconds(0.5f);
    ASSERT_TRUE(TapToAFreeMap(*h));
  }
  void OpenShop(const char* plus) {
    Shot("before-shop");
    ASSERT_TRUE(h->Tap(plus));
    h->RunSeconds(0.6f);
    ASSERT_TRUE(h->Find(kShop));
  }
  void Esc() {
    Input::PressKey(Key::Escape);
    h->Step();
  }
  TempStoreAccount account;
};

TEST_F(ShopPlay, GemsBoughtFlyToTheTopBarCancelAndDeclineTellThePlayer) {
  ToTheMap();
  ASSERT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), "3");
  OpenShop("Canvas/TopBarMap/GemBox/Plus");
  const std::string gems = std::string(kShop) + "/Panel/Pages/Gems";
  ASSERT_TRUE(h->Find(gems)) << "the gem page opens";
  EXPECT_FALSE(h->Find(std::string(kShop) + "/Panel/Pages/Coins"));
  EXPECT_EQ(h->TextOf(gems + "/Gem1/Amount"), "+15");
  EXPECT_EQ(h->TextOf(gems + "/Gem1/Buy/Price"), "$0.99");
  Shot("shop-gems");

  ASSERT_TRUE(h->Tap(gems + "/Gem1/Buy"));
  h->RunSeconds(0.3f);
  ASSERT_TRUE(h->Find(kDialog));
  EXPECT_TRUE(h->Find(std::string(kShop) + "/Panel/Loading")) << "the in-progress bar";
  EXPECT_EQ(h->TextOf(std::string(kDialog) + "/Box/Header/Label"), "Test store: nothing is charged");
  EXPECT_EQ(h->TextOf(std::string(kDialog) + "/Box/Price"), "$0.99");
  Shot("shop-dialog");
  ASSERT_TRUE(h->Tap(std::string(kDialog) + "/Box/BtnBuy"));
  h->RunSeconds(0.3f);
  EXPECT_FALSE(h->Find(kDialog));
  EXPECT_FALSE(h->Find(std::string(kShop) + "/Panel/Loading"));
  EXPECT_EQ(GameData::GetGems(), 18) << "credited before the effect";
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), "3") << "the counter waits for the flight";
  ASSERT_TRUE(UIIAPHandle::Instance);
  h->RunSeconds(5.2f);
  Shot("shop-flight");
  h->RunSeconds(1.7f);
  Shot("shop-reward-line");
  h->RunSeconds(3.3f);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/GemBox/txtGems"), "18");
  EXPECT_EQ(PlayerPrefs::GetInt("buyAnyThing"), 1);

  // A look at the starter pack from the shop, closed by Esc: the shop stays.
  ASSERT_TRUE(h->Tap(gems + "/StarterPackBtn"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/StarterPack(Clone)"));
  Esc();
  h->RunSeconds(0.7f);
  EXPECT_FALSE(h->Find("Canvas/StarterPack(Clone)"));
  ASSERT_TRUE(h->Find(kShop));
  // Esc closes the shop; a purchase was made, so no starter-pack offer follows.
  Esc();
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(kShop));
  EXPECT_FALSE(h->Find("Canvas/StarterPack"));

  // Coins: cancelled in the dialog, a quiet notice and the bar gone.
  OpenShop("Canvas/TopBarMap/CoinBox/Plus");
  const std::string coins = std::string(kShop) + "/Panel/Pages/Coins";
  ASSERT_TRUE(h->Find(coins));
  ASSERT_TRUE(h->Tap(coins + "/Coin1/Buy"));
  h->RunSeconds(0.3f);
  ASSERT_TRUE(h->Tap(std::string(kDialog) + "/Box/BtnCancel"));
  h->RunSeconds(0.3f);
  EXPECT_FALSE(h->Find(std::string(kShop) + "/Panel/Loading"));
  EXPECT_FALSE(h->Find(std::string(kShop) + "/Panel/ErrorPopup"));
  EXPECT_EQ(h->TextOf("Canvas/StoreNotice(Clone)/Box/Label"), "Purchase cancelled.");
  EXPECT_EQ(GameData::GetCoins(), 0);

  // Declined: the error popup, closed by its button; the second time by Esc.
  Shot("shop-cancelled");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(h->Tap(coins + "/Coin2/Buy"));
    h->RunSeconds(0.3f);
    ASSERT_TRUE(h->Tap(std::string(kDialog) + "/Box/BtnDecline"));
    h->RunSeconds(0.3f);
    ASSERT_TRUE(h->Find(std::string(kShop) + "/Panel/ErrorPopup"));
    EXPECT_EQ(h->TextOf(std::string(kShop) + "/Panel/ErrorPopup/Box/Message"),
              "The payment was declined. Nothing was charged.");
    if (round == 0) Shot("shop-declined");
    if (round == 0)
      ASSERT_TRUE(h->Tap(std::string(kShop) + "/Panel/ErrorPopup/Box/BtnOk"));
    else
      Esc();
    h->Step();
    EXPECT_FALSE(h->Find(std::string(kShop) + "/Panel/ErrorPopup"));
    EXPECT_TRUE(h->Find(kShop)) << "Esc closed only the error";
  }
  // The dialog's Esc is its cancel, and leaves the shop open.
  ASSERT_TRUE(h->Tap(coins + "/Coin3/Buy"));
  h->RunSeconds(0.3f);
  Esc();
  h->RunSeconds(0.3f);
  EXPECT_FALSE(h->Find(kDialog));
  EXPECT_TRUE(h->Find(kShop));
  EXPECT_EQ(GameData::GetCoins(), 0);
  ASSERT_TRUE(h->Tap(std::string(kShop) + "/Panel/BtnClose"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(kShop));
  // Nothing bought in that visit: the starter pack drops in; Esc sends it back up.
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/StarterPack"));
  EXPECT_NEAR(h->Find("Canvas/StarterPack")->transform()->localPosition().y, 0, 0.5f);
  Esc();
  h->RunSeconds(0.7f);
  EXPECT_FALSE(h->Find("Canvas/StarterPack"));
}

TEST_F(ShopPlay, TheShopsStarterPackIsBoughtOnceAndNeverOfferedAgain) {
  ToTheMap();
  OpenShop("Canvas/TopBarMap/GemBox/Plus");
  const std::string gems = std::string(kShop) + "/Panel/Pages/Gems";
  ASSERT_TRUE(h->Tap(gems + "/StarterPackBtn"));
  h->RunSeconds(1);
  const std::string sp = "Canvas/StarterPack(Clone)";
  ASSERT_TRUE(h->Find(sp));
  // The first-time sale runs: sale price, discount and the countdown.
  EXPECT_EQ(h->TextOf(sp + "/Panel/BtnBuy/Price"), "$2.99");
  EXPECT_EQ(h->TextOf(sp + "/Panel/Sale/Percent"), "40%\nOff");
  EXPECT_EQ(h->TextOf(sp + "/Panel/Info/Coins"), "x10000");
  EXPECT_EQ(h->TextOf(sp + "/Panel/Info/Gems"), "x 25");
  // 48 hours (or the debug build's six minutes) from the map's offer button's first showing,
  // less the way past the first lesson (level 1 and back, well under a minute); the label is
  // written once a second.
  const double left = TimeOffer::SecondsLeft("TimePack1");
  EXPECT_GT(left, GameSetting::FirstTimeOffer * 3600.0 - 60);
  int hours = 0, minutes = 0, seconds = 0;
  const std::string shown = h->TextOf(sp + "/Panel/Sale/Time");
  ASSERT_EQ(std::sscanf(shown.c_str(), "%dh %dm %d", &hours, &minutes, &seconds), 3) << shown;
  EXPECT_NEAR(hours * 3600 + minutes * 60 + seconds, left, 2) << shown;
  Shot("starter-pack");
  ASSERT_TRUE(h->Tap(sp + "/Panel/BtnBuy"));
  h->RunSeconds(0.3f);
  ASSERT_TRUE(h->Tap(std::string(kDialog) + "/Box/BtnBuy"));
  h->RunSeconds(0.3f);
  EXPECT_EQ(GameData::GetCoins(), 10000);
  EXPECT_EQ(GameData::GetGems(), 28);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsBuyStarterPack), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Money"), 3) << "the sale pack";
  h->RunSeconds(8.5f);
  Shot("starter-flight");
  ASSERT_TRUE(h->RunUntil([&] { return !h->Find(sp); }, 8)) << "the panel closes when its reward has played";
  h->RunSeconds(1);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/CoinBox/txtCoins"), "10000");
  EXPECT_FALSE(h->Find(gems + "/StarterPackBtn")) << "never offered again";
  EXPECT_EQ(GameSetting::SPPopupShow(), nullptr);
  ASSERT_TRUE(h->Tap(std::string(kShop) + "/Panel/BtnClose"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(kShop));
  EXPECT_FALSE(h->Find("Canvas/StarterPack"));
}

TEST_F(ShopPlay, ThePackSeriesMovesOnEachCloseAndStartsAgain) {
  ToTheMap();
  std::vector<int> shown;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(h->Tap("Canvas/Bottom/Packs"));
    h->RunSeconds(0.5f);
    ASSERT_TRUE(h->Find("Canvas/PackIAP(Clone)"));
    for (int p = 0; p < 7; ++p)
      if (h->Find("Canvas/PackIAP(Clone)/Panel/Pack" + std::to_string(p))) shown.push_back(p);
    if (i == 0) Shot("packs");
    // The first pack comes with its lesson, read and closed with its OK.
    if (i == 0) {
      ASSERT_TRUE(h->Tap("Canvas/PackIAP(Clone)/TutorialIAP/OK"));
      h->RunSeconds(0.3f);
      EXPECT_TRUE(PlayerPrefs::HasKey("TutorialIAP"));
    }
    EXPECT_FALSE(h->Find("Canvas/PackIAP(Clone)/TutorialIAP")) << "the lesson shows once";
    if (i % 2)
      Esc();
    else
      ASSERT_TRUE(h->Tap("Canvas/PackIAP(Clone)/Panel/BtnClose"));
    h->RunSeconds(0.5f);
    EXPECT_FALSE(h->Find("Canvas/PackIAP(Clone)"));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
}

TEST_F(ShopPlay, RestoreOnAWipedDataFolderOwnsTheStarterPackAgainCreditedOnce) {
  ToTheMap();
  // A new account has nothing to restore.
  ASSERT_TRUE(h->Tap("Canvas/BtnSetting"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnRestore"));
  h->RunSeconds(0.3f);
  EXPECT_EQ(h->TextOf("Canvas/StoreNotice(Clone)/Box/Label"), "There is nothing to restore.");
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnClose"));
  h->RunSeconds(3);
  OpenShop("Canvas/TopBarMap/CoinBox/Plus");
  ASSERT_TRUE(h->Tap(std::string(kShop) + "/Panel/Pages/Coins/StarterPackBtn"));
  h->RunSeconds(1);
  ASSERT_TRUE(h->Tap("Canvas/StarterPack(Clone)/Panel/BtnBuy"));
  h->RunSeconds(0.3f);
  ASSERT_TRUE(h->Tap(std::string(kDialog) + "/Box/BtnBuy"));
  h->RunSeconds(0.3f);
  ASSERT_EQ(GameData::GetCoins(), 10000);

  // Same store account, empty data folder.
  ToTheMap();
  ASSERT_EQ(GameData::GetCoins(), 0);
  ASSERT_FALSE(PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack));
  ASSERT_TRUE(h->Tap("Canvas/BtnSetting"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Find("Canvas/Setting/Panel/BtnRestore"));
  Shot("settings-restore");
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnRestore"));
  h->RunSeconds(0.3f);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsBuyStarterPack), 1) << "owned again";
  EXPECT_EQ(GameData::GetCoins(), 10000);
  EXPECT_EQ(GameData::GetGems(), 3 + 25);
  EXPECT_FALSE(h->Find("Canvas/Setting/Panel/BtnRestore"));
  EXPECT_EQ(h->TextOf("Canvas/StoreNotice(Clone)/Box/Label"), "Purchases restored.");
  // Asking again credits nothing: this install has credited that transaction.
  IAPControler::instance->RestorePurchases();
  h->RunSeconds(0.3f);
  EXPECT_EQ(GameData::GetCoins(), 10000);
  h->RunSeconds(14);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/CoinBox/txtCoins"), "10000");
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnClose"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/Setting"));
}

}  // namespace
}  // namespace ze::test
