#pragma once
// A pizza picture (order bubble, holding dish, flight): the baked base and the toppings of
// pizza 1..12. The recipe table is shared with the oven pizza, which reads it backwards.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

// Topping bits of a pizza.
inline constexpr int kPizzaSauce = 1, kPizzaMozarella = 2, kPizzaPeppers = 4, kPizzaMushrooms = 8,
                     kPizzaPepperoni = 16;
// Toppings of recipe 1..12 as topping bits; 0 for any other id.
int PizzaToppings(int id);
// The recipe of a topping set, -1 when no recipe has exactly these toppings.
int PizzaRecipe(int toppings);

class PizzaOrder : public Component {
 public:
  int numPizza = 0;
  Ref<GameObject> Pizza, Sauce, Peppers, Pepperoni, Mozarella, Mushrooms;
  void Start() override;
  // Shows the toppings of numPizza; other layers stay as they are.
  void SetImagePizza();
  // Hides the five toppings.
  void ResetDishPizza();
  // Shows exactly these toppings (a holding dish copying an oven pizza).
  void ShowToppings(int toppings);
};

}  // namespace ze
