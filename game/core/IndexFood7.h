#pragma once
// Order quotas of the sub sandwich and donut restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood7 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxSubway = 0, maxSubway1 = 0, maxSubway2 = 0, maxSubway3 = 0, maxSubway4 = 0, maxSubway5 = 0;
  static inline int maxSubway6 = 0, maxSubway7 = 0, maxCoca = 0, maxDonut = 0, maxSoup = 0;
};

}  // namespace ze
