/*
 * Forwards small requests to other screens through their registered instances. The lookups are
 * made on each call, so a screen that comes or goes is noticed, and no pointer is kept here.
 */
#include "game/ui/UiNeighbours.h"

#include "game/economy/AchievementControl.h"
#include "game/economy/DailyTaskControl.h"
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

void UiNeighbours::TranslateLists() {
  // The two lists are independent: a missing one is skipped and the other is still translated.
  if (AchievementControl* a = AchievementControl::intance.get()) a->TranslateAllName();
  if (DailyTaskControl* d = DailyTaskControl::intance.get()) d->TranslateAllName();
}

void UiNeighbours::SetTutorialStep(int step) { TutorialController::SetStep(step); }

}  // namespace ze
