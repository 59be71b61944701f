#pragma once
// Station handler of the donut and ice-cream kitchen (levels 71-110): the raw-donut tray,
// three donut toppings, the fryers, the cone cooker and its baked portions, three
// flavours, three ice-cream toppings and the coffee machine. Its rules are the donut
// StationTable plus the cone cooker and portion rules; a shown station reads its price.
#include "game/kitchen/KitchenStation.h"

namespace ze {

class DragButton2 : public KitchenStation {
 public:
  enum FoodKind {
    Donut = 0, DonutTopping1 = 1, DonutTopping2 = 2, DonutTopping3 = 3, Cream = 4, CreamFood = 5, Vanilla = 6,
    Strawberry = 7, Chocolate = 8, Topping1 = 9, Topping2 = 10, Topping3 = 11, PanDonut = 12, PanCream = 13,
    Coffe = 14,
  };
  using Kind = FoodKind;
  DragButton2() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override;
  void Tap() override;
  // Starts the coffee cups' clocks by the machine's level (coffee station only).
  void SetupCoffeeMachine();
  // "Restaurant3/Up<cookers><cream level>/waffle-cooker<cream level>": the empty cooker.
  static PathText EmptyCooker();

 protected:
  bool NamedRule(int kind) override;

 private:
  void TapCooker();
  void StartCones();
  void TakeCones();
  void ThrowCones();
  void ResetCooker(KitchenStation& cooker);
  void TakePortion();
};

}  // namespace ze
