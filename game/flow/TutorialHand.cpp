/*
 * Passes a tap on the hand to a level station that Target looks up afresh at each press, so
 * nothing is cached when lists or fields change.
 */
#include "game/flow/TutorialHand.h"

#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"

namespace ze {

namespace {

// Points into the live list instead of copying it. An unknown name gives nullptr, which Target
// turns into no station.
const std::vector<Ref<GameObject>>* ListNamed(GameManage& gm, const std::string& name) {
  if (name == "Round_Pan") return &gm.Round_Pan;
  if (name == "Square_Pan") return &gm.Square_Pan;
  if (name == "ListDish_Bugger") return &gm.ListDish_Bugger;
  if (name == "ListDish_Hotdog") return &gm.ListDish_Hotdog;
  if (name == "Fried") return &gm.Fried;
  return nullptr;
}

}  // namespace

KitchenStation* TutorialHand::Target() const {
  // A live `station` object settles the search: without a KitchenStation the result is nullptr,
  // with no fallback to the lists.
  if (GameObject* s = station.get()) return s->GetComponent<KitchenStation>();
  GameManage* gm = GameManage::instance.get();
  if (!gm) return nullptr;
  const std::vector<Ref<GameObject>>* pans = nullptr;
  int i = 0;
  if (!list.empty()) {
    pans = ListNamed(*gm, list);
    i = index;
  } else if (squarePan >= 0) {
    pans = &gm->Square_Pan;
    i = squarePan;
  } else {
    pans = &gm->Round_Pan;
    i = roundPan;
  }
  // The sign is tested before the cast to size_t. With two pans, index 2 fails 2 >= 2 and gives
  // nullptr.
  if (!pans || i < 0 || i >= int(pans->size()) || !(*pans)[size_t(i)]) return nullptr;
  return (*pans)[size_t(i)]->GetComponent<KitchenStation>();
}

void TutorialHand::OnPointerDown(const PointerEvent&) {
  if (!forwarding) return;
  if (KitchenStation* st = Target()) st->Tap();
}

}  // namespace ze
