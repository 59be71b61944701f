#pragma once
// The gem purchase reward: the combined effect's timeline for one currency, flying the
// amount to the top bar's gem icon.
#include "game/ui/UIEffectCoinGem.h"

namespace ze {

class UIEffectGem : public UIEffectCoinGem {
 public:
  static constexpr float kSingleBeforeBurst = 1;
  UIEffectGem() { beforeBurst = kSingleBeforeBurst; }
  void onSetText(int gems) { onSetText(0, gems); }
  void onSetText(int coins, int gems) override;

 protected:
  void LineAmounts(int& coins, int& gems) const override;
};

}  // namespace ze
