#include "game/flow/TutorialHand.h"

#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"

namespace ze {

void TutorialHand::OnPointerDown(const PointerEvent&) {
  if (!forwarding) return;
  GameManage* gm = GameManage::instance.get();
  if (!gm || roundPan < 0 || roundPan >= int(gm->Round_Pan.size()) || !gm->Round_Pan[size_t(roundPan)]) return;
  if (auto* st = gm->Round_Pan[size_t(roundPan)]->GetComponent<KitchenStation>()) st->Tap();
}

}  // namespace ze
