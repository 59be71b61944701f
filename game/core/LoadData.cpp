/*
 * Reads the game database into the shared static records and runs the world map screen. The
 * lookups open a connection per call and copy columns by position into GameSetting, GameData or
 * the IndexFood tables, so the column order of the database tables is part of the contract. On the
 * map, OnEnable or CollectNodesFromGrid lists the level nodes, Start unlocks and draws them, and
 * two delayed calls then scroll the map to a level and perhaps open one. Entry n - 1 of Drag_Level
 * stands for level n throughout. A separate promotion database can lead to a reward popup when the
 * map starts.
 */
#include "game/core/LoadData.h"

#include <cmath>
#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/Random.h"
#include "engine/ui/Image.h"
#include "game/core/CoreHooks.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood4.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/core/SceneLoading.h"
#include "engine/sys/Paths.h"
#include "game/economy/RewardPromote.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/GameLost.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/TutorialBonus.h"
#include "platform/DeviceInfo.h"

namespace ze {

// ---- Value and setting lookups ----

int LoadData::SpinColumn(const std::string& item, int column) {
  // A missing row reads 0, never the previous lookup's value.
  int value = 0;
  // Tells a missing row from a row that holds 0; both return 0, but the missing one is logged.
  bool found = false;
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("select * from SpinWheel where Item=?", {item}, [&](const DbRow& r) {
      value = r.Int(column);
      found = true;
    });
  if (!found) Log::Warning("no SpinWheel row for " + item);
  // The value is also left in the shared result, which the next lookup overwrites, so callers
  // should use the returned value.
  return result = value;
}

// The three wrappers differ in the column they read: 1, 2 and 4 of the same SpinWheel row.
int LoadData::LoadWheelProb(const std::string& item) { return SpinColumn(item, 1); }
int LoadData::OnGetRewardItem(const std::string& item) { return SpinColumn(item, 2); }
int LoadData::OnGetProbability(const std::string& item) { return SpinColumn(item, 4); }

// Any kind other than 1 or 2 is priced as the TryAgain row. The price comes from the PriceGem
// column for each kind, Coins included.
int LoadData::OnGetPriceSpin(int kind) {
  std::string name = kind == 1 ? "Coins" : kind == 2 ? "Gems" : "TryAgain";
  int value = 0;
  bool found = false;
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("SELECT PriceGem FROM SpinWheel WHERE Item=?", {name}, [&](const DbRow& r) {
      value = r.Int(0);
      found = true;
    });
  if (!found) Log::Warning("no SpinWheel price for " + name);
  return result = value;
}

// Leaves its answer in the shared result. That is zeroed before the query, so an unknown product
// and rank, or a failed connection, reads as 0.
void LoadData::LoadDataUpgrade(int idProduct, int rank) {
  DbConnection c;
  result = 0;
  if (GameDatabase::Connect(c))
    c.Query("select * from Upgrade where IdProduct=? and Rank=?", {idProduct, rank},
            [](const DbRow& r) { result = r.Int(2); });
}

// Takes the value straight after the lookup, before another one can replace the shared result.
int LoadData::TimerCook(int idProduct, int rank) {
  LoadDataUpgrade(idProduct, rank);
  return result;
}

// Both prices keep their earlier values when the pack has no row, unlike the lookups above that
// fall back to 0.
void LoadData::LoadFriceFromDB(const std::string& pack) {
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("select * from CoinsGems where Pack=?", {pack}, [](const DbRow& r) {
      GameSetting::Price_Coin = r.Int(1);
      GameSetting::Price_Gem = r.Int(2);
    });
}

// In SingleParams the Level column selects a set of parameters: row 1 is read here, rows 2 and 3
// by the next two methods. Without the row the two fields keep what they held, at first the
// defaults of 3.
void LoadData::LoadTimesAds() {
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("select * from SingleParams where Level=1", {}, [](const DbRow& r) {
      GameSetting::timeDelayWatchAds = r.Float(4);
      GameSetting::NumberWatchAds = r.Int(5);
    });
}

void LoadData::loadValueClickSoon() {
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("select * from SingleParams where Level=2", {}, [](const DbRow& r) { GameData::clickSoonValue = r.Int(5); });
}

// Row 3 holds the endless run's tuning in columns 2-16 (see the schema).
void LoadData::LoadEndlessParams() {
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from SingleParams where Level=3", {}, [](const DbRow& r) {
    using G = GameSetting;
    // The array order is the column order. Coin1Endless takes column 2, rewardEl1 column 6,
    // rewardEl6 column 11 and numberCusEl5 column 16, so inserting a field in the middle shifts
    // all the later ones.
    int* fields[] = {&G::Coin1Endless, &G::Coin2Endless, &G::Gem1Endless, &G::Gem2Endless,
                     &G::rewardEl1,    &G::rewardEl2,    &G::rewardEl3,   &G::rewardEl4,
                     &G::rewardEl5,    &G::rewardEl6,    &G::numberCusEl1, &G::numberCusEl2,
                     &G::numberCusEl3, &G::numberCusEl4, &G::numberCusEl5};
    int col = 2;
    for (int* f : fields) *f = r.Int(col++);
  });
}

// ---- Level data ----

// A level without its row plays with zeros rather than the previous level's values.
static void ClearLevelValues() {
  // Only the fields that both level loaders fill are reset. The bonus reward, the food ids and the
  // arrival times are left alone.
  GameSetting::TIME_LEVEL = GameSetting::CUS_NUM = GameSetting::TIME_CUS = GameSetting::NUM_FOOD = 0;
  GameSetting::STAR1 = GameSetting::STAR2 = GameSetting::STAR3 = 0;
  GameSetting::isFinish = 0;
}

// Clears before connecting, so the zeros also stand when the database cannot be opened.
void LoadData::LoadInfoGameplay(int level) {
  ClearLevelValues();
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from GamePlay1 where LEVELS=?", {level}, [](const DbRow& r) {
    GameSetting::TIME_LEVEL = r.Int(1);
    GameSetting::CUS_NUM = r.Int(2);
    GameSetting::STAR1 = r.Int(3);
    GameSetting::STAR2 = r.Int(4);
    GameSetting::STAR3 = r.Int(5);
    // The fraction is cut off, not rounded: 6.9 becomes 6.
    GameSetting::TIME_CUS = int(std::trunc(r.Float(6)));
    GameSetting::NUM_FOOD = r.Int(7);
    GameSetting::isFinish = r.Int(8);
  });
}

// Mode 1 plays for gems and any other mode for coins; the row carries a goal and a reward for
// both. With columns 6 to 9 holding 10, 200, 1, 50, mode 1 gives three star marks of 10 and a
// reward of 1, another mode marks of 200 and a reward of 50.
void LoadData::LoadInfoGameplayBonus(int level, int mode) {
  ClearLevelValues();
  // Reset separately because ClearLevelValues does not cover it.
  GameSetting::rewardBonus = 0;
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from BonusPlay where LEVELS=?", {level}, [mode](const DbRow& r) {
    GameSetting::TIME_LEVEL = r.Int(1);
    GameSetting::CUS_NUM = r.Int(2);
    GameSetting::TIME_CUS = int(std::trunc(r.Float(3)));
    GameSetting::NUM_FOOD = r.Int(4);
    GameSetting::isFinish = r.Int(5);
    int starGem = r.Int(6), starCoin = r.Int(7), rewardGem = r.Int(8), rewardCoin = r.Int(9);
    // A bonus level has one goal: all three star marks sit on it.
    GameSetting::STAR1 = GameSetting::STAR2 = GameSetting::STAR3 = mode == 1 ? starGem : starCoin;
    GameSetting::rewardBonus = mode == 1 ? rewardGem : rewardCoin;
  });
}

// Takes columns 2 and 3 of the row that LoadTimeCharacter reads in full, here as the two delay
// bounds. Without a row the list keeps its earlier content, or stays empty.
void LoadData::LoadTimeCharacterRandom(int level) {
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from TimeInitCus1 where LEVELS=?", {level},
          [](const DbRow& r) { GameSetting::ListTimeCusRandom = {r.Float(2), r.Float(3)}; });
}

void LoadData::LoadTimeCharacter(int level) {
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from TimeInitCus1 where LEVELS=?", {level}, [](const DbRow& r) {
    std::vector<float> times;
    // The row decides how many times there are: columns 0 and 1 are skipped and each later one
    // gives an entry. A NULL column is filled with a random 5, 6 or 7, so the list has no gaps but
    // can differ from load to load.
    for (int col = 2; col < r.ColumnCount(); ++col)
      times.push_back(r.IsNull(col) ? float(Random::RangeInclusive(5, 7)) : r.Float(col));
    // The list is replaced as a whole, so no times of an earlier level remain behind a shorter
    // one.
    GameSetting::ListTimeCus = std::move(times);
  });
}

namespace {

// One restaurant's menu table: limit columns into the quota table's fields, then a run of
// quota columns for order numbers 1, 2, ...
struct MenuSpec {
  // The table name is fixed in the statement since a placeholder can bind a value but not a table;
  // the level is the one bound value.
  const char* statement;
  // Pairs of column number and target field. The pointers go to static members, so they stay valid
  // for the whole run.
  std::vector<std::pair<int, int*>> limits;
  // Both ends are inclusive. Burger's 14 to 31 gives order numbers 1 to 18.
  int firstQuota, lastQuota;
  bool* isCall;
  std::vector<int>* list;
  std::vector<int>* save;
};

// Gives consecutive columns to the fields in the order listed: a start of 8 puts maxHotdog at 8,
// maxHotdog1 at 9 and maxFried at 12. A menu whose limits are split by an unread column needs one
// call for each stretch.
template <class Q>
void Run(std::vector<std::pair<int, int*>>& out, int firstCol, std::initializer_list<int*> fields) {
  int col = firstCol;
  for (int* f : fields) out.emplace_back(col++, f);
}

// Builds the seven specs on first use and returns one by reference. The restaurant must be 1 to 7,
// as it is used as an index without a check.
const MenuSpec& MenuOfBand(int restaurant) {
  static const std::vector<MenuSpec> specs = [] {
    // Sized up front and not grown afterwards, so the references m taken below stay valid.
    std::vector<MenuSpec> s(7);
    {
      using Q = IndexFood;
      MenuSpec& m = s[0];
      // This assignment empties limits, so it has to come before the Run calls that fill it.
      m = {"select * from MenuBurger where Level=?", {}, 14, 31, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2, {&Q::maxBurger, &Q::maxBurger1, &Q::maxBurger2, &Q::maxBurger3, &Q::maxBurger4});
      Run<Q>(m.limits, 8, {&Q::maxHotdog, &Q::maxHotdog1, &Q::maxHotdog2, &Q::maxCoca, &Q::maxFried});
    }
    {
      using Q = IndexFood2;
      MenuSpec& m = s[1];
      m = {"select * from MenuMexican where Level=?", {}, 15, 32, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2,
             {&Q::maxBurrito, &Q::maxBurrito1, &Q::maxBurrito2, &Q::maxBurrito3, &Q::maxBurrito4, &Q::maxBurrito5});
      Run<Q>(m.limits, 9, {&Q::maxTaco, &Q::maxTaco1, &Q::maxTaco2, &Q::maxCoca, &Q::maxFried});
    }
    {
      using Q = IndexFood3;
      MenuSpec& m = s[2];
      m = {"select * from MenuDonut where Level=?", {}, 20, 32, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2, {&Q::maxDonut, &Q::maxDonut1, &Q::maxDonut2, &Q::maxDonut3, &Q::maxDonut4, &Q::maxDonut5});
      Run<Q>(m.limits, 9,
             {&Q::maxCream, &Q::maxCream1, &Q::maxCream2, &Q::maxCream3, &Q::maxCream4, &Q::maxCream5, &Q::maxCream6,
              &Q::maxCream7, &Q::maxCream8, &Q::maxTea});
    }
    {
      using Q = IndexFood4;
      // Columns 2 to 5 and 7 to 39 are limits, and 41 to 52 give order numbers 1 to 12. Column 7
      // is maxSushi itself, so maxSushi32 lands on 39.
      MenuSpec& m = s[3];
      m = {"select * from MenuSushi where Level=?", {}, 41, 52, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2, {&Q::maxSoup, &Q::maxSoup1, &Q::maxSoup2, &Q::maxTea});
      Run<Q>(m.limits, 7,
             {&Q::maxSushi,   &Q::maxSushi1,  &Q::maxSushi2,  &Q::maxSushi3,  &Q::maxSushi4,  &Q::maxSushi5,
              &Q::maxSushi6,  &Q::maxSushi7,  &Q::maxSushi8,  &Q::maxSushi9,  &Q::maxSushi10, &Q::maxSushi11,
              &Q::maxSushi12, &Q::maxSushi13, &Q::maxSushi14, &Q::maxSushi15, &Q::maxSushi16, &Q::maxSushi17,
              &Q::maxSushi18, &Q::maxSushi19, &Q::maxSushi20, &Q::maxSushi21, &Q::maxSushi22, &Q::maxSushi23,
              &Q::maxSushi24, &Q::maxSushi25, &Q::maxSushi26, &Q::maxSushi27, &Q::maxSushi28, &Q::maxSushi29,
              &Q::maxSushi30, &Q::maxSushi31, &Q::maxSushi32});
    }
    {
      using Q = IndexFood1;
      // The fifth restaurant uses IndexFood1 and the first plain IndexFood; for the others the
      // struct number matches the restaurant number.
      MenuSpec& m = s[4];
      m = {"select * from Menu5 where Level=?", {}, 16, 33, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2, {&Q::maxFish, &Q::maxFish1, &Q::maxFish2, &Q::maxFish3, &Q::maxFish4});
      Run<Q>(m.limits, 8,
             {&Q::maxShrimp, &Q::maxShrimp1, &Q::maxShrimp2, &Q::maxShrimp3, &Q::maxShrimp4, &Q::maxCoca, &Q::maxSoup});
    }
    {
      using Q = IndexFood6;
      MenuSpec& m = s[5];
      m = {"select * from MenuPizza where Level=?", {}, 18, 32, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2,
             {&Q::maxPizza, &Q::maxPizza1, &Q::maxPizza2, &Q::maxPizza3, &Q::maxPizza4, &Q::maxPizza5, &Q::maxPizza6,
              &Q::maxPizza7, &Q::maxPizza8, &Q::maxPizza9, &Q::maxPizza10, &Q::maxPizza11, &Q::maxPizza12,
              &Q::maxCoca, &Q::maxChicken});
    }
    {
      using Q = IndexFood7;
      MenuSpec& m = s[6];
      m = {"select * from MenuSubway where Level=?", {}, 14, 34, &Q::isCall, &Q::listOrderFood, &Q::listOrderFoodSave};
      Run<Q>(m.limits, 2,
             {&Q::maxSubway, &Q::maxSubway1, &Q::maxSubway2, &Q::maxSubway3, &Q::maxSubway4, &Q::maxSubway5,
              &Q::maxSubway6, &Q::maxSubway7, &Q::maxCoca, &Q::maxDonut, &Q::maxSoup});
    }
    return s;
  }();
  return specs[size_t(restaurant - 1)];
}

// Turns quota columns into a bag with one entry per portion, then copies the bag to the save list.
// For the burger menu, a 2 in column 16 is order 16 - 13 = 3, so 3 is pushed twice.
void ReadMenu(DbConnection& c, int level) {
  const MenuSpec& m = MenuOfBand(GameSetting::RestaurantOfLevel(level));
  // With isCall off, the limits and both lists stay as they are.
  if (!*m.isCall) return;
  // Emptied before the query, so a level without a menu row ends with two empty lists. Its limits,
  // however, keep their previous values.
  m.list->clear();
  c.Query(m.statement, {level}, [&m](const DbRow& r) {
    for (auto [col, field] : m.limits) *field = r.Int(col);
    for (int col = m.firstQuota; col <= m.lastQuota; ++col) {
      int order = col - (m.firstQuota - 1);
      // A quota of zero or less adds nothing.
      for (int k = r.Int(col); k > 0; --k) m.list->push_back(order);
    }
  });
  *m.save = *m.list;
}

}  // namespace

// Loads the three food ids and then the menu over the same connection. The ids are not reset, so a
// level without a Food1 row keeps the earlier ones.
void LoadData::LoadFood(int level) {
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from Food1 where LEVELS=?", {level}, [](const DbRow& r) {
    GameSetting::FoodID1 = r.Int(1);
    GameSetting::FoodID2 = r.Int(2);
    GameSetting::FoodID3 = r.Int(3);
  });
  ReadMenu(c, level);
}

// ---- Promotion reward ----

bool LoadData::ConnectPromotionDB(DbConnection& conn) {
  if (!PlayerPrefs::HasKey(PrefKeys::PathDatabasePromote)) return false;
  std::string path = PlayerPrefs::GetString(PrefKeys::PathDatabasePromote);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  // Only a file inside the data folder: a stored path cannot point the game elsewhere.
  const auto file = std::filesystem::weakly_canonical(path, ec);
  // Both paths are resolved first, so links and ".." parts cannot hide where the file really lies.
  const auto folder = std::filesystem::weakly_canonical(Paths::DataDir(), ec);
  const auto rel = file.lexically_relative(folder);
  // A relative path that starts with ".." leaves the folder: /a/other/x.db seen from /a/data is
  // ../other/x.db. An empty one means that no relative path could be formed.
  if (ec || rel.empty() || *rel.begin() == "..") {
    Log::Warning("promotion database outside the data folder");
    return false;
  }
  return conn.Open(path);
}

LoadData::PromotionOutcome LoadData::CheckPromotionReward(const std::string& deviceId) {
  // Reset first, so a failed connection does not leave the outcome of an earlier check.
  lastPromotion = PromotionOutcome::NotChecked;
  DbConnection c;
  if (!ConnectPromotionDB(c)) return lastPromotion;
  int coins = 0, gems = 0;
  std::string key;
  c.Query("select * from AddGemsAndCoins where deviceId=?", {deviceId}, [&](const DbRow& r) {
    coins = r.Int(1);
    gems = r.Int(2);
    key = r.Text(3);
  });
  // The row's values are already in locals, so the database need not stay open while the popup is
  // built.
  c.Close();
  return lastPromotion = GrantPromotionIfNew(coins, gems, key);
}

// An empty key stands for no matching row or a row without a key. The key is checked for an
// earlier payment before any popup is made. This method neither changes the balance nor marks the
// key as paid; it passes both amounts and the key to the popup.
LoadData::PromotionOutcome LoadData::GrantPromotionIfNew(int coins, int gems, const std::string& key) {
  if (key.empty()) return PromotionOutcome::NoReward;
  if (RewardPromote::IsPaid(key)) {
    Log::Info("gems and coins already added");
    return PromotionOutcome::AlreadyGranted;
  }
  Log::Info("gems and coins added");
  return ShowPromotionPopup(coins, gems, key) ? PromotionOutcome::PopupShown : PromotionOutcome::NotShown;
}

GameObject* LoadData::ShowPromotionPopup(int coins, int gems, const std::string& key) {
  const Vector3 one{1, 1, 1};
  GameObject* popup = ShowUnderCanvas("Prefab/Map/PopPromote", {0, 0, 0}, &one);
  if (!popup) return nullptr;
  // A popup without this component is still returned, and so counts as shown.
  if (auto* reward = popup->GetComponent<RewardPromote>()) {
    reward->numberCoins = coins;
    reward->numberGems = gems;
    reward->keySave = key;
  }
  return popup;
}

// ---- Scene changes ----

Routine LoadData::LoadSceneWithProgress(int delay, int buildIndex) { return LoadSceneWithOverlay(delay, buildIndex); }

void LoadData::ScreenUpgrade() {
  StartCoroutine(LoadSceneWithProgress(0, GameSetting::UpgradeSceneOfLevel(GameSetting::Num_Levels)));
  CoreHooks::PlaySound("SoundButtonClick");
}

void LoadData::ScreenUpgrade1() {
  // Fixed at scene 6 whatever the level, while ScreenUpgrade derives the index from the current
  // one.
  StartCoroutine(LoadSceneWithProgress(0, 6));
  CoreHooks::PlaySound("SoundButtonClick");
}

void LoadData::loadingDay(int delay, int buildIndex) { StartCoroutine(LoadSceneWithProgress(delay, buildIndex)); }

// ---- World map ----

void LoadData::Awake() {
  instance = this;
  result = 0;  // a fresh map screen starts its shared result at 0
}

// Lists the nodes in child order, so the children of the level parent must stand in level order.
// Without that parent the list stays empty and Start fills it from the grid.
void LoadData::OnEnable() {
  Drag_Level.clear();
  GameObject* parent = _levelParent.get();
  if (!parent) return;
  for (int i = 0; i < TOTAL_LEVEL; ++i) {
    GameObject* child = parent->GetChild(i);
    // A missing child still takes a slot, which keeps entry n - 1 on level n for the later ones.
    Drag_Level.emplace_back(child ? child->GetComponent<DragSelectLevel>() : nullptr);
  }
}

void LoadData::PlaceNewLevelStar() {
  if (!PrefsReader::GetBool(PrefKeys::OpenNewLevel, false)) return;
  // The flag is used up before the checks below, so a star that cannot be placed is not tried
  // again on the next visit.
  PrefsReader::SetBool(PrefKeys::OpenNewLevel, false);
  int c = PrefsReader::GetInt(PrefKeys::Levels, 0);
  if (c > TOTAL_LEVEL) {
    Log::Info("Just have " + std::to_string(TOTAL_LEVEL) + " maps");
    c = TOTAL_LEVEL;
  }
  // Level 2 opens during the first tutorial, which shows its own hint.
  if (c == 2 || c < 1 || c > int(Drag_Level.size())) return;
  DragSelectLevel* node = Drag_Level[size_t(c - 1)].get();
  const Template* tpl = Resources::LoadTemplate("Prefab/starUpgrade");
  if (!node || !tpl) return;
  // Made a child of the node, so it moves and hides along with it.
  GameObject* star = GameObject::Instantiate(tpl, node->transform());
  if (!star) return;
  star->transform()->set_localScale({0.8f, 0.8f, 1});
  star->transform()->set_localPosition({0, 0, 0});
  star->SetActive(true);
}

void LoadData::ShowNodes() {
  // The default of 1 leaves the first level open for a new player.
  const int reached = PrefsReader::GetInt(PrefKeys::Levels, 1);
  for (int i = 0; i < TOTAL_LEVEL && i < int(Drag_Level.size()); ++i) {
    DragSelectLevel* node = Drag_Level[size_t(i)].get();
    if (!node) continue;
    const int n = i + 1;
    auto show = [](Ref<GameObject>& g, bool on) {
      if (g) g->SetActive(on);
    };
    if (n <= reached) {
      node->unlock = true;
      if (node->star) node->star->set_enabled(true);
      show(node->textUnlock, true);
      show(node->textLock, false);
      int s = PrefsReader::GetInt(PrefKeys::NumberStar + std::to_string(n), 0);
      node->numberStar = s;
      // The star count is written a second time under the bare level number, such as "12", beside
      // the NumberStar key.
      PlayerPrefs::SetInt(std::to_string(node->idLevel), s);
      // Two stars pick MapScreen/2star. A stored count outside 0 to 3 leaves the present sprite
      // alone.
      if (s >= 0 && s <= 3 && node->star) node->star->sprite = Sprite{"MapScreen/" + std::to_string(s) + "star"};
    } else {
      if (node->imageButton) node->imageButton->sprite = Sprite{"MapScreen/level-lock"};
      if (node->star) node->star->set_enabled(false);
      node->unlock = false;
      show(node->textUnlock, false);
      show(node->textLock, true);
    }
  }
  // One flush for all nodes instead of one per node.
  PlayerPrefs::Save();
}

void LoadData::CollectNodesFromGrid() {
  // Does nothing when OnEnable has already filled the list.
  if (!Drag_Level.empty() || !grid) return;
  // Nodes sit in the grid's segments; node n goes to entry n - 1 whatever the order.
  Drag_Level.assign(size_t(TOTAL_LEVEL), nullptr);
  // Nodes with a number outside 1 to TOTAL_LEVEL are skipped. If two share a number, the later one
  // found takes the entry.
  for (DragSelectLevel* node : grid->GetComponentsInChildren<DragSelectLevel>(true))
    if (node->idLevel >= 1 && node->idLevel <= TOTAL_LEVEL) Drag_Level[size_t(node->idLevel - 1)] = node;
}

void LoadData::Start() {
  // Has to run first, because the star and the node display below both look levels up in
  // Drag_Level.
  CollectNodesFromGrid();
  // The last level of restaurants 3 to 6 opens the next restaurant once it has a star.
  int r = PrefsReader::GetInt(PrefKeys::Levels, 1);
  // Raises Levels before the map is drawn: 110 with one star becomes 111, so ShowNodes opens that
  // node in this same pass and its Save call stores the new value.
  if ((r == 110 || r == 160 || r == 220 || r == 280) &&
      PrefsReader::GetInt(PrefKeys::NumberStar + std::to_string(r), 0) >= 1)
    PlayerPrefs::SetInt(PrefKeys::Levels, r + 1);

  TutorialBonus::isTutorialBonus = false;
  PlaceNewLevelStar();
  ShowNodes();

  // The right edge of this rectangle: position 0, width 1920 and pivot 0.5 give 960. It must be
  // set before the delayed placement, since MapScroll measures its reach from it.
  if (RectTransform* rt = rectTransform()) GameSetting::cameraWith = rt->anchoredPosition().x + rt->sizeDelta().x * (1 - rt->pivot().x);
  Invoke("PlaceMapAtLevel", 0.2f, [this] { PlaceMapAtLevel(); });

  const std::string lastStars = PrefKeys::NumberStar + std::to_string(TOTAL_LEVEL);
  const std::string congrat = PrefKeys::Congrat + std::to_string(TOTAL_LEVEL);
  // Runs once, after the last level has earned a star; the congrat key blocks a repeat. The early
  // return skips the automatic opening and the promotion check, but the map placement is already
  // scheduled.
  if (GameSetting::Num_Levels == TOTAL_LEVEL && PrefsReader::GetInt(lastStars, 0) >= 1 && !PlayerPrefs::HasKey(congrat)) {
    Log::Error("call what new");
    PlayerPrefs::SetInt(congrat, 1);
    fromUgrade = false;
    return;
  }

  // Stays up until AutoOpenLevel hides it 1.5 seconds later, or until the branch below takes it
  // down at once.
  if (fromUgrade && !GameLost::isGameLost && buleBg) buleBg->SetActive(true);
  // A heart animation holds back the automatic opening and the promotion check, unless the
  // TutorialSubHeart key exists.
  if (!HeartAnimationControl::isHeartAnimation || PlayerPrefs::HasKey(PrefKeys::TutorialSubHeart)) {
    Invoke("AutoOpenLevel", 1.5f, [this] { AutoOpenLevel(); });
    // After a lost game AutoOpenLevel still runs, but without this flag it opens no level.
    if (GameLost::isGameLost) fromUgrade = false;
    fromMapScene = true;
    CheckPromotionReward(DeviceInfo::UniqueDeviceId());
  } else {
    fromUgrade = false;
    if (buleBg) buleBg->SetActive(false);
  }
}

void LoadData::PlaceMapAtLevel() {
  int n = std::min(levelScroll, TOTAL_LEVEL);
  // The first 16 levels need no scrolling; the map stays where it is and just its nodes are
  // switched.
  if (n <= 16) {
    MapScroll();
    return;
  }
  if (TutorialBonus::intance) {
    // A bonus tutorial below level 17 leaves both the position and the nodes untouched. From 17
    // on, its level replaces levelScroll.
    if (levelBonusTutorial < 17) return;
    n = levelBonusTutorial;
  }
  // The last levels are capped by screen shape so the map stops short of its end. Level 340
  // becomes 332 at a ratio of 2.0 or more, 336 below 1.6 and 334 in between. A height of 0 counts
  // as 1 to avoid dividing by zero.
  float a = float(DeviceInfo::ScreenWidth()) / float(std::max(1, DeviceInfo::ScreenHeight()));
  if (a >= 2.0f && n >= 333) n = 332;
  n = std::min(n, a < 1.6f ? 336 : 334);
  if (n < 1 || n > int(Drag_Level.size()) || !Drag_Level[size_t(n - 1)] || !grid) {
    MapScroll();
    return;
  }
  Transform* node = Drag_Level[size_t(n - 1)]->transform();
  // Node positions are relative to their segment, so the sum gives x within the grid. A segment at
  // 3000 and a node at 250 make 3250, and moving the grid to -3250 brings that node to 0.
  float x = node->localPosition().x + (node->parent() ? node->parent()->localPosition().x : 0.0f);
  Vector3 pos{-x, 384, 0};
  if (pos.x > 8346) pos = {8346, 384, 0};
  grid->transform()->set_localPosition(pos);
  MapScroll();
}

// Keeps active just the nodes near the view. With cameraWith at 960 the reach is 1360, so a node
// at 1360 stays on and one at 1500 goes off. It must run again after each move of the grid, as
// PlaceMapAtLevel does.
void LoadData::MapScroll() {
  if (!grid) return;
  Transform* g = grid->transform();
  const float gx = g->localPosition().x, reach = GameSetting::cameraWith + 400;
  for (Transform* segment : g->children())
    for (Transform* node : segment->children()) {
      float d = node->localPosition().x + segment->localPosition().x + gx;
      node->gameObject()->SetActive(std::fabs(d) <= reach);
    }
}

void LoadData::AutoOpenLevel() {
  // Hidden before any return, so the cover cannot stay over the map.
  if (buleBg) buleBg->SetActive(false);
  if (TutorialBonus::isTutorialBonus) return;
  // Until the upgrade tutorial key exists, the current level is set to the highest one reached.
  if (!PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade)) GameSetting::Num_Levels = PlayerPrefs::GetInt(PrefKeys::Levels);
  if (fromUgrade && !GameLost::isGameLost) {
    // Cleared before the range checks, so one return from the upgrade screen opens at most one
    // level.
    fromUgrade = false;
    int n = GameSetting::Num_Levels;
    if (n >= 1 && n <= TOTAL_LEVEL && n <= int(Drag_Level.size()) && GameSetting::CheckShowLv)
      if (DragSelectLevel* node = Drag_Level[size_t(n - 1)].get()) node->AutoClickLevel();
  }
  // Cleared last, because the test above still needs it; the tutorial return leaves it set.
  GameLost::isGameLost = false;
}

}  // namespace ze
