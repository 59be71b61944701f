#pragma once
// Order quotas of the donut, ice cream and coffee restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood3 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxDonut = 0, maxDonut1 = 0, maxDonut2 = 0, maxDonut3 = 0, maxDonut4 = 0, maxDonut5 = 0;
  static inline int maxCream = 0, maxCream1 = 0, maxCream2 = 0, maxCream3 = 0, maxCream4 = 0, maxCream5 = 0;
  static inline int maxCream6 = 0, maxCream7 = 0, maxCream8 = 0, maxTea = 0;
};

}  // namespace ze
