/*
 * Builds the tables of the seven upgrade shops once and hands out a read-only entry by restaurant
 * number. Each item row ties a preference key to the GameSetting field that holds the level, along
 * with its name text, picture rule and, for stations, a cook time. Rows are found by position, so
 * their order has to follow the item enum of that restaurant. The tables are constant, but their
 * pointers lead to static GameSetting fields that several restaurants share.
 */
#include "game/upgrades/UpgradeItems.h"

#include <algorithm>

#include "game/core/GameSetting.h"

namespace ze {

namespace {

using S = GameSetting;
using V = UpgradeView;
using P = PictureRule;

// Shorthands for the table rows: an ingredient, and a station with its cook time.
UpgradeItemInfo Ing(const char* key, int* level, const char* text, P rule = P::Single) {
  // The cook key and both cook pointers keep their null defaults, so an ingredient row carries no
  // cook time.
  return {key, level, text, V::Ingredient, rule};
}
// The nullptr fills cookFloat, which precedes cookInt in the struct. Station thus serves
// whole-number cook times only; a float one has to be written out as a full row.
UpgradeItemInfo Station(const char* key, int* level, const char* text, P rule, const char* cookKey, int* cook) {
  return {key, level, text, V::Level, rule, cookKey, nullptr, cook};
}
// Same shape as an ingredient, without a cook time, but shown with the Value view; the picture
// rule has no default and must be chosen per row.
UpgradeItemInfo Plate(const char* key, int* level, const char* text, P rule) {
  return {key, level, text, V::Value, rule};
}
// Works on its own copy, so the row passed in stays unnamed and the result has to be used.
UpgradeItemInfo Named(UpgradeItemInfo i, const char* image) {
  i.imageName = image;
  return i;
}

const std::vector<UpgradeShopInfo>& Shops() {
  // The lambda runs on the first call only. Later calls return the same vector, which is not
  // changed again, so pointers handed out by UpgradeShop stay valid.
  static const std::vector<UpgradeShopInfo> shops = [] {
    std::vector<UpgradeShopInfo> v;
    // These four rows are spelled out because their cook times are float fields: the seventh value
    // lands in cookFloat and cookInt stays null.
    UpgradeItemInfo pan1{"Pan1", &S::Round_Pan_Num, "709", V::Level, P::Count, "TimeMeat", &S::TimeMeat};
    UpgradeItemInfo pan2{"Pan2", &S::Square_Pan_Num, "711", V::Level, P::Count, "TimeSausage", &S::TimeSausage};
    UpgradeItemInfo coke{"CokeUp", &S::CokeUp, "673", V::Level, P::Single, "TimeSoda", &S::TimeSoda};
    UpgradeItemInfo fryer{"MachineUp", &S::MachineUp, "714", V::Level, P::Single, "TimeFried", &S::TimeFried};
    // Rows go by enum value, not by key number: Dish_Hotdog is 2 and Dish_Bugger is 3, so "Disk2"
    // comes before "Disk1". The values after the items are positional too. Here they read: reached
    // zero unlocked, "Free" unlocalised, funds checked outside the tutorial, zero text on, prices
    // not centred, no named images, then start X, closing time, buy flow and the first-tile star.
    v.push_back({1, "UpgradeBurger",
                 {pan1, pan2, Plate("Disk2", &S::Dish_Hotdog_Num, "712", P::Count),
                  Plate("Disk1", &S::Dish_Bugger_Num, "710", P::Count), Ing("BurgerUp", &S::BurgerUp, "672"),
                  Ing("HotdogUp", &S::HotdogUp, "671", P::Count), Ing("MeatUp", &S::MeatUp, "654"),
                  Ing("SausageUp", &S::SausageUp, "668"), Ing("TomatoUp", &S::TomatoUp, "667"),
                  Ing("ChetkupUp", &S::ChetkupUp, "666"), coke, Ing("SodaUp", &S::SodaUp, "660"),
                  Ing("CheeseUp", &S::CheeseUp, "655"), Ing("LettuceUp", &S::LettuceUp, "670"), fryer,
                  Ing("FriedUp", &S::FriedUp, "665")},
                 true, "Free", false, FundsCheck::OutsideTutorial, true, false, false,
                 1024, 0.3f, BuyFlow::CloseAtOnce, false});
    // Restaurant 1's cola machine, reached from the second shop too; no tile shows it there.
    UpgradeItemInfo coke2{"CokeUp", &S::CokeUp, nullptr, V::Level, P::None, "TimeSoda", &S::TimeSoda};
    // The pans and plates write to the same GameSetting fields as restaurant 1, but under keys of
    // their own ("Pan1Up" against "Pan1"). The saved levels stay apart, while the field can hold
    // only one restaurant's level at a time. The dishes swap fields as well: item 2 uses
    // Dish_Bugger_Num here and Dish_Hotdog_Num in restaurant 1.
    v.push_back({2, "UpgradeMexican",
                 {Station("Pan1Up", &S::Round_Pan_Num, "715", P::Count, "TimeBurrito", &S::TimeBurrito),
                  Station("Pan2Up", &S::Square_Pan_Num, "716", P::Count, "TimeTaco", &S::TimeTaco),
                  Plate("Disk1Up", &S::Dish_Bugger_Num, "717", P::Count),
                  Plate("Disk2Up", &S::Dish_Hotdog_Num, "657", P::Count), Ing("BurritoUp", &S::BurritoUp, "653"),
                  Ing("TacoUp", &S::TacoUp, "656", P::Count), Ing("Cheese2Up", &S::Cheese2Up, "655"),
                  Ing("Meat2Up", &S::Meat2Up, "654"), Ing("GuacaoleUp", &S::GuacaoleUp, "664"),
                  Ing("ChilliUp", &S::ChilliUp, "661"), Ing("YorgurtUp", &S::YorgurtUp, "663"),
                  Ing("SaladUp", &S::SaladUp, "658"), Ing("NachoUp", &S::NachoUp, "662"),
                  Ing("Soda2Up", &S::Soda2Up, "660"),
                  Station("MachineNachoUp", &S::MachineNachoUp, "659", P::Single, "TimeMachineNacho",
                          &S::TimeMachineNacho),
                  coke2, Ing("SaladTacoUp", &S::SaladTacoUp, "718")},
                 false, nullptr, false, FundsCheck::Always, true, true, false,
                 -1024, 0.18f, BuyFlow::CloseAtOnce, false});
    // The free text "730" is a text key, hence the true after it, unlike the literal "Free" of
    // restaurant 1. This is the only shop with the StayOpen flow. Of the two pans only the cream
    // one uses the Count rule.
    v.push_back({3, "UpgradeDonut",
                 {Station("PanDonutUp", &S::Round_Pan_Num, "639", P::Single, "TimeDonut", &S::TimeDonut),
                  Plate("DishDonutUp", &S::Dish_Bugger_Num, "640", P::Single), Ing("DonutUp", &S::DonutUp, "719"),
                  Ing("DonutTopping1Up", &S::DonutTopping1Up, "641"),
                  Ing("DonutTopping2Up", &S::DonutTopping2Up, "642"),
                  Ing("DonutTopping3Up", &S::DonutTopping3Up, "643"),
                  Station("PanCreamUp", &S::Square_Pan_Num, "644", P::Count, "TimeCream", &S::TimeCream),
                  Plate("DishCreamUp", &S::Dish_Hotdog_Num, "645", P::Single), Ing("CreamUp", &S::CreamUp, "837"),
                  Ing("VanillaUp", &S::VanillaUp, "650"), Ing("StrawberryUp", &S::StrawberryUp, "651"),
                  Ing("ChocolateUp", &S::ChocolateUp, "841"), Ing("Topping1Up", &S::Topping1Up, "840"),
                  Ing("Topping2Up", &S::Topping2Up, "647"), Ing("Topping3Up", &S::Topping3Up, "648"),
                  Station("CoffeMachineUp", &S::CoffeMachineUp, "721", P::Single, "TimeMachineCoffe",
                          &S::TimeMachineCoffe),
                  Ing("CoffeUp", &S::CoffeUp, "649")},
                 true, "730", true, FundsCheck::Never, false, false, false,
                 -1024, 0.18f, BuyFlow::StayOpen, false});
    // sushiPlates comes after five defaulted fields, so it is set by name on a copy instead of by
    // position.
    UpgradeItemInfo dishSushi = Plate("DishSushiUp", &S::Dish_Bugger_Num, "628", P::Single);
    dishSushi.sushiPlates = true;
    // RiceUp is built with Plate although it is no dish, which gives it the Value view instead of
    // the Ingredient one. The pans have fields of their own here; only the dish shares
    // Dish_Bugger_Num.
    v.push_back({4, "Upgrade4",
                 {Station("PanSushiUp", &S::PanSushiUp, "627", P::Single, "TimeRice", &S::TimeRice), dishSushi,
                  Plate("RiceUp", &S::RiceUp, "629", P::Single), Ing("SeaweedUp", &S::SeaweedUp, "635"),
                  Ing("TunaUp", &S::TunaUp, "630"), Ing("SalmonUp", &S::SalmonUp, "631"),
                  Ing("AvocadoUp", &S::AvocadoUp, "634"), Ing("WasabiUp", &S::WasabiUp, "637"),
                  Ing("GingerUp", &S::GingerUp, "638"),
                  Station("PanSoupUp", &S::PanSoupUp, "722", P::Count, "TimeSoup", &S::TimeSoup),
                  Ing("SoupUp", &S::SoupUp, "632"), Ing("OnionUp", &S::OnionUp, "633"), Ing("TeaUp", &S::TeaUp, "723"),
                  Station("TeaMachineUp", &S::TeaMachineUp, "724", P::Single, "TimeTea", &S::TimeTea)},
                 true, nullptr, false, FundsCheck::Never, false, false, false,
                 -1024, 0.18f, BuyFlow::CloseAgain, false});
    // Names that resemble other shops' are separate state: SoupUp2, TimeSoup2 and Lettuce2Up
    // belong here, while SoupUp and TimeSoup are restaurant 4's. Text keys such as "632" are
    // shared freely, since they only choose a name.
    v.push_back({5, "Upgrade5",
                 {Station("FishPan", &S::Round_Pan_Num, "881", P::Count, "TimeFish", &S::TimeFish),
                  Station("ShrimpPan", &S::Square_Pan_Num, "679", P::Count, "TimeShrimp", &S::TimeShrimp),
                  Plate("FishPlate", &S::Dish_Bugger_Num, "676", P::Count),
                  Plate("ShrimpPlate", &S::Dish_Hotdog_Num, "680", P::Count), Ing("FishUp", &S::FishUp, "674"),
                  Ing("ShrimpUp", &S::ShrimpUp, "883"), Ing("MazineUp", &S::MazineUp, "882"),
                  Ing("Soda3Up", &S::Soda3Up, "660"),
                  Station("CokeMachineUp", &S::CokeMachineUp, "673", P::Single, "TimeMachinCoke", &S::TimeMachinCoke),
                  Station("SoupMachineUp", &S::SoupMachineUp, "722", P::Single, "TimeSoup2", &S::TimeSoup2),
                  Ing("SaladsUp", &S::SaladsUp, "658"), Ing("LemondUp", &S::LemondUp, "683"),
                  Ing("Lettuce2Up", &S::Lettuce2Up, "670"), Ing("SoupUp2", &S::SoupUp2, "632")},
                 false, nullptr, false, FundsCheck::OutsideTutorial, true, false, false,
                 -1024, 0.18f, BuyFlow::CloseAtOnce, false});
    // There is one pan and one dish, held in Square_Pan_Num and Dish_Hotdog_Num; the round pan and
    // the other dish field are not used. The settings equal those of restaurant 5 except for the
    // last one, which is true in this shop alone.
    v.push_back({6, "UpgradePizza",
                 {Station("OvenPizza", &S::Square_Pan_Num, "929", P::Count, "TimePizzaMachine", &S::TimePizzaMachine),
                  Plate("DishPizza", &S::Dish_Hotdog_Num, "947", P::Count), Ing("BunPizzaUp", &S::BunPizzaUp, "936"),
                  Ing("MozarellaUp", &S::MozarellaUp, "932"), Ing("SauceUp", &S::SauceUp, "931"),
                  Ing("SodaPizzaUp", &S::SodaPizzaUp, "938"),
                  Station("MSodaPizzaUp", &S::MSodaPizzaUp, "939", P::Single, "TimeSodaPizza", &S::TimeSodaPizza),
                  Station("ChickenMachineUp", &S::ChickenMachineUp, "940", P::Single, "TimeChicken", &S::TimeChicken),
                  Ing("PeppersUp", &S::PeppersUp, "933"), Ing("PepperoniUp", &S::PepperoniUp, "934"),
                  Ing("MushroomsUp", &S::MushroomsUp, "935"), Ing("ChickenUp", &S::ChickenUp, "937")},
                 false, nullptr, false, FundsCheck::OutsideTutorial, true, false, false,
                 -1024, 0.18f, BuyFlow::CloseAtOnce, true});
    UpgradeItemInfo donutPan =
        Named(Station("DonutPan7", &S::Square_Pan_Num, "972", P::Single, "TimeDonut7", &S::TimeDonut7), "panDonut");
    // The donut pan's level has a second home in DonutMachine7Up, so code that changes the level
    // through this row must write both fields.
    donutPan.follower = &S::DonutMachine7Up;
    // This is the shop with namedImages on, and each of its rows has an image name. A row added
    // without Named would leave imageName null. Both dishes share the text key "628", so only
    // "board" and "plateDonut" tell their pictures apart.
    v.push_back({7, "UpgradeSubway",
                 {Named(Station("SubwayPan", &S::Round_Pan_Num, "973", P::Single, "TimeBun7", &S::TimeBun7), "oven"),
                  donutPan, Named(Plate("SubwayDish", &S::Dish_Bugger_Num, "628", P::Single), "board"),
                  Named(Plate("DishDonut7", &S::Dish_Hotdog_Num, "628", P::Count), "plateDonut"),
                  Named(Ing("Bun7Up", &S::Bun7Up, "964"), "btnBun"), Named(Ing("Donut7Up", &S::Donut7Up, "969"), "btnDonut"),
                  Named(Ing("Meat7Up", &S::Meat7Up, "967"), "btnMeat"), Named(Ing("Soda7Up", &S::Soda7Up, "971"), "soda"),
                  Named(Station("MachineSoda7Up", &S::MachineSoda7Up, "974", P::Single, "TimeSoda7", &S::TimeSoda7),
                        "sodaMachine"),
                  Named(Station("MachineSoup7Up", &S::MachineSoup7Up, "975", P::Single, "TimeSoup7", &S::TimeSoup7),
                        "soupMachine"),
                  Named(Ing("Salad7Up", &S::Salad7Up, "965"), "btnSalad"),
                  Named(Ing("Cheese7Up", &S::Cheese7Up, "966"), "btnCheese"),
                  Named(Ing("Tomato7Up", &S::Tomato7Up, "968"), "btnTomato"), Named(Ing("Soup7Up", &S::Soup7Up, "970"), "soup")},
                 false, nullptr, false, FundsCheck::OutsideTutorial, true, false, true,
                 -1024, 0.18f, BuyFlow::CloseAtOnce, false});
    return v;
  }();
  return shops;
}

}  // namespace

const UpgradeShopInfo* UpgradeShop(int restaurant) {
  // The check must come before the cast below: restaurant 0 would give -1, which turns into a huge
  // index as size_t.
  if (restaurant < 1 || restaurant > 7) return nullptr;
  // Relies on the shops being pushed in restaurant order without gaps; restaurant 4 is read from
  // index 3.
  return &Shops()[size_t(restaurant - 1)];
}

// A stored 4 becomes 3, and a negative value becomes 0.
int SushiPlateLevel(int stored) { return std::clamp(stored, 0, 3); }
// Levels 1, 2 and 3 give 1, 2 and 4 plates. Low values pass through unchanged, so a raw stored
// value should go through SushiPlateLevel first.
int SushiPlateCount(int level) { return level >= 3 ? 4 : level; }

}  // namespace ze
