#pragma once
// Order quotas of the fish and shrimp restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood1 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxFish = 0, maxFish1 = 0, maxFish2 = 0, maxFish3 = 0, maxFish4 = 0, maxShrimp = 0;
  static inline int maxShrimp1 = 0, maxShrimp2 = 0, maxShrimp3 = 0, maxShrimp4 = 0, maxCoca = 0, maxSoup = 0;
};

}  // namespace ze
