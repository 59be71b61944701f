#include "game/flow/TutorialHand.h"

#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"

namespace ze {

void TutorialHand::OnPointerDown(const PointerEvent&) {
  if (!forwarding) return;
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  const auto& pans = squarePan >= 0 ? gm->Square_Pan : gm->Round_Pan;
  const int i = squarePan >= 0 ? squarePan : roundPan;
  if (i < 0 || i >= int(pans.size()) || !pans[size_t(i)]) return;
  if (auto* st = pans[size_t(i)]->GetComponent<KitchenStation>()) st->Tap();
}

}  // namespace ze
