#pragma once
// The level-lost panel of a gameplay scene: how the level ended, the coins earned and how
// close the goal came. For each result it takes one heart (none in the endless run) and
// credits the coins once, however often the panel is shown. It offers a replay, a skip of
// the newest level for gems, the upgrade scene and the way back. Its statics carry the
// reason of a loss and whether the last result opened no new level.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class Button;
class Image;
class Text;

class GameLost : public Component {
 public:
  static inline Ref<GameLost> intance;
  static inline bool errorPlay = false;  // lost by breaking the goal's restriction
  static inline int erroEndless = 0;     // endless end: 1 burnt, 2 binned, other angry
  static inline bool isSkip = false;
  static inline bool isGameLost = false;  // the last result opened no new level

  Ref<Text> txtConis, txtBarCoins;
  Ref<Image> LoadBar;
  Ref<GameObject> heart;
  Ref<AudioSource> audio;
  Ref<Image> iconTypeLv, iconTypeError;
  Ref<GameObject> typeError, isError, notErro, error;
  Ref<GameObject> btnAgain, btnSkip, UPgradeLost;
  Ref<Text> skip5Gem;

  // The goal type's counter; 0 outside 1..15.
  static int GetGoalValue();
  // Progress towards the goal amount, 0..1 (0 when the level has no goal amount).
  static float GoalProgress();
  // Replays the current level at once, or opens the hearts popup without a heart.
  static void ReplayLevel();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Replay() { ReplayLevel(); }
  void ButtonSkip();
  void UpgradeScene();
  void BackMap();
  void PostScore() {}
  void GetPublishPermission() {}
  void loadingDay(int wait, int scene);

  bool shown() const { return shown_; }

 private:
  void ShowReasonIcons();
  Routine LostHeartFlight();
  void Leave();

  bool resultTaken_ = false;
  bool shown_ = false;
};

}  // namespace ze
