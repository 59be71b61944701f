/*
 * Sets up the inherited effect for gems alone, ignoring the coin amount and keeping it at 0.
 */
#include "game/economy/UIEffectGem.h"

#include <string>

#include "engine/ui/Text.h"

namespace ze {

void UIEffectGem::onSetText(int, int gems) {
  numberCoin = 0;
  numberGem = gems;
  if (Text* t = txtGemQuantity.get()) t->text = std::to_string(gems);
}

void UIEffectGem::LineAmounts(int& coins, int& gems) const {
  coins = 0;
  gems = numberGem;
}

}  // namespace ze
