#pragma once
// The hearts popup: refill to the cap for 5 gems, or a rewarded video for one heart, after
// which the video offer rests for 15 minutes (30 without the extra-heart purchase). Its
// `showLevel` opens the level-start screen of a level picked without hearts once a heart
// is back; the map's level start uses the same routine.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Text;

class BuyHeart : public Component {
 public:
  static constexpr int kRefillGems = 5;
  static constexpr const char* kRestKey = "show ads VideoForHeart";
  static constexpr const char* kRestStart = "startVideoForHeart";
  static constexpr const char* kRestEnd = "reactivatestartVideoForHeartTime";

  static inline Ref<BuyHeart> intance;

  Ref<Text> content, TimeWatchAdsForHeart;
  Ref<Button> watchVideoForHeart;
  Ref<GameObject> timePopup, loadAdBlue, RewardHeartPopUp, _levelScreenOpen, gemPopup;

  void OnEnable() override;
  void Update() override;
  void Buy1Heart();
  void watchAndPlay();
  // Pays the heart of a granted video (main thread, once per video).
  void RewardCallBack();
  void ClosedPopup();

  // Sets the level, reads its rows, the cook-time defaults and the booster unlocks, and
  // shows the level-start screen; with no heart the buy-heart popup instead.
  static void showLevel(int level);
  // Seconds left of the video offer's rest, within [0, its length]; 0 once over. Ends a
  // rest that is due wherever it is asked, not only while the popup is open.
  static double VideoRestLeft();
  // Credits a granted heart video and starts the rest; false when nothing is paid.
  static bool PayHeartVideo();

 private:
  void SetVideoButton(bool on);
  void ClosePending();
};

}  // namespace ze
