#pragma once
// Daily-task scores, kept under "DailyScore" + kind name ("DailyScoreType1").
#include <string>

#include "engine/object/Component.h"

namespace ze {

enum class DailyTaskType : int { Type1 = 1, Type7 = 7, Type13 = 13, Type18 = 18 };

class DailyTaskControl : public Component {
 public:
  // Kinds are numbered 1..18; only the named ones are used so far.
  static std::string KeyOf(DailyTaskType kind) { return "DailyScoreType" + std::to_string(int(kind)); }
  static void AddScoreDaily(DailyTaskType kind, int amount);
};

}  // namespace ze
