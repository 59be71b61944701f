#pragma once
// A player that plays a level headless by looking and tapping: it reads what the counter
// shows (order bubbles, plates and their pictures, pans and their clocks, glasses, the
// customers' waiting), picks the next useful tap and taps it through the pointer, after a
// reaction delay. Which taps make which dish comes from the kitchens' own station tables;
// what a table leaves to a named rule (drinks, plate stacks, cookers) comes from a small
// per-restaurant table here.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace ze {

class GameObject;
class PlayerController;

struct BotSkill {
  float reaction = 0.4f;  // seconds between one tap and the next look
  float jitter = 0.25f;   // the delay varies by up to this share either way
  bool planAll = false;   // plans for every seated customer, not only the most impatient one
  bool boosters = false;  // taps each booster on the level's screen once, 15 s apart
  static BotSkill Careful() { return {0.4f, 0.25f, false}; }
  static BotSkill Strong() { return {0.15f, 0.2f, true}; }
};

struct BotResult {
  bool won = false, lost = false, timedOut = false;
  int stars = 0;            // of the won screen
  int coins = 0;            // the level's coins on the top bar
  int tips = 0, combos = 0;  // of those coins, the tips collected and the combo bonuses
  int customers = 0;        // customers who sat down
  int served = 0;           // customers who left with their order complete
  int lostCustomers = 0;    // customers who left without it
  int taps = 0, missedTaps = 0;  // taps whose hit test did not land on the object
  int boostersUsed = 0;     // booster taps that landed (with BotSkill::boosters)
  float seconds = 0;        // game time from the start to the result
  int goalValue = 0;        // the goal's measure on the top bar (coins, hearts or orders)
  int servedAtThreeStars = -1;  // customers served when it first reached three stars
};

// A level as the map starts it for a player who has seen the tutorials: the saved
// progress, the level's rows, and the owned upgrade ranks by the restaurant's product ids.
struct BotLevel {
  BotLevel(int lv = 1) : level(lv) {}
  int level = 1;
  bool bonus = false;
  std::map<int, int> ranks;  // product id -> rank (1 when missing)
  uint64_t seed = 12345;
  // The fixed frame step; the balance run plays at 30 frames a second (the caller puts the
  // step back afterwards).
  float step = 1.f / 60;
};

class PlayerBot {
 public:
  // A fresh harness in that level's kitchen; nullptr when the restaurant has no kitchen yet.
  static std::unique_ptr<Harness> Boot(const BotLevel& level);
  static bool HasKitchen(int restaurant);

  PlayerBot(Harness& h, BotSkill skill, uint64_t seed = 1);

  // One look at the screen and at most one tap; returns the name of what was tapped.
  std::string Act();
  // Plays until the won or lost screen (or the continue offer) shows.
  BotResult Play(float maxSeconds = 600);
  bool Supported() const { return know_ != nullptr; }

  // Every object tapped, with whether it was visible on screen when tapped.
  struct TapRecord {
    std::string name;
    bool visible = false, landed = false;
  };
  const std::vector<TapRecord>& taps() const { return taps_; }

  struct Knowledge;  // what it knows of each kitchen (support/BotKitchens.h)

 private:
  struct Order {
    PlayerController* who = nullptr;
    std::vector<int> items;
    float waited = 0;
  };
  std::vector<Order> ReadOrders();
  bool TapObject(GameObject* g);
  std::string Decide(const std::vector<Order>& orders);
  void Track();

  Harness& h_;
  BotSkill skill_;
  std::mt19937_64 rng_;
  const Knowledge* know_ = nullptr;
  GameObject* root_ = nullptr;
  float nextLook_ = 0, clock_ = 0;
  std::vector<TapRecord> taps_;
  std::vector<std::pair<PlayerController*, bool>> seen_;  // customer, finished
  std::vector<std::pair<int, float>> recentServes_;       // dish, when
  std::map<std::string, float> lastTap_;                  // station name, when the bot planned a tap on it
  BotResult result_;
};

}  // namespace ze
