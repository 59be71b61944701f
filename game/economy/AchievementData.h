#pragma once
// The map's goals button: loads the achievement kinds when the map starts, owns the
// goals popup (kept active and scaled to zero while closed, so its lists stay built) and
// computes the scores that come from other progress.
#include "engine/object/Component.h"

namespace ze {

class GameObject;
class AchievementControl;

class AchievementData : public Component {
 public:
  static constexpr const char* kPopupTemplate = "Prefab/Achievement/AchievementPopup";
  static inline Ref<AchievementData> intance;

  Ref<GameObject> achievementPopup;
  Ref<AchievementControl> achievementControl;
  Ref<GameObject> achievementActive;  // attention marker on the button

  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Fills AchievementControl::listAchi from the database; false when it cannot be read.
  static bool LoadDefinitions();
  void ClickButton();

  // Stars of restaurant 1..7 over its level band.
  static int TotalStar(int restaurant);
  // 1 when every upgrade of the restaurant is at level 3 (and for any number outside 1..7).
  static int UpgradeComplete(int restaurant);
  static int ScoreAtLoad(int kind);
};

}  // namespace ze
