#pragma once
// Cooking clock of the pizza kitchen: pizzas in the ovens (baked, then a burn countdown),
// the chicken machine's batches and the soda glasses. An oven clock redraws the layers
// of its pizza as it bakes and burns, and hands the recipe to the oven's serving slot.
#include <vector>

#include "game/kitchen/CookingClock.h"

namespace ze {

class TimeCooking6 : public CookingClock {
 public:
  enum FoodOption { Meat = 0, Sucsage = 1, Coke = 2, Machine = 3 };
  Ref<Image> mozarella, peppers, mushroom, sauce, pepperoni;
  // Burnt mozzarella, peppers, mushroom, sauce, pepperoni, then baked mozzarella.
  std::vector<Sprite> listItemBurn;
  static const ClockTable& Table();

 protected:
  const ClockTable& table() const override { return Table(); }
  void OnCooked(const ClockKind& c) override;
  void OnBurnt(const ClockKind& c) override;
};

}  // namespace ze
