#pragma once
// The bar at the top of the world map and the other out-of-level screens: coin and gem
// counters rolling to the wallet's values, the heart row with the refill box, and the
// countdown of the daily watch-a-video-for-a-gem cooldown. It only shows the wallet
// (GameData) and the refill clock (TimerHeart); its buttons open the shop pages and the
// hearts popup. One per scene, reachable as `instance` while it exists.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Image;
class Text;

class TopBarMap : public Component {
 public:
  static inline Ref<TopBarMap> instance;  // present only while it exists
  static inline bool isUpdateTopBar = true;

  Ref<Text> txtCoins, txtGems;
  Ref<GameObject> imgCoin, imgGem;
  std::vector<Ref<Image>> Heart;  // five slots
  Ref<GameObject> buyHeart, addHeart;
  Ref<Text> txtTimeHeart;  // its parent is the refill box
  Ref<Text> TimeWatchAds;
  Ref<GameObject> DelayTimePopup;
  Ref<Text> TimeWatchAdsOnMap;
  Ref<Button> btnWatchAds, DisWatchAds;
  int creationDay = 0;  // the whole date the bar was made (yyyymmdd)
  double cooldownSecondsLeft = 0;

  TopBarMap();
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

  // Rolls the shown coin and gem numbers to the wallet's values in 1 s of real time.
  void updateCoinGem();
  // Shows the counters lowered by amounts an effect is about to add.
  void onUpdateCoinGem(int coins, int gems);
  // Redraws the heart row and the refill box from the wallet and the refill clock.
  void updateHeart();
  // Counts one upgrade for the running daily task.
  void CheckUpgrade();
  // Starts the watch-a-video cooldown for `minutes`.
  void saveTimeAdsOnMap(float minutes);
  void saveTimeAds();

  void ShowCoinPopup();
  void ShowGemPopup();
  void ShowBoostShop();
  void coinsPopupShow();
  void gemPopupShow();
  void ShowBuyHeart();
  void ClickBuyHeart();
  void IapPackShow();
  void NoAdsShow();
  // The map's video rewards: the watch-a-video popup and the free coins and gems popup.
  void ShowWatchAd();
  void ShowFreeCoinGem();

  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key);
  static double StringToDouble(std::string_view text);
  static void DeleTeFileSave(std::string_view key);
  // "H:MM:SS" of a duration, with "Nd " before it once it spans whole days.
  static std::string Countdown(double seconds);

  int coinGemRefreshes = 0;  // updateCoinGem calls
  int heartRefreshes = 0;    // updateHeart calls

 private:
  void StartCooldown(float minutes);
  void RollTo(Text* t, int value);
};

}  // namespace ze
