#pragma once
// Station handler of the fish and shrimp kitchen (levels 161-220): fish and shrimp into
// their pans, onto their dishes and topped there; the soup pot starts the soup machine;
// the soda machine's glasses start as it shows; a dish stack puts out plates.
#include "game/kitchen/KitchenStation.h"

namespace ze {

class DragButton5 : public KitchenStation {
 public:
  enum FoodKind {
    Fish = 0, Shrimp = 1, Soup = 2, Lemond = 3, Salads = 4, Mazine = 5, Machine = 6, Coke = 7, PanShrimp = 8,
    PanFish = 9, FoodOder = 10, Lettuces = 11, Dish = 12,
  };
  using Kind = FoodKind;
  DragButton5() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override;
  void StartSodaClocks();
  void StartSoupMachine();
  // "restaurant5/SoupOrder/Machine<machine level><soup level>".
  static PathText MachinePicture();

 protected:
  bool NamedRule(int kind) override;

 private:
  void PutPlate();
};

}  // namespace ze
