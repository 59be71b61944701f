#pragma once
// The upgrade screen's controller; so far what the wallet refreshes.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "game/upgrades/DragProductUpgrade.h"

namespace ze {

class UpgradeManage : public Component {
 public:
  static inline Ref<UpgradeManage> intance;  // present only while an upgrade scene is open

  // Tiles per restaurant 1..7; the fourth restaurant's list may hold empty entries.
  std::vector<Ref<DragProductUpgrade>> productUpgrade, productUpgrade1, productUpgrade2, productUpgrade4,
      productUpgrade5, productUpgrade6, productUpgrade7;

  void Awake() override { intance = this; }
  // Tiles of restaurant 1..7 (nullptr for any other number).
  std::vector<Ref<DragProductUpgrade>>* TilesOf(int restaurant);
  void updateRecomentShow() { ++recommendRefreshes; }
  void OnPauseUpgradeBGSound() {}
  void OnPlayUpgradeBGSound() {}

  int recommendRefreshes = 0;
};

}  // namespace ze
