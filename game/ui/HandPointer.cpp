/*
 * UI presses and scene clicks both end in Press, which receives the pointer's position or the
 * hand's own and passes it on to the coins.
 */
#include "game/ui/HandPointer.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerEvent.h"
#include "game/flow/TutorialController.h"
#include "game/play/CoinsEffect.h"
#include "game/play/GameManage.h"
#include "game/ui/UiNeighbours.h"

namespace ze {

void HandPointer::OnPointerDown(const PointerEvent& e) { Press({e.position.x, e.position.y, 0}); }

void HandPointer::OnMouseDown() { Press(transform()->position()); }

void HandPointer::Press(Vector3 world) {
  if (TutorialController::CurrentStep != kStep) return;
  GameManage* level = GameManage::instance.get();
  // Index 3 below needs at least four slots.
  if (!level || level->coins.size() < 4) return;
  GameObject* pile = level->coins[3].get();
  // While the pile is missing or inactive the step does not advance, so the hand can be pressed
  // again later.
  if (!pile || !pile->activeInHierarchy()) return;
  if (CoinsEffect* coins = pile->GetComponent<CoinsEffect>()) coins->ClickCoin(world);
  UiNeighbours::SetTutorialStep(6);
}

}  // namespace ze
