// The shop's booster page: a tile per booster and the heart refill, reached from the map's
// gem "+" and the Boosters tab, with the description popup and the locked tiles' level.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/economy/StoreFixture.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

// The page is created from a template, so its name carries "(Clone)". The trailing slash lets tile
// names be appended directly.
const std::string kPage = "Canvas/IAPScreen(Clone)/Panel/Pages/Boosters/";

class BoostShop : public FlowTest {
 protected:
  // Walks from a prepared save to the Boosters tab the way a player would. The optional prefs are
  // written before the fixed ones, so the levels, gems and hearts arguments win if a key appears
  // in both.
  void OpenPage(int levels, int gems, int hearts, std::vector<std::pair<const char*, int>> prefs = {}) {
    ResetStoreState();
    Boot("");
    for (auto [k, v] : prefs) PlayerPrefs::SetInt(k, v);
    PlayerPrefs::SetInt("Levels", levels);
    // Marks the map lessons as done, so they do not come between the test and the buttons it taps.
    for (const char* k : {"TutorialMap1", "TutorialMap2", "BoostShopHeart"}) PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, gems);
    PlayerPrefs::SetInt(PrefKeys::PlayerHeart, hearts);
    Load("Map");
    h->RunSeconds(1);
    // The map may open a level's popup by itself; it is closed first so that the gem button can be
    // reached.
    if (h->Find("Canvas/LevelScreen")) {
      h->Tap("Canvas/LevelScreen/Panel/Close");
      h->RunSeconds(0.5f);
    }
    ASSERT_TRUE(h->Tap("Canvas/TopBarMap/GemBox/Plus"));
    h->RunSeconds(0.6f);
    ASSERT_TRUE(h->Tap("Canvas/IAPScreen(Clone)/Panel/Tabs/TabBoosters"));
    h->RunSeconds(0.3f);
    ASSERT_TRUE(h->Find(kPage + "Boost1"));
  }
  std::string Count(const char* tile) { return h->TextOf(kPage + tile + "/Count"); }
  // A member, so it is created and destroyed with the fixture object of each test.
  TempStoreAccount account;
};

TEST_F(BoostShop, TilesShowTheRealCountsAndBuyThreeForFiveGemsOnceUnlocked) {
  // Booster 1 unlocked with its lesson still to come and 4 uses: the tile says 4.
  OpenPage(8, 5, 5, {{"startBoost1", 1}, {PrefKeys::NumberNotFire, 4}});
  EXPECT_EQ(Count("Boost1"), "4");
  EXPECT_FALSE(h->Find(kPage + "Boost1/Lock"));
  EXPECT_TRUE(h->Find(kPage + "Boost2/Lock")) << "double coin unlocks at level 10";
  Shot("boost-shop");
  // One purchase turns 5 gems into three uses: the stock goes from 4 to 7 and the gems to 0.
  ASSERT_TRUE(h->Tap(kPage + "Boost1/Buy"));
  EXPECT_EQ(GameData::GetNotFireCount(), 7);
  EXPECT_EQ(GameData::GetGems(), 0);
  EXPECT_EQ(Count("Boost1"), "7");
  // The button still takes the tap without enough gems, so the refusal has to come from the
  // purchase and not from a disabled button.
  ASSERT_TRUE(h->Tap(kPage + "Boost1/Buy"));
  EXPECT_EQ(GameData::GetNotFireCount(), 7) << "short of gems nothing is bought";
  // A locked tile tells its level.
  ASSERT_TRUE(h->Tap(kPage + "Boost2/Lock"));
  h->RunSeconds(0.4f);
  ASSERT_TRUE(h->Find(kPage + "Info"));
  // The message is a translated text followed by the unlock level, so the test holds in whichever
  // language is loaded.
  EXPECT_EQ(h->TextOf(kPage + "Info/Text"), LanguageManager::GetText("808") + " 10");
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.4f);
  EXPECT_FALSE(h->Find(kPage + "Info")) << "the back key closes the description first";
  EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
}

TEST_F(BoostShop, TheHeartTileRefillsBelowTheCapAndSaysFullAtIt) {
  // 2 hearts lie below the cap of 5, and the 5 gems are exactly the price of a refill.
  OpenPage(8, 5, 2);
  EXPECT_EQ(Count("Heart"), "2");
  ASSERT_TRUE(h->Tap(kPage + "Heart/Info"));
  h->RunSeconds(0.4f);
  const std::string before = h->TextOf(kPage + "Info/Text");
  // Text 684 is the message for full hearts. It must not appear yet; the same popup is opened
  // again after the refill and has to show it then.
  EXPECT_NE(before, LanguageManager::GetText("684")) << "not full: the text stays as it was";
  h->Tap(kPage + "Info/Close");
  h->RunSeconds(0.4f);
  ASSERT_TRUE(h->Tap(kPage + "Heart/Buy"));
  EXPECT_EQ(GameData::GetHearts(), 5);
  EXPECT_EQ(GameData::GetGems(), 0);
  EXPECT_EQ(Count("Heart"), "5");
  EXPECT_TRUE(h->Find(kPage + "Heart/Buy/Full"));
  // At the cap the tile is blocked at the button itself, so no gems can be spent on a refill that
  // would add nothing.
  EXPECT_FALSE(h->Find(kPage + "Heart/Buy")->GetComponent<Button>()->interactable);
  ASSERT_TRUE(h->Tap(kPage + "Heart/Info"));
  h->RunSeconds(0.4f);
  EXPECT_EQ(h->TextOf(kPage + "Info/Text"), LanguageManager::GetText("684"));
}

}  // namespace
}  // namespace ze::test
