#pragma once
// The start screen with the play button: copies every saved upgrade level and cook time
// into GameSetting when it starts, leaves for the world map (or the notification's upgrade
// scene) on play, and offers the full reset of the saved game.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace ze {

class SetData : public Component {
 public:
  Ref<GameObject> Canvas;
  Ref<Text> nameDBButton;

  // One row of the start-up copy: preference key, its default, and the field it fills.
  struct CopyRow {
    const char* key;
    int def;
    int* intField;
    float* floatField;
  };
  // The 109 copied keys, in copy order.
  static const std::vector<CopyRow>& CopyTable();
  // Copies the table; a missing key yields its default and nothing is written.
  static void InitValue();
  // Deletes every preference, copies the defaults again and resets the level progress.
  static void ResetGame();

  void OnEnable() override;
  void Start() override;
  void StartGame();
  void loadingDay(int delay, int buildIndex);
  Routine LoadSceneWithProgress(int delay, int buildIndex);
};

}  // namespace ze
