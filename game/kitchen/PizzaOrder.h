#pragma once
// A pizza picture (slot, order bubble, flight): the base and the toppings of pizza 1..12.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class PizzaOrder : public Component {
 public:
  int numPizza = 0;
  Ref<GameObject> Pizza, Sauce, Peppers, Pepperoni, Mozarella, Mushrooms;
  void Start() override { SetImagePizza(); }
  // Shows the toppings of numPizza.
  void SetImagePizza();
  // Hides the five toppings.
  void ResetDishPizza();
};

}  // namespace ze
