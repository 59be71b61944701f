#pragma once
// A finished drink's picture, by restaurant.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;

class Soda : public Component {
 public:
  Ref<Image> _image;
  void OnEnable() override;
};

}  // namespace ze
