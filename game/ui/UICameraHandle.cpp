/*
 * Registers the first live holder as Instance; a later one destroys its own object.
 */
#include "game/ui/UICameraHandle.h"

#include "engine/object/GameObject.h"

namespace ze {

void UICameraHandle::Awake() {
  if (UICameraHandle* live = Instance.get(); live && live != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
}

}  // namespace ze
