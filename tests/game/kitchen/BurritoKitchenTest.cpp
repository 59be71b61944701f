// The burrito and taco kitchen, tap by tap and clock phase by clock phase: slot states,
// dish ids, pictures and sounds; the set-up by menu, prices by rank and the glasses.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialRes2.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// An odd number keeps two ways of halving apart: whole seconds give 3, a plain half gives 3.5. The
// booster test relies on that difference.
constexpr int kCook = 7;  // every cook time of the fixture

// Fixture for restaurant 2. Its helpers read the slot states from the game manager's maps and
// bring the grill or a plate to the starting point that several tests share.
class Burrito : public KitchenTest {
 protected:
  // Boots this kitchen whatever restaurant the spec names. A level equal to the spec's default
  // counts as not chosen and becomes 35, so a test cannot ask for that default level through here.
  void BootBurrito(KitchenSpec s = {}) {
    s.restaurant = 2;
    if (s.level == KitchenSpec{}.level) s.level = 35;
    Boot(s);
  }
  // The state maps use keys such as "Meat0", "Sausage0", "Bugger0" and "Hotdog0" for this
  // kitchen's grill, meat pan, burrito plate and taco plate. The scene objects have other names,
  // so a key cannot be used as an object path.
  int Grill(int i = 0) { return State(gm().SetState_Round_Pan, "Meat" + std::to_string(i)); }
  int Pan(int i = 0) { return State(gm().SetState_Square_Pan, "Sausage" + std::to_string(i)); }
  int BurritoPlate(int i = 0) { return State(gm().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)); }
  int TacoPlate(int i = 0) { return State(gm().SetState_ListDish_Hotdog, "Hotdog" + std::to_string(i)); }
  KitchenStation& Grill0() { return *Station("Grill0"); }
  // A grilled burrito with melted cheese on grill 0 (no plate needed for it).
  void MeltedBurrito() {
    // The order matters: the grill refuses cheese until the tortilla's cook time is over. The
    // extra 0.1 s carries the clock past the end of its phase, so the flag is already set when it
    // is read.
    ASSERT_TRUE(Tap("Tortilla"));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Grill0().BurritoComplete);
    ASSERT_TRUE(Tap("Cheese"));
    // Melting takes half a cook time, 3.5 s here, after which the burrito waits to be moved and
    // its burn countdown runs.
    h->RunSeconds(kCook * 0.5f + 0.1f);
    ASSERT_TRUE(Grill0().CheeseComplete);
  }
  // An empty plate, then a burrito with cheese on it (plate 0: state 2, dish 1).
  void BurritoWithCheese() {
    // The plate has to be there before the grill is tapped, because a melted burrito stays on the
    // grill while no plate is free.
    ASSERT_TRUE(Tap("DishStack"));
    MeltedBurrito();
    ASSERT_TRUE(Tap("Grill0"));
    ASSERT_EQ(BurritoPlate(), 2);
    // Drops the sounds of the preparation, so that the caller's next NewSound() reports just what
    // its own tap played.
    NewSound();
  }
};

// What a burrito plate holds after its toppings, in any order.
struct Plate {
  // A dishId of -1 marks a mix that has toppings but no salad yet, such as guacamole alone; the
  // plate still has its own state and picture.
  int state, dishId;
  const char* picture;
};
// Works out the expected plate from the set of toppings, with no regard to their order. Fuller
// mixes are tested first, since a shorter test would match them too: salad with chilli fails the
// first two tests and returns state 5, dish 4, before the test for salad alone is reached.
Plate ByToppings(const std::set<char>& t) {
  const bool s = t.count('S'), g = t.count('G'), c = t.count('C');
  if (s && g && c) return {6, 5, "Restaurant2/Up1/burrito_5"};
  if (s && g) return {4, 3, "Restaurant2/Up1/burrito_3"};
  if (s && c) return {5, 4, "Restaurant2/Up1/burrito_4"};
  if (s) return {3, 2, "Restaurant2/Up1/burrito_2"};
  if (g && c) return {9, -1, "Restaurant2/Up1/burrito_8"};
  if (g) return {7, -1, "Restaurant2/Up1/burrito_6"};
  if (c) return {8, -1, "Restaurant2/Up1/burrito_7"};
  return {2, 1, "Restaurant2/Up1/burrito_1"};
}

TEST_F(Burrito, ToppingsInEveryOrderReachTheSamePlates) {
  // Must start sorted (C, G, S), because next_permutation stops after the last arrangement in
  // sorted order. From here the loop covers all six orders; another start would leave some out.
  std::array<char, 3> order{'C', 'G', 'S'};
  do {
    SCOPED_TRACE(std::string(order.begin(), order.end()));
    // Each order needs a fresh kitchen, as the previous one ends with a full plate. food1 = 3 is
    // the menu that shows both the guacamole and the chilli station.
    BootBurrito({.food1 = 3});
    BurritoWithCheese();
    EXPECT_EQ(Slot("BurritoPlate0")->idFood, 1);
    EXPECT_EQ(h->SpriteOf(K("BurritoPlate0/Burrito")), "Restaurant2/Up1/burrito_1");
    std::set<char> on;
    for (char t : order) {
      const char* station = t == 'S' ? "Salad" : t == 'G' ? "Guacamole" : "Chilli";
      ASSERT_TRUE(Tap(station));
      on.insert(t);
      // The plate is checked after every topping, not just at the end. For the order C, G, S the
      // states run 8, 9, 6 and the dish ids -1, -1, 5.
      const Plate p = ByToppings(on);
      EXPECT_EQ(BurritoPlate(), p.state) << station;
      EXPECT_EQ(Slot("BurritoPlate0")->idFood, p.dishId) << station;
      EXPECT_EQ(h->SpriteOf(K("BurritoPlate0/Burrito")), p.picture) << station;
      EXPECT_EQ(NewSound(), t == 'S' ? "Sound/salad.wav" : "Sound/material_other.wav") << station;
    }
    // A second helping of anything is refused.
    for (const char* station : {"Salad", "Guacamole", "Chilli"}) {
      // The tap itself still succeeds, since the station is there to be hit; the refusal shows in
      // the unchanged state 6 and the silence.
      ASSERT_TRUE(Tap(station));
      EXPECT_EQ(BurritoPlate(), 6);
      EXPECT_EQ(NewSound(), "");
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Burrito, TapSequences) {
  // (tap or "cook"/"melt", then the slot read: line letter + index, its state, dish id of
  // its plate (plates only), picture ("" unchecked) and sound ("" unchecked, "-" none).
  struct Act {
    const char* tap;
    const char* slot;  // G0 grill, P0 meat pan, B0 burrito plate, T0 taco plate
    // The dish id is compared for plates; in the grill and meat pan rows the -1 is a filler.
    int state, dishId;
    const char* picture;
    const char* sound;
  };
  struct Sequence {
    const char* name;
    KitchenSpec spec;
    std::vector<Act> acts;
  };
  // A row reads one slot, so a move between two slots takes two rows. After the meat goes to the
  // taco, MeatPan0 is tapped again to read the pan: it is empty by then, so the second tap does
  // nothing and stays silent.
  const std::vector<Sequence> all{
      {"taco 1, 2, 3, 6",
       {},
       {{"SaladTaco", "T0", 0, 0, "", "-"},
        {"DishStack", "B0", 1, 0, "Restaurant2/dish", "Sound/dish.wav"},
        {"DishStack", "B1", 1, 0, "Restaurant2/dish", "Sound/dish.wav"},
        {"DishStack", "T0", 1, 0, "Restaurant2/dish", "Sound/dish.wav"},  // burrito plates full
        {"TacoShells", "T0", 2, 0, "Restaurant2/Up1/taco_0", "Sound/material_other.wav"},
        {"SaladTaco", "T0", 2, 0, "", "-"},  // a bare shell takes no salad
        {"RawMeat", "P0", 1, -1, "Restaurant2/meat_1", "Sound/meat.wav"},
        {"MeatPan0", "T0", 2, 0, "", "-"},  // still frying
        {"cook", "P0", 1, -1, "Restaurant2/meat_2", ""},
        {"Salad", "T0", 2, 0, "", "-"},  // the burrito salad never reaches a taco
        {"MeatPan0", "T0", 3, 7, "Restaurant2/Up1/taco_1", "Sound/material_other.wav"},
        {"MeatPan0", "P0", 0, -1, "", "-"},
        {"SaladTaco", "T0", 6, 8, "Restaurant2/Up1/taco_2", "Sound/salad.wav"}}},
      {"the dish stack with the taco line shut",
       {.food2 = 0},
       {{"DishStack", "B0", 1, 0, "", ""},
        {"DishStack", "B1", 1, 0, "", ""},
        {"DishStack", "B1", 1, 0, "", "-"}}},
      {"cheese on a grilling, a grilled and a burnt burrito",
       {},
       {{"Cheese", "G0", 0, -1, "", "-"},
        {"Tortilla", "G0", 1, -1, "Restaurant2/burrito_1", "Sound/material_other.wav"},
        {"Cheese", "G0", 1, -1, "", "-"},  // still grilling
        {"Grill0", "G0", 1, -1, "", "-"},
        {"cook", "G0", 1, -1, "Restaurant2/burrito_2", ""},
        {"Grill0", "G0", 1, -1, "", "-"},  // no cheese yet: stays
        {"countdown", "G0", 1, -1, "Restaurant2/burrito_burn", ""},
        {"Cheese", "G0", 1, -1, "", "-"},  // burnt
        {"Grill0", "G0", 0, -1, "", "Sound/material_other.wav"}}},  // into the bin
      {"a melted burrito waits on the grill for a plate",
       {},
       {{"Tortilla", "G0", 1, -1, "", ""},
        {"cook", "G0", 1, -1, "", ""},
        {"Cheese", "G0", 2, -1, "", "Sound/burrito_cheese.wav"},  // the grill clock's melting loop
        {"melt", "G0", 2, -1, "Restaurant2/burrito_6", ""},
        {"Grill0", "G0", 2, -1, "", "-"},
        {"DishStack", "B0", 1, 0, "", ""},
        {"Grill0", "B0", 2, 1, "Restaurant2/Up1/burrito_1", "Sound/material_other.wav"},
        {"Grill0", "G0", 0, -1, "", "-"}}},
  };
  for (const Sequence& seq : all) {
    SCOPED_TRACE(seq.name);
    BootBurrito(seq.spec);
    for (size_t i = 0; i < seq.acts.size(); ++i) {
      const Act& a = seq.acts[i];
      SCOPED_TRACE(std::to_string(i) + " " + a.tap);
      const std::string tap = a.tap;
      if (tap == "cook" || tap == "melt" || tap == "countdown") {
        // The three waiting words run the clock instead of tapping: 7.1 s for "cook", 3.6 s for
        // "melt" and the burn time plus 0.1 s for "countdown". Sounds made meanwhile are dropped,
        // so such a row cannot name an expected sound.
        h->RunSeconds((tap == "cook" ? kCook : tap == "melt" ? kCook * 0.5f : CookingClock::kBurnSeconds) + 0.1f);
        NewSound();
      } else {
        ASSERT_TRUE(Tap(a.tap));
        // One frame is run after the tap, before the slot, picture and sound are read.
        h->Step();
      }
      const char line = a.slot[0];
      // One digit is read, so a slot index in the table must be 0 to 9.
      const int index = a.slot[1] - '0';
      const std::string n = std::to_string(index);
      // Any letter other than G, P or B is taken as the taco line, here and in the picture path
      // below.
      const int state = line == 'G' ? Grill(index) : line == 'P' ? Pan(index) : line == 'B' ? BurritoPlate(index)
                                                                                           : TacoPlate(index);
      EXPECT_EQ(state, a.state);
      const std::string picture = line == 'G'   ? K("Grill" + n + "/Burrito")
                                  : line == 'P' ? K("MeatPan" + n + "/Meat")
                                  : line == 'B' ? K("BurritoPlate" + n + "/Burrito")
                                                : K("TacoPlate" + n + "/Taco");
      if (line == 'B' || line == 'T') {
        EXPECT_EQ(Slot((line == 'B' ? "BurritoPlate" : "TacoPlate") + n)->idFood, a.dishId);
      }
      if (*a.picture) {
        EXPECT_EQ(h->SpriteOf(picture), a.picture);
      }
      // Read on every row, even when the row leaves the sound unchecked; otherwise it would be
      // counted against the next row.
      const std::string sound = NewSound();
      if (std::string(a.sound) == "-") {
        EXPECT_EQ(sound, "");
      } else if (*a.sound) {
        EXPECT_EQ(sound, a.sound);
      }
    }
  }
}

// Follows one grill clock through cooking, countdown and burning, with and without the cheese in
// between, and checks just before and just after each change.
TEST_F(Burrito, GrillPhasesOnAFixedStep) {
  struct Case {
    const char* name;
    bool cheese;
    const char* burnt;
  };
  for (Case c : {Case{"left without cheese", false, "Restaurant2/burrito_burn"},
                 Case{"left with melted cheese", true, "Restaurant2/burrito_burn2"}}) {
    SCOPED_TRACE(c.name);
    BootBurrito();
    ASSERT_TRUE(Tap("Tortilla"));
    // One clock serves the cooking, the melting and the burn countdown, so the same pointer is
    // read throughout the case.
    CookingClock* clock = Clock("Grill0");
    EXPECT_FLOAT_EQ(clock->timeNum, kCook);
    // Stops at 6.8 s of the 7, then at 7.1 s, so the phase change must fall between the two looks.
    h->RunSeconds(kCook - 0.2f);
    EXPECT_EQ(clock->phase(), CookingClock::Phase::Cooking);
    h->RunSeconds(0.3f);
    EXPECT_EQ(clock->phase(), CookingClock::Phase::Countdown);
    EXPECT_EQ(h->SpriteOf(K("Grill0/Burrito")), "Restaurant2/burrito_2");
    if (c.cheese) {
      ASSERT_TRUE(Tap("Cheese"));
      EXPECT_EQ(clock->phase(), CookingClock::Phase::Cooking) << "the clock restarts for the melting";
      EXPECT_FLOAT_EQ(clock->timeNum, kCook * 0.5f);
      EXPECT_EQ(clock->audio->clip.path, "Sound/burrito_cheese");
      EXPECT_TRUE(clock->audio->loop);
      EXPECT_EQ(h->Find(K("Grill0/Burrito"))->GetComponent<Animator>()->currentState(), "Melt");
      h->RunSeconds(kCook * 0.5f + 0.1f);
      EXPECT_EQ(clock->phase(), CookingClock::Phase::Countdown);
      EXPECT_TRUE(Grill0().CheeseComplete);
      EXPECT_FALSE(h->Find(K("Grill0/Burrito"))->GetComponent<Animator>()->enabled());
      EXPECT_EQ(h->SpriteOf(K("Grill0/Burrito")), "Restaurant2/burrito_6");
    }
    // Both cases arrive here 0.1 s into the countdown. This wait ends 0.1 s short of the burn and
    // the next one 0.2 s past it.
    h->RunSeconds(CookingClock::kBurnSeconds - 0.2f);
    EXPECT_FALSE(Grill0().burn);
    h->RunSeconds(0.3f);
    EXPECT_TRUE(Grill0().burn);
    // Burning takes back both finished flags, so a burnt burrito no longer counts as grilled or
    // melted.
    EXPECT_FALSE(Grill0().BurritoComplete || Grill0().CheeseComplete);
    EXPECT_EQ(h->SpriteOf(K("Grill0/Burrito")), c.burnt);
    EXPECT_TRUE(h->Find(K("Grill0/Burrito/burnSmoke(Clone)")));
    EXPECT_TRUE(S::hasBurn);
    EXPECT_FALSE(h->Find("Canvas/TutorialBurn(Clone)")) << "no burn lesson in this kitchen";
  }
}

TEST_F(Burrito, MeatNachoAndGlassClocks) {
  BootBurrito({.up = 2});
  ASSERT_TRUE(Tap("RawMeat"));
  h->RunSeconds(kCook + 0.1f);
  EXPECT_TRUE(Station("MeatPan0")->MeatCompletel);
  // The pan was already 0.1 s into its countdown, so a wait of exactly the burn time is enough to
  // pass its end.
  h->RunSeconds(CookingClock::kBurnSeconds);
  EXPECT_TRUE(Station("MeatPan0")->burn);
  EXPECT_EQ(h->SpriteOf(K("MeatPan0/Meat")), "Restaurant2/meat_3");

  // The nacho machine at level 2 with portion 0 still full fills portion 1 and goes idle.
  gm().List_Fried["Fried0"] = 1;
  ASSERT_TRUE(Tap("NachoMachine"));
  // State 1 means the machine is busy with a batch; it returns to 0 once the portion is filled.
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1);
  EXPECT_TRUE(Obj("NachoMachine/Machine/cookingSmoke")->activeSelf());
  h->RunSeconds(kCook + 0.1f);
  EXPECT_EQ(State(gm().List_Fried, "Fried1"), 1);
  // Portion 2 stays empty: one batch at this level fills the next free portion, not every one.
  EXPECT_EQ(State(gm().List_Fried, "Fried2"), 0);
  EXPECT_EQ(Slot("NachoTable/Fried1")->idFood, 13);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 0);
  EXPECT_EQ(h->SpriteOf(K("NachoMachine")), "Restaurant2/Up2/nacho_machine") << "the machine keeps its picture";

  // Two glasses at soda machine level 2; a full one is this restaurant's soda, dish 12.
  EXPECT_TRUE(Obj("SodaMachine/Glasses/Glass1")->activeSelf());
  EXPECT_FALSE(Obj("SodaMachine/Glasses/Glass2")->activeSelf());
  // No tap in this test touches the soda machine; the glasses are full by now without one.
  EXPECT_EQ(Slot("SodaMachine/Glasses/Glass0")->idFood, 12);
  EXPECT_EQ(Slot("SodaMachine/Glasses/Glass1")->idFood, 12);
  EXPECT_EQ(h->SpriteOf(K("SodaMachine/Glasses/Glass0/Glass")), "restaurant0/up2/soda");
}

TEST_F(Burrito, NachoMachineOutsideItsLevelsFillsNothing) {
  BootBurrito({.up = 0});
  ASSERT_TRUE(Tap("NachoMachine"));
  h->RunSeconds(kCook + 0.1f);
  // With rank 0 the batch has no portion to go to, so all three are read to show that none was
  // filled.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(State(gm().List_Fried, "Fried" + std::to_string(i)), 0);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1) << "the machine stays busy";
}

TEST_F(Burrito, BoostersOnTheGrill) {
  // Not-burn: a grilled burrito's clock goes, a melting one keeps its clock to the end.
  BootBurrito();
  // The booster flags are static and are set here directly rather than through a booster button,
  // so each part switches its flag off again before the next kitchen boots.
  GameData::notFireActive = true;
  ASSERT_TRUE(Tap("Tortilla"));
  h->RunSeconds(kCook + 0.1f);
  EXPECT_FALSE(Obj("Grill0/Clock")->activeSelf());
  ASSERT_TRUE(Tap("Cheese"));
  // A look 1 s into the 3.5 s of melting finds the clock still showing; the next wait brings the
  // total to 4.5 s, past the end.
  h->RunSeconds(1);
  EXPECT_TRUE(Obj("Grill0/Clock")->activeSelf()) << "melting";
  h->RunSeconds(kCook * 0.5f);
  EXPECT_FALSE(Obj("Grill0/Clock")->activeSelf());
  EXPECT_TRUE(Grill0().CheeseComplete);
  // Longer than the whole burn countdown, so a countdown still running unseen would have burnt the
  // burrito by now.
  h->RunSeconds(CookingClock::kBurnSeconds + 1);
  EXPECT_FALSE(Grill0().burn);
  EXPECT_EQ(h->SpriteOf(K("Grill0/Burrito")), "Restaurant2/burrito_6");
  GameData::notFireActive = false;

  // Fast-cook on: whole seconds halved (7 -> 3), cheese a quarter (1.75).
  BootBurrito();
  GameData::fastCookActive = true;
  ASSERT_TRUE(Tap("Tortilla"));
  // 7 / 2 in whole seconds is 3, not 3.5. The wait that follows is therefore 3.1 s, and the cheese
  // is accepted after it.
  EXPECT_FLOAT_EQ(Clock("Grill0")->timeNum, 3);
  h->RunSeconds(3.1f);
  ASSERT_TRUE(Tap("Cheese"));
  EXPECT_FLOAT_EQ(Clock("Grill0")->timeNum, kCook * 0.25f);
  ASSERT_TRUE(Tap("NachoMachine"));
  EXPECT_FLOAT_EQ(Clock("NachoMachine")->timeNum, 3);
  GameData::fastCookActive = false;

  // Switched on mid-level: a grilling burrito and a nacho batch halve, a glass does not.
  BootBurrito();
  ASSERT_TRUE(Tap("Tortilla"));
  ASSERT_TRUE(Tap("NachoMachine"));
  GameData::fastCookActive = true;
  gm().UseBoostFastCook();
  // 3.5 here, against 3 for a station started while the boost is on: a clock that is already
  // running has its time halved without rounding down.
  EXPECT_FLOAT_EQ(Clock("Grill0")->timeNum, kCook * 0.5f);
  EXPECT_FLOAT_EQ(Clock("NachoMachine")->timeNum, kCook * 0.5f);
  EXPECT_FLOAT_EQ(Clock("SodaMachine/Glasses/Glass0/Glass")->timeNum, S::TimeSoda);
}

TEST_F(Burrito, ABurnLosesGoalsZeroSixAndElevenAtOnce) {
  struct Case {
    int goal;
    bool loses;
  };
  // Goal 1 is the counter-example: the burrito burns just the same, but the level goes on.
  for (Case c : {Case{0, true}, Case{6, true}, Case{11, true}, Case{1, false}}) {
    SCOPED_TRACE(c.goal);
    BootBurrito({.goal = c.goal});
    ASSERT_TRUE(Tap("Tortilla"));
    // Covers cooking and countdown in one wait: 7 s, the burn time, and 0.2 s to be past both
    // ends.
    h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.2f);
    ASSERT_TRUE(Grill0().burn);
    EXPECT_EQ(gm().lostForGood(), c.loses);
    EXPECT_EQ(GameLost::errorPlay, c.loses);
  }
  // Throwing a burnt burrito away loses the bin goals.
  BootBurrito({.goal = 7});
  ASSERT_TRUE(Tap("Tortilla"));
  h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.2f);
  // The burn alone must not lose goal 7. Checking this before the tap shows that the loss comes
  // from throwing the burrito away.
  EXPECT_FALSE(gm().lostForGood());
  ASSERT_TRUE(Tap("Grill0"));
  EXPECT_TRUE(gm().lostForGood());
}

TEST_F(Burrito, SetUpShowsTheMenusStations) {
  struct Case {
    int f1, f2, f3;
    std::vector<const char*> shown, hidden;
  };
  // The three numbers are the menu's food1, food2 and food3. A higher number adds stations to its
  // line: food1 goes from salad to guacamole to chilli, food2 from shells and meat to the taco
  // salad, and food3 = 1 brings the nachos. The yogurt stays hidden in all three rows.
  const Case cases[] = {
      {1, 0, 0, {"Salad", "Cheese", "Tortilla"}, {"Guacamole", "Chilli", "TacoShells", "RawMeat", "NachoMachine", "Yogurt"}},
      {2, 1, 0, {"Guacamole", "TacoShells", "RawMeat"}, {"Chilli", "SaladTaco", "NachoTable"}},
      {3, 2, 1, {"Guacamole", "Chilli", "SaladTaco", "NachoMachine", "NachoTable"}, {"Yogurt"}},
  };
  for (const Case& c : cases) {
    // Names the failing menu by its digits, such as "210" for the second row.
    SCOPED_TRACE(std::to_string(c.f1) + std::to_string(c.f2) + std::to_string(c.f3));
    BootBurrito({.food1 = c.f1, .food2 = c.f2, .food3 = c.f3});
    for (const char* n : c.shown) EXPECT_TRUE(Obj(n)->activeSelf()) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(Obj(n)->activeSelf()) << n;
  }
}

TEST_F(Burrito, PricesPerRankAreReadAsTheStationsShow) {
  struct Row {
    int rank, burrito, cheese, salad, taco, nacho;
  };
  // The rank is passed as the kitchen's upgrade level, and each row lists the prices that boot
  // must leave in the settings.
  for (Row r : {Row{1, 3, 2, 2, 3, 4}, Row{2, 4, 3, 3, 4, 6}, Row{3, 6, 4, 4, 6, 8}}) {
    SCOPED_TRACE(r.rank);
    // Prices are static and outlive a boot. 99 matches no rank's price, so a boot that failed to
    // write these two would show up instead of passing on old values.
    S::PriceBurrito = S::PriceSalad = 99;
    BootBurrito({.up = r.rank});
    EXPECT_EQ(S::PriceBurrito, r.burrito);
    EXPECT_EQ(S::PriceCheese, r.cheese);
    EXPECT_EQ(S::PriceSalad, r.salad);
    EXPECT_EQ(S::PriceTaco, r.taco);
    EXPECT_EQ(S::PriceNacho, r.nacho);
  }
}

}  // namespace
}  // namespace ze
