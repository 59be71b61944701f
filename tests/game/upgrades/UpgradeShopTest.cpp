// The upgrade screen, its tiles and its item panel on the shipped scenes and database.
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/SceneLoading.h"
#include "game/economy/ShopManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/GameLost.h"
#include "game/play/GameManage.h"
#include "game/ui/LanguageManager.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/MapController.h"
#include "game/ui/UIEffectCoinGem.h"
#include "game/upgrades/DragProductUpgrade.h"
#include "game/upgrades/SetInfoProduct.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Loads the shipped shop scenes with chosen prefs, wallet and level, and checks the tiles, the
// item panel, the purchase and the way out. Open() starts the first shop; the tests of other shops
// boot and load by themselves. Shop(), Tile() and Panel() look their objects up in the current
// scene on each call, so they need a loaded shop. The FailedLoad fixture breaks entries of the
// static scene table to see where the player lands. Levels live both in PlayerPrefs and in
// GameSetting, and a purchase has to change the two together.
class UpgradeShop : public FlowTest {
 protected:
  // The first shop at reached level `level` with the wallet given, after its first half second.
  void Open(int level, int coins = 0, int gems = 0, const std::vector<std::pair<const char*, int>>& keys = {}) {
    Boot("");
    // Prefs, wallet and level are all in place before Load, because the tiles work out their state
    // while the scene starts.
    for (const auto& [k, v] : keys) PlayerPrefs::SetInt(k, v);
    PlayerPrefs::SetInt("PlayerCoins", coins);
    PlayerPrefs::SetInt("PlayerGems1", gems);
    S::Num_Levels = level;
    Load("Upgrade1");
    h->RunSeconds(0.6f);
  }
  UpgradeManage* Shop() { return UpgradeManage::intance.get(); }
  // There is no range check, so `i` must be below the number of tiles.
  UpgradeTile* Tile(int i) { return Shop()->productUpgrade[size_t(i)].get(); }
  // Goes through the canvas transform because the panel exists but stays hidden until a tile opens
  // it, and the harness's Find does not report it then.
  SetInfoProduct* Panel() { return h->Find("Canvas")->transform()->Find("PanelUpgrade")->gameObject()->GetComponent<SetInfoProduct>(); }
  bool Marked(int i) { return Tile(i)->recoment->activeSelf(); }
  // Counting over all tiles catches a second mark, which looking at the expected tile alone would
  // miss.
  int MarkedCount() {
    int n = 0;
    for (auto& t : Shop()->productUpgrade) n += t->recoment->activeSelf() ? 1 : 0;
    return n;
  }
  // Tiles taking part in the recommendation: order, unlocked, full; the rest out of it.
  void Arrange(const std::vector<std::tuple<int, bool, bool>>& tiles) {
    for (size_t i = 0; i < Shop()->productUpgrade.size(); ++i) {
      UpgradeTile* t = Tile(int(i));
      // Marks from the previous case are cleared, so a mark seen later comes from the next update.
      t->recoment->SetActive(false);
      // Tiles past the end of the list take the false side in each line below, so the list is
      // never read out of range.
      const bool in = i < tiles.size();
      // An order of 0 keeps a tile out of the recommendation.
      t->indexRecoment = in ? std::get<0>(tiles[i]) : 0;
      t->unlock = in && std::get<1>(tiles[i]);
      // The tile is made full through its marker object; its stored level is not touched.
      t->FullMarker()->SetActive(in && std::get<2>(tiles[i]));
    }
  }
};

TEST_F(UpgradeShop, TheRecommendationGoesToTheLowestEligibleOrder) {
  Open(30, 10000, 100);
  struct Case {
    const char* what;
    std::vector<std::tuple<int, bool, bool>> tiles;  // order, unlocked, full
    int marked;                                      // -1: no mark
  };
  const Case cases[] = {
      {"orders 2, 1, 1", {{2, true, false}, {1, true, false}, {1, true, false}}, 1},
      {"3 and a locked 1", {{3, true, false}, {1, false, false}}, 0},
      {"none eligible", {{2, false, false}, {0, true, false}}, -1},
      {"order 0 only", {{0, true, false}, {0, true, false}}, -1},
      {"a full 1 beside a 4", {{1, true, true}, {4, true, false}}, 1},
      {"only a full one", {{1, true, true}}, -1},
  };
  // With orders 2, 1, 1 the lowest is shared and the earlier tile wins, index 1. A locked 1 is
  // passed over for the 3 beside it, and a full 1 for the 4. With order 0 alone, nothing is
  // marked.
  for (const Case& c : cases) {
    Arrange(c.tiles);
    Shop()->updateRecomentShow();
    // A case of -1 expects no mark at all, the others exactly one.
    EXPECT_EQ(MarkedCount(), c.marked < 0 ? 0 : 1) << c.what;
    if (c.marked >= 0) {
      EXPECT_TRUE(Marked(c.marked)) << c.what;
      EXPECT_EQ(h->SpriteOf("Canvas/Tiles/Tile" + std::to_string(c.marked) + "/Price/Bg"), "Upgrade/price-best") << c.what;
    }
  }
}

TEST_F(UpgradeShop, TilesShowLevelLockPriceAndFullState) {
  // The grill full; the hot dog pan's next rank needs level 9; the burger plate's costs 100
  // coins from level 6.
  Open(8, 50, 0, {{"Pan1", 3}, {"Pan2", 1}, {"Disk1", 1}});
  UpgradeTile* grill = Tile(0);
  EXPECT_TRUE(grill->Full());
  EXPECT_TRUE(h->Find("Canvas/Tiles/Tile0/Full"));
  EXPECT_TRUE(h->Find("Canvas/Tiles/Tile0/Lv3"));
  EXPECT_FALSE(h->Find("Canvas/Tiles/Tile0/Price"));
  EXPECT_FALSE(h->Find("Canvas/Tiles/Tile0/PriceAll"));
  EXPECT_FALSE(h->Find("Canvas/Tiles/Tile0/Lock"));
  EXPECT_TRUE(grill->unlock);
  // A full tile drops out of the recommendation by taking order 0.
  EXPECT_EQ(grill->indexRecoment, 0);

  UpgradeTile* hotdogPan = Tile(1);
  EXPECT_TRUE(h->Find("Canvas/Tiles/Tile1/Lock"));
  // The next rank needs level 9 and the player has reached 8.
  EXPECT_FALSE(hotdogPan->unlock);
  EXPECT_EQ(h->SpriteOf("Canvas/Tiles/Tile1/Price/Bg"), "Upgrade/price-locked");
  ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile1"));
  EXPECT_TRUE(h->Find("Canvas/PopupInfo")) << "a locked tile explains itself";
  h->RunSeconds(0.5f);
  Shot("upgrade1-locked-popup");
  EXPECT_EQ(h->TextOf("Canvas/PopupInfo/title"), "Hot Dog Grill");
  EXPECT_FALSE(h->Find("Canvas/PanelUpgrade"));
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/PopupInfo")) << "Esc closes the popup, not the screen";
  EXPECT_EQ(h->ActiveSceneName(), "Upgrade1");

  // The burger plate: unlocked, 100 coins with 50 in the wallet.
  UpgradeTile* plate = Tile(3);
  EXPECT_TRUE(plate->unlock);
  EXPECT_EQ(h->TextOf("Canvas/Tiles/Tile3/Price/Bg/txtPrice"), "100");
  EXPECT_NE(h->SpriteOf("Canvas/Tiles/Tile3/Price/Bg"), "Upgrade/price-buy") << "greyed or recommended, not buyable";
  ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile3"));
  EXPECT_FALSE(h->Find("Canvas/PanelUpgrade")) << "short of coins: the shop instead of the panel";
  EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
  // Coins were missing, so the shop has to open on its coin page and not on the gems.
  EXPECT_FALSE(GameData::shopOpensOnGems);
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/IAPScreen(Clone)"));
  // 50 + 100 = 150 coins now cover the price of 100. No frame runs before the check, so the tiles
  // must refresh within this call.
  GameData::AddCoins(100);
  EXPECT_EQ(h->SpriteOf("Canvas/Tiles/Tile3/Price/Bg"), plate->indexRecoment == 1 ? "Upgrade/price-best" : "Upgrade/price-buy")
      << "a wallet change refreshes the tiles";
}

TEST_F(UpgradeShop, APurchasePaysFirstThenRaisesLevelKeyAndCookTime) {
  Open(30);
  SetInfoProduct* p = Panel();
  struct Case {
    const char* what;
    int coins, gems, price, priceGem;
    bool bought;
    bool gemPage;  // where the shop opens when not bought
  };
  // In both gem cases the coins would be enough but 5 gems are fewer than 10, so nothing may be
  // taken, not even the coins.
  const Case cases[] = {
      {"exactly enough", 100, 0, 100, 0, true, false},
      {"gems short", 150, 5, 100, 10, false, true},
      {"gems short, coins just enough", 100, 5, 100, 10, false, true},
      {"coins short", 50, 0, 100, 0, false, false},
      {"free", 0, 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("PlayerCoins", c.coins);
    PlayerPrefs::SetInt("PlayerGems1", c.gems);
    // Put back for each case, in the prefs and in the statics, because a case that buys raises
    // both.
    PlayerPrefs::SetInt("Pan1", 1);
    // With the key gone, the fallback of 7 used below stands for a cooking time that was not
    // touched.
    PlayerPrefs::DeleteKey("TimeMeat");
    S::Round_Pan_Num = 1;
    S::TimeMeat = 7;
    // These are the values a tapped tile would hand to the panel: which item, its prices, the new
    // cooking time and the item's row.
    p->_typeName = int(BurgerUpgradeItem::Round_Pan);
    p->_price = c.price;
    p->_priceGem = c.priceGem;
    p->setNew = 5;
    p->idProductItem = 1;
    int level = 0;
    // Checks the payment alone; the checks below hold for it whether it went through or not.
    EXPECT_EQ(p->Buy(level), c.bought) << c.what;
    EXPECT_EQ(PlayerPrefs::GetInt("Pan1"), c.bought ? 2 : 1) << c.what;
    EXPECT_EQ(S::Round_Pan_Num, c.bought ? 2 : 1) << c.what;
    // A purchase stores the new time of 5, and the static setting beside it must change in the
    // same call.
    EXPECT_EQ(PlayerPrefs::GetInt("TimeMeat", 7), c.bought ? 5 : 7) << c.what;
    EXPECT_FLOAT_EQ(S::TimeMeat, c.bought ? 5.0f : 7.0f) << c.what;
    EXPECT_EQ(GameData::GetCoins(), c.bought ? c.coins - c.price : c.coins) << c.what;
    if (!c.bought) {
      p->gameObject()->SetActive(true);
      // Now the button's whole path, which fails for the same reason and opens the shop on the
      // page of the missing currency.
      p->Upgrade();
      EXPECT_EQ(GameData::shopOpensOnGems, c.gemPage) << c.what;
      EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)")) << c.what;
      // The shop is removed before the next case, which would otherwise find this one and pass
      // without opening its own.
      for (auto* n : GameObject::FindObjectsOfType<ShopManager>()) GameObject::Destroy(n->gameObject());
      h->RunSeconds(0.5f);
    }
  }
}

TEST_F(UpgradeShop, TheStarSoundsTheGrowingClipOnlyAtTheLastLevel) {
  // The hot dog pan starts one below its last level, so its purchase below completes it.
  Open(30, 5000, 50, {{"Pan2", 2}});
  for (int bought : {0, 1}) {
    // Bought tile: first the hot dog pan to level 3, then the burger plate to level 2.
    const int tile = bought == 0 ? 1 : 3;
    ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile" + std::to_string(tile)));
    h->RunSeconds(0.8f);
    ASSERT_TRUE(h->Find("Canvas/PanelUpgrade")) << "tile " << tile;
    // Cleared right before the purchase, so the count holds just the sounds that follow it.
    h->audio().ClearPlayed();
    ASSERT_TRUE(h->Tap("Canvas/PanelUpgrade/Box/Upgrade"));
    h->RunSeconds(0.7f);
    ASSERT_TRUE(h->Find("Canvas/Tiles/Tile" + std::to_string(tile) + "/starUpgrade(Clone)"));
    // The pan goes from 2 to 3, its last level, and sounds the clip once; the plate goes from 1 to
    // 2 with a level still to come and stays without it.
    EXPECT_EQ(h->audio().CountPlayed("upgrade_sound_growing.wav"), bought == 0 ? 1 : 0) << "tile " << tile;
    // Gives the star time to finish before the next tile is tapped.
    h->RunSeconds(1.5f);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Pan2"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Disk1"), 2);
}

TEST_F(UpgradeShop, BackRestoresTheReachedLevelOnlyWhenEnteredFromALevel) {
  struct Case {
    bool fromMap;
    int stored;  // -1: no key
    int expected;
  };
  // Coming from the map, the chosen 30 stays although 12 is stored. Coming from a level, the
  // stored 12 comes back, and a missing or zero value gives 1.
  for (const Case c : {Case{true, 12, 30}, Case{false, 12, 12}, Case{false, -1, 1}, Case{false, 0, 1}}) {
    Open(30);
    if (c.stored >= 0) PlayerPrefs::SetInt("Levels", c.stored);
    LoadData::fromMapScene = c.fromMap;
    Shop()->BackMap();
    // Read straight after the call, before the map has loaded and could set the level itself.
    EXPECT_EQ(S::Num_Levels, c.expected) << c.fromMap << " " << c.stored;
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 3));
  }
  PlayerPrefs::SetInt("TutorialUpgrade", 1);
  PlayerPrefs::SetInt("Levels", 300);
  Load("Map");
  MapController::instance->UpgradeSceneRest6();
  // The sixth shop limits the level to its own band, 221 to 280: a reached 300 is brought down to
  // 280, and a reached 100 is raised to 221 below.
  EXPECT_EQ(S::Num_Levels, 280);
  PlayerPrefs::SetInt("Levels", 100);
  MapController::instance->UpgradeSceneRest6();
  EXPECT_EQ(S::Num_Levels, 221);
}

TEST_F(UpgradeShop, ARewardEffectPausesTheShopMusicAndResumesIt) {
  Open(30);
  AudioSource* music = Shop()->audio.get();
  ASSERT_TRUE(music && music->isPlaying());
  GameObject* fx = GameObject::Instantiate(Resources::LoadTemplate("Prefab/UIEffectCoinGem"), h->Find("Canvas")->transform());
  ASSERT_TRUE(fx);
  // The effect silences the music when it starts, which takes a frame.
  h->Step();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(h->RunUntil([&] { return music->isPlaying(); }, 15)) << "resumed when the effect ends";
}

// Failed scene changes: a build index whose scene has no file.
class FailedLoad : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // A copy of the whole table, taken before a test changes it.
    table_ = SceneManager::BuildTable();
  }
  void TearDown() override {
    // The table is static, so a broken entry would stay for the tests that follow.
    SceneManager::SetBuildTable(table_);
    FlowTest::TearDown();
  }
  static void Break(int index, const char* name = "NoSuchScene") {
    // Works on a copy and sets it back whole. `index` must lie inside the table; it is not
    // checked.
    auto t = SceneManager::BuildTable();
    t[size_t(index)] = name;
    SceneManager::SetBuildTable(t);
  }
  // The table as it was before the test; a test can also put it back halfway to let a scene load
  // again.
  std::vector<std::string> table_;
};

TEST_F(FailedLoad, AMissingSceneFallsBackToTheMapFromEveryExit) {
  Boot("");
  PlayerPrefs::SetInt("Levels", 5);
  PlayerPrefs::SetInt("TutorialUpgrade", 1);
  Load("Map");
  // Gives the build index of the shop that belongs to level 5, so just that one scene is missing.
  Break(FlowScenes::Upgrade(5));
  MapController::instance->UpgradeSceneRest1();
  EXPECT_TRUE(h->Find("Canvas/loading(Clone)"));
  // Waits for the end of the scene change rather than for a scene name, as the map is the active
  // scene before and after.
  ASSERT_TRUE(h->RunUntil([&] { return !SceneChangeRunning(); }, 3));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
  // One more frame, after which the loading screen must be gone.
  h->Step();
  EXPECT_FALSE(h->Find("Canvas/loading(Clone)"));
  // The lost screen's upgrade button and the level exit of a won level.
  for (const char* exit : {"lost", "won"}) {
    Load("Restaurant1");
    h->Step(2);
    // Compared as a std::string, because comparing the two char pointers would compare addresses
    // and not text.
    if (std::string(exit) == "lost") {
      GameObject* lost = GameSetting::ShowGameLost();
      ASSERT_TRUE(lost);
      // The call hands back the lost screen without showing it, so it is switched on before its
      // button is used.
      lost->SetActive(true);
      lost->GetComponent<GameLost>()->UpgradeScene();
    } else {
      GameManage::instance->backToMap();
    }
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 5)) << exit;
  }
}

TEST_F(FailedLoad, WithTheMapMissingTooThePlayerStaysAndThePopupWorksAgain) {
  Boot("");
  PlayerPrefs::SetInt("Levels", 5);
  PlayerPrefs::SetInt("TutorialMap1", 1);
  Load("Map");
  h->Tap("Canvas/MapArea/grid/Res1/Level (5)");
  h->RunSeconds(1);
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  // Both scenes are broken only now, after the map has loaded and the popup is open, so the shop
  // and its fallback fail together.
  Break(FlowScenes::Upgrade(5));
  Break(FlowScenes::kMap, "NoMapEither");
  h->RunSeconds(0.5f);
  ASSERT_EQ(TutorialMap::currentStep, 4) << "the map lesson points at Upgrade";
  // Kept because the same control is tapped again after the failure, to show that it still works.
  const std::string upgrade = LessonControl();
  ASSERT_TRUE(h->Tap(upgrade));
  ASSERT_TRUE(h->RunUntil([&] { return !SceneChangeRunning(); }, 3));
  h->Step();
  EXPECT_EQ(h->ActiveSceneName(), "Map");
  EXPECT_FALSE(h->Find("Canvas/loading(Clone)"));
  // Full scale means that the popup, which gives way to the scene change, has been put back.
  EXPECT_FLOAT_EQ(h->Find("Canvas/LevelScreen")->transform()->localScale().x, 1.0f) << "the popup is back";
  ASSERT_TRUE(h->Tap("Canvas/Notice/Panel/BtnOk")) << "the player is told why nothing changed";
  h->RunSeconds(0.5f);
  // With the real table back, the same button must now lead to the shop, which shows that the
  // failed change left nothing locked.
  SceneManager::SetBuildTable(table_);
  ASSERT_TRUE(h->Tap(upgrade)) << "and its buttons answer";
  EXPECT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Upgrade1"; }, 3));
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

// Each shop's own rules, on its shipped scene.
TEST_F(UpgradeShop, EachRestaurantsTilesFollowItsOwnRules) {
  struct Case {
    int restaurant, level;
    std::vector<std::pair<const char*, int>> keys;
    int tiles;
  };
  const Case cases[] = {
      {2, 40, {}, 16},  // no tile for the cola machine of the first restaurant
      {3, 80, {}, 17},
      {4, 120, {{"DishSushiUp", 4}}, 14},
      {5, 170, {}, 14},
      {6, 230, {}, 12},
      {7, 290, {{"DonutPan7", 2}}, 14},
  };
  for (const Case& c : cases) {
    // Each case boots anew, so keys stored for one restaurant don't reach the next.
    Boot("");
    for (const auto& [k, v] : c.keys) PlayerPrefs::SetInt(k, v);
    S::Num_Levels = c.level;
    Load("Upgrade" + std::to_string(c.restaurant));
    h->RunSeconds(0.6f);
    Shot("upgrade" + std::to_string(c.restaurant) + "-tiles");
    auto* tiles = Shop()->TilesOf(c.restaurant);
    // An ASSERT, since the checks below address tiles by number and mean little if the count is
    // wrong.
    ASSERT_EQ(int(tiles->size()), c.tiles) << c.restaurant;
    for (auto& t : *tiles) {
      // Most cases store no level at all, so a missing key has to read as level 1 and not as 0.
      EXPECT_GE(t->Level(), 1) << c.restaurant << " " << t->gameObject()->name() << ": no level below 1";
      EXPECT_FALSE(t->nameProduct.empty()) << c.restaurant << " " << t->gameObject()->name();
    }
    if (c.restaurant == 2) {
      EXPECT_FLOAT_EQ(h->Find("Canvas/Tiles/Tile4/Price/Bg/txtPrice")->transform()->localPosition().y, 0);
    }
    if (c.restaurant == 4) {
      // The stored 4 lies past the plate's three levels, so it is cut to 3 and the tile shows as
      // full.
      EXPECT_EQ(S::Dish_Bugger_Num, 3) << "a stored 4 reads as the last level";
      EXPECT_TRUE(h->Find("Canvas/Tiles/Tile1/Full"));
      EXPECT_TRUE(h->Find("Canvas/Tiles/Tile1/Lv3"));
    }
    if (c.restaurant == 7) {
      EXPECT_EQ(h->SpriteOf("Canvas/Tiles/Tile0/Lv1"), "Upgrade7/oven1");
      EXPECT_EQ(h->SpriteOf("Canvas/Tiles/Tile1/Lv2"), "Upgrade7/panDonut2");
      // The one stored key, the donut pan at 2, has to set both this count and the machine's
      // level.
      EXPECT_EQ(S::Square_Pan_Num, 2);
      EXPECT_EQ(S::DonutMachine7Up, 2) << "the donut machine follows the donut pan";
    }
    if (c.restaurant == 3) {
      // Short of coins: this shop still opens the panel; its first pan shows the free text.
      EXPECT_EQ(h->TextOf("Canvas/Tiles/Tile0/Price/Bg/txtPrice"), LanguageManager::GetText("730"));
      // The wallet was never filled, yet here the tap opens the panel, while the first shop goes
      // straight to the coin shop.
      ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile2"));
      h->RunSeconds(0.5f);
      EXPECT_TRUE(h->Find("Canvas/PanelUpgrade"));
      EXPECT_FALSE(h->Find("Canvas/IAPScreen(Clone)"));
      // Nothing bought: the panel stays open under the shop.
      ASSERT_TRUE(h->Tap("Canvas/PanelUpgrade/Box/Upgrade"));
      h->RunSeconds(0.5f);
      EXPECT_TRUE(h->Find("Canvas/PanelUpgrade"));
      EXPECT_TRUE(h->Find("Canvas/IAPScreen(Clone)"));
    }
  }
}

TEST_F(UpgradeShop, APlateOfTheSushiShopStopsAtItsLastLevel) {
  Boot("");
  // One below the last level, so a single purchase fills the tile.
  PlayerPrefs::SetInt("DishSushiUp", 2);
  PlayerPrefs::SetInt("PlayerCoins", 10000);
  PlayerPrefs::SetInt("PlayerGems1", 100);
  S::Num_Levels = 160;
  Load("Upgrade4");
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile1"));
  h->RunSeconds(0.5f);
  // The panel shows the number of plates and not the level: level 3 stands for four plates.
  EXPECT_EQ(h->TextOf("Canvas/PanelUpgrade/Box/Next/txt2"), "4") << "the last level holds four plates";
  ASSERT_TRUE(h->Tap("Canvas/PanelUpgrade/Box/Upgrade"));
  h->RunSeconds(1);
  EXPECT_EQ(PlayerPrefs::GetInt("DishSushiUp"), 3);
  EXPECT_TRUE(h->Find("Canvas/Tiles/Tile1/Full"));
  // A full tile has nothing left to buy, so its mark must be gone as well.
  EXPECT_FALSE(h->Find("Canvas/Tiles/Tile1/Mark"));
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

TEST_F(UpgradeShop, AnItemWithoutItsNextRowOpensNoPanel) {
  Open(30, 10000, 100);
  // Changed after the scene has started, so the tile looks as usual but finds no row for this
  // number when it is tapped.
  Tile(3)->idProduct = 99;
  ASSERT_TRUE(h->Tap("Canvas/Tiles/Tile3"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/PanelUpgrade")) << "nothing to sell, nothing to pay";
  // The wallet of 10000 could pay for the item, so the missing row alone is what stops the sale.
  EXPECT_EQ(GameData::GetCoins(), 10000);
}

}  // namespace
}  // namespace ze::test
