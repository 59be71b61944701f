// The one place that registers every component type by name, so scene and template
// files can name them.
#include "game/register.h"

#include "engine/res/ComponentRegistry.h"
#include "game/flow/SceneLink.h"

namespace ze {

static void RegisterGameComponents() {
  ComponentRegistry::Register<SceneLink>("SceneLink")
      .Field("autoScene", &SceneLink::autoScene)
      .Field("delay", &SceneLink::delay)
      .Method("Open", &SceneLink::Open);
}

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEngineComponents();
  RegisterGameComponents();
}

}  // namespace ze
