#pragma once
// Station handler of the pizza and chicken kitchen (levels 221-280): the dough box and five
// topping trays build a pizza on the one assembly table; a table tap sends it into the
// first free oven after 0.3 s (a second tap within that throws a topped pizza away); an
// oven tap serves a baked pizza to a customer who ordered it, else moves it to a free
// holding dish, or bins a burnt one; the chicken tray starts the chicken machine. A
// serving slot on an oven takes no taps of its own: this handler serves through it.
#include "engine/sys/Math.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

class TablePizza;

class DragButton6 : public KitchenStation {
 public:
  enum FoodKind {
    Chicken = 0, ChickenMachine = 1, BunPizza = 2, Sauce = 3, Mozarella = 4, Pepperoni = 5, Mushrooms = 6,
    SodaPizza = 7, SodaMachine = 8, Peppers = 9, OvenPizza = 10, PizzaDone = 11,
  };
  static constexpr float kDoubleTap = 0.3f;

  Ref<TablePizza> tablePizza;
  // Armed: the first table tap of a level never counts as the second of a double tap.
  float _tapTimer = 1;

  DragButton6() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void Tap() override;

  void StartMachine();
  void StartSodaClocks();
  // Empties the first oven (the tutorial's reset of its hand copy).
  void ReSetTutorial();

 protected:
  bool NamedRule(int kind) override;

 private:
  void AddDough();
  void AddTopping(int kind);
  void TapTable();
  void LoadOven();
  void TapOven();
  void ThrowTable();
  Vector2 tapAt_{};
};

}  // namespace ze
