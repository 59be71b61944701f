#pragma once
// Moves on to another scene: by button (Open) or by itself after a delay.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class SceneLink : public Component {
 public:
  std::string autoScene;  // scene opened `delay` seconds after start; "" for none
  float delay = 1;

  void Start() override;
  void Open(std::string scene);
};

}  // namespace ze
