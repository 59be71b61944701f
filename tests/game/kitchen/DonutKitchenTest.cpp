// The donut, ice-cream and coffee kitchen, tap by tap and clock phase by clock phase:
// plates and trays with their dish ids and pictures, cone batches by "PanCreamUp", coffee
// cups, burns, prices as stations show, the set-up by menu and the animation pickers.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/kitchen/AnimationCookDonutController.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// The cooking time these tests count on when they boot without a cook value. Waits add 0.1 s so
// that the phase change has surely happened.
constexpr int kCook = 7;

// Drives the donut kitchen through the same state lists the burger kitchen uses, so the keys keep
// those names: the fryer is "Meat0", the cone cooker "Sausage0", a donut plate "Bugger0" and an
// ice-cream tray "Hotdog0".
class Donut : public KitchenTest {
 protected:
  void BootDonut(KitchenSpec s = {}) {
    s.restaurant = 3;
    // An explicit request for the spec's default level can't be told from no request, so both give
    // level 80.
    if (s.level == KitchenSpec{}.level) s.level = 80;
    Boot(s);
  }
  int Plate(int i = 0) { return State(gm().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)); }
  int Tray(int i = 0) { return State(gm().SetState_ListDish_Hotdog, "Hotdog" + std::to_string(i)); }
  int Dish(const std::string& slot) { return Slot(slot)->idFood; }
  std::string Picture(const std::string& path) { return h->SpriteOf(K(path)); }
  void FriedDonutOnPlate() {
    ASSERT_TRUE(Tap("DonutSource"));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Tap("Fryer0"));
    ASSERT_EQ(Plate(), 1);
  }
  void ConeOnTray() {
    // The cooker takes two taps, one to start baking and one to turn the baked batch into
    // portions; a third tap, on a portion, puts a cone on the tray. Tray state 1 means a cone
    // without a flavour.
    ASSERT_TRUE(Tap("ConeCooker"));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Tap("ConeCooker"));
    ASSERT_TRUE(Tap("Portion0"));
    ASSERT_EQ(Tray(), 1);
  }
};

TEST_F(Donut, DonutPlatesWithTheirLevelsInThePictures) {
  struct Case {
    const char* second;  // the topping before topping 3
    int dish, topped;
    const char* picture;
    const char* toppedPicture;
  };
  // Topping 3 raises the dish by one, 2 to 3 or 4 to 5. The last part of the picture name strings
  // the levels together: donut level 2 gives "2", topping level 3 makes "23", and topping 3 at
  // level 2 makes "232".
  for (Case c : {Case{"DonutTopping1", 2, 3, "Restaurant3/Donut/donut-2/23", "Restaurant3/Donut/donut-3/232"},
                 Case{"DonutTopping2", 4, 5, "Restaurant3/Donut/donut-4/23", "Restaurant3/Donut/donut-5/232"}}) {
    SCOPED_TRACE(c.second);
    BootDonut({.food1 = 4, .up = 2});
    S::DonutTopping1Up = S::DonutTopping2Up = 3;
    ASSERT_TRUE(Tap("DonutSource"));
    EXPECT_EQ(Picture("Fryer0/Donut"), "restaurant3/up2/donut-cooking1");
    EXPECT_EQ(NewSound(), "Sound/meat.wav");
    h->RunSeconds(kCook + 0.1f);
    // The cooked picture's path begins with a capital, unlike the cooking one above, and the
    // comparison is case-sensitive.
    EXPECT_EQ(Picture("Fryer0/Donut"), "Restaurant3/Up2/donut-cooking4");
    EXPECT_FALSE(Obj("Fryer0/Donut")->GetComponent<Animator>()->enabled()) << "the frying animation stops";
    ASSERT_TRUE(Tap("DonutTopping3"));  // no donut yet
    ASSERT_TRUE(Tap("Fryer0"));
    EXPECT_EQ(Plate(), 1);
    EXPECT_EQ(Dish("DonutPlate0"), 1);
    EXPECT_EQ(Picture("DonutPlate0/Donut"), "Restaurant3/Donut/donut-1/2");
    EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 0);
    // Reads away the sound of the earlier tap, so the empty result below belongs to the refused
    // topping.
    NewSound();
    ASSERT_TRUE(Tap("DonutTopping3"));  // a plain donut takes no topping 3
    EXPECT_EQ(Dish("DonutPlate0"), 1);
    EXPECT_EQ(NewSound(), "");
    ASSERT_TRUE(Tap(c.second));
    EXPECT_EQ(Plate(), 2);
    EXPECT_EQ(Dish("DonutPlate0"), c.dish);
    EXPECT_EQ(Picture("DonutPlate0/Donut"), c.picture);
    EXPECT_EQ(NewSound(), "Sound/cheese.wav");
    // Set right before the tap: the level is read when the topping goes on, not at boot.
    S::DonutTopping3Up = 2;
    ASSERT_TRUE(Tap("DonutTopping3"));
    EXPECT_EQ(Plate(), 3);
    EXPECT_EQ(Dish("DonutPlate0"), c.topped);
    EXPECT_EQ(Picture("DonutPlate0/Donut"), c.toppedPicture);
  }
}

TEST_F(Donut, IceCreamTraysOneToFiveInOrder) {
  BootDonut({.food2 = 5});
  ASSERT_TRUE(Tap("Vanilla"));
  EXPECT_EQ(Tray(), 0) << "no cone";
  EXPECT_EQ(NewSound(), "");
  ConeOnTray();
  EXPECT_EQ(Picture("IceTray0/Cream"), "Restaurant3/Up1/ice-cream");
  EXPECT_FALSE(Obj("Portion0")->activeSelf()) << "the portion went onto the tray";
  ASSERT_TRUE(Tap("Topping2"));
  EXPECT_EQ(Tray(), 1) << "toppings need a flavour";
  ASSERT_TRUE(Tap("Vanilla"));
  EXPECT_EQ(Tray(), 2);
  EXPECT_EQ(Dish("IceTray0"), 6);
  EXPECT_EQ(Picture("IceTray0/Cream"), "Restaurant3/Cream/Waffle1/icreamSource1/ice-vanilla-1");
  ASSERT_TRUE(Tap("Topping2"));
  EXPECT_EQ(Tray(), 2) << "topping 2 waits for topping 1";
  // Each accepted tap moves the tray one state on, and the dish stays four above it: state 2 is
  // dish 6, state 5 is dish 9. The first topping also switches the picture folder from
  // icreamSource1 to icream111.
  const struct {
    const char* tap;
    int state, dish;
    const char* picture;
  } steps[] = {{"Topping1", 3, 7, "Restaurant3/Cream/Waffle1/icream111/ice-vanilla-2"},
               {"Topping2", 4, 8, "Restaurant3/Cream/Waffle1/icream111/ice-vanilla-3"},
               {"Topping3", 5, 9, "Restaurant3/Cream/Waffle1/icream111/ice-vanilla-4"}};
  for (const auto& s : steps) {
    h->RunSeconds(0.5f);  // past the last pop
    ASSERT_TRUE(Tap(s.tap));
    EXPECT_EQ(Tray(), s.state) << s.tap;
    EXPECT_EQ(Dish("IceTray0"), s.dish) << s.tap;
    EXPECT_EQ(Picture("IceTray0/Cream"), s.picture) << s.tap;
  }
  // Only the three accepted toppings count; the cone, the vanilla and the two refused taps on
  // topping 2 add nothing.
  EXPECT_EQ(PlayerPrefs::GetInt("ScoreType4"), 3) << "each topping counts";
}

TEST_F(Donut, ConeBatchesByPanCreamUp) {
  struct Case {
    int level;  // -1: no preference
    int portions;
  };
  // A missing preference and a stored 0 are different cases: the first gives one portion, the
  // second the full three.
  for (Case c : {Case{-1, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 3}}) {
    SCOPED_TRACE(c.level);
    BootDonut();
    // Written after the boot, so the batch size has to be read during play and not kept from the
    // set-up.
    if (c.level >= 0) PlayerPrefs::SetInt("PanCreamUp", c.level);
    ASSERT_TRUE(Tap("ConeCooker"));
    EXPECT_EQ(State(gm().SetState_Square_Pan, "Sausage0"), 1);
    EXPECT_EQ(Picture("ConeCooker/Sausage"), "restaurant0/up1/sausage1");
    EXPECT_EQ(Obj("ConeCooker")->GetComponent<Animator>()->currentState(), "Cook");
    ASSERT_TRUE(Tap("ConeCooker"));  // still baking: nothing
    EXPECT_FALSE(Obj("Portion0")->activeSelf());
    h->RunSeconds(kCook + 0.1f);
    EXPECT_EQ(Picture("ConeCooker/Sausage"), "restaurant0/up1/sausage2");
    EXPECT_EQ(Obj("ConeCooker")->GetComponent<Animator>()->currentState(), "Open");
    // Baking alone doesn't set the price; it is still 0 with the cones finished in the cooker and
    // becomes 3 when the second tap shows a portion.
    EXPECT_EQ(S::PriceCream, 0) << "no cone shown yet";
    ASSERT_TRUE(Tap("ConeCooker"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Obj("Portion" + std::to_string(i))->activeSelf(), i < c.portions) << i;
    EXPECT_EQ(S::PriceCream, 3) << "the cone's price is read as its portion shows";
    EXPECT_EQ(State(gm().SetState_Square_Pan, "Sausage0"), 0);
    EXPECT_EQ(Picture("ConeCooker"), "Restaurant3/Up2/waffle-cooker1");
    EXPECT_FALSE(Obj("ConeCooker/Clock")->activeSelf());
  }
}

TEST_F(Donut, CoffeeCupsFillWithDish18) {
  BootDonut({.up = 2});
  // At level 2 the first two cups are in use and the third is hidden. They fill from the boot on,
  // without a tap.
  EXPECT_TRUE(Obj("CoffeeMachine/Cup1")->activeSelf());
  EXPECT_FALSE(Obj("CoffeeMachine/Cup2")->activeSelf());
  h->RunSeconds(kCook + 0.1f);
  EXPECT_EQ(Dish("CoffeeMachine/Cup0"), 18);
  EXPECT_EQ(Dish("CoffeeMachine/Cup1"), 18);
  EXPECT_EQ(Picture("CoffeeMachine/Cup0/Glass"), "Restaurant3/Up2/coffee-finish");
}

TEST_F(Donut, BurnsAndTheGoalsTheyLose) {
  struct Case {
    int goal;
    bool loses;
  };
  for (Case c : {Case{6, true}, Case{11, true}, Case{0, false}, Case{3, false}}) {
    SCOPED_TRACE(c.goal);
    BootDonut({.goal = c.goal});
    ASSERT_TRUE(Tap("DonutSource"));
    ASSERT_TRUE(Tap("ConeCooker"));
    // Both items start together, so one wait of the cooking time plus the burn time burns both.
    // The extra 0.2 s covers the frames at the two phase ends.
    h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.2f);
    EXPECT_TRUE(Station("Fryer0")->burn);
    EXPECT_EQ(Picture("Fryer0/Donut"), "Restaurant3/Up1/donut-burn");
    EXPECT_TRUE(Station("ConeCooker")->burn);
    EXPECT_EQ(Picture("ConeCooker"), "Restaurant3/Up2/waffle-burn-1");
    EXPECT_EQ(gm().lostForGood(), c.loses);
    EXPECT_EQ(GameLost::errorPlay, c.loses);
  }
  // Into the bin: the fryer clears; the bin goals lose.
  BootDonut({.goal = 7});
  ASSERT_TRUE(Tap("DonutSource"));
  h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.2f);
  ASSERT_TRUE(Tap("Fryer0"));
  EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 0);
  EXPECT_FALSE(Obj("Fryer0/Donut")->activeSelf());
  EXPECT_TRUE(gm().lostForGood());
}

TEST_F(Donut, BoostersOnDonutsConesAndCoffee) {
  BootDonut({.cook = 9});
  GameData::fastCookActive = true;
  ASSERT_TRUE(Tap("DonutSource"));
  // 9 / 2 in whole numbers is 4. A clock that is already running is halved exactly instead, to
  // 4.5, which is why this test cooks for 9 and not 7: an odd time tells the two ways apart.
  EXPECT_FLOAT_EQ(Clock("Fryer0")->timeNum, 4) << "whole seconds halved";
  ASSERT_TRUE(Tap("ConeCooker"));
  EXPECT_FLOAT_EQ(Clock("ConeCooker")->timeNum, 4);
  // Cleared so that the next donut starts with its full 9 s and the halving there comes from
  // UseBoostFastCook alone.
  GameData::fastCookActive = false;

  BootDonut({.cook = 9});
  ASSERT_TRUE(Tap("DonutSource"));
  h->RunSeconds(1);
  GameData::fastCookActive = true;
  gm().UseBoostFastCook();
  EXPECT_FLOAT_EQ(Clock("Fryer0")->timeNum, 4.5f);
  // The coffee clock has been running since the boot, so the booster finds it without a tap.
  EXPECT_FLOAT_EQ(Clock("CoffeeMachine/Cup0/Glass")->timeNum, 4.5f) << "coffee halves exactly";
  GameData::fastCookActive = false;

  BootDonut();
  GameData::notFireActive = true;
  ASSERT_TRUE(Tap("DonutSource"));
  // One second beyond the moment of burning, so a donut that still shows its cooked picture was
  // really kept from burning.
  h->RunSeconds(kCook + CookingClock::kBurnSeconds + 1);
  EXPECT_FALSE(Station("Fryer0")->burn);
  EXPECT_EQ(Picture("Fryer0/Donut"), "Restaurant3/Up1/donut-cooking4");
  GameData::notFireActive = false;
}

TEST_F(Donut, SetUpByMenuAndPricesAsStationsShow) {
  // Menu value 3 for donuts opens toppings 1 and 2 but not 3; value 2 for ice cream opens the cone
  // tray, vanilla and topping 1.
  BootDonut({.food1 = 3, .food2 = 2});
  for (const char* n : {"DonutTopping1", "DonutTopping2", "ConeTray", "Vanilla", "Topping1"})
    EXPECT_TRUE(Obj(n)->activeSelf()) << n;
  for (const char* n : {"DonutTopping3", "Strawberry", "Chocolate", "Topping2", "Topping3"})
    EXPECT_FALSE(Obj(n)->activeSelf()) << n;
  EXPECT_EQ(Picture("Vanilla"), "Restaurant3/SourceCream/vani1");
  EXPECT_EQ(Picture("DonutSource"), "Restaurant3/Up1/donut-raw");
  EXPECT_EQ(S::PriceDonut, 4);
  EXPECT_EQ(S::PriceDonutTopping1, 3);
  EXPECT_EQ(S::PriceCoffe, 5);

  // With both menu values at 0 the plain donut source is still there, so the kitchen has something
  // to cook.
  BootDonut({.food1 = 0, .food2 = 0});
  for (const char* n : {"ConeTray", "Vanilla", "DonutTopping1"}) EXPECT_FALSE(Obj(n)->activeSelf()) << n;
  EXPECT_TRUE(Obj("DonutSource")->activeSelf());
}

TEST_F(Donut, AnimationPickersBySetUp) {
  struct Case {
    int pans, cream, cookerSet;
  };
  // The expected sets fit (pans - 1) * 3 + (cream - 1): 1 and 1 give 0, 2 and 3 give 3 + 2 = 5, 3
  // and 2 give 6 + 1 = 7.
  for (Case c : {Case{1, 1, 0}, Case{2, 3, 5}, Case{3, 2, 7}}) {
    S::Square_Pan_Num = c.pans;
    S::CreamUp = c.cream;
    EXPECT_EQ(AnimationCookWaffleCotroll::SetIndex(), c.cookerSet);
  }
  // A donut level of 0 still has to give a usable animation set.
  S::DonutUp = 0;
  EXPECT_EQ(AnimationCookDonutController::SetIndex(), 2);
  BootDonut({.up = 2});
  EXPECT_EQ(Obj("ConeCooker")->GetComponent<Animator>()->set(), "Anim/cone-cooker5.anim");
  ASSERT_TRUE(Tap("DonutSource"));
  h->Step();
  EXPECT_EQ(Obj("Fryer0/Donut")->GetComponent<Animator>()->set(), "Anim/fryer-donut2.anim");
}

}  // namespace
}  // namespace ze
