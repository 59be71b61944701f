#pragma once
// Order quotas of the pizza and chicken restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood6 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxPizza = 0, maxPizza1 = 0, maxPizza2 = 0, maxPizza3 = 0, maxPizza4 = 0, maxPizza5 = 0;
  static inline int maxPizza6 = 0, maxPizza7 = 0, maxPizza8 = 0, maxPizza9 = 0, maxPizza10 = 0, maxPizza11 = 0;
  static inline int maxPizza12 = 0, maxCoca = 0, maxChicken = 0;
};

}  // namespace ze
