// The fish and shrimp kitchen, tap by tap: slot states, dish ids, pictures and sounds along
// both lines, burns and their goals, plates from the dish stack, the soup machine and
// soda glasses by level, fast-cook and the set-up by menu.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// One cook time serves fish, shrimp, soda and soup, so a run of kCook + 0.1f, 7.1 seconds, carries
// whichever station was started past its end.
constexpr int kCook = 7;

class Seafood : public KitchenTest {
 protected:
  // Sets levels and times before Boot because the kitchen starts work during set-up: the soda
  // glasses begin to fill without a tap. The value of up goes to all ten upgrade levels alike.
  void BootSeafood(KitchenSpec s = {}, int up = 1) {
    s.restaurant = 5;
    // A level equal to the KitchenSpec default counts as not given, so a test that asks for
    // exactly that default gets 200 too.
    if (s.level == KitchenSpec{}.level) s.level = 200;
    s.keys.insert(s.keys.end(), {"TutorialSeafoodDay1", "TutorialShrimp", "TutorialMazine", "TutorialSalad",
                                 "TutorialSoup", "TutorialLemon", "TutorialLettuce"});
    for (int* u : {&S::FishUp, &S::ShrimpUp, &S::MazineUp, &S::LemondUp, &S::SaladsUp, &S::Lettuce2Up, &S::Soda3Up,
                   &S::CokeMachineUp, &S::SoupMachineUp, &S::SoupUp2})
      *u = up;
    S::TimeFish = S::TimeShrimp = S::TimeMachinCoke = S::TimeSoup2 = kCook;
    Boot(s);
  }
  // Fish slots live in the burger line's table under "Bugger" keys. State 1 is a bare plate, 3
  // holds fried fish, 4 adds lettuce and 5 adds mazine. With both toppings it is 9 when mazine
  // came last and 7 when lettuce did.
  int Fish(int i = 0) { return State(gm().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)); }
  // Shrimp slots share the hot dog table: 1 is a bare plate, 3 holds shrimp, 4 adds salad, 5 adds
  // lemon, and 6 has both in either order.
  int Shrimp(int i = 0) { return State(gm().SetState_ListDish_Hotdog, "Hotdog" + std::to_string(i)); }
  std::string Picture(const std::string& path) { return h->SpriteOf(K(path)); }
  // Starts one portion and taps its pan once it is cooked. The last tap may leave the food where
  // it is, when no dish is free, so callers check the slot themselves. A failed ASSERT returns
  // from this helper alone, and the calling test goes on.
  void Cooked(const char* tray, const char* pan) {
    ASSERT_TRUE(Tap(tray));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Tap(pan));
  }
};

// The state, dish id, picture and sound expected straight after one tap on the serving line.
struct TapRow {
  const char* tap;
  int state, dish;
  const char* picture;
  const char* sound;
};

TEST_F(Seafood, FishAndShrimpTapTables) {
  struct Line {
    const char* tray;
    const char* pan;
    const char* dish;  // the dish slot object; its child holds the picture
    bool fish;
    std::vector<TapRow> taps;
  };
  // Both topping orders are listed for each line because the dish must not depend on the order,
  // while the fish state does: lettuce then mazine goes 3, 4, 9 and mazine then lettuce goes 3, 5,
  // 7, yet both end as dish 4. Salad sounds like lemon when it lands on a shrimp that already has
  // lemon.
  const std::vector<Line> lines = {
      {"FishTray", "FishPan0", "FishDish0", true,
       {{"", 3, 1, "restaurant5/Up2/fish1", "Sound/material_other.wav"},
        {"Lettuce", 4, 3, "restaurant5/FishOrder/lettuce-fish2", "Sound/material_other.wav"},
        {"Mazine", 9, 4, "restaurant5/FishOrder/lettuce-fish2-mazine2", "Sound/material_other.wav"}}},
      {"FishTray", "FishPan0", "FishDish0", true,
       {{"", 3, 1, "restaurant5/Up2/fish1", "Sound/material_other.wav"},
        {"Mazine", 5, 2, "restaurant5/FishOrder/fish2-mazine2", "Sound/material_other.wav"},
        {"Lettuce", 7, 4, "restaurant5/FishOrder/lettuce-fish2-mazine2", "Sound/material_other.wav"}}},
      {"ShrimpTray", "ShrimpPan0", "ShrimpDish0", false,
       {{"", 3, 5, "restaurant5/Up2/shrimp1", "Sound/material_other.wav"},
        {"Salad", 4, 6, "restaurant5/ShrimpOrder/shrimp2-salad", "Sound/material_other.wav"},
        {"Lemon", 6, 8, "restaurant5/ShrimpOrder/shrimp2-salad-lemon2", "Sound/cheese.wav"}}},
      {"ShrimpTray", "ShrimpPan0", "ShrimpDish0", false,
       {{"", 3, 5, "restaurant5/Up2/shrimp1", "Sound/material_other.wav"},
        {"Lemon", 5, 7, "restaurant5/ShrimpOrder/shrimp2-lemon2", "Sound/cheese.wav"},
        {"Salad", 6, 8, "restaurant5/ShrimpOrder/shrimp2-salad-lemon2", "Sound/cheese.wav"}}},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(std::string(l.tray) + " then " + l.taps[1].tap);
    // The full menu brings out the four toppings, and level 2 makes the expected "Up2" paths
    // differ from those of the default level 1.
    BootSeafood({.food1 = 3, .food2 = 3, .food3 = 1}, 2);
    ASSERT_TRUE(Tap(l.tray));
    const std::string item = std::string(l.pan) + (l.fish ? "/Fish" : "/Shrimp");
    EXPECT_EQ(Picture(item), std::string("restaurant5/Up2/cooking-") + (l.fish ? "fish" : "shrimp"));
    EXPECT_EQ(NewSound(), l.fish ? "Sound/meat.wav" : "Sound/material_other.wav");
    h->RunSeconds(kCook + 0.1f);
    EXPECT_EQ(Picture(item), std::string("restaurant5/Up2/cook-") + (l.fish ? "fish" : "shrimp"));
    // The rows run on one dish without a new Boot, so each row expects what the taps before it
    // have built up.
    for (const TapRow& r : l.taps) {
      SCOPED_TRACE(r.state);
      ASSERT_TRUE(Tap(*r.tap ? r.tap : l.pan));
      EXPECT_EQ(l.fish ? Fish() : Shrimp(), r.state);
      EXPECT_EQ(Slot(l.dish)->idFood, r.dish);
      EXPECT_EQ(Picture(std::string(l.dish) + (l.fish ? "/Fish" : "/Shrimp")), r.picture);
      EXPECT_EQ(NewSound(), r.sound);
    }
    // Moving the food to the dish must free the pan. Fish fries in the round pan table and shrimp
    // in the square one.
    EXPECT_EQ(State(l.fish ? gm().SetState_Round_Pan : gm().SetState_Square_Pan, l.fish ? "Meat0" : "Sausage0"), 0);
  }
}

TEST_F(Seafood, AFriedFishWithNoFreeDishStaysAndBurnsLosingANoBurnLevel) {
  // The same burn is played under two goals: the level is lost for good under goal 6 and goes on
  // under goal 1.
  for (int goal : {6, 1}) {
    SCOPED_TRACE(goal);
    BootSeafood({.goal = goal, .food1 = 3, .food2 = 3, .plates = 1});
    Cooked("FishTray", "FishPan0");
    ASSERT_EQ(Fish(), 3);
    // With plates = 1 the first fish holds the only dish, so the pan tap cannot move the second
    // one and the pan slot stays 1. The burn time then runs on from a cooked fish.
    Cooked("FishTray", "FishPan0");  // every dish is busy
    EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 1);
    h->RunSeconds(CookingClock::kBurnSeconds + 0.1f);
    EXPECT_TRUE(Station("FishPan0")->burn);
    EXPECT_EQ(Picture("FishPan0/Fish"), "restaurant5/Up1/fire-fish");
    EXPECT_EQ(gm().lostForGood(), goal == 6);
  }
}

TEST_F(Seafood, ShrimpCooksAQuarterOfWhatIsLeftUnderFastCook) {
  BootSeafood({.food1 = 3, .food2 = 3});
  ASSERT_TRUE(Tap("ShrimpTray"));
  ASSERT_TRUE(Tap("FishTray"));
  h->RunSeconds(1);
  GameData::fastCookActive = true;
  Clock("ShrimpPan0")->UsedBoostFastCook();
  Clock("FishPan0")->UsedBoostFastCook();
  // The boost sets timeNum to a share of the full 7 seconds, not of the 6 still to go: 7 * 0.25 =
  // 1.75 for shrimp and 7 * 0.5 = 3.5 for fish.
  EXPECT_FLOAT_EQ(Clock("ShrimpPan0")->timeNum, kCook * 0.25f);
  EXPECT_FLOAT_EQ(Clock("FishPan0")->timeNum, kCook * 0.5f);
  // The second already cooked counts towards the new 3.5, so 2.5 seconds are left for the fish and
  // the run takes 2.6.
  h->RunSeconds(kCook * 0.5f - 1 + 0.1f);
  EXPECT_FALSE(Obj("FishPan0/Clock/Fast")->activeSelf()) << "the fast-cook badge goes as the fish is fried";
}

TEST_F(Seafood, PlatesFromTheDishStackTakeFishAndShrimp) {
  // One plate per line makes the order of filling visible: the first stack tap can only go to the
  // fish line, and the second has to move on to the shrimp line.
  BootSeafood({.food1 = 3, .food2 = 3, .plates = 1});
  ASSERT_TRUE(Tap("DishStack"));
  EXPECT_EQ(Fish(), 1);
  EXPECT_EQ(Picture("FishDish0/Fish"), "restaurant5/plate");
  EXPECT_EQ(NewSound(), "Sound/dish.wav");
  ASSERT_TRUE(Tap("DishStack"));  // the fish line is full: the shrimp line's plate
  EXPECT_EQ(Shrimp(), 1);
  // The fish lands on the plate already out, taking it from 1 to 3. That is the state a pan tap
  // also gives when no plate was put out beforehand.
  Cooked("FishTray", "FishPan0");
  EXPECT_EQ(Fish(), 3);
  EXPECT_EQ(Slot("FishDish0")->idFood, 1);
  Cooked("ShrimpTray", "ShrimpPan0");
  EXPECT_EQ(Shrimp(), 3);
  EXPECT_EQ(Slot("ShrimpDish0")->idFood, 5);
}

TEST_F(Seafood, SoupMachineFillsBowlsByItsLevelAndATapStopsNothing) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    BootSeafood({.food1 = 3, .food2 = 3, .food3 = 1}, level);
    ASSERT_TRUE(Obj("SoupMachine")->activeSelf());
    ASSERT_TRUE(Tap("SoupMachine/Pot"));
    EXPECT_EQ(NewSound(), "Sound/material_other.wav");
    // The level appears twice in the picture name of the running machine, so level 2 expects
    // "Machine22".
    const std::string picture = "restaurant5/SoupOrder/Machine" + std::to_string(level) + std::to_string(level);
    EXPECT_EQ(Picture("SoupMachine"), picture);
    EXPECT_TRUE(Obj("SoupMachine/Machine/cookingSmoke")->activeSelf());
    ASSERT_TRUE(Tap("SoupMachine"));
    EXPECT_EQ(State(gm().StateMachine, "Machine"), 1) << "a tap on the running machine changes nothing";
    ASSERT_TRUE(Tap("SoupMachine/Pot"));
    EXPECT_EQ(NewSound(), "Sound/material_other.wav");
    h->RunSeconds(kCook + 0.1f);
    for (int i = 0; i < 3; ++i) {
      // One run fills as many bowls as the machine's level, from bowl 0 up: at level 2, bowls 0
      // and 1 go to state 1 and bowl 2 stays hidden at 0.
      EXPECT_EQ(State(gm().List_Fried, "Fried" + std::to_string(i)), i < level ? 1 : 0) << i;
      EXPECT_EQ(Obj("Bowl" + std::to_string(i))->activeSelf(), i < level);
      if (i < level) {
        EXPECT_EQ(Slot("Bowl" + std::to_string(i))->idFood, 10);
      }
    }
    EXPECT_EQ(State(gm().StateMachine, "Machine"), 0);
    EXPECT_FALSE(Obj("SoupMachine/Machine/cookingSmoke")->activeSelf());
  }
}

TEST_F(Seafood, SodaGlassesByTheMachinesLevel) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    BootSeafood({.food1 = 3, .food2 = 3}, level);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Obj("SodaMachine/Glass" + std::to_string(i))->activeSelf(), i < level) << i;
    // No tap comes before this run, as the glasses fill on their own from set-up.
    h->RunSeconds(kCook + 0.1f);
    EXPECT_EQ(Slot("SodaMachine/Glass0")->idFood, 9);
    EXPECT_EQ(Picture("SodaMachine/Glass0/Glass"), "restaurant5/Up" + std::to_string(level) + "/soda");
  }
}

TEST_F(Seafood, SetUpByMenu) {
  struct Case { int food1, food2, food3; std::vector<const char*> shown, hidden; };
  // Mazine needs only the first dish of the fish menu and lettuce is there by the second. One
  // shrimp dish brings the tray without salad or lemon. The last case keeps food3 at 0 to show
  // that full fish and shrimp menus do not bring the soup machine.
  for (const Case& c : {Case{1, 0, 0, {"Mazine", "TrayMazine"}, {"Lettuce", "ShrimpTray", "SoupMachine"}},
                        Case{2, 1, 1, {"Mazine", "Lettuce", "TrayLettuce", "ShrimpTray", "SoupMachine"}, {"Salad", "Lemon"}},
                        Case{3, 3, 0, {"Salad", "Lemon", "ShrimpTray"}, {"SoupMachine"}}}) {
    SCOPED_TRACE(c.food1);
    BootSeafood({.food1 = c.food1, .food2 = c.food2, .food3 = c.food3});
    for (const char* n : c.shown) EXPECT_TRUE(Obj(n)->activeSelf()) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(Obj(n)->activeSelf()) << n;
  }
}

}  // namespace
}  // namespace ze
