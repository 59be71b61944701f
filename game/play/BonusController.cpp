/*
 * Moves the label up one play unit from wherever it was placed and destroys it about 2.1 s after
 * Start.
 */
#include "game/play/BonusController.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/play/PlayUnits.h"

namespace ze {

void BonusController::Start() {
  Tweens::MoveY(transform(), PlayUnits::kUnit, 2.f).SetRelative();
  Invoke("DestroyLabel", 2.f, [this] { GameObject::Destroy(gameObject(), 0.1f); });
}

}  // namespace ze
