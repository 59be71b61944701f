/*
 * Keeps the oven pizza's toppings as shown or hidden layer objects. SetImagePizza moves the shared
 * GameSetting flags onto the layers, ShownToppings packs the visible ones into bits, and SetIdFood
 * looks those bits up in the recipe table. ResetOvenPizza has to run between pizzas.
 */
#include "game/kitchen/PizzaCook.h"

#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes6.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/play/PlayObjects.h"

namespace ze {

namespace {
using S = GameSetting;
// An unset reference counts as hidden.
bool Shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

void PizzaCook::Awake() { RawPictures(); }

void PizzaCook::RawPictures() {
  SetObjectSprite(Sauce.get(), "Restaurant6/sauce-pizza");
  SetObjectSprite(Pepperoni.get(), "Restaurant6/Up1/pepperoni-pizza");
  SetObjectSprite(Mozarella.get(), "Restaurant6/Up1/mozarella-pizza");
  SetObjectSprite(Mushrooms.get(), "Restaurant6/Up1/mushroom-pizza");
  SetObjectSprite(Peppers.get(), "Restaurant6/Up1/peppers-pizza");
}

void PizzaCook::SetImagePizza() {
  // Undoes the baked and burnt pictures of the last pizza.
  SetObjectSprite(Pizza.get(), "Restaurant6/bun-pizza");
  SetShown(Pizza, true);
  RawPictures();
  // The tutorial's first pizza carries sauce even when its flag was cleared.
  if (S::ActiveSauce || (TutorialRes6::isTutorial && TutorialRes6::CurrentStep == 2)) SetShown(Sauce, true);
  // Layers are only switched on here, so toppings left from an earlier pizza would join this one's
  // recipe.
  if (S::ActiveMorazella) SetShown(Mozarella, true);
  if (S::ActivePeppers) SetShown(Peppers, true);
  if (S::ActiveMushrooms) SetShown(Mushrooms, true);
  if (S::ActivePepperoni) SetShown(Pepperoni, true);
  // The flags are shared statics; clearing them keeps the next pizza from inheriting these
  // toppings.
  S::ActiveSauce = S::ActiveMorazella = S::ActivePeppers = S::ActiveMushrooms = S::ActivePepperoni = false;
  // Read from the layers, not the settings, so the tutorial's forced sauce counts too; a set flag
  // stays until ResetOvenPizza.
  SauceActive |= Shown(Sauce);
  MozarellaActive |= Shown(Mozarella);
  PeppersActive |= Shown(Peppers);
  MushroomsActive |= Shown(Mushrooms);
  PepperoniActive |= Shown(Pepperoni);
}

int PizzaCook::ShownToppings() const {
  return (Shown(Sauce) ? kPizzaSauce : 0) | (Shown(Mozarella) ? kPizzaMozarella : 0) |
         (Shown(Peppers) ? kPizzaPeppers : 0) | (Shown(Mushrooms) ? kPizzaMushrooms : 0) |
         (Shown(Pepperoni) ? kPizzaPepperoni : 0);
}

// Sauce and mozarella give 1 | 2 = 3, which is recipe 3; peppers alone give 4, which no recipe
// has, so -1.
int PizzaCook::SetIdFood() const { return PizzaRecipe(ShownToppings()); }

void PizzaCook::ResetOvenPizza() {
  for (auto* g : {&Sauce, &Mozarella, &Peppers, &Pepperoni, &Mushrooms}) SetShown(*g, false);
  SauceActive = MozarellaActive = PeppersActive = PepperoniActive = MushroomsActive = false;
}

}  // namespace ze
