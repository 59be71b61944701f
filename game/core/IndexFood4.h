#pragma once
// Order quotas of the sushi, soup and tea restaurant: per-item limits and the bag of order numbers of the
// level being played, filled by level loading (LoadData::LoadFood) while isCall is set.
#include <vector>

namespace ze {

struct IndexFood4 {
  static inline bool isCall = false;
  static inline std::vector<int> listOrderFood;
  static inline std::vector<int> listOrderFoodSave;
  static inline int maxSoup = 0, maxSoup1 = 0, maxSoup2 = 0, maxTea = 0, maxSushi = 0, maxSushi1 = 0;
  static inline int maxSushi2 = 0, maxSushi3 = 0, maxSushi4 = 0, maxSushi5 = 0, maxSushi6 = 0, maxSushi7 = 0;
  static inline int maxSushi8 = 0, maxSushi9 = 0, maxSushi10 = 0, maxSushi11 = 0, maxSushi12 = 0, maxSushi13 = 0;
  static inline int maxSushi14 = 0, maxSushi15 = 0, maxSushi16 = 0, maxSushi17 = 0, maxSushi18 = 0, maxSushi19 = 0;
  static inline int maxSushi20 = 0, maxSushi21 = 0, maxSushi22 = 0, maxSushi23 = 0, maxSushi24 = 0, maxSushi25 = 0;
  static inline int maxSushi26 = 0, maxSushi27 = 0, maxSushi28 = 0, maxSushi29 = 0, maxSushi30 = 0, maxSushi31 = 0;
  static inline int maxSushi32 = 0;
};

}  // namespace ze
