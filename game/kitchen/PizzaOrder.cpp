#include "game/kitchen/PizzaOrder.h"

namespace ze {

namespace {
// Toppings per pizza id (bits: 1 sauce, 2 mozzarella, 4 peppers, 8 mushrooms, 16 pepperoni).
int ToppingsOf(int id) {
  static const int t[13] = {0, 1, 2, 3, 5, 6, 9, 11, 15, 19, 23, 27, 31};
  return id >= 1 && id <= 12 ? t[id] : 0;
}
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void PizzaOrder::SetImagePizza() {
  int t = ToppingsOf(numPizza);
  Show(Sauce, t & 1);
  Show(Mozarella, t & 2);
  Show(Peppers, t & 4);
  Show(Mushrooms, t & 8);
  Show(Pepperoni, t & 16);
}

void PizzaOrder::ResetDishPizza() {
  for (auto* g : {&Sauce, &Peppers, &Pepperoni, &Mozarella, &Mushrooms}) Show(*g, false);
}

}  // namespace ze
