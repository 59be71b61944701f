#pragma once
// The board's loading bar: fills over 2 s and starts again, beside the player's best result
// of the current level.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class Text;

class LoadingLeade : public Component {
 public:
  Ref<Image> LoadBar;
  Ref<Text> scoreMe;
  float time = 0;

  void OnEnable() override;
  void Update() override;
};

}  // namespace ze
