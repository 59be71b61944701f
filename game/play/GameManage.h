#pragma once
// The controller of one level, on the scene's "Canvas": prepares the cooking area and the
// station-state tables the kitchens share, resets the level's counters, applies bought
// boosters, brings customers into the four order slots after random delays, counts the
// level time down once a second and judges the goal (lost, partial with an offer for
// three stars, won). Also the boosters, purchases during play, pause and the way out.
// One live instance (`instance`); main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

class Image;
class Template;
class TopBar;
class TopBarMap;
class ComboController;
class PlayerController;

class GameManage : public Component {
 public:
  using StateTable = std::map<std::string, int, std::less<>>;

  // Scene references.
  Ref<Image> Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10, Item11;
  std::vector<Ref<GameObject>> Round_Pan, Clock_Round, Square_Pan, Clock_Square;
  std::vector<Ref<GameObject>> ListDish_Bugger, ListDish_Hotdog, Fried;
  std::vector<Ref<Image>> Meat, Sausage, Bugger, Hotdog;
  Ref<GameObject> RecycleBin, ClockMachine, Soda, ClockCoke, Coke1, Coke2, Coke3, Background;
  std::vector<Ref<GameObject>> ClockCokeUp1, ClockCokeUp2, AllClockCook;
  std::vector<Ref<GameObject>> ListOrders;
  std::vector<Ref<Transform>> Spawnpoints;
  std::vector<const Template*> Player;
  std::vector<Ref<GameObject>> coins;
  Ref<GameObject> closed, _gameWin, _gameLose, _CusBuy, _CusBuyTime;
  Ref<GameObject> _gameLoseEndless;  // the endless run's end popup
  Ref<GameObject> goldPopup, popupPause, backgroundMusic;
  Ref<TopBar> topBar;
  Ref<TopBarMap> topBarMap;

  // Run-time state.
  int idPlayer = 0, idSpawn = 0, idListOrder = 0, CountCus = 0;
  bool isAddCustomer = false, _checkInitCus = false, _StateGame = false, _checkGameOver = true;
  int countPause = 0;
  bool hasRate = false, hasStaterPack = false;

  // Station-state tables ("Meat0" ... -> 0 free, other values belong to the kitchens).
  StateTable SetState_Round_Pan, SetState_Square_Pan, SetState_ListDish_Bugger, SetState_ListDish_Hotdog,
      List_Fried, StateMachine;

  static inline Ref<GameManage> instance;
  // The controller as the level's objects find it: the object tagged "GameController",
  // else the live instance. `cache` keeps it for the caller.
  static GameManage* Find(Ref<GameManage>& cache);
  static inline int num_customer = 0;
  static inline int coutCombo = 0;
  static inline float coutTimeCombo = 0;
  static inline bool _isClaim = false;
  // Pending combo popups of the current chain, oldest first.
  static inline std::vector<Ref<ComboController>> comboChain;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Spawning and judgement.
  void InitChar();
  void AddCustomer();
  void CountDownTime();
  void CheckEndLevel();
  void CheckResult();
  void RemoveCustomer();
  void RemoveAllCoin();
  void GameOver();
  void ShowNeedBuyCus();
  void ShowNeedBuyTime();
  bool IsSpawnPaused() const;
  // The level is lost through a broken requirement: spawning and judging stop for good.
  void StopForLoss();
  bool lostForGood() const { return lostForGood_; }
  // The endless run (started from its popup: level 0, goal 0) has no goal: customers come
  // until it ends.
  static bool IsEndlessRun();
  // An angry leave, a burn or a bin ends the run: it is counted and its end popup opens.
  void EndEndlessRun();
  // A continue was paid: the waiting customers' patience starts over and customers come again.
  void ResumeEndlessRun();

  // Kitchen pictures.
  void SetItemSprites();
  void SetDrinkMachine();

  // Boosters, purchases, pause and the way out.
  void UseBoost();
  void UseBoostNotFire();
  void UseBoostDoubleCoin();
  void UseBoostFastCook();
  void NeedCusbuy();
  void NeedTimeBuy();
  void CloseNeedBuyCus();
  void CloseNeedBuyTime();
  void PauseGame();
  void OnBackKey();
  void ResumeGame();
  void Great();
  void backToMap();
  void loadingDay(Transform* unused, int seconds, int scene);
  Routine LoadSceneWithProgress(int seconds, int scene);
  void showRateCouter(int n, int wins, int losses);
  void showSbrOrAds(int n);
  void ShowRate() { hasRate = true; }
  void ShowRatePopUp() {}
  void showRateStand();
  void SPPopupShow();
  void ShowCongratulation();
  void coinsPopupShow();
  void gemPopupShow();
  void OnSetActiveTopbarMap(bool on);
  void toggleMusic();
  void RecycleBinAnim();
  void CheckTaskDisk();

  // Whether the rating prompt is due after n won levels with counters r1, r2 (0 = never).
  static bool RateDue(int n, int r1, int r2);
  // Whether the starter pack is due after n ended levels with counters ads, sp (0 = never).
  static bool StarterPackDue(int n, int adsCounter, int spCounter);
  // The goal judgement's outcome for the given values, without side effects.
  enum class Verdict { None, Lost, Partial, Won };
  static Verdict Judge(int goal, int value, int star1, int star3, bool allGone, bool countReached, bool timeUp);
  // Opens every clip a template or scene file names, so no sound of the level looks its
  // file up on its first play.
  static void PreloadClipsOf(const Template* file);

 private:
  void ScheduleSpawn(float delay);
  void PrepareLevel();
  static constexpr int kMostPreparedCustomers = 40;
  void ShowCoatings(bool roundPans, bool levels71to110);
  void ShowBadges();
  void LeaveLevel();
  bool Shown(const Ref<GameObject>& g) const { return g && g->activeSelf(); }
  bool lostForGood_ = false;
  std::vector<PlayerController*> customers_;  // kept: the customers at the level's end or a continue
  std::vector<PlayerController*>& ShownCustomers();
};

}  // namespace ze
