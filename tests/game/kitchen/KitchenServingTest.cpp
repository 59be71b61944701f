// Serving in the burrito and donut restaurants by taps: what a dish pays, the soda glass
// that stays full, the coffee cup that refills, and throwing a dish away.
#include "KitchenFixture.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/CookingClock.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;

class KitchenServing : public KitchenTest {};

TEST_F(KitchenServing, TheBurritoRestaurantsSodaStaysInItsGlass) {
  Boot({.restaurant = 2, .level = 33, .food2 = 0, .food3 = 0});
  PlayerController* c = WaitingFor(12);
  ASSERT_TRUE(c);
  ASSERT_EQ(Slot("SodaMachine/Glasses/Glass0")->idFood, 12);
  const int coins = S::Current_Coins;
  ASSERT_TRUE(Tap("SodaMachine/Glasses/Glass0"));
  h->Step();
  EXPECT_EQ(S::Current_Coins - coins, S::PriceSoda2);
  EXPECT_GT(S::PriceSoda2, 0);
  EXPECT_EQ(Slot("SodaMachine/Glasses/Glass0")->idFood, 12) << "the glass keeps its soda";
}

TEST_F(KitchenServing, AServedCoffeeRefillsItsCup) {
  Boot({.restaurant = 3, .level = 73, .food2 = 0});
  PlayerController* c = WaitingFor(18);
  ASSERT_TRUE(c);
  const int coins = S::Current_Coins;
  ASSERT_TRUE(Tap("CoffeeMachine/Cup0"));
  h->Step();
  EXPECT_EQ(S::Current_Coins - coins, S::PriceCoffe);
  EXPECT_EQ(Slot("CoffeeMachine/Cup0")->idFood, 0);
  EXPECT_TRUE(Obj("CoffeeMachine/Cup0/Glass/Clock")->activeSelf()) << "the cup fills again";
  h->RunSeconds(7.1f);
  EXPECT_EQ(Slot("CoffeeMachine/Cup0")->idFood, 18);
}

TEST_F(KitchenServing, AFreshDishIsThrownAwayOnlyByADoubleTap) {
  struct Case {
    int restaurant, level;
    const char* stack;   // the tap that puts the dish out
    const char* plate;
    const char* key;
  };
  for (Case c : {Case{2, 33, "DishStack", "BurritoPlate0", "Bugger0"},
                 Case{3, 73, "", "DonutPlate0", "Bugger0"}}) {
    SCOPED_TRACE(c.plate);
    Boot({.restaurant = c.restaurant, .level = c.level, .food2 = 0, .food3 = 0});
    if (*c.stack) {
      ASSERT_TRUE(Tap(c.stack));
    } else {
      ASSERT_TRUE(Tap("DonutSource"));
      h->RunSeconds(7.1f);
      ASSERT_TRUE(Tap("Fryer0"));
    }
    ServingSlot* plate = Slot(c.plate);
    plate->idFood = 99;  // a dish no order asks for
    ASSERT_TRUE(Tap(c.plate));
    EXPECT_EQ(State(gm().SetState_ListDish_Bugger, c.key), 1) << "the first tap after it shows keeps the dish";
    ASSERT_TRUE(Tap(c.plate));
    EXPECT_EQ(State(gm().SetState_ListDish_Bugger, c.key), 0) << "a second quick tap bins it";
    EXPECT_EQ(plate->idFood, 0);
  }
}

TEST_F(KitchenServing, OneGlassRuleForEveryDrinkMachine) {
  // Machine level 1: one glass, 2: two, anything else three (the burger's machine shows the
  // picture group of the same count).
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    const int glasses = level == 1 ? 1 : level == 2 ? 2 : 3;
    Boot({.up = level});
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(Obj("CokeMachine/Coke" + std::to_string(g))->activeSelf(), g == glasses);
    if (level <= 3) {
      // The machine's picture by its level, drawn also before its first upgrade.
      const std::string picture = Obj("CokeMachine")->GetComponent<Image>()->sprite.path;
      EXPECT_EQ(picture, "restaurant0/up" + std::to_string(level) + "/coke");
      EXPECT_FALSE(Resources::SpriteFile(picture).empty()) << picture;
    }
    struct Line {
      int restaurant, gameLevel;
      const char* glass;
    };
    for (Line l : {Line{2, 35, "SodaMachine/Glasses/Glass"}, Line{3, 80, "CoffeeMachine/Cup"}}) {
      Boot({.restaurant = l.restaurant, .level = l.gameLevel, .up = level});
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Obj(l.glass + std::to_string(i))->activeSelf(), i < glasses) << l.glass << i;
    }
  }
}

}  // namespace
}  // namespace ze
