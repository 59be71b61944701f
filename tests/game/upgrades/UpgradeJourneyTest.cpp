// The upgrade shop as a player meets it: the level-5 tutorial by taps from the main menu,
// and each later restaurant's shop from the map.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/GameWin.h"
#include "game/flow/LevelScreen.h"
#include "game/kitchen/KitchenStation.h"
#include "game/online/PushOnLoadScene.h"
#include "game/play/GameManage.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "game/flow/FlowDates.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Plays the way to the upgrade shops by taps from the main menu and checks the scene reached, the
// stored levels and the coins. MenuAt() boots, seeds the prefs of a player at a given level and
// loads the menu; each test then taps on and waits with RunUntilScene() before it touches the next
// scene. The first test follows the level-5 lesson into the restaurant and back, the others loop
// over the later shops and the ways in. Progress is held both in PlayerPrefs and in the static
// GameSetting, so both are checked.
class UpgradeJourney : public FlowTest {
 protected:
  // Stops as soon as the scene is active and gives false if `seconds` pass first, so callers wrap
  // it in an ASSERT.
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  // The main menu of a data folder that reached `levels`.
  void MenuAt(int levels) {
    // Boot comes before the prefs and Load after them, so the values go into the new session and
    // the menu already finds them when it starts.
    Boot("");
    PlayerPrefs::SetInt("Levels", levels);
    // Marks the map's own lessons as done, so that they don't cover the buttons the tests tap.
    PlayerPrefs::SetInt("TutorialMap1", 1);
    PlayerPrefs::SetInt("TutorialMap2", 1);
    // The level's own heart lesson is not what this journey is about.
    PlayerPrefs::SetInt("TutorialHeart", 1);
    // Today's lucky wheel was already seen and closed.
    PlayerPrefs::SetInt("SpineWhell_Open", 1);
    // The opened flag goes together with the day it was set, so today's date is stored beside it.
    PlayerPrefs::SetInt("day_spine_open", FlowDates::Today());
    Load("MainMenu");
  }
  // Built with the fixture, before a test calls MenuAt(), and used only once a restaurant is
  // running.
  BurgerPlayer bot{h};
};

TEST_F(UpgradeJourney, LevelFiveTeachesTheUpgradeAndTheNewGrillCooksInTheLevel) {
  MenuAt(5);
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (5)"));
  h->RunSeconds(1);
  ASSERT_TRUE(TutorialUpgrade::isTutorial);
  // The tap is expected to miss: at this point the lesson leaves only its own way open, and that
  // leads to the shop.
  EXPECT_FALSE(h->Tap("Canvas/LevelScreen/Panel/Play")) << "the map lesson covers the popup";
  h->RunSeconds(0.5f);
  EXPECT_EQ(h->ActiveSceneName(), "Map") << "the upgrade comes first";
  // Step 4 is the lesson step that points at the popup's upgrade button.
  ASSERT_EQ(TutorialMap::currentStep, 4);
  ASSERT_TRUE(TapLessonPanel(*h)) << "the lesson's way leads to the shop";
  ASSERT_TRUE(RunUntilScene("Upgrade1"));
  h->RunSeconds(1);
  Shot("upgrade1-tutorial0");
  ASSERT_TRUE(h->Find("Canvas/Tutorial/Step0"));
  EXPECT_EQ(h->TextOf("Canvas/Tiles/Tile0/Price/Bg/txtPrice"), "Free");
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step0/Target"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Find("Canvas/PanelUpgrade"));
  ASSERT_TRUE(h->Find("Canvas/Tutorial/Step1"));
  Shot("upgrade1-tutorial1");
  // The panel shows the number of grills now and after the purchase, 1 and 2.
  EXPECT_EQ(h->TextOf("Canvas/PanelUpgrade/Box/Now/txt1"), "1");
  EXPECT_EQ(h->TextOf("Canvas/PanelUpgrade/Box/Next/txt2"), "2");
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step1/Target"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/PanelUpgrade")) << "the panel closed";
  // The free purchase stores two things, the grill's level and its shorter cooking time; both are
  // looked for again in the restaurant below.
  EXPECT_EQ(PlayerPrefs::GetInt("Pan1"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TimeMeat"), 6);
  EXPECT_TRUE(h->Find("Canvas/Tiles/Tile0/Lv2"));
  Shot("upgrade1-tutorial2");
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step2/Ok"));
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step3/Target"));
  // Read before the scene changes, so the tap itself has to store that the lesson is over.
  EXPECT_EQ(PlayerPrefs::GetInt("TutorialUpgrade"), 1);
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(2);
  // The static flag has to be off again, or the map would go on treating the player as being in
  // the lesson.
  EXPECT_FALSE(TutorialUpgrade::isTutorial);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen")) << "back from the shop the level popup reopens";
  EXPECT_EQ(S::Num_Levels, 5);

  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  h->Step();
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  // The stored 6 and the second grill must reach the running level's settings, not just the prefs.
  EXPECT_FLOAT_EQ(S::TimeMeat, 6.0f);
  EXPECT_EQ(S::Round_Pan_Num, 2);
  EXPECT_TRUE(h->Find(BurgerPlayer::kKitchen + "RoundPan1")) << "the second grill stands in the kitchen";
  ASSERT_TRUE(bot.PlayToTheEnd(300));
  // On failure the message shows the coins earned beside the one-star goal, which tells a level
  // played too poorly from a missing win screen.
  ASSERT_TRUE(gm->_gameWin->activeSelf()) << "coins " << S::Current_Coins << " of " << S::STAR1;
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  // The win screen plays out its own sequence first; its button is tapped only after that.
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Upgrade1")) << "once the tutorial is done every level exit visits the shop";
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/Tutorial/Step0"));
  Shot("upgrade1-after-level5");
  ASSERT_TRUE(h->Tap("Canvas/Back"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1.5f);
  // Winning level 5 moves the reached level to 6, in the prefs and in the static setting, and
  // takes the lock off level 6 on the map.
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 6);
  EXPECT_EQ(S::Num_Levels, 6);
  EXPECT_FALSE(h->Find("Canvas/MapArea/grid/Res1/Level (6)/Labels/Locked"));
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

TEST_F(UpgradeJourney, EveryLaterShopOpensFromTheMapSellsAndClosesWithEsc) {
  struct Case {
    int restaurant, levels;
    // The pref that marks a restaurant's first-day lesson as seen; null where the case sets none.
    const char* gate;
  };
  const Case cases[] = {{2, 45, "TutorialRes2Day1"},  {3, 90, "TutorialDay1Res3"}, {4, 130, "TutorialDay1Res4"},
                        {5, 190, "TutorialSeafoodDay1"}, {6, 240, nullptr},        {7, 300, nullptr}};
  for (const Case& c : cases) {
    const std::string scene = "Upgrade" + std::to_string(c.restaurant);
    MenuAt(c.levels);
    // With the upgrade lesson marked as done, the shop opens without its guided steps and its
    // tiles can be tapped freely.
    PlayerPrefs::SetInt("TutorialUpgrade", 1);
    if (c.gate) PlayerPrefs::SetInt(c.gate, 1);
    // A full wallet, since a tile the player can't pay for may open the coin shop instead of the
    // panel.
    PlayerPrefs::SetInt("PlayerCoins", 50000);
    PlayerPrefs::SetInt("PlayerGems1", 500);
    ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
    ASSERT_TRUE(RunUntilScene("Map")) << scene;
    h->RunSeconds(2);
      ASSERT_TRUE(h->Tap("Canvas/Bottom/Shop" + std::to_string(c.restaurant))) << scene;
    ASSERT_TRUE(RunUntilScene(scene)) << scene;
    h->RunSeconds(1);
    UpgradeManage* shop = UpgradeManage::intance.get();
    ASSERT_TRUE(shop);
    // The list can be null, so the pointer is tested before its size.
    auto* tiles = shop->TilesOf(c.restaurant);
    ASSERT_TRUE(tiles && !tiles->empty()) << scene;
    UpgradeTile* pick = nullptr;
    // The loop runs to the end, but the test on `pick` keeps the first tile that is unlocked and
    // not full.
    for (auto& t : *tiles)
      if (t->unlock && !t->Full() && !pick) pick = t.get();
    ASSERT_TRUE(pick) << scene << ": something to buy";
    // The tile's item value is its row in the shop's item table; the row names the pref that holds
    // the level.
    const UpgradeItemInfo& item = pick->Shop()->items[size_t(pick->ItemValue())];
    const int before = pick->Level();
    // Level, coins and price are copied before the purchase, because afterwards the tile stands
    // for the next level and its price.
    const int coins = GameData::GetCoins(), price = pick->priceCoin;
    ASSERT_TRUE(h->Tap("Canvas/Tiles/" + pick->gameObject()->name())) << scene;
    h->RunSeconds(0.8f);
    Shot(scene + "-panel");
    ASSERT_TRUE(h->Tap("Canvas/PanelUpgrade/Box/Upgrade")) << scene;
    h->RunSeconds(1.5f);
    // One purchase raises the level by exactly one and takes exactly the price shown beforehand.
    EXPECT_EQ(PlayerPrefs::GetInt(item.key), before + 1) << scene << " " << item.key;
    EXPECT_EQ(GameData::GetCoins(), coins - price) << scene;
    Shot(scene);
    // Every case boots a fresh harness whose frame count starts again; the back key's
    // once-a-frame guard would take this case's press for the last case's.
    h->Step(c.restaurant);
    Input::PressKey(Key::Escape);
    ASSERT_TRUE(RunUntilScene("Map")) << scene << ": Esc leads back";
  }
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

TEST_F(UpgradeJourney, EveryEntryOpensTheShopOfTheRightBand) {
  struct Case {
    const char* entry;
    int levels;
    const char* scene;
    int reached;  // GameSetting::Num_Levels in the shop
  };
  // The first icon with level 45 reached gives 30, the last level of the first restaurant, while
  // the second keeps 45 because it lies in its own band. The start screen goes straight to the
  // shop that fits level 75.
  const Case cases[] = {{"map icon 1", 45, "Upgrade1", 30},
                        {"map icon 2", 45, "Upgrade2", 45},
                        {"start screen", 75, "Upgrade3", 75}};
  for (const Case& c : cases) {
    MenuAt(c.levels);
    PlayerPrefs::SetInt("TutorialUpgrade", 1);
    PlayerPrefs::SetInt("TutorialRes2Day1", 1);
    const std::string entry = c.entry;
    if (entry == "start screen") {
      // This way never passes the map, so the level the shop works with is set by hand.
      S::Num_Levels = c.levels;
      // The static flag makes the play button lead to the shop rather than to the map.
      PushOnLoadScene::showUpgradeScreen = true;
      ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
    } else {
      ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
      ASSERT_TRUE(RunUntilScene("Map")) << c.entry;
      h->RunSeconds(2);
          ASSERT_TRUE(h->Tap(entry == "map icon 1" ? "Canvas/Bottom/Shop1" : "Canvas/Bottom/Shop2")) << c.entry;
    }
    ASSERT_TRUE(RunUntilScene(c.scene)) << c.entry;
    h->RunSeconds(0.6f);
    // Read while still in the shop, since going back may set the level anew.
    EXPECT_EQ(S::Num_Levels, c.reached) << c.entry;
    ASSERT_TRUE(h->Tap("Canvas/Back")) << c.entry;
    ASSERT_TRUE(RunUntilScene("Map")) << c.entry;
  }
}

}  // namespace
}  // namespace ze::test
