#pragma once
// The process-wide record of the game's working values: the kitchen's upgrade levels and
// cook times as loaded at start, the parameters of the level being played, the counters
// of the running level, booster and pause state, store amounts and tuning. Nothing here is
// saved as such; values that must survive a restart live in the preference store and are
// copied in by start-up (SetData::InitValue), level loading (LoadData) and the lives timer.
// Main thread only. The static operations are the shared popups and small queries any
// screen calls; several are deliberately empty.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Assets.h"
#include "game/online/LeaderboadInfo.h"

namespace ze {

class GameObject;

struct GameSetting {
  enum class GameState : int { isPlaying = 0, isPause = 1, isGameover = 2 };

  // Level being played.
  static inline int Num_Levels = 0;
  static inline int isFinish = 0;
  static inline int CUS_NUM = 0;
  static inline int TIME_LEVEL = 0;
  static inline int STAR1 = 0, STAR2 = 0, STAR3 = 0;
  static inline int STAR = 0;
  static inline int TIME_CUS = 0;
  static inline int NUM_FOOD = 0;
  static inline std::vector<float> ListTimeCus;        // empty until a level is read
  static inline std::vector<float> ListTimeCusRandom;  // [0], [1]: random arrival delay bounds
  static inline int FoodID1 = 0, FoodID2 = 0, FoodID3 = 0;
  static inline int rewardBonus = 0;
  static inline int currentBonusLv = 0;
  static inline bool isBonusLevel = false;
  static inline float cameraWith = 0;
  static inline GameState _gameState = GameState::isPlaying;
  static inline bool inGamePlay = false;
  static inline bool isTestGame = false;
  static inline int NumberSBR = 0;
  static inline bool CheckShowLv = true;
  static inline bool hasBurn = false;
  static inline bool hasBin = false;
  static inline bool isFBLogin = false;

  // Counters of the running level.
  static inline int Current_Coins = 0, Current_Gems = 0, Current_Heart = 0;
  static inline int numCombo = 0, numTip = 0, numCoinFood = 0, numDoubleCoin = 0, numCoinBin = 0;
  static inline float timeCoutCombo = 0;
  static inline int rewardCombo3 = 0, rewardCombo4 = 0, rewardCombo5 = 0;

  // Boosters and pizza toppings.
  static inline bool useBoost1 = false, useBoost2 = false, useBoost3 = false;
  static inline int chooseBoost = 0;
  static inline bool ActiveMorazella = false, ActivePeppers = false, ActivePepperoni = false,
                     ActiveMushrooms = false, ActiveSauce = false;

  // Kitchen set-up (upgrade levels 1..3 once start-up ran; 0 before).
  static inline int Round_Pan_Num = 0, Square_Pan_Num = 0, Dish_Bugger_Num = 0, Dish_Hotdog_Num = 0;
  static inline int MeatUp = 0, SausageUp = 0, HotdogUp = 0, BurgerUp = 0, TomatoUp = 0, CokeUp = 0,
                    FriedUp = 0, MachineUp = 0, LettuceUp = 0, CheeseUp = 0, SodaUp = 0, ChetkupUp = 0;
  static inline float TimeMeat = 0, TimeSausage = 0, TimeSoda = 0, TimeFried = 0;
  static inline int TimeBurger = 7, TimeHotdog = 7;
  static inline int BurritoUp = 0, TacoUp = 0, Cheese2Up = 0, Meat2Up = 0, SaladUp = 0, SaladTacoUp = 0,
                    GuacaoleUp = 0, ChilliUp = 0, YorgurtUp = 0, Soda2Up = 0, MachineNachoUp = 0, NachoUp = 0;
  static inline int TimeBurrito = 7, TimeTaco = 7, TimeMachineNacho = 7;
  static inline int DonutUp = 0, DonutTopping1Up = 0, DonutTopping2Up = 0, DonutTopping3Up = 0, CreamUp = 0,
                    VanillaUp = 0, StrawberryUp = 0, ChocolateUp = 0, Topping1Up = 0, Topping2Up = 0,
                    Topping3Up = 0, CoffeUp = 0, CoffeMachineUp = 0;
  static inline int TimeDonut = 7, TimeCream = 7, TimeMachineCoffe = 7;
  static inline int RiceUp = 0, SeaweedUp = 0, AvocadoUp = 0, TunaUp = 0, SalmonUp = 0, GingerUp = 0,
                    WasabiUp = 0, OnionUp = 0, TeaUp = 0, TeaMachineUp = 0, SoupUp = 0, PanSushiUp = 0,
                    PanSoupUp = 0;
  static inline int TimeRice = 0, TimeSoup = 0, TimeTea = 0;
  static inline int SoupUp2 = 0, Soda3Up = 0, FishUp = 0, ShrimpUp = 0, LemondUp = 0, SaladsUp = 0,
                    MazineUp = 0, CokeMachineUp = 0, Lettuce2Up = 0, SoupMachineUp = 0;
  static inline int TimeFish = 5, TimeShrimp = 5, TimeMachinCoke = 5, TimeSoup2 = 5;
  static inline int PeppersUp = 0, ChickenUp = 0, ChickenMachineUp = 0, BunPizzaUp = 0, PepperoniUp = 0,
                    MozarellaUp = 0, SauceUp = 0, SodaPizzaUp = 0, MushroomsUp = 0, MSodaPizzaUp = 0;
  static inline int TimePizzaMachine = 5, TimeChicken = 5, TimeSodaPizza = 5;
  static inline int Donut7Up = 0, DonutMachine7Up = 0, Salad7Up = 0, Tomato7Up = 0, Meat7Up = 0, Cheese7Up = 0,
                    Bun7Up = 0, Soup7Up = 0, MachineSoup7Up = 0, Soda7Up = 0, MachineSoda7Up = 0;
  static inline int TimeDonut7 = 5, TimeSoda7 = 5, TimeBun7 = 5, TimeSoup7 = 5;

  // Dish prices of the restaurant being played, written by the kitchen set-up.
  static inline int PriceMeat = 0, PriceSausage = 0, PriceHotdog = 0, PriceBurger = 0, PriceTomato = 0,
                    PriceLettuce = 0, PriceChesse = 0, PriceKetchup = 0, PriceSoda = 0, PricePotato = 0;
  static inline int PriceBurrito = 0, PriceTaco = 0, PriceCheese = 0, PriceMeat2 = 0, PriceGuacaole = 0,
                    PriceChilli = 0, PriceYorgurt = 0, PriceSalad = 0, PriceSoda2 = 0, PriceNacho = 0,
                    PriceSaldTaco = 0;
  static inline int PriceDonut = 0, PriceDonutTopping1 = 0, PriceDonutTopping2 = 0, PriceDonutTopping3 = 0,
                    PriceCream = 0, PriceVanilla = 0, PriceStrawberry = 0, PriceChocolate = 0,
                    PriceTopping1 = 0, PriceTopping2 = 0, PriceTopping3 = 0, PriceCoffe = 0, PriceDonutMini = 0;
  static inline int PriceRice = 0, PriceSeaWeed = 0, PriceAvocado = 0, PriceTuna = 0, PriceSalmon = 0,
                    PriceGinger = 0, PriceWasabi = 0, PriceOnion = 0, PriceTea = 0, PriceSoup = 0;
  static inline int PriceFish = 0, PriceShrimp = 0, PriceSoup2 = 0, PriceSalads = 0, PriceLemond = 0,
                    PriceMazine = 0, PriceCoke = 0, PriceLettuce2 = 0;
  static inline int PricePeppers = 0, PriceChicken = 0, PricePepperoni = 0, PriceMozarella = 0,
                    PriceMushrooms = 0, PriceSauce = 0, PriceBunPizza = 0, PriceSodaPizza = 0;
  static inline int PriceDonut7 = 0, PriceSalad7 = 0, PriceTomato7 = 0, PriceMeat7 = 0, PriceCheese7 = 0,
                    PriceBun7 = 0, PriceSoup7 = 0, PriceSoda7 = 0;
  static inline int Price_Coin = 0, Price_Gem = 0;

  // Store products and offers.
  static inline int iapCoin1 = 0, iapCoin2 = 0, iapCoin3 = 0;
  static inline int iapGem1 = 0, iapGem2 = 0, iapGem3 = 0;
  static inline int iapCoinPack1 = 0, iapCoinPack2 = 0, iapCoinPack3 = 0;
  static inline int iapGemPack1 = 0, iapGemPack2 = 0, iapGemPack3 = 0;
  static inline int iapCoinPackGem1 = 0, iapCoinPackGem2 = 0, iapCoinPackGem3 = 0;
  static inline int iapGemPackGem1 = 0, iapGemPackGem2 = 0, iapGemPackGem3 = 0;
  static inline int iapCoinStarterPack = 0, iapGemStarterPack = 0;
  static inline float moneyPack1 = 0, moneyPack2 = 0, moneyPack3 = 0, moneyPack4 = 0, moneyPack5 = 0,
                      moneyPack6 = 0, moneyStarterPack = 0;
  static inline std::string IAP_Currency;
  static inline std::vector<std::string> localPriceArray;
  static inline std::string priceStaterPack, priceOfferStaterPack;
  static inline int CheckOffer = 0;
  static inline bool HasOffer = false, HasOffer1 = false;
  static inline float FirstTimeOffer = 0;
  static inline bool endScaleGift = false, isTapStarterPack = false, isShowLastChange = false;
  static inline std::array<int, 12> rewardLuckyBox{};
  static inline bool isShowAdsOrSpOnMap = false, isIap = false, callBoostShop = false, is_IAP_Screen = false;

  // Advertisements, rating and tuning.
  static inline int NumberWatchAds = 3;
  static inline float timeDelayWatchAds = 3;
  static inline int CouterAds = 0;
  static inline int addTimeAds = 0;
  static inline float timeDelayAdWin = 300;
  static inline bool isNotCloseAds = true;
  static inline int gemSkipGame = 5;
  static inline int unlockCupidLv = 13;
  static inline int TurnOnSnow = 0;
  static inline bool isBoostHeart = false;
  static inline bool isCompleteDownloadPlist = false;
  static inline bool DailyUpgrade = false;
  static inline bool showSpinedaily = false;
  static inline int downloadRemoteServer = 1;
  static inline bool isRateBox = false, rateBoxShow = false;
  static inline bool liveGame = false, gameControll = false;  // remote feature switch (online)
  static inline int PlayerCoins = 0, PlayerGems = 3;           // copies some screens write

  // Endless mode.
  static inline int numBuyEl = 0, numCusDone = 0, numCoiBuyEl = 0;
  static inline int Coin1Endless = 0, Coin2Endless = 0, Gem1Endless = 0, Gem2Endless = 0;
  static inline int rewardEl1 = 0, rewardEl2 = 0, rewardEl3 = 0, rewardEl4 = 0, rewardEl5 = 0, rewardEl6 = 0;
  static inline int numberCusEl1 = 0, numberCusEl2 = 0, numberCusEl3 = 0, numberCusEl4 = 0, numberCusEl5 = 0;

  // Friends' scores.
  static inline std::string userID, userName, ogscoresId;
  static inline std::map<int, std::vector<std::shared_ptr<LeaderboadInfo>>> LstLeaderboadItems;
  static inline std::vector<std::shared_ptr<LeaderboadInfo>> LstLeaderboadDetail;
  static inline bool isLoadComplete = false, isGetAllLevels = false, isLoginFBLoad = false;
  static inline Sprite AvataMe;

  // Music clips filled by the packaged-music loader.
  static inline AudioClip soundMenu, soundPlayBurger, soundPlayMexican, soundPlaySushi, soundPlaySeafood;

  // ---- Operations ----

  // Restaurant 1..7 of a level number (0 and below fall into the first band).
  static int RestaurantOfLevel(int level);
  // Upgrade scene build index (4, 6, .., 16) of a level's restaurant.
  static int UpgradeSceneOfLevel(int level);

  // Popup launchers: a copy of the template under the scene object "Canvas"; nullptr when
  // the template or the canvas is missing.
  static GameObject* ShopShow();
  static GameObject* NoAdsShow();
  static GameObject* RatingShow();
  static GameObject* ShowGameLost();
  static GameObject* ShowBuyHeart();
  static GameObject* ShowLostHeart();
  static GameObject* showPopupEarn();
  static GameObject* SPPopupShow();  // nothing once "is_buy_starter_pack" exists
  static void coinsPopupShow();
  static void gemPopupShow();
  static void BuyBoost();
  static void ShowPopupNoRewardAds1();
  static void ShowBoostShop();

  // Analytics: the value as text ("1" for 1), to the analytics bridge.
  static void LogEvent(const std::string& name, float value);
  // Minutes left until local midnight into addTimeAds (1 in debug/test mode), then handed
  // to the map top bar.
  static void SavetimeShowAds();
  static bool isTutorial();
  static bool HasTutorial();
  // True when every shop key of restaurant 1..7 holds at least 3; false for any other number.
  static bool isFullUpgradeInRestaurant(int restaurant);
  static bool isFullUpgradeResCurrent();
  // Text of one entry of the stored remote list, also copied to the preference `key`;
  // "" (and nothing written) when the list lacks it.
  static std::string getValueFromKeyInPlist(const std::string& key);

  // The notice "Prefab/Ads/Notice" under "Canvas", for a video caller that found no video
  // (or no internet); nothing when the scene has no canvas.
  static void showNoInternetPopup();
  static void showNoVideo();

  // Empty operations: callers call them and nothing happens.
  static void NotEnoughCoin() {}
  static void NotEnoughGem() {}
  static void PopupNotEnoughCoin() {}
  static void PopupNotEnoughGem() {}
  static void PopupFreeAddHeart() {}
  static void ShowPopupNoRewardAds() {}
  static void ShowRewardRate() {}
  static void ShowPopupUpgrade() {}
  static void showHasNewVersionForceUpdatePopup() {}
  static void showHasNewVersionAskToUpdatePopup() {}
  static void RegisterForNotification() {}
  static void customPopup(const std::string&, const std::string&, const std::string&) {}
  static void PopupRestore(const std::string&, const std::string&, const std::string&) {}
  static void PopupRestoreLife(const std::string&, const std::string&, const std::string&) {}
  static void PopupRestoreSP(const std::string&, const std::string&, const std::string&) {}
  static void PopupAlertConfirm(const std::string&, const std::string&, const std::string&) {}
  static void showLocalNotification(const std::string&, float) {}
  static void ScheduleNotification(float, const std::string&) {}
};

}  // namespace ze
