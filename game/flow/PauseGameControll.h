#pragma once
// The pause menu of a level. The level controller pauses the game (state and time scale)
// before it shows the panel. Continue resumes and applies the boosters switched on while
// paused, once each; Replay restarts the level for free; the two ways back either ask
// through the lost-heart popup or leave at once for a heart.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class PauseGameControll : public Component {
 public:
  static inline bool inPauseGame = false;
  static inline Ref<PauseGameControll> intance;

  void OnEnable() override;
  void ContinusGame();
  void ResetGame();
  void ClickBackMap();
  void BackWorldMap();
  void loadingDay(int wait, int scene);

 private:
  void HidePause();
};

}  // namespace ze
