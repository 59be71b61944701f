#pragma once
// The map-style top bar with coin, gem and heart counters; so far the refresh entry points
// the wallet calls.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class TopBarMap : public Component {
 public:
  static inline Ref<TopBarMap> instance;  // present only while it exists
  static inline bool isUpdateTopBar = false;

  void Awake() override { instance = this; }
  // Rolls the shown coin and gem numbers to the wallet's values.
  void updateCoinGem() { ++coinGemRefreshes; }
  // Shows the hearts (or the full-hearts text) from the wallet.
  void updateHeart() { ++heartRefreshes; }
  // Times the next reset of the daily map-video counts `minutes` from now.
  void saveTimeAdsOnMap(float minutes);

  int coinGemRefreshes = 0;
  int heartRefreshes = 0;
};

}  // namespace ze
