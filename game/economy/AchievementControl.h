#pragma once
// Achievement scores, kept under "Score" + kind name (for Type14: "ScoreType14").
#include <string>

#include "engine/object/Component.h"

namespace ze {

enum class AchievementType : int { Type1 = 1, Type10 = 10, Type11 = 11, Type33 = 33 };

class AchievementControl : public Component {
 public:
  static inline bool isBurn = false;
  static inline bool isLosing_Cus = false;
  // Kinds are numbered 1..33; only the named ones are used so far.
  static std::string KeyOf(AchievementType kind) { return "ScoreType" + std::to_string(int(kind)); }
  static void AddScoreAchiment(AchievementType kind, int amount);
  static void SetScoreAchiment(AchievementType kind, int value);
};

}  // namespace ze
