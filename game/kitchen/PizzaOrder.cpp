/*
 * Holds the one recipe table and reads it both ways: id to topping bits for drawing a pizza, bits
 * to id for recognising one. The component turns such bits into visible layers, starting with
 * numPizza's when it starts.
 */
#include "game/kitchen/PizzaOrder.h"

#include "game/play/PlayObjects.h"

namespace ze {

namespace {
constexpr int S = kPizzaSauce, M = kPizzaMozarella, P = kPizzaPeppers, U = kPizzaMushrooms, R = kPizzaPepperoni;
// The index is the recipe id and entry 0 is a filler. Bit sets must stay distinct, or the
// backwards lookup finds just the higher id.
constexpr int kRecipes[13] = {0,         S,         M,             S | M,     S | P, S | M | P, S | U, S | M | U,
                              S | M | P | U, S | M | R, S | M | P | R, S | M | R | U, S | M | P | R | U};
}  // namespace

int PizzaToppings(int id) { return id >= 1 && id <= 12 ? kRecipes[id] : 0; }

// The match is exact: sauce, mozarella and pepperoni give 1 + 2 + 16 = 19, recipe 9. An empty set
// gives -1, since entry 0 is not searched.
int PizzaRecipe(int toppings) {
  for (int id = 12; id >= 1; --id)
    if (kRecipes[id] == toppings) return id;
  return -1;
}

void PizzaOrder::Start() {
  SetObjectSprite(Pizza.get(), "Restaurant6/bun-pizza-done");
  SetObjectSprite(Sauce.get(), "Restaurant6/sauce-pizza-done");
  SetObjectSprite(Mozarella.get(), "Restaurant6/mozarella-done");
  SetObjectSprite(Peppers.get(), "Restaurant6/Up1/peppers-pizza");
  SetObjectSprite(Pepperoni.get(), "Restaurant6/Up1/pepperoni-pizza");
  SetObjectSprite(Mushrooms.get(), "Restaurant6/Up1/mushroom-pizza");
  SetImagePizza();
}

void PizzaOrder::SetImagePizza() {
  if (numPizza < 1 || numPizza > 12) return;
  const int t = PizzaToppings(numPizza);
  // Adds layers only; when numPizza changes, ResetDishPizza must come first.
  if (t & kPizzaSauce) SetShown(Sauce, true);
  if (t & kPizzaMozarella) SetShown(Mozarella, true);
  if (t & kPizzaPeppers) SetShown(Peppers, true);
  if (t & kPizzaMushrooms) SetShown(Mushrooms, true);
  if (t & kPizzaPepperoni) SetShown(Pepperoni, true);
}

void PizzaOrder::ResetDishPizza() {
  for (auto* g : {&Sauce, &Peppers, &Pepperoni, &Mozarella, &Mushrooms}) SetShown(*g, false);
}

void PizzaOrder::ShowToppings(int t) {
  SetShown(Pizza, true);
  // Sets each topping layer on or off, so no reset is needed beforehand.
  SetShown(Sauce, t & kPizzaSauce);
  SetShown(Mozarella, t & kPizzaMozarella);
  SetShown(Peppers, t & kPizzaPeppers);
  SetShown(Mushrooms, t & kPizzaMushrooms);
  SetShown(Pepperoni, t & kPizzaPepperoni);
}

}  // namespace ze
