/*
 * Later instances return early, so they neither replace Instance nor persist.
 */
#include "game/ui/DataManager.h"

#include "engine/object/GameObject.h"

namespace ze {

void DataManager::Awake() {
  if (Instance) return;
  Instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
}

}  // namespace ze
