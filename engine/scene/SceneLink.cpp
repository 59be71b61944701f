/*
 * Hands a scene name to SceneManager's asynchronous load, when called or after Start's delay.
 */
#include "engine/scene/SceneLink.h"

#include "engine/scene/SceneManager.h"

namespace ze {

void SceneLink::Start() {
  if (!autoScene.empty()) Invoke("Open", delay, [this] { Open(autoScene); });
}

void SceneLink::Open(std::string scene) { SceneManager::LoadSceneAsync(scene); }

}  // namespace ze
