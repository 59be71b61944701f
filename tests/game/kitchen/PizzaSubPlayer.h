/*
 * Two bots play the kitchens by tapping. PlayPizzaDay and PlaySubDay walk a fixed tutorial script
 * and assert the step number after the taps, so they must start at step 0 with the tutorial
 * running. Act is for free play: a call looks at the seated customers' orders, makes at most one
 * successful tap and returns the tapped object's name, or an empty string when nothing can be
 * done. It keeps no plan between calls; the next move is read from the game's state tables,
 * serving slots and station flags, so it has to be called again and again as time passes.
 */
#pragma once
// Plays the pizza and the sandwich kitchens by taps only: each first day's tutorial panels,
// then serving what seated customers ask with the stations the first levels have.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/kitchen/KitchenStation.h"
#include "tests/game/kitchen/KitchenPlayer.h"

namespace ze::test {

// Plays with one oven and the first table, and knows two orders: 1 is the pizza and 13 the soda.
class PizzaPlayer : public KitchenPlayer {
 public:
  // Public because tests build station paths from it for their own taps.
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant6/";
  static inline const std::string kPanels = "Canvas/TutorialRes6/";
  explicit PizzaPlayer(std::unique_ptr<Harness>& h) : KitchenPlayer(h, kKitchen) {}

  // Level 221's pizza day: dough, sauce, into the oven, served from the oven.
  void PlayPizzaDay() {
    using T = TutorialRes6;
    // Panel taps go to copies of the stations under Step0 to Step2, and each moves the tutorial
    // on. Steps 3 and 4 come by themselves as the pizza goes in and finishes baking. The real oven
    // is tapped only once a customer sits, and that jumps the step from 4 to 7, whose Ok ends the
    // tutorial.
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/DoughBox"));
    ASSERT_EQ(T::CurrentStep, 1);
    ASSERT_TRUE(h_->Tap(kPanels + "Step1/Sauce"));
    ASSERT_EQ(T::CurrentStep, 2);
    ASSERT_TRUE(h_->Tap(kPanels + "Step2/PizzaTable"));
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 3; }, 2)) << "the pizza goes in";
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 4; }, 15)) << "the pizza bakes";
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(Tap("Oven0")) << "the oven takes the tap through the panel";
    ASSERT_EQ(T::CurrentStep, 7);
    ASSERT_TRUE(h_->Tap(kPanels + "Step7/Ok"));
    ASSERT_FALSE(T::isTutorial);
  }

  // Goes through customers in seating order and returns at the first tap that succeeds. Ready food
  // is tried before new cooking, so a finished pizza is served before another is started.
  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood) {
        // A glass counts when its slot exists and holds a soda. Glasses of machines that aren't
        // there give a null slot and are skipped.
        if (item == 13)
          for (const char* g : {"SodaMachine/Coke1/Glass0", "SodaMachine/Coke2/Glass0", "SodaMachine/Coke2/Glass1",
                                "SodaMachine/Coke3/Glass0", "SodaMachine/Coke3/Glass1", "SodaMachine/Coke3/Glass2"})
            if (ServingSlot* s = Slot(g); s && s->idFood == 13 && Tap(g)) return g;
        if (item != 1) continue;
        // Pizzas parked on a holding dish go out before the one in the oven, which frees the dish.
        for (const char* d : {"HoldDish0", "HoldDish1"})
          if (ServingSlot* s = Slot(d); s && s->idFood == 1 && Tap(d)) return d;
        auto* oven = h_->Find(kKitchen + "Oven0")->GetComponent<KitchenStation>();
        if (oven->SucsageComplete && Tap("Oven0")) return "Oven0";
        // The table's state picks the next tap: 0 calls for dough, 1 for sauce, 2 for the oven. An
        // order for one pizza on an empty table therefore takes three calls. While the oven is
        // occupied the loop moves on to other items, so nothing new is prepared but sodas are
        // still served.
        const int table = State(gm.SetState_ListDish_Bugger, "Bugger0");
        const int inOven = State(gm.SetState_Square_Pan, "Sausage0");
        if (inOven != 0) continue;
        if (table == 0 && Tap("DoughBox")) return "DoughBox";
        if (table == 1 && Tap("Sauce")) return "Sauce";
        if (table == 2 && Tap("PizzaTable")) {
          h_->RunSeconds(0.4f);  // the pizza goes in; a second tap now would bin it
          return "PizzaTable";
        }
      }
    return "";
  }
};

// Works with two boards but starts a new bun only for the first. It knows orders 1 (bun and meat),
// 2 (the same with salad) and 9 (soda).
class SubPlayer : public KitchenPlayer {
 public:
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant7/";
  static inline const std::string kPanels = "Canvas/TutorialRes7/";
  explicit SubPlayer(std::unique_ptr<Harness>& h) : KitchenPlayer(h, kKitchen) {}

  // Level 281's sandwich day: bake, onto the board, meat, salad, served.
  void PlaySubDay() {
    using T = TutorialRes7;
    // The steps don't run in number order: 0, 1, 2, 3, 10, 4. The bun bakes during 1, the oven tap
    // leads to 3, the first hand to 10 and the second to 4. Serving from the board ends the
    // tutorial without an Ok panel.
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/BunBox"));
    ASSERT_EQ(T::CurrentStep, 1);
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 2; }, 15)) << "the bun bakes";
    ASSERT_TRUE(Tap("OvenSlot0")) << "the done bun takes the tap";
    ASSERT_EQ(T::CurrentStep, 3);
    ASSERT_TRUE(h_->Tap(kPanels + "Step3/hand"));
    ASSERT_EQ(T::CurrentStep, 10);
    ASSERT_TRUE(h_->Tap(kPanels + "Step10/hand"));
    ASSERT_EQ(T::CurrentStep, 4);
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(Tap("Board0"));
    ASSERT_TRUE(h_->RunUntil([] { return !T::isTutorial; }, 5)) << "the served sandwich ends the day";
  }

  // Tries to serve first, then to fill a board, then to move a baked bun, and last to bake a new
  // one, so a sandwich under way is finished before another is begun.
  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood) {
        if (item == 9)
          for (const char* g : {"SodaMachine/Coke1/Glass0", "SodaMachine/Coke2/Glass0", "SodaMachine/Coke2/Glass1",
                                "SodaMachine/Coke3/Glass0", "SodaMachine/Coke3/Glass1", "SodaMachine/Coke3/Glass2"})
            if (ServingSlot* s = Slot(g); s && s->idFood == 9 && Tap(g)) return g;
        if (item != 1 && item != 2) continue;
        for (const char* b : {"Board0", "Board1"})
          if (ServingSlot* s = Slot(b); s && s->idFood == item && Tap(b)) return b;
        // Board state 1 is a bun without meat and 2 a bun with meat. For order 2 one call adds the
        // meat, which makes the slot's id 1, the next adds salad, which makes it 2, and a later
        // call serves it. Salad is held back when the order is 1, so a plain sandwich stays plain.
        for (int i = 0; i < 2; ++i) {
          const std::string b = "Bugger" + std::to_string(i);
          const int board = State(gm.SetState_ListDish_Bugger, b.c_str());
          ServingSlot* s = Slot("Board" + std::to_string(i));
          if (board == 1 && Tap("Meat")) return "Meat";
          if (board == 2 && s && s->idFood == 1 && item == 2 && Tap("Salad")) return "Salad";
        }
        // A done bun stays in the oven until the first board is empty.
        for (const char* o : {"OvenSlot0", "OvenSlot1"}) {
          auto* slot = h_->Find(kKitchen + o)->GetComponent<KitchenStation>();
          if (slot->MeatCompletel && State(gm.SetState_ListDish_Bugger, "Bugger0") == 0 && Tap(o)) return o;
        }
        // Both the first board and the first oven slot must be empty, so buns don't pile up in the
        // oven and burn while a sandwich waits.
        if (State(gm.SetState_ListDish_Bugger, "Bugger0") == 0 && State(gm.SetState_Round_Pan, "Meat0") == 0 &&
            Tap("BunBox"))
          return "BunBox";
      }
    return "";
  }
};

}  // namespace ze::test
