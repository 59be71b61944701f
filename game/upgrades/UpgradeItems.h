#pragma once
// What each restaurant's upgrade shop sells: the item enums shared by the tiles and the
// item panels, and one table per restaurant that tells where an item's level and cook
// time live, how its tile draws it and how that restaurant's tiles and panel behave.
#include <vector>

namespace ze {

enum class BurgerUpgradeItem {
  Round_Pan, Square_Pan, Dish_Hotdog, Dish_Bugger, Burger, Hotdog, Meat, Sausage,
  Tomato, Chetkup, Coke, Soda, Chesse, Lettuce, Machine, Fried
};
enum class MexicanUpgradeItem {
  Pan_Burrito, Pan_Taco, Dish_Burrito, Dish_Taco, Burrito, Taco, Cheese, Meat, Guacaole,
  Chilli, Yorgurt, Salad, Nacho, Soda, MachineNacho, Coke, SaladTaco
};
enum class DonutUpgradeItem {
  PanDonut, DishDonut, Donut, DonutTopping1, DonutTopping2, DonutTopping3, PanCream, DishCream,
  Cream, Vanilla, Strawberry, Chocolate, Topping1, Topping2, Topping3, CoffeMachine, Coffe
};
enum class SushiUpgradeItem {
  PanSushi, DishSushi, Rice, Seaweed, Tuna, Salmon, Avocado, Wasabi, Ginger, PanSoup, Soup,
  Onion, Tea, TeaMachine
};
enum class SeafoodUpgradeItem {
  FishPan, ShrimpPan, FishPlate, ShrimpPlate, Fish, Shrimp, Mazine, Cola, ColaMachine,
  SoupMachine, Salad, Lemon, Lettuce, Soup
};
enum class PizzaUpgradeItem {
  OvenPizza, DishPizza, BunPizza, Mozarella, Sauce, Cola, ColaMachine, ChickenMachine, Peppers,
  Pepperoni, Mushrooms, Chicken
};
enum class SubwayUpgradeItem {
  SubwayPan, DonutPan, SubwayDish, DonutDish, Bun, Donut, Meat, Cola, ColaMachine, SoupMachine,
  Salad, Cheese, Tomato, Soup
};

// What a tap writes into the panel's value texts.
enum class UpgradeView { Level, Value, Ingredient };
// Level pictures: every piece below the level (pans, plates), or the one of the level.
enum class PictureRule { Count, Single, None };

struct UpgradeItemInfo {
  const char* key;       // preference key of the level (1..3, default 1)
  int* level;            // the GameSetting field the kitchens read
  const char* textKey;   // localised name; nullptr for none
  UpgradeView view;
  PictureRule pictures;
  const char* cookKey = nullptr;  // cook time: preference key, and field of the same name
  float* cookFloat = nullptr;
  int* cookInt = nullptr;
  int* follower = nullptr;            // a second field that always holds the same level
  const char* imageName = nullptr;    // restaurant 7: picture name before the level
  bool sushiPlates = false;           // shown as 1, 2, 4 pieces
};

enum class FundsCheck { OutsideTutorial, Always, Never };
enum class BuyFlow { CloseAtOnce, StayOpen, CloseAgain };

struct UpgradeShopInfo {
  int restaurant;
  const char* table;  // the upgrade table of the game database
  std::vector<UpgradeItemInfo> items;  // by enum value
  // Tiles.
  bool reachedZeroUnlocked;
  const char* freeText;          // single price of 0 on the first item; nullptr for none
  bool freeTextLocalised;
  FundsCheck funds;
  bool ingredientZeroText;       // level 0 shows "0" as current value
  bool centerPrices;
  bool namedImages;              // pictures come from LoadImage
  // Panel.
  float showFromX;
  float closeSeconds;
  BuyFlow flow;
  bool firstTileStarAtOnce;
};

// The shop of restaurant 1..7; nullptr for any other number.
const UpgradeShopInfo* UpgradeShop(int restaurant);

// The sushi plate level is stored 1..3 (an older 4 reads as 3); the kitchen gets 1, 2 or 4
// plates for it.
int SushiPlateLevel(int stored);
int SushiPlateCount(int level);

}  // namespace ze
