#pragma once
// The face over a served customer: pops, floats up and goes after 3 s.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class Image;
class Text;

class ExpressionsController : public Component {
 public:
  Ref<Image> ExpressImage, coinImage;
  Sprite sprite1, sprite2, sprite3;
  Ref<Text> numberCoinText;
  int expressions = 0;
  void Awake() override;
  void Start() override;
};

}  // namespace ze
