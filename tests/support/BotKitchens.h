#pragma once
// What the player bot knows of each kitchen: the plate changes the station tables leave to
// named rules, the sides the machines make, and the plans of the kitchens whose dishes come
// from named rules; with the looks at the screen the kitchens and the bot share.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/kitchen/KitchenSlots.h"
#include "support/PlayerBot.h"

namespace ze {

class GameManage;
class GameObject;
class KitchenStation;
struct StationTable;

// What the station tables leave to named rules, per restaurant.
struct PlayerBot::Knowledge {
  int restaurant = 1;
  std::string root;  // the kitchen under the canvas
  // Plate changes of named rules, by the station's name under the kitchen.
  struct NamedEdge {
    const char* station;
    SlotLine line;
    int from, to;
    std::function<int(GameManage&)> target;
    int dish = 0;  // the dish the plate then holds (0: as it was)
  };
  const StationTable& (*table)() = nullptr;  // its price rows name the upgrade ranks
  std::vector<NamedEdge> named;
  // Sides a machine makes for the trays: the dish and the station kind that starts it.
  struct Side {
    int dish, kind;
  };
  std::vector<Side> sides;
  // Work a pan needs between its start and its take (e.g. the grill's cheese); "" when none.
  std::function<std::string(GameManage&, GameObject* root)> panStage;
  // A plate line's start from nothing done by a named station (the ice-cream cones).
  std::function<GameObject*(GameManage&, GameObject* root)> startLine;
  SlotLine startLineOf = SlotLine::DishB;
  // A kitchen whose dishes come from named rules the tables do not hold (the sushi mat, the
  // pizza table, the sandwich boards) plans its own next tap for the dishes still missing.
  struct Plan {
    GameManage& gm;
    GameObject* root;
    const std::vector<int>& missing;  // wanted and on no plate, most urgent first
    const std::vector<int>& missingAll;  // the same over every waiting customer
    const std::map<std::string, KitchenStation*>& byName;
    std::function<float(const std::string&)> sinceTap;  // seconds since the bot tapped that name
    bool* twice;  // set for a double tap
  };
  std::function<GameObject*(const Plan&)> plan;
  // Dishes one topping short of another (plain soup, soup with onion): kept back from a calmer
  // customer while the most impatient one waits for the topped dish.
  std::vector<std::pair<int, int>> toppedFrom;
};

namespace botkit {

bool Visible(GameObject* g);
// A shown object of that name under `g`.
GameObject* Named(GameObject* g, const std::string& name);
KitchenStation* StationAt(GameManage& gm, SlotLine pan, int i);
// Removes one of each dish from `list` that `have` holds.
void TakeAway(std::vector<int>& list, std::vector<int> have);
// Every kitchen the bot can play.
const std::vector<PlayerBot::Knowledge>& Library();

}  // namespace botkit
}  // namespace ze
