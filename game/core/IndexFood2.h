#pragma once
// Order quotas of the burrito and taco restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood2 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxBurrito = 0, maxBurrito1 = 0, maxBurrito2 = 0, maxBurrito3 = 0, maxBurrito4 = 0, maxBurrito5 = 0;
  static inline int maxTaco = 0, maxTaco1 = 0, maxTaco2 = 0, maxCoca = 0, maxFried = 0;
};

}  // namespace ze
