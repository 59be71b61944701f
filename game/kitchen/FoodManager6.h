#pragma once
// Set-up of the pizza kitchen at level start: the ovens' lock marks, the topping trays of
// the level's menu, the chicken corner and its plates, the restaurant's tutorial panel while
// its last topping panel is not seen, and the double-coin badges of the chicken plates.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class FoodManager6 : public Component {
 public:
  static inline Ref<FoodManager6> instance;
  Ref<GameObject> Sauce, Mozarella, Peppers, Pepperoni, Mushrooms;
  Ref<GameObject> ChickenTray, Chicken, ChickenMachine;
  std::vector<Ref<GameObject>> List_Dish_Chicken, LockDishChicken, LockOven, LockItemPizza;

  void OnEnable() override;
  void Start() override;
  // Shows the coin badge (first child) of the chicken plates the machine fills.
  void ActiveDoubleCoin();
  void ShowChickenPlates();
};

}  // namespace ze
