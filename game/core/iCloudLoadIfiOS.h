#pragma once
// A scene object of another platform's cloud load; hides itself here.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class iCloudLoadIfiOS : public Component {
 public:
  void Start() override { gameObject()->SetActive(false); }
};

}  // namespace ze
