/*
 * The time scale is read once, in Start, so later changes do not affect the icon.
 */
#include "game/ui/IconDoubleCoin.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace ze {

void IconDoubleCoin::Start() {
  if (Time::timeScale > 0) GameObject::Destroy(gameObject());
}

}  // namespace ze
