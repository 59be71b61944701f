#pragma once
// Station handler of the burrito and taco kitchen (levels 31-70): the dish stack,
// tortilla, cheese, salad, guacamole, chilli and yogurt trays, taco shells, raw meat,
// taco salad, the nacho and soda machines, the burrito grills and the meat pans. Its
// rules are the burrito StationTable plus the dish stack, cheese and nacho rules.
#include "game/kitchen/KitchenStation.h"

namespace ze {

class DragButton1 : public KitchenStation {
 public:
  enum FoodKind {
    FoodOder = 0, Potato = 1, Coke = 2, MachineNacho = 3, Burrito = 4, Taco = 5, Cheese = 6, Meat = 7,
    Soda = 8, Guacaole = 9, Chilli = 10, Yorgurt = 11, Salad = 12, Nacho = 13, PanMeat = 14, PanBurrito = 15,
    Dish = 16, SaladTaco = 17,
  };
  DragButton1() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override;
  void StartNachoMachine();

 protected:
  bool NamedRule(int kind) override;

 private:
  void PlaceDish();
  void AddCheese();
};

}  // namespace ze
