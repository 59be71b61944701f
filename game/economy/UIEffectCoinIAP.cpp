/*
 * Sets up the inherited effect for coins alone: the gem amount is ignored and kept at 0, and the
 * flight ends at the top bar's coin icon.
 */
#include "game/economy/UIEffectCoinIAP.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ui/UiNeighbours.h"

namespace ze {

void UIEffectCoinIAP::onSetText(int coins, int) {
  numberCoin = coins;
  numberGem = 0;
  if (Text* t = txtGemQuantity.get()) t->text = std::to_string(coins);
}

GameObject* UIEffectCoinIAP::FlightTarget() const { return UiNeighbours::TopBarCoinIcon(); }

void UIEffectCoinIAP::LineAmounts(int& coins, int& gems) const {
  coins = numberCoin;
  gems = 0;
}

}  // namespace ze
