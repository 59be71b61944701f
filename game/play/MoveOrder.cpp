#include "game/play/MoveOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/play/DishChooser.h"
#include "game/play/IndexUpgrade.h"

namespace ze {

namespace {
using S = GameSetting;
using std::to_string;

std::string IceCream(int id) {
  int k = id - 6, flavour = k / 4, step = k % 4;
  static const char* const names[3] = {"/ice-vanilla-", "/ice-strawberry-", "/ice-chocolate-"};
  const int index[3] = {IndexUpgrade::indexVanilla, IndexUpgrade::indexStraw, IndexUpgrade::indexChocolate};
  std::string waffle = "Restaurant3/Cream/Waffle" + to_string(S::CreamUp);
  std::string name = names[flavour] + to_string(step + 1);
  if (step == 0) return waffle + "/icreamSource" + to_string(index[flavour]) + name;
  return waffle + "/icream" + to_string(index[flavour]) + to_string(IndexUpgrade::indexTop1) +
         to_string(IndexUpgrade::indexTop2) + name;
}
}  // namespace

std::string MoveOrder::PictureOf(int level, int id) {
  if (id < 1 || id > 18) return "";
  if (level <= 30) {
    if (id <= 5) return "restaurant0/up" + to_string(S::BurgerUp) + "/burger" + to_string(id);
    if (id == 7) return "restaurant0/up" + to_string(S::HotdogUp) + "/hd7";
    if (id == 8) return "restaurant0/up" + to_string(S::SodaUp) + "/soda";
    if (id == 9) return "restaurant0/up" + to_string(S::FriedUp) + "/fried";
    return "";
  }
  if (level <= 70) {
    if (id <= 5) return "Restaurant2/Up1/burrito_" + to_string(id);
    switch (id) {
      case 6: return "Restaurant2/Up" + to_string(S::BurritoUp) + "/burrito_6";
      case 7: return "Restaurant2/Up1/taco_1";
      case 8: return "Restaurant2/Up1/taco_2";
      case 9:
      case 10:
      case 11: return "Restaurant2/Up" + to_string(S::TacoUp) + "/taco_" + to_string(id - 6);
      case 13: return "Restaurant2/Up" + to_string(S::NachoUp) + "/nacho";
    }
    return "";
  }
  if (id == 18) return "Restaurant3/Up" + to_string(S::CoffeUp) + "/coffee-finish";
  if (level <= 160) {
    if (id <= 5) return DishChooser::SpriteOf(3, 0, id);
    return IceCream(id);
  }
  if (id <= 4) return DishChooser::SpriteOf(5, 0, id);
  if (id <= 8) return DishChooser::SpriteOf(5, 1, id);
  if (id == 9) return "restaurant5/Up" + to_string(S::Soda3Up) + "/soda";
  if (id == 10) return "restaurant5/Up" + to_string(S::SoupUp2) + "/soup";
  return IceCream(id);
}

void MoveOrder::OnEnable() {
  std::string path = PictureOf(S::Num_Levels, idFood);
  if (path.empty()) return;
  if (auto* img = gameObject()->GetComponent<Image>()) img->sprite = {path};
}

}  // namespace ze
