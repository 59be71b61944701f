#pragma once
// The map's watch-a-video popup: one rewarded video for one gem, within the day's map-video
// allowance; the confirmation (watchVideoForEarn) shows what was paid.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class WatchAd : public Component {
 public:
  static inline Ref<WatchAd> intance;

  Ref<GameObject> ReWardPopUp, loadAdBlue;

  // Shows the popup under "Canvas" (made from "Prefab/Map/WatchAd" when the scene has none).
  static GameObject* Show();

  void OnEnable() override;
  void WatchVideo();
  void showVideo();
  void ShowVideoForGem();
  // The video's reward: one gem, once per granted video.
  void RewardGemForVideo();
  void OnNoInternet();
  void clickDisAds();
  void Closed();
};

}  // namespace ze
