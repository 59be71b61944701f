#pragma once
// The empty-glass picture of a drink machine's glass, by restaurant.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;

class GlassControl : public Component {
 public:
  Ref<Image> imageGlass;
  void OnEnable() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace ze
