/*
 * Lets a test size a restaurant 6 or 7 kitchen through shared static counts, because the setup
 * hook in the spec is a plain function pointer and can carry no arguments. A test writes the
 * counts, then calls the boot helper, which picks the settings function and the tutorial keys by
 * restaurant number. The base boot calls that function after its own burger values, so what it
 * writes wins. Counts changed after the boot have no effect until the next one.
 */
#pragma once
// Booting the pizza and the sandwich kitchens: their counts and upgrade levels set just
// before the scene loads, their restaurant's tutorial keys as asked.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "game/core/GameSetting.h"

namespace ze {

// These statics outlive a test: teardown puts back only orders, so the other counts keep the
// values of the last test that wrote them.
struct Counts67 {
  static inline int boards = 1, ovens = 2, fryers = 2, dishes = 2, machine = 3, up = 1;
  static inline int orders = 0;  // orders 1..n are drawn (0: the fixture's)
};

inline void PizzaSettings() {
  using S = GameSetting;
  // The base boot has just put the spec's plate count here, 2 by default. This kitchen has one
  // table, tracked under the key Bugger0.
  S::Dish_Bugger_Num = 1;
  S::Round_Pan_Num = 0;
  S::Square_Pan_Num = Counts67::ovens;
  S::Dish_Hotdog_Num = Counts67::dishes;
  for (int* u : {&S::PeppersUp, &S::ChickenUp, &S::BunPizzaUp, &S::PepperoniUp, &S::MozarellaUp, &S::SauceUp,
                 &S::SodaPizzaUp, &S::MushroomsUp, &S::MSodaPizzaUp})
    *u = Counts67::up;
  S::ChickenMachineUp = Counts67::machine;
  S::TimePizzaMachine = 7;
  S::TimeChicken = 5;
  S::TimeSodaPizza = 5;
  // With 0 the NUM_FOOD value already in the settings stays as it is.
  if (Counts67::orders) S::NUM_FOOD = Counts67::orders;
}

inline void SandwichSettings() {
  using S = GameSetting;
  S::Dish_Bugger_Num = Counts67::boards;
  S::Round_Pan_Num = Counts67::ovens;
  S::Square_Pan_Num = Counts67::fryers;
  S::Dish_Hotdog_Num = Counts67::dishes;
  for (int* u : {&S::Donut7Up, &S::DonutMachine7Up, &S::Salad7Up, &S::Tomato7Up, &S::Meat7Up, &S::Cheese7Up,
                 &S::Bun7Up, &S::Soup7Up, &S::MachineSoup7Up, &S::Soda7Up, &S::MachineSoda7Up})
    *u = Counts67::up;
  S::TimeBun7 = S::TimeDonut7 = 7;
  S::TimeSoup7 = 5;
  S::TimeSoda7 = 5;
  if (Counts67::orders) S::NUM_FOOD = Counts67::orders;
}

inline const std::vector<std::string> kPizzaKeys = {"TutorialPizzaDay1", "TutorialChicken", "TutorialMozarella",
                                                    "TutorialPeppers", "TutorialMushroom", "TutorialPepperoni",
                                                    "TutorialNoel"};
inline const std::vector<std::string> kSubKeys = {"TutorialSubwayDay1", "TutorialSalad7", "TutorialDonut7",
                                                  "TutorialCheese7", "TutorialTomato7", "TutorialSoup7",
                                                  "TutorialNoel"};

class Kitchen67Test : public KitchenTest {
 protected:
  void TearDown() override {
    Counts67::orders = 0;
    KitchenTest::TearDown();
  }
  // Every tutorial key of the restaurant unless `keys` names others ({""}: none).
  void Boot67(int restaurant, KitchenSpec s) {
    s.restaurant = restaurant;
    if (s.keys.empty()) s.keys = restaurant == 6 ? kPizzaKeys : kSubKeys;
    // Replaces any setUp the caller put in the spec, so kitchen values can be varied only through
    // the shared counts.
    s.setUp = restaurant == 6 ? &PizzaSettings : &SandwichSettings;
    Boot(s);
  }
  // False for a missing object too. It reads the object's own flag, so a child can count as shown
  // while its parent is hidden.
  bool Shown(const std::string& path) { return Obj(path) && Obj(path)->activeSelf(); }
};

}  // namespace ze
