#pragma once
// Small shared rules of level play: goal groups, the counted value of a goal, the drink
// of each restaurant, and the tutorial gates that hold the next customer.
namespace ze::LevelRules {

// Goal types 2, 6, 7, 8 and 10 run on the level timer; the others on a customer count.
bool IsTimedGoal(int goal);
// Customer goals 1, 3, 4 and 5 reach the partial or full result only once every
// customer of the level has come.
bool NeedsFullCount(int goal);
// Hearts count in 3, 10, 13, 15; completed orders in 4, 12, 14; coins otherwise.
bool CountsHearts(int goal);
bool CountsOrders(int goal);
// The level's counter for the goal (Current_Coins, Current_Heart or Current_Gems).
int GoalValue(int goal);
// An angry departure loses goals 5, 8, 13, 14; a thrown-away dish 7, 9, 12, 15.
bool ForbidsAngry(int goal);
bool ForbidsBin(int goal);
// Icon of the goal's requirement (no angry customer, no fire, no trash); nullptr for none.
const char* RequirementIcon(int goal);
// Drink item id of restaurant 1..7.
int DrinkId(int restaurant);
// True while a running in-level tutorial holds the next customer back.
bool TutorialHoldsSpawn(int customersSoFar);

}  // namespace ze::LevelRules
