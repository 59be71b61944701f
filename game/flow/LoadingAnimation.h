#pragma once
// The loading overlay's progress: lets the new scene activate once loading reached 0.9.
#include <memory>

#include "engine/object/Component.h"
#include "engine/scene/SceneManager.h"

namespace ze {

class LoadingAnimation : public Component {
 public:
  std::shared_ptr<AsyncOperation> async;

  void Update() override {
    if (async && async->progress() >= 0.9f) async->allowSceneActivation = true;
  }
};

}  // namespace ze
