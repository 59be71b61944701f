#pragma once
// The world map's controller and the game's database readers.
//
// Database side (static, usable from any scene): every lookup opens its own connection,
// runs one statement with bound values, reads columns by position and closes. A missing
// row gives the defaults (0), never what an earlier lookup read.
//
// Level data: LoadInfoGameplay / LoadInfoGameplayBonus / LoadFood / LoadTimeCharacter*
// read a level's rows into GameSetting and the order quota tables (IndexFood..IndexFood7).
//
// Map side (component): when the map scene starts it migrates the reached level across
// restaurant boundaries, sets every node's lock state and stars from the preferences,
// marks a newly opened level, places the map at `levelScroll` (0.2 s later), culls far
// nodes and may reopen the current level's start (1.5 s later).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace ze {

class DbConnection;
class DragSelectLevel;

class LoadData : public Component {
 public:
  static inline int TOTAL_LEVEL = 300;
  static inline Ref<LoadData> instance;
  static inline bool fromUgrade = false;
  static inline bool fromMapScene = false;
  static inline int levelScroll = 0;
  // Result holder shared by the value lookups.
  static inline int result = 0;

  // Scene fields.
  Ref<GameObject> _levelParent;  // children 0..TOTAL_LEVEL-1 carry the level nodes
  std::vector<Ref<DragSelectLevel>> Drag_Level;
  Ref<GameObject> grid;    // children: the map segments, each holding level nodes
  Ref<GameObject> buleBg;  // overlay while a level is reopened
  int levelBonusTutorial = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void PlaceMapAtLevel();
  void MapScroll();
  void AutoOpenLevel();
  void ScreenUpgrade();
  void ScreenUpgrade1();
  void loadingDay(int delay, int buildIndex);
  // Shows the loading overlay under "Canvas", waits `delay` s, loads the scene and hands
  // the load to the overlay's LoadingAnimation (activating at once without an overlay).
  Routine LoadSceneWithProgress(int delay, int buildIndex);

  // Value lookups.
  static int LoadWheelProb(const std::string& item);     // SpinWheel column 1
  static int OnGetRewardItem(const std::string& item);   // column 2
  static int OnGetProbability(const std::string& item);  // column 4
  static int OnGetPriceSpin(int kind);                   // PriceGem of Coins(1)/Gems(2)/TryAgain
  static void LoadDataUpgrade(int idProduct, int rank);  // Upgrade column 2 -> result
  static int TimerCook(int idProduct, int rank);
  // Setting lookups.
  static void LoadFriceFromDB(const std::string& pack);  // -> Price_Coin, Price_Gem
  static void LoadTimesAds();                            // -> timeDelayWatchAds, NumberWatchAds
  static void loadValueClickSoon();                      // -> GameData::clickSoonValue
  // Endless run: continue prices, gem rates, order rewards and their customer steps.
  static void LoadEndlessParams();

  // Level data.
  static void LoadInfoGameplay(int level);
  static void LoadInfoGameplayBonus(int level, int mode);
  static void LoadFood(int level);
  static void LoadTimeCharacterRandom(int level);
  static void LoadTimeCharacter(int level);

  // Promotion reward of the optional promotion database.
  // NotShown: a reward is due but its popup could not be shown (nothing is granted).
  enum class PromotionOutcome { NotChecked, NoReward, AlreadyGranted, PopupShown, NotShown };
  PromotionOutcome CheckPromotionReward(const std::string& deviceId);
  static bool ConnectPromotionDB(DbConnection& conn);
  PromotionOutcome GrantPromotionIfNew(int coins, int gems, const std::string& key);
  GameObject* ShowPromotionPopup(int coins, int gems, const std::string& key);
  PromotionOutcome lastPromotion = PromotionOutcome::NotChecked;

 private:
  static int SpinColumn(const std::string& item, int column);
  void PlaceNewLevelStar();
  void ShowNodes();
  // Fills Drag_Level from the grid's segments when no level parent listed the nodes.
  void CollectNodesFromGrid();
};

}  // namespace ze
