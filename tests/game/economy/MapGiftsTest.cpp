// The map's video gifts and the reward popups: by taps from the main menu, every video road
// by the host's outcome, the share and promotion rewards paid once, the free hearts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Paths.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/economy/FreeCoinGem.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/economy/RewardPromote.h"
#include "game/economy/WatchAd.h"
#include "game/economy/WheelScene.h"
#include "game/economy/reward1Gem.h"
#include "game/economy/RewardGemAchi.h"
#include "game/economy/RewardHeart.h"
#include "game/economy/UIRewardHeart.h"
#include "engine/ui/Text.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/LanguageManager.h"
#include "support/RewardPopups.h"
#include "tests/game/online/AdsFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using Outcome = LocalAdHost::Outcome;
// Every object under the free-coins popup is looked up by adding to this path. "(Clone)" is part
// of the name an instantiated prefab carries, so the paths need it.
const std::string kFree = "Canvas/FreeCoinGem(Clone)/Panel";

// Fixture that brings up the map, runs a video or popup, and compares the wallet before and after.
// The inherited harness moves game time with Step and RunSeconds, while the local ad host plays
// its video in real time, so a test that waits for a video needs RunRealUntil. Tests either tap
// through the canvas or call a popup's method directly. Balances, the video count and the
// once-only marks are read back through GameData, MapVideoAllowance and PlayerPrefs.
class MapGifts : public AdsTest {
 protected:
  // The preferences are written before the scene loads, so its objects find them in place when
  // they start. Calling this after PlayerPrefs::DeleteAll is fine; the other order would wipe what
  // it sets.
  void OpenMap() {
    for (const char* k : {"TutorialMap1", "TutorialMap2", "TutorialSubHeart", "TutorialBoost3", "BoostShopHeart"})
      PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt("Levels", 4);
    PlayerPrefs::SetInt("SpineWhell_Open", 1);
    PlayerPrefs::SetInt("day_spine_open", 20260302);
    SceneManager::LoadImmediately("Map");
    h->RunSeconds(1);
    // The level screen need not come up with the map, so it is closed only when found. The tests
    // then start from the bare map.
    if (h->Find("Canvas/LevelScreen/Panel")) h->Tap("Canvas/LevelScreen/Panel/Close");
    h->RunSeconds(0.5f);
  }
  // Real-time frames while the host plays its short video.
  template <class Fn>
  bool RunRealUntil(Fn condition, double seconds) {
    // The test:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function and takes no harness.
    return test::RunRealUntil(*h, condition, seconds);
  }
  void Shot(const std::string& name) {
    // Pictures are taken only when the variable is set and not empty. An empty value would
    // otherwise give a path starting at the root folder.
    if (const char* dir = std::getenv("ZESTREL_SHOTS"); dir && *dir) h->Screenshot(std::string(dir) + "/" + name + ".png");
  }
  // Tests compare two of these snapshots, so the balance a new game starts with does not matter.
  void Wallet(int& coins, int& gems) {
    coins = GameData::GetCoins();
    gems = GameData::GetGems();
  }
};

struct Road {
  // The name serves twice: it labels a failure and picks the branch that starts the video, so
  // renaming a road means changing the branch too.
  const char* name;
  int coins, gems;  // paid by a granted video
};

// Runs four outcomes over five roads, twenty fresh maps in all. Free coins with Ok must add 100
// coins and count one video; the same road with Skip must leave both the wallet and the count
// alone.
TEST_F(MapGifts, EveryVideoRoadPaysOnceForAGrantedVideoAndNothingOtherwise) {
  const Outcome outcomes[] = {Outcome::Ok, Outcome::Duplicate, Outcome::Skip, Outcome::Fail};
  // The wheel stands at 0 and 0 because its video pays a spin, which is checked through SpinTime
  // instead of the wallet.
  const Road roads[] = {{"watch-ad", 0, 1}, {"free coins", 100, 0}, {"free gems", 0, 1}, {"gift", 100, 0}, {"wheel", 0, 0}};
  for (Outcome o : outcomes)
    for (const Road& r : roads) {
      SCOPED_TRACE(std::string(r.name) + " outcome " + std::to_string(int(o)));
      // The video count is compared with exactly 1, not with an earlier reading, so it must start
      // from nothing. Without this, the second granted road would read 2.
      PlayerPrefs::DeleteAll();
      OpenMap();
      Attach(o, 0.05f);
      // A duplicate answer from the host pays the player just as Ok does; Skip and Fail pay
      // nothing.
      const bool granted = o == Outcome::Ok || o == Outcome::Duplicate;
      int coins, gems;
      // Read once the map is up, so whatever opening it does to the balance stays out of the
      // difference.
      Wallet(coins, gems);
      const std::string road = r.name;
      if (road == "watch-ad") {
        WatchAd::Show()->GetComponent<WatchAd>()->WatchVideo();
      } else if (road == "free coins" || road == "free gems" || road == "gift") {
        FreeCoinGem* f = FreeCoinGem::Show()->GetComponent<FreeCoinGem>();
        h->Step();
        if (road == "gift") {
          // The gift popup's "one more" video, as after a first gift.
          GameObject* gift = f->reward100Coins.get();
          // The gift is switched on by hand, with no first video behind it. That is why this road
          // also expects one counted video and 100 coins, not two and 200.
          gift->SetActive(true);
          h->Step();
          gift->GetComponent<reward1Gem>()->Click100CoinsFree();
        } else if (road == "free coins") {
          f->watchVideoButton();
        } else {
          f->watchVideoButton1Gem();
        }
      } else {
        // One spin is in hand before the wheel opens, so a granted video must leave 2 and a
        // refused one 1.
        PlayerPrefs::SetInt("SpinTime", 1);
        PlayerPrefs::SetString("WheelDate", "46000");
        PlayerPrefs::SetString("WheelTime", "99999");
        WheelScene::OpenWheel();
        h->RunSeconds(0.5f);
        WheelScene::instance->SpinMore();
      }
      Settle();
      // A condition that is never true turns this into a plain half-second wait in real time. A
      // late or second payment would land in it and show in the wallet below.
      RunRealUntil([] { return false; }, 0.5);
      int c2, g2;
      Wallet(c2, g2);
      // Exact equality catches a double payment as well as a missing one: free coins paid twice
      // would give 200 against 100.
      EXPECT_EQ(c2 - coins, granted ? r.coins : 0);
      EXPECT_EQ(g2 - gems, granted ? r.gems : 0);
      if (road == "wheel") {
        EXPECT_EQ(PlayerPrefs::GetInt("SpinTime"), granted ? 2 : 1) << "a granted video pays one spin";
      } else {
        EXPECT_EQ(MapVideoAllowance::Used(), granted ? 1 : 0) << "one video counted";
      }
      // Both popups are looked at on each run. For a road that opened neither, the path is simply
      // not found.
      EXPECT_FALSE(h->Find(kFree + "/Loading")) << "the waiting indicator goes in every case";
      EXPECT_FALSE(h->Find("Canvas/WatchAd(Clone)/Panel/Loading"));
    }
}

// Plays the whole way by taps, with one allowance shared between the gem video and the coin
// videos. Each stage relies on the count left by the one before, so the stages cannot be reordered
// or dropped without changing the sums.
TEST_F(MapGifts, FromTheMenuTheWatchVideoGemThenFreeCoinsUntilTheDayIsUsedUp) {
  // The old harness goes before the new one is built. Assigning over it would construct the second
  // while the first was still alive.
  h.reset();
  Harness::Options o;
  o.scene = "Loading";
  h = std::make_unique<Harness>(o);
  Attach(Outcome::Ok, 0.1f);
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(TapToAFreeMap(*h));
  CloseDailyWheel(*h);
  if (h->Find("Canvas/LevelScreen/Panel")) h->Tap("Canvas/LevelScreen/Panel/Close");
  h->RunSeconds(0.5f);

  // Watch a video for a gem.
  const int gems = GameData::GetGems();
  ASSERT_TRUE(h->Tap("Canvas/TopBarMap/WatchAds"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/WatchAd(Clone)/Panel"));
  ASSERT_TRUE(h->Tap("Canvas/WatchAd(Clone)/Panel/Video"));
  // The video runs on the host's real time, so game seconds alone would not bring the popup. The 5
  // is a limit in seconds, after which the test stops.
  ASSERT_TRUE(RunRealUntil([&] { return h->Find("Canvas/VideoEarn(Clone)/Panel"); }, 5));
  h->RunSeconds(0.3f);
  EXPECT_EQ(h->TextOf("Canvas/VideoEarn(Clone)/Panel/Number"), "x 1");
  // The gem is already in the wallet while the popup is still open. Collect only closes it, which
  // the second balance check confirms.
  EXPECT_EQ(GameData::GetGems(), gems + 1);
  EXPECT_FALSE(h->Find("Canvas/WatchAd(Clone)/Panel"));
  Shot("gift-gem");
  ASSERT_TRUE(h->Tap("Canvas/VideoEarn(Clone)/Panel/Collect"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/VideoEarn(Clone)/Panel"));
  EXPECT_EQ(GameData::GetGems(), gems + 1) << "closing pays nothing more";
  // The watch-ad popup also closes by Esc.
  ASSERT_TRUE(h->Tap("Canvas/TopBarMap/WatchAds"));
  h->RunSeconds(0.5f);
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/WatchAd(Clone)/Panel"));

  // Free coins: a video, its gift, one more until the day's three are used.
  const int coins = GameData::GetCoins();
  ASSERT_TRUE(h->Tap("Canvas/TopBarMap/FreeGift"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap(kFree + "/TabCoin"));
  h->Step();
  ASSERT_TRUE(h->Find(kFree + "/CoinSide"));
  // The two sides exclude each other: choosing the coin tab must also hide the gem side.
  EXPECT_FALSE(h->Find(kFree + "/GemSide"));
  ASSERT_TRUE(h->Tap(kFree + "/CoinSide/Video"));
  const std::string gift = kFree + "/Gift100Coins/Box";
  ASSERT_TRUE(RunRealUntil([&] { return h->Find(gift); }, 5));
  h->RunSeconds(0.3f);
  EXPECT_EQ(GameData::GetCoins(), coins + 100);
  EXPECT_EQ(h->TextOf(gift + "/Number"), "x 100");
  // Texts are compared through their language keys, so the check holds in whichever language is
  // active. Key 568 stands here while videos remain, 569 once they are used up.
  EXPECT_EQ(h->TextOf(gift + "/Continues"), LanguageManager::GetText("568"));
  Shot("gift-coins");
  // The gem video and this gift made two of the day's videos: one more gift each until the
  // allowance is used.
  const int allowance = GameSetting::NumberWatchAds;
  // Here n is the number of videos already used. With an allowance of 3 the loop runs once, for n
  // = 2: the third video must bring the coins to 200 above the start.
  for (int n = 2; n < allowance; ++n) {
    ASSERT_TRUE(h->Find(gift + "/More")) << "video " << n + 1;
    ASSERT_TRUE(h->Tap(gift + "/More"));
    ASSERT_TRUE(RunRealUntil([&] { return GameData::GetCoins() == coins + 100 * n; }, 5)) << "one more gift";
    // The wait above ends as soon as the coins change. This short extra run gives the popup time
    // to update its text and its More button before they are read.
    RunRealUntil([] { return false; }, 0.2);
  }
  EXPECT_EQ(h->TextOf(gift + "/Continues"), LanguageManager::GetText("569"));
  EXPECT_FALSE(h->Find(gift + "/More")) << "the day is used up";
  const int paid = GameData::GetCoins() - coins;
  // One video of the allowance went to the gem, so the coin gifts are one fewer: 100 * (3 - 1) =
  // 200 for an allowance of 3.
  EXPECT_EQ(paid, 100 * (allowance - 1));
  ASSERT_TRUE(h->Tap(gift + "/Collect"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(gift));
  EXPECT_TRUE(h->Find("Canvas/TopBarMap/DisWatchAds")) << "the top bar shows the wait";
  EXPECT_TRUE(h->Find("Canvas/TopBarMap/VideoWait"));
  // A fourth video is refused with the no-more-videos popup.
  ASSERT_TRUE(h->Tap(kFree + "/CoinSide/Video"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/NoAdsPopup(Clone)/Panel"));
  EXPECT_EQ(h->TextOf("Canvas/NoAdsPopup(Clone)/Panel/Text"), LanguageManager::GetText("569"));
  // The refused video must leave the balance where the last gift put it.
  EXPECT_EQ(GameData::GetCoins(), coins + paid);
  ASSERT_TRUE(h->Tap("Canvas/NoAdsPopup(Clone)/Panel/Ok"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/NoAdsPopup(Clone)"));
  // The refusal popup has to be gone before this, so that Escape reaches the free-coins popup. It
  // closes that popup and does not leave the map.
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/FreeCoinGem(Clone)"));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

// The reward methods are called directly, as there is no button to tap. The side chosen beforehand
// decides the currency: 2 gems after ChooseFreeGem, 100 coins after ChooseFreeCoin.
TEST_F(MapGifts, ShareRewardsPayTheirCurrencyOnceAndHaveNoButtonsHere) {
  OpenMap();
  FreeCoinGem* f = FreeCoinGem::Show()->GetComponent<FreeCoinGem>();
  h->Step();
  EXPECT_FALSE(f->coinTwitterButton) << "no share can happen here";
  int coins, gems;
  Wallet(coins, gems);
  f->ChooseFreeGem();
  f->TwitterReward();
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/Reward(Clone)/Panel"));
  EXPECT_EQ(h->TextOf("Canvas/Reward(Clone)/Panel/Number"), "x 2");
  ASSERT_TRUE(h->Tap("Canvas/Reward(Clone)/Panel/Collect"));
  // A second tap straight after the first, with its result ignored because the popup may already
  // be going. The gems must still rise by 2, not 4.
  h->Tap("Canvas/Reward(Clone)/Panel/Collect");
  h->RunSeconds(0.5f);
  EXPECT_EQ(GameData::GetGems(), gems + 2);
  f->TwitterReward();
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/Reward(Clone)")) << "a share pays once";
  f->ChooseFreeCoin();
  // A different share in the other currency still pays, so the used Twitter reward does not block
  // this one.
  f->PinterestReward();
  h->RunSeconds(0.5f);
  // This popup is left by Escape instead of Collect, and the 100 coins must arrive all the same.
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_EQ(GameData::GetCoins(), coins + 100);
  EXPECT_TRUE(f->watchVideoCoinButton->interactable) << "the share greys nothing of the videos";
}

// Grants A, then B, then A again. The first A pays 100, B shows its popup but carries nothing, and
// the repeated A is refused, so the three steps add up to 100.
TEST_F(MapGifts, PromotionsAAndBThenAPaysAOnceAndTheDatabaseMustBeOurs) {
  OpenMap();
  LoadData* data = LoadData::instance.get();
  ASSERT_TRUE(data);
  using O = LoadData::PromotionOutcome;
  const struct {
    const char* key;
    int coins, gems;
    O outcome;
  } steps[] = {{"A", 100, 0, O::PopupShown}, {"B", 0, 0, O::PopupShown}, {"A", 100, 0, O::AlreadyGranted}};
  int paidCoins = 0;
  for (auto s : steps) {
    const int before = GameData::GetCoins();
    EXPECT_EQ(data->GrantPromotionIfNew(s.coins, s.gems, s.key), s.outcome) << s.key;
    h->Step();
    // An open popup is closed before the next step; otherwise its panel would still be there when
    // the next grant is checked.
    if (s.outcome == O::PopupShown) {
      ASSERT_TRUE(h->Find("Canvas/PopPromote(Clone)/Panel"));
      if (s.coins == 0) {
        EXPECT_EQ(h->TextOf("Canvas/PopPromote(Clone)/Panel/Text"), RewardPromote::Sentence(0, 0));
      }
      ASSERT_TRUE(h->Tap("Canvas/PopPromote(Clone)/Panel/Ok"));
      h->Step();
      EXPECT_FALSE(h->Find("Canvas/PopPromote(Clone)/Panel"));
    }
    // The difference is taken after the popup is closed, so it covers a payment made at the grant
    // as well as one made on Ok.
    paidCoins += GameData::GetCoins() - before;
  }
  EXPECT_EQ(paidCoins, 100);
  // The refused A leaves the stored key at the last promotion that was shown.
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::PromotionKey), "B");
  // A find result of 0 means the sentence starts with "0 ", not merely that it contains it.
  EXPECT_EQ(RewardPromote::Sentence(0, 0).find("0 "), 0u) << "0 coins and 0 gems read as the gems sentence";
  // A promotion database outside the data folder is not read.
  PlayerPrefs::SetString(PrefKeys::PathDatabasePromote, Harness::PackagedDatabase());
  EXPECT_EQ(data->CheckPromotionReward("device-1"), O::NotChecked);
}

TEST_F(MapGifts, TheFreeHeartsArePaidOnceAlsoWithoutATopBar) {
  const Vector3 one{1, 1, 1};
  OpenMap();
  // The step after Destroy lets the removal finish, so that the instance reads as null before a
  // popup is shown.
  GameObject::Destroy(TopBarMap::instance->gameObject());
  h->Step();
  ASSERT_FALSE(TopBarMap::instance);
  PlayerPrefs::SetInt(PrefKeys::PlayerHeart, 0);
  for (int i = 0; i < 2; ++i) {
    GameObject* p = ShowUnderCanvas("Prefab/PopupHeartFree", {0, 0, 0}, &one);
    ASSERT_TRUE(p);
    h->RunSeconds(0.3f);
    ASSERT_TRUE(h->Tap("Canvas/PopupHeartFree(Clone)/Panel/Ok"));
    h->RunSeconds(0.5f);
    EXPECT_FALSE(h->Find("Canvas/PopupHeartFree(Clone)"));
  }
  // The popup is shown and accepted twice from 0 hearts. Three at the end means the second round
  // added nothing; paying both times would give 6.
  EXPECT_EQ(GameData::GetHearts(), 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("addHeartFisrtTime"));
}

// Both reward kinds must raise the hearts from 0 to 1 before level 3 opens. RewardHeart opens the
// level when its popup is closed, UIRewardHeart without a further call.
TEST_F(MapGifts, HeartRewardsCreditTheHeartBeforeTheWaitingLevelOpens) {
  OpenMap();
  PlayerPrefs::SetInt(PrefKeys::PlayerHeart, 0);
  const Vector3 one{1, 1, 1};
  for (const char* kind : {"RewardHeart", "UIRewardHeart"}) {
    SCOPED_TRACE(kind);
    PlayerPrefs::SetInt(PrefKeys::PlayerHeart, 0);
    GameData::reopenLevelAfterHeart = true;
    GameData::levelAwaitingHeart = 3;
    // Created inactive, so the component comes to life only at SetActive, with the hearts and the
    // waiting level already set.
    GameObject* p = GameObject::Create(kind, GameObject::Find("Canvas")->transform(), false);
    if (std::string(kind) == "RewardHeart") {
      p->AddComponent<RewardHeart>();
      p->SetActive(true);
      h->Step();
      EXPECT_EQ(GameData::GetHearts(), 1) << "paid as it opens";
      p->GetComponent<RewardHeart>()->ClosedPopUp();
    } else {
      p->AddComponent<UIRewardHeart>();
      p->SetActive(true);
      h->Step();
      EXPECT_EQ(GameData::GetHearts(), 1) << "paid as it opens";
    }
    h->RunSeconds(0.5f);
    // The request is used up when the level opens, so it cannot open the level a second time.
    EXPECT_FALSE(GameData::reopenLevelAfterHeart);
    EXPECT_TRUE(h->Find("Canvas/LevelScreen")) << "the waiting level opens with its heart";
    EXPECT_EQ(GameSetting::Num_Levels, 3);
    // Left open, this screen would satisfy the next kind's check even if no level had opened for
    // it.
    if (GameObject* screen = h->Find("Canvas/LevelScreen")) screen->SetActive(false);
    GameObject::Destroy(p);
    h->Step();
  }
  // The achievement's floating gem label: "x" and the amount, no space.
  GameObject* label = GameObject::Create("Gem", GameObject::Find("Canvas")->transform(), true);
  label->AddComponent<Text>();
  RewardGemAchi* achi = label->AddComponent<RewardGemAchi>();
  achi->numReward = 5;
  achi->txtReward = label->GetComponent<Text>();
  // The label hides itself within this second but is not destroyed, so its text can still be read.
  h->RunSeconds(1);
  EXPECT_EQ(label->GetComponent<Text>()->text, "x5");
  EXPECT_FALSE(label->activeSelf());
}

}  // namespace
}  // namespace ze::test
