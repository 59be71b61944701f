#pragma once
// The confirmation after a video watched for one gem (the map's watch-a-video popup) or one
// heart (the hearts popup). The reward was paid when the video granted it; this popup shows
// it and, for a heart, opens the level that waited for one.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class watchVideoForEarn : public Component {
 public:
  static inline Ref<watchVideoForEarn> intance;
  static inline int numberReward = 1;
  static inline bool isGem = false, isHeart = false;

  Ref<GameObject> iconGem, iconHeart;
  Ref<Text> textNumber;

  void OnEnable() override;
  void ClosedPopup();
};

}  // namespace ze
