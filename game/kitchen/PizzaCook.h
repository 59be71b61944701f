#pragma once
// An oven of the pizza kitchen; so far the reset level play calls after serving from it.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class PizzaCook : public Component {
 public:
  std::vector<Ref<GameObject>> toppings;  // sauce, peppers, pepperoni, mozzarella, mushrooms
  bool toppingFlags[5] = {};
  void ResetOvenPizza() {
    for (auto& t : toppings)
      if (t) t->SetActive(false);
    for (bool& f : toppingFlags) f = false;
  }
};

}  // namespace ze
