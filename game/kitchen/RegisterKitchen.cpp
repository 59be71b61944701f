// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/kitchen/DragButton6.h"
#include "game/kitchen/FoodManager6.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/Fried.h"
#include "game/kitchen/MoveOrder4.h"
#include "game/kitchen/MoveOrder6.h"
#include "game/kitchen/MoveOrder7.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/kitchen/TimeCooking.h"
#include "game/kitchen/TimeCooking1.h"
#include "game/kitchen/TimeCooking2.h"
#include "game/kitchen/TimeCooking4.h"
#include "game/kitchen/TimeCooking5.h"
#include "game/kitchen/TimeCooking6.h"
#include "game/kitchen/TimeCooking7.h"

namespace ze {

namespace {
template <class T>
void RegisterClock(const char* name) {
  ComponentRegistry::Register<T>(name).Field("timeNum", &T::timeNum);
}
}  // namespace

void RegisterKitchenComponents() {
  using R = ComponentRegistry;
  R::Register<DragButton6>("DragButton6");
  R::Register<FoodManager6>("FoodManager6").Field("chickenPlates", &FoodManager6::chickenPlates);
  R::Register<FoodManager7>("FoodManager7");
  R::Register<Fried>("Fried").Field("index", &Fried::index);
  R::Register<MoveOrder4>("MoveOrder4");
  R::Register<MoveOrder6>("MoveOrder6");
  R::Register<MoveOrder7>("MoveOrder7");
  R::Register<PizzaCook>("PizzaCook").Field("toppings", &PizzaCook::toppings);
  R::Register<PizzaOrder>("PizzaOrder")
      .Field("numPizza", &PizzaOrder::numPizza).Field("Pizza", &PizzaOrder::Pizza).Field("Sauce", &PizzaOrder::Sauce)
      .Field("Peppers", &PizzaOrder::Peppers).Field("Pepperoni", &PizzaOrder::Pepperoni)
      .Field("Mozarella", &PizzaOrder::Mozarella).Field("Mushrooms", &PizzaOrder::Mushrooms);
  RegisterClock<TimeCooking>("TimeCooking");
  RegisterClock<TimeCooking1>("TimeCooking1");
  RegisterClock<TimeCooking2>("TimeCooking2");
  RegisterClock<TimeCooking4>("TimeCooking4");
  RegisterClock<TimeCooking5>("TimeCooking5");
  RegisterClock<TimeCooking6>("TimeCooking6");
  RegisterClock<TimeCooking7>("TimeCooking7");
}

}  // namespace ze
