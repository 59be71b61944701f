#pragma once
// Order quotas of the burger and hot dog restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxBurger = 0, maxBurger1 = 0, maxBurger2 = 0, maxBurger3 = 0, maxBurger4 = 0, maxHotdog = 0;
  static inline int maxHotdog1 = 0, maxHotdog2 = 0, maxCoca = 0, maxFried = 0;
};

}  // namespace ze
