#include "game/ui/UiNeighbours.h"

#include "game/flow/TopBarMap.h"
#include "game/flow/TutorialController.h"

namespace ze {

GameObject* UiNeighbours::TopBarCoinIcon() {
  TopBarMap* bar = TopBarMap::instance.get();
  return bar ? bar->imgCoin.get() : nullptr;
}

GameObject* UiNeighbours::TopBarGemIcon() {
  TopBarMap* bar = TopBarMap::instance.get();
  return bar ? bar->imgGem.get() : nullptr;
}

// The lists have no re-translation yet; they translate when they open.
void UiNeighbours::TranslateLists() {}

void UiNeighbours::SetTutorialStep(int step) { TutorialController::SetStep(step); }

}  // namespace ze
