#pragma once
// Station handler of the sandwich, donut and soup kitchen (levels 281-300): buns bake in the
// bread oven and go onto the first free board, meat then fillings make the sandwich whose
// id its board's picture set tells; donuts fry and move to donut dishes; burnt buns and
// donuts are binned; the soup box starts the soup machine. A bread-oven or fryer slot takes
// taps only while its item is done.
#include <vector>

#include "game/kitchen/KitchenStation.h"

namespace ze {

class ImageSW;

class DragButton7 : public KitchenStation {
 public:
  enum FoodKind {
    Soup = 0, SoupMachine = 1, Bun = 2, BunPan = 3, Salad = 4, Cheese = 5, Tomato = 6, Meat = 7, Donut = 8,
    DonutPan = 9, Soda = 10, SodaMachine = 11,
  };
  std::vector<Ref<ImageSW>> sw;  // board i's sandwich picture set

  DragButton7() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override;
  void Tap() override;
  void StartMachine();
  void StartSodaClocks();
  // Shows the bread oven's animation while any of its clocks runs.
  void CheckBreadOven();
  // Whether a slot station's own picture takes taps.
  static void TakesTaps(GameObject* slot, bool on);

 protected:
  bool NamedRule(int kind) override;

 private:
  void StartBun();
  void TapBunPan();
  void AddMeat();
  void AddFilling(int kind);
  void StartDonut();
  void TapDonutPan();
};

}  // namespace ze
