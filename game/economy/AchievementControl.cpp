#include "game/economy/AchievementControl.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ze {

void AchievementControl::AddScoreAchiment(AchievementType kind, int amount) {
  std::string key = KeyOf(kind);
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + amount);
}

void AchievementControl::SetScoreAchiment(AchievementType kind, int value) { PlayerPrefs::SetInt(KeyOf(kind), value); }

}  // namespace ze
