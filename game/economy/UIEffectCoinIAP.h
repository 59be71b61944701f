#pragma once
// The coin purchase reward: the gem effect's twin, flying coins to the top bar's coin icon
// (its amount label and flying group are the same fields).
#include "game/ui/UIEffectCoinGem.h"

namespace ze {

class UIEffectCoinIAP : public UIEffectCoinGem {
 public:
  UIEffectCoinIAP() { beforeBurst = 1; }
  void onSetText(int coins) { onSetText(coins, 0); }
  void onSetText(int coins, int gems) override;

 protected:
  GameObject* FlightTarget() const override;
  void LineAmounts(int& coins, int& gems) const override;
};

}  // namespace ze
