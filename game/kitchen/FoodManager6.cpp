#include "game/kitchen/FoodManager6.h"

#include "game/core/GameSetting.h"

namespace ze {

void FoodManager6::ActiveDoubleCoin() {
  for (int i = 0; i < GameSetting::ChickenMachineUp && i < int(chickenPlates.size()); ++i)
    if (GameObject* p = chickenPlates[size_t(i)].get())
      if (GameObject* badge = p->GetChild(0)) badge->SetActive(true);
}

}  // namespace ze
