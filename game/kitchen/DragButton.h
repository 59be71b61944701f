#pragma once
// Station handler of the burger kitchen (levels 1-30): bun baskets, patty and sausage
// trays, toppings, round and square pans, the potato basket with the fryer and the soda
// machine. Its rules are the burger StationTable plus the fryer and soda-machine rules.
#include "game/kitchen/KitchenStation.h"

namespace ze {

class DragButton : public KitchenStation {
 public:
  enum FoodKind {
    Lectuce = 0, Tomato = 1, TuongCa = 2, Sausage = 3, Chesse = 4, Meat = 5, Bun1 = 6, Bun2 = 7,
    FoodOder = 8, PanSucsage = 9, PanMeat = 10, Potato = 11, Coke = 12, Machine = 13,
  };
  DragButton() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override { StartSodaClocks(); }
  // Starts one to three glass clocks by the soda machine's level (Coke stations only).
  void StartSodaClocks();
  void StartFryer();

 protected:
  bool NamedRule(int kind) override;
};

}  // namespace ze
