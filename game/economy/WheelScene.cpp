#include "game/economy/WheelScene.h"

#include "engine/sys/Log.h"

namespace ze {

void WheelScene::OpenWheel() {
  ++opened;
  Log::Info("lucky wheel is not available in this build");
}

}  // namespace ze
