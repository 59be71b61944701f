#pragma once
// The pizza inside an oven: takes the assembly table's toppings when it goes in, tells its
// recipe by the layers it shows, and is emptied when it leaves.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class PizzaCook : public Component {
 public:
  Ref<GameObject> Pizza, Sauce, Mozarella, Peppers, Pepperoni, Mushrooms;
  bool SauceActive = false, MozarellaActive = false, PeppersActive = false, PepperoniActive = false,
       MushroomsActive = false;

  void Awake() override;
  // Puts the table's pizza in: raw pictures, the layers of the table's flags, which clears them.
  void SetImagePizza();
  // Recipe id of the layers shown now (-1: no recipe).
  int SetIdFood() const;
  // Topping bits of the layers shown now.
  int ShownToppings() const;
  // Hides the toppings and clears their flags; the base keeps its picture.
  void ResetOvenPizza();

 private:
  void RawPictures();
};

}  // namespace ze
