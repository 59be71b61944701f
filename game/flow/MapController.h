#pragma once
// The world map's controller. When the map opens it brings the tutorial and milestone
// keys up to the level reached, plays the map music, enables the restaurant upgrade
// buttons the player has earned, places the avatar and may open the daily wheel; while it
// shows it may offer the starter pack once. Its buttons open upgrade scenes, the wheel,
// the rating prompt, the shop and the coming-soon notice.
#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/sys/DateTime.h"

namespace ze {

class Button;
class Image;

class MapController : public Component {
 public:
  static inline Ref<MapController> instance;  // empty outside the world-map scene
  static inline bool isClickIconUpgrade = false;

  Ref<AudioSource> audioMap;
  Ref<GameObject> levelScreen;
  Ref<GameObject> Whellspine, wheelButton;
  Ref<Button> _upgrade1, upgrade2, upgrade3, upgrade4, upgrade5, upgrade6, upgrade7;
  Ref<GameObject> avatar;
  Ref<Image> barProcessBundle;
  int processDownloadAsset = 0;

  bool isCountTime = false;
  float timecount = 0;
  bool isShowingHandAnimation = false;
  bool starterPackPromptShown = false;
  bool rateRequested = false;
  DateTime wheelStart, wheelEnd;
  double wheelSecondsLeft = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  // The map's way back (Menu button, back key): the main menu.
  void BackToMenu();

  // Writes the keys a player who reached `levels` without the tutorials must have.
  static void CatchUpTutorialKeys();
  void PlaceAvatar();
  void AttachAvatarToReachedLevel();
  void OpenDailyWheel();

  // Buttons.
  void UpgradeSceneRest1();
  void UpgradeSceneRest2();
  void UpgradeSceneRest3();
  void UpgradeSceneRest4();
  void UpgradeSceneRest5();
  void UpgradeSceneRest6();
  void UpgradeSceneRest7();
  void OpenWheel();
  void callComingSoon();
  void SendRate();
  void CoinsIAPShow();
  void GemsIAPScreen();
  void showTryOutNewGame();
  void CheckAppRequests();
  void ResetTimeAnimationHanh() { timecount = 0; }
  void loadingDay(int delay, int buildIndex);

 private:
  // Where the map lesson goes: the map's canvas, so it draws above every popup of the map.
  Transform* LessonParent();
  void UpgradeRestaurant(int restaurant);
  GameObject* Node(int level) const;
};

}  // namespace ze
