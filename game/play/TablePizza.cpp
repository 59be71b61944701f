/*
 * Dresses the pizza layers with their pictures and hides them again when the table is reset.
 */
#include "game/play/TablePizza.h"

#include "game/play/PlayObjects.h"

namespace ze {

void TablePizza::Start() {
  SetObjectSprite(Sauce, "Restaurant6/sauce-pizza");
  SetObjectSprite(Pepperoni, "Restaurant6/Up1/pepperoni-pizza");
  SetObjectSprite(Mozarella, "Restaurant6/Up1/mozarella-pizza");
  SetObjectSprite(Mushrooms, "Restaurant6/Up1/mushroom-pizza");
  SetObjectSprite(Peppers, "Restaurant6/Up1/peppers-pizza");
}

// Pizza itself is hidden too, though Start gives it no picture.
void TablePizza::ResetTable() {
  for (auto* g : {&Pizza, &Sauce, &Peppers, &Pepperoni, &Mozarella, &Mushrooms}) SetShown(*g, false);
}

}  // namespace ze
