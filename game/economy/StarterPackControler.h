#pragma once
// The starter-pack offer ("Prefab/StarterPack"): reward, price and, while a sale runs, the
// sale price, the discount and a countdown. The first-time sale starts the first time the
// panel shows and lasts GameSetting::FirstTimeOffer hours, then one last-chance showing;
// the weekday sale ends at 23:59:00 of the day the map stored.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Text;

class StarterPackControler : public Component {
 public:
  static inline Ref<StarterPackControler> intance;
  Ref<Text> rewardCoin, rewardGem, startPackPrice, txtTimeOffer, txtPercent;
  Ref<GameObject> objSale, objInfor;
  bool isSale = false;

  // "2h 05m 09", "00h 45m 03".
  static std::string CountdownText(double secondsLeft);
  // "40%\nOff" for 4.99 and 2.99; "" when a price is missing or not above 0.
  static std::string DiscountText(const std::string& price, const std::string& salePrice);

  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void ClickBuy();
  // The back key: closes the panel, except while its reward plays (that closes it itself).
  void OnBack();
  void closeStarterPack();
  void CheckCloseStaterPack() { closeStarterPack(); }
  void updateState();
  void SetImageNotOffer();
  void CheckFirstTimeFinish();
  void ShowSalePrice();
  void TickFirstSale();
  void TickWeekdaySale();

 private:
  void ShowPrice(int entry);
  void StartCountdown(bool firstSale);
  void StopCountdown();
  bool closing_ = false;
};

}  // namespace ze
