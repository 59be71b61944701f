#pragma once
// The map's free coins and gems popup: a coin side and a gem side, each with a rewarded video
// (100 coins or 1 gem) within the day's map-video allowance, whose gift popup (reward1Gem)
// shows what was paid. The share rewards have handlers but no buttons here: no share can
// happen on this platform, so none is offered.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Image;
class Text;

class FreeCoinGem : public Component {
 public:
  static inline Ref<FreeCoinGem> intance;
  static inline bool coinChoose = true, gemChoose = false;
  static inline bool isGemVideoFree = false;
  static inline float cooldownMinutes = 300;
  static constexpr const char* kCooldownOn = "show ads";
  static constexpr const char* kCooldownStart = "startTimeVideoAds";
  static constexpr const char* kCooldownEnd = "reactivateVideoAdsTime";

  Ref<Image> BgGem, BgCoin;
  Ref<GameObject> panelGemFree, panelCoinFree;
  Ref<Button> watchVideoCoinButton, watchVideoGemButon, coinFBLikeButton, gemFBLikeButton, coinTwitterButton,
      gemTwitterButton, connectFBButton;
  Ref<GameObject> PopUpMS, ConTentMessage, TimeWatchAds, reward100Coins, reward1Gem, loadAdBlue;

  static GameObject* Show();
  // Grey and disabled, or back to normal; a missing button is skipped.
  static void GreyOutButton(Button* b);
  static void RestoreButton(Button* b);
  // Seconds left of the free popup's own cooldown, within [0, its length].
  static double CooldownLeft();

  void Start() override;
  void OnEnable() override;
  void ChooseFreeCoin();
  void ChooseFreeGem();
  void watchVideoButton();
  void watchVideoButton1Gem();
  void ShowVideo100coins();
  void showVideo1Gem();
  void ShowVideoForCoins();
  void ShowVideoForGem();
  void RewardCallBack();
  void RewardCallBack1Gem();
  void TwitterButton();
  void PinterestButton();
  void TwitterReward();
  void PinterestReward();
  void showPopup();
  void HidePopUp();
  void ClosedPopup();
  void saveTimeAds();

 private:
  void Video(bool gem);
  void ShowVideo(bool gem);
  void Grant(bool gem);
};

}  // namespace ze
