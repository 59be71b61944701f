/*
 * Holds the preference key names for upgrades, cook times and achievements, and hands out one
 * restaurant's upgrade keys by number through ShopList. The exact spelling of each string matters,
 * because a value stored under one text cannot be found under another. ListAllKeyUprade is written
 * out by hand and not built from the shop lists, so a key added to a shop list has to be added
 * there as well to keep it complete.
 */
#include "game/core/KeyUpgrade.h"

namespace ze {

namespace {
// Counts from 1 and adds no zero padding: a prefix of "ScoreType" with n = 3 gives ScoreType1,
// ScoreType2, ScoreType3. An n of 0 or less gives an empty vector.
std::vector<std::string> Numbered(const char* prefix, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}
}  // namespace

// TomatoUp is absent here though ListAllKeyUprade has it. Pan1 and Disk1 are this shop's keys,
// while Pan1Up and Disk1Up belong to the second shop; the suffix alone keeps them apart.
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop1 = {"Pan1", "Disk1", "Pan2", "Disk2", "BurgerUp", "HotdogUp", "MeatUp", "SausageUp", "ChetkupUp", "CokeUp", "SodaUp", "CheeseUp", "LettuceUp", "MachineUp", "FriedUp"};
// YorgurtUp is in ListAllKeyUprade but not in this list.
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop2 = {"Pan1Up", "Disk1Up", "Pan2Up", "Disk2Up", "BurritoUp", "TacoUp", "Meat2Up", "Cheese2Up", "GuacaoleUp", "ChilliUp", "Soda2Up", "SaladUp", "MachineNachoUp", "NachoUp", "SaladTacoUp"};
// ChocolateUp is likewise found in ListAllKeyUprade alone.
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop3 = {"PanDonutUp", "DishDonutUp", "PanCreamUp", "DishCreamUp", "DonutUp", "DonutTopping1Up", "DonutTopping2Up", "DonutTopping3Up", "CreamUp", "VanillaUp", "StrawberryUp", "Topping1Up", "Topping2Up", "Topping3Up", "CoffeUp", "CoffeMachineUp"};
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop4 = {"RiceUp", "SeaweedUp", "AvocadoUp", "TunaUp", "SalmonUp", "GingerUp", "WasabiUp", "OnionUp", "TeaUp", "TeaMachineUp", "PanSushiUp", "DishSushiUp", "PanSoupUp", "SoupUp"};
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop5 = {"FishPan", "ShrimpPan", "FishPlate", "ShrimpPlate", "FishUp", "ShrimpUp", "MazineUp", "Soda3Up", "CokeMachineUp", "SoupMachineUp", "SaladsUp", "LemondUp", "Lettuce2Up", "SoupUp2"};
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop6 = {"OvenPizza", "DishPizza", "PeppersUp", "ChickenUp", "ChickenMachineUp", "BunPizzaUp", "PepperoniUp", "MozarellaUp", "SauceUp", "SodaPizzaUp", "MushroomsUp", "MSodaPizzaUp"};
const std::vector<std::string> KeyUpgrade::ListKeyUpradeShop7 = {"DonutPan7", "DishDonut7", "SubwayPan", "SubwayDish", "Donut7Up", "Bun7Up", "Soda7Up", "MachineSoda7Up", "Salad7Up", "Meat7Up", "Cheese7Up", "Tomato7Up", "Soup7Up", "MachineSoup7Up"};
// The seven shop lists add up to 100 keys (15, 15, 16, 14, 14, 12, 14); TomatoUp, YorgurtUp and
// ChocolateUp make it 103.
const std::vector<std::string> KeyUpgrade::ListAllKeyUprade = {"Pan1", "Disk1", "Pan2", "Disk2", "BurgerUp", "HotdogUp", "MeatUp", "SausageUp", "TomatoUp", "ChetkupUp", "CokeUp", "SodaUp", "CheeseUp", "LettuceUp", "MachineUp", "FriedUp", "Pan1Up", "Disk1Up", "Pan2Up", "Disk2Up", "BurritoUp", "TacoUp", "Meat2Up", "Cheese2Up", "GuacaoleUp", "ChilliUp", "Soda2Up", "YorgurtUp", "SaladUp", "MachineNachoUp", "NachoUp", "SaladTacoUp", "PanDonutUp", "DishDonutUp", "PanCreamUp", "DishCreamUp", "DonutUp", "DonutTopping1Up", "DonutTopping2Up", "DonutTopping3Up", "CreamUp", "VanillaUp", "StrawberryUp", "ChocolateUp", "Topping1Up", "Topping2Up", "Topping3Up", "CoffeUp", "CoffeMachineUp", "RiceUp", "SeaweedUp", "AvocadoUp", "TunaUp", "SalmonUp", "GingerUp", "WasabiUp", "OnionUp", "TeaUp", "TeaMachineUp", "PanSushiUp", "DishSushiUp", "PanSoupUp", "SoupUp", "FishPan", "ShrimpPan", "FishPlate", "ShrimpPlate", "FishUp", "ShrimpUp", "MazineUp", "Soda3Up", "CokeMachineUp", "SoupMachineUp", "SaladsUp", "LemondUp", "Lettuce2Up", "SoupUp2", "OvenPizza", "DishPizza", "PeppersUp", "ChickenUp", "ChickenMachineUp", "BunPizzaUp", "PepperoniUp", "MozarellaUp", "SauceUp", "SodaPizzaUp", "MushroomsUp", "MSodaPizzaUp", "DonutPan7", "DishDonut7", "SubwayPan", "SubwayDish", "Donut7Up", "Bun7Up", "Soda7Up", "MachineSoda7Up", "Salad7Up", "Meat7Up", "Cheese7Up", "Tomato7Up", "Soup7Up", "MachineSoup7Up"};
// Each key has the name of a cook-time field in GameSetting, odd spellings such as TimeMachinCoke
// included. TimeBurger and TimeHotdog are fields without a key here.
const std::vector<std::string> KeyUpgrade::ListKeyTime = {"TimeMeat", "TimeSausage", "TimeSoda", "TimeFried", "TimeBurrito", "TimeTaco", "TimeMachineNacho", "TimeDonut", "TimeCream", "TimeMachineCoffe", "TimeRice", "TimeSoup", "TimeTea", "TimeFish", "TimeShrimp", "TimeMachinCoke", "TimeSoup2", "TimePizzaMachine", "TimeChicken", "TimeSodaPizza", "TimeSoda7", "TimeBun7", "TimeDonut7", "TimeSoup7"};
// Runs in step with the score table below: index 0 is LevelDoneType1 here and ScoreType1 there.
const std::vector<std::string> KeyUpgrade::ListKeyAchievement = Numbered("LevelDoneType", 33);
const std::vector<std::string> KeyUpgrade::ListKeyAchievementScore = Numbered("ScoreType", 33);

// The array holds addresses, so no list is copied. The caller gets a pointer to a static table
// that it must not free.
const std::vector<std::string>* KeyUpgrade::ShopList(int restaurant) {
  static const std::vector<std::string>* lists[] = {&ListKeyUpradeShop1, &ListKeyUpradeShop2, &ListKeyUpradeShop3,
                                                    &ListKeyUpradeShop4, &ListKeyUpradeShop5, &ListKeyUpradeShop6,
                                                    &ListKeyUpradeShop7};
  // The range test comes before the index, so restaurant 1 reads lists[0], 7 reads lists[6], and 0
  // or 8 touches nothing.
  return restaurant >= 1 && restaurant <= 7 ? lists[restaurant - 1] : nullptr;
}

}  // namespace ze
