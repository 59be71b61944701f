/*
 * Answers questions about a level from a goal number, a restaurant number or the running
 * tutorials. The goal predicates are fixed sets that GoalValue and RequirementIcon combine, and a
 * goal may sit in several: 13 counts hearts and also forbids an angry departure. Nothing here
 * keeps state; counters and tutorial steps are read afresh on each call.
 */
#include "game/play/LevelRules.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialNoel.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"

namespace ze::LevelRules {

bool IsTimedGoal(int g) { return g == 2 || g == 6 || g == 7 || g == 8 || g == 10; }
bool NeedsFullCount(int g) { return g == 1 || g == 3 || g == 4 || g == 5; }
bool CountsHearts(int g) { return g == 3 || g == 10 || g == 13 || g == 15; }
bool CountsOrders(int g) { return g == 4 || g == 12 || g == 14; }
bool ForbidsAngry(int g) { return g == 5 || g == 8 || g == 13 || g == 14; }
bool ForbidsBin(int g) { return g == 7 || g == 9 || g == 12 || g == 15; }

int GoalValue(int g) {
  if (CountsHearts(g)) return GameSetting::Current_Heart;
  if (CountsOrders(g)) return GameSetting::Current_Gems;
  return GameSetting::Current_Coins;
}

// The three groups tested here share no goal, so the order of the tests does not matter.
const char* RequirementIcon(int g) {
  if (ForbidsAngry(g)) return "Icon/no-angry";
  if (g == 6 || g == 11) return "Icon/no-fire";
  if (ForbidsBin(g)) return "Icon/icontr";
  return nullptr;
}

int DrinkId(int restaurant) {
  static const int drink[8] = {8, 8, 12, 18, 35, 9, 13, 9};
  // Slot 0 is a filler that lets the restaurant number index directly; a number outside 1..7 gets
  // 8.
  return restaurant >= 1 && restaurant <= 7 ? drink[restaurant] : 8;
}

bool TutorialHoldsSpawn(int n) {
  // With one customer so far the next comes only at step 6, with two only at step 9. Past step 9
  // nobody new comes.
  auto firstDay = [n](int step) { return (n == 1 && step != 6) || (n == 2 && step != 9) || step > 9; };
  if (TutorialController::isTutorial && firstDay(TutorialController::CurrentStep)) return true;
  if (TutorialRestaurant1::isTutorial && firstDay(TutorialRestaurant1::CurrentStep)) return true;
  if ((TutorialRes2::isTutorial && n == 1) || (TutorialRes3::isTutorial && n == 1) ||
      (TutorialRes2::isTutorial && TutorialRes2::CurrentStep > 14))
    return true;
  if (TutorialRes6::isTutorial && (n == 1 || TutorialRes6::CurrentStep > 6)) return true;
  if (TutorialRes7::isTutorial && (n == 1 || TutorialRes7::CurrentStep > 4)) return true;
  if (TutorialRes4::isTutorial && (n == 1 || TutorialRes4::CurrentStep > 8)) return true;
  return TutorialBurn::isTutorial || TutorialNoel::isTutorial;
}

}  // namespace ze::LevelRules
