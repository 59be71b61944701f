// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/economy/RewardPromote.h"

namespace ze {

void RegisterStoreComponents();

void RegisterEconomyComponents() {
  RegisterStoreComponents();
  ComponentRegistry::Register<RewardPromote>("RewardPromote")
      .Field("numberCoins", &RewardPromote::numberCoins)
      .Field("numberGems", &RewardPromote::numberGems)
      .Field("keySave", &RewardPromote::keySave);
}

}  // namespace ze
