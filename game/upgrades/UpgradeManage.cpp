#include "game/upgrades/UpgradeManage.h"

namespace ze {

std::vector<Ref<DragProductUpgrade>>* UpgradeManage::TilesOf(int restaurant) {
  switch (restaurant) {
    case 1: return &productUpgrade;
    case 2: return &productUpgrade1;
    case 3: return &productUpgrade2;
    case 4: return &productUpgrade4;
    case 5: return &productUpgrade5;
    case 6: return &productUpgrade6;
    case 7: return &productUpgrade7;
    default: return nullptr;
  }
}

}  // namespace ze
