#include "game/economy/DailyTaskControl.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ze {

void DailyTaskControl::AddScoreDaily(DailyTaskType kind, int amount) {
  std::string key = KeyOf(kind);
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + amount);
}

}  // namespace ze
