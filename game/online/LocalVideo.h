#pragma once
// The desktop's picture of a running video ("Prefab/Ads/LocalVideo"): the screen dimmed,
// "Video" and the seconds left, while the local advertisement host plays. Skip (and the back
// key, being the topmost screen) closes the video early; the picture goes by itself when the
// video ends.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace ze {

class LocalVideo : public Component {
 public:
  Ref<Text> txtSeconds;

  void Skip();
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace ze
