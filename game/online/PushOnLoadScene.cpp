/*
 * Keeps the first instance alive across scene loads and destroys later ones; every Start, a
 * duplicate's too, clears the shared screen flags.
 */
#include "game/online/PushOnLoadScene.h"

#include "engine/object/GameObject.h"

namespace ze {

void PushOnLoadScene::Start() {
  showCoinsIAPScreen = showGemsIAPScreen = showUpgradeScreen = false;
  if (PushOnLoadScene* other = instance.get(); other && other != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
  InitializePush();
}

}  // namespace ze
