/*
 * Prices a dish id by adding up the GameSetting prices of its ingredients, with one function per
 * restaurant because the same id stands for a different dish in each. PriceOfItem picks the
 * function by restaurant number, and PriceOder sums three ids for the current level's restaurant
 * before it applies the doublings. An id without a row comes back as nullopt rather than 0, so a
 * caller can tell an unknown dish from one priced at nothing. No sum is kept between calls, so a
 * changed GameSetting price shows in the next call.
 */
#include "game/play/PriceController.h"

#include "game/core/GameData.h"
#include "game/core/GameSetting.h"

namespace ze {

namespace {
using S = GameSetting;

// Ids 1 to 5 share the meat and burger prices and differ only in what is added; 6 and 7 do the
// same with sausage and hotdog. If meat were 3, burger 2 and lettuce 1, id 2 would cost 6. Id 0
// and other unlisted ids leave the switch and reach the nullopt below it.
std::optional<int> Burger(int id) {
  switch (id) {
    case 1: return S::PriceMeat + S::PriceBurger;
    case 2: return S::PriceMeat + S::PriceBurger + S::PriceLettuce;
    case 3: return S::PriceMeat + S::PriceBurger + S::PriceChesse;
    case 4: return S::PriceMeat + S::PriceBurger + S::PriceLettuce + S::PriceChesse;
    case 5: return S::PriceMeat + S::PriceBurger + S::PriceLettuce + S::PriceChesse + S::PriceTomato;
    case 6: return S::PriceSausage + S::PriceHotdog;
    case 7: return S::PriceSausage + S::PriceHotdog + S::PriceKetchup;
    case 8: return S::PriceSoda;
    case 9: return S::PricePotato;
  }
  return std::nullopt;
}

std::optional<int> Mexican(int id) {
  // Both bases are worked out on every call. Making them static would freeze the prices seen by
  // the first call, while the kitchen set-up can still write new ones.
  const int burrito = S::PriceBurrito + S::PriceCheese, taco = S::PriceTaco + S::PriceMeat2;
  switch (id) {
    case 1: return burrito;
    case 2: return burrito + S::PriceSalad;
    case 3: return burrito + S::PriceSalad + S::PriceGuacaole;
    case 4: return burrito + S::PriceSalad + S::PriceChilli;
    case 5: return burrito + S::PriceSalad + S::PriceGuacaole + S::PriceChilli;
    case 6: return burrito + S::PriceSalad + S::PriceYorgurt;
    case 7: return taco;
    case 8: return taco + S::PriceSalad;
    case 9: return taco + S::PriceSalad + S::PriceGuacaole;
    case 10: return taco + S::PriceSalad + S::PriceGuacaole + S::PriceChilli;
    case 11: return taco + S::PriceSalad + S::PriceGuacaole + S::PriceChilli + S::PriceYorgurt;
    case 12: return S::PriceSoda2;
    case 13: return S::PriceNacho;
  }
  return std::nullopt;
}

// Donuts (1 to 5) and coffee (18) are listed one by one; the twelve ids between them form a
// regular grid and are computed after the switch.
std::optional<int> Donut(int id) {
  switch (id) {
    case 1: return S::PriceDonut;
    case 2: return S::PriceDonut + S::PriceDonutTopping1;
    case 3: return S::PriceDonut + S::PriceDonutTopping1 + S::PriceDonutTopping3;
    case 4: return S::PriceDonut + S::PriceDonutTopping2;
    case 5: return S::PriceDonut + S::PriceDonutTopping2 + S::PriceDonutTopping3;
    case 18: return S::PriceCoffe;
  }
  // Ids 6 to 17 are three flavours with four topping levels each, the topping level changing
  // fastest. Id 11 gives k = 5, so flavour 5 / 4 = 1 (strawberry) and level 5 % 4 = 1 (the first
  // topping only). The range check keeps both indexes inside their arrays: id 17 gives k = 11,
  // flavour 2 and level 3.
  if (id >= 6 && id <= 17) {
    const int flavours[3] = {S::PriceVanilla, S::PriceStrawberry, S::PriceChocolate};
    const int toppings[4] = {0, S::PriceTopping1, S::PriceTopping1 + S::PriceTopping2,
                             S::PriceTopping1 + S::PriceTopping2 + S::PriceTopping3};
    int k = id - 6;
    return S::PriceCream + flavours[k / 4] + toppings[k % 4];
  }
  return std::nullopt;
}

std::optional<int> Sushi(int id) {
  // Eight bases repeat under four extras, the base changing fastest. Id 20 gives k = 19, so base
  // 19 % 8 = 3 (seaweed and salmon) and extra 19 / 8 = 2 (ginger), plus rice. The order of both
  // arrays is part of the id scheme, so reordering either one reprices existing dishes.
  if (id >= 1 && id <= 32) {
    int k = id - 1;
    const int base[8] = {S::PriceTuna,
                         S::PriceSeaWeed + S::PriceTuna,
                         S::PriceSalmon,
                         S::PriceSeaWeed + S::PriceSalmon,
                         S::PriceAvocado,
                         S::PriceSeaWeed + S::PriceAvocado,
                         S::PriceAvocado + S::PriceTuna,
                         S::PriceSeaWeed + S::PriceAvocado + S::PriceTuna};
    const int extras[4] = {0, S::PriceWasabi, S::PriceGinger, S::PriceWasabi + S::PriceGinger};
    return S::PriceRice + base[k % 8] + extras[k / 8];
  }
  switch (id) {
    case 33: return S::PriceSoup;
    case 34: return S::PriceSoup + S::PriceOnion;
    case 35: return S::PriceTea;
  }
  return std::nullopt;
}

// Fish dishes are 1 to 4 and shrimp dishes 5 to 8; 9 and 10 are priced on their own.
std::optional<int> Seafood(int id) {
  switch (id) {
    case 1: return S::PriceFish;
    case 2: return S::PriceFish + S::PriceMazine;
    case 3: return S::PriceFish + S::PriceLettuce2;
    case 4: return S::PriceFish + S::PriceLettuce2 + S::PriceMazine;
    case 5: return S::PriceShrimp;
    case 6: return S::PriceShrimp + S::PriceSalads;
    case 7: return S::PriceShrimp + S::PriceLemond;
    case 8: return S::PriceShrimp + S::PriceSalads + S::PriceLemond;
    case 9: return S::PriceCoke;
    case 10: return S::PriceSoup2;
  }
  return std::nullopt;
}

std::optional<int> Pizza(int id) {
  const int sm = S::PriceSauce + S::PriceMozarella, smp = sm + S::PricePepperoni;
  // Left without a value on purpose: each case either assigns it or returns. A new case must do
  // one of the two, or the final sum reads an uninitialised int. Ids 13 and 14 return early so
  // that the pizza base is not added to them.
  int toppings;
  switch (id) {
    case 1: toppings = S::PriceSauce; break;
    case 2: toppings = S::PriceMozarella; break;
    case 3: toppings = sm; break;
    case 4: toppings = S::PriceSauce + S::PricePeppers; break;
    case 5: toppings = S::PriceMozarella + S::PricePeppers; break;
    case 6: toppings = S::PriceSauce + S::PriceMushrooms; break;
    case 7: toppings = sm + S::PriceMushrooms; break;
    case 8: toppings = sm + S::PricePeppers + S::PriceMushrooms; break;
    case 9: toppings = smp; break;
    case 10: toppings = smp + S::PricePeppers; break;
    case 11: toppings = smp + S::PriceMushrooms; break;
    case 12: toppings = smp + S::PriceMushrooms + S::PricePeppers; break;
    case 13: return S::PriceSodaPizza;
    case 14: return S::PriceChicken;
    default: return std::nullopt;
  }
  return S::PriceBunPizza + toppings;
}

std::optional<int> Subway(int id) {
  // Here 0 is a real value: id 1 is bread and meat with no filling, and still gets the base price
  // below. Ids 8 to 10 return before that base is added.
  int fillings;
  switch (id) {
    case 1: fillings = 0; break;
    case 2: fillings = S::PriceSalad7; break;
    case 3: fillings = S::PriceCheese7; break;
    case 4: fillings = S::PriceCheese7 + S::PriceSalad7; break;
    case 5: fillings = S::PriceCheese7 + S::PriceTomato7; break;
    case 6: fillings = S::PriceTomato7 + S::PriceSalad7; break;
    case 7: fillings = S::PriceCheese7 + S::PriceSalad7 + S::PriceTomato7; break;
    case 8: return S::PriceDonut7;
    case 9: return S::PriceSoda7;
    case 10: return S::PriceSoup7;
    default: return std::nullopt;
  }
  return S::PriceBun7 + S::PriceMeat7 + fillings;
}
}  // namespace

// An out-of-range restaurant gives nullopt here, whereas QuotaBook::Of clamps the same number to
// the nearest restaurant.
std::optional<int> PriceController::PriceOfItem(int restaurant, int id) {
  switch (restaurant) {
    case 1: return Burger(id);
    case 2: return Mexican(id);
    case 3: return Donut(id);
    case 4: return Sushi(id);
    case 5: return Seafood(id);
    case 6: return Pizza(id);
    case 7: return Subway(id);
  }
  return std::nullopt;
}

int PriceController::PriceOder(int id0, int id1, int id2, bool holiday) {
  // The restaurant follows from the current level number, so the ids passed in must belong to that
  // level's menu; ids of another restaurant would be priced as different dishes.
  int r = GameSetting::RestaurantOfLevel(GameSetting::Num_Levels);
  int total = PriceOrZero(r, id0) + PriceOrZero(r, id1) + PriceOrZero(r, id2);
  // The two doublings multiply. Items worth 10, 15 and an empty slot make 25, then 50 for a
  // holiday customer, and 100 when the booster runs as well.
  if (holiday) total *= 2;
  if (GameData::doubleCoinActive) total *= 2;
  return total;
}

}  // namespace ze
