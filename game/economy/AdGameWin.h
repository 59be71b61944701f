#pragma once
// The won screen's double-coins button: a rewarded video pays the level's coins once more.
// At most five such videos in a window of an hour; then the button locks with a countdown
// until the window ends. The window is kept in wall-clock moments, so it runs on while the
// screen is left, the game paused (time scale 0 included) or closed.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class Button;
class Image;
class Text;

class AdGameWin : public Component {
 public:
  static constexpr int kVideosPerWindow = 5;

  Ref<Button> btnCurrent;
  Ref<GameObject> btnReward, timeDelay, popupReward;
  Ref<Text> txtTimerAd, txtCoinReward, txtLevelCoins;
  Sprite spriteActive, spriteDisActive;
  std::string keyNumWatchAdinGameWin = "keyNumWatchAdinGameWin";
  std::string keyTimeWatchAdinGameWin = "keyTimeWatchAdinGameWin";
  std::string keyTimeLeftCouting = "keyTimeLeftCouting";
  std::string keyTimeQuitGame = "keyTimeQuitGame";

  static inline float timeLeft = 0;
  static inline bool isCoutingTime = false;

  // The window's length: 3600 s, 1200 s in a debug build's test timings.
  static float WindowSeconds();
  // Counts a granted video in the window; true when it locks the button.
  static bool CountVideo();
  // Seconds left of a locked window, within [0, its length].
  static float LockLeft();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ClickWatchAds();
  // The reward of the video: the level's coins once more, once per won screen.
  void RewardDoubleCoins();

 private:
  void SetUsable(bool on);
  void SaveCountdown();
  bool paid_ = false;
};

}  // namespace ze
