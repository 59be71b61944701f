#pragma once
// Loads the eighteen daily task definitions when the map starts and holds the two looks
// of the map's goals button.
#include "engine/object/Component.h"

namespace ze {

class GameObject;

class DailyData : public Component {
 public:
  static inline Ref<DailyData> intance;

  Ref<GameObject> achievementActive, achievemenNormal;

  void Start() override { Load(); }
  // Once per map: fills DailyTaskControl::listDaily; false when the database cannot be read.
  bool Load();
  static bool LoadDefinitions();
  static void ResetScore();

 private:
  bool loaded_ = false;
};

}  // namespace ze
