#pragma once
// The restaurant-complete popup ("Prefab/Congratualation") after the last level of a
// restaurant: shows that restaurant's panel, marks it seen, and its button closes it and
// leaves the level when a result screen is up.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AudioSource;

class Congratualation : public Component {
 public:
  Ref<GameObject> CongratRes1, CongratRest2, CongratRest3, CongratRest4, CongratRest5, CongratRest6;
  Ref<AudioSource> audio;

  void Start() override;
  void btn_great();
};

}  // namespace ze
