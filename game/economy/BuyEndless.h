#pragma once
// The endless run's continue, priced in coins by the customers served and the continues
// bought so far. Buy pays and resumes the run; short of coins the coin shop opens and the
// run stays paused; Quit shows the run's lost screen.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class BuyEndless : public Component {
 public:
  Ref<Text> txtCoins;
  Ref<GameObject> GameLost;  // the endless lost screen shown on quitting

  // Price in coins for n customers served with k continues bought.
  static int Price(int served, int bought);

  void OnEnable() override;
  void ButtonBuy();
  void BuyCoin();
  void Quit();

  int price() const { return price_; }

 private:
  int price_ = 0;
};

}  // namespace ze
