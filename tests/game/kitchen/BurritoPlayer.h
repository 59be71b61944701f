/*
 * Works in two phases: PlayBurritoDay() follows a fixed chain of tutorial steps, tapping the
 * copies on the panels, and Act() then plays the kitchen's own stations. Act() makes at most one
 * successful tap per call and keeps nothing between calls, reading orders, slots and station
 * states afresh each time. The caller therefore has to loop it and run game time between looks, or
 * cooking and guests never move on.
 */
#pragma once
// Plays the burrito and taco kitchen as a player would, by taps only: the first days'
// tutorial panels, then serving whatever ready dish or glass a seated customer waits for
// and preparing the next burrito (salad only) or plain taco.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/TutorialRes2.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "support/Harness.h"
#include "tests/game/kitchen/KitchenPlayer.h"

namespace ze::test {

class BurritoPlayer : public KitchenPlayer {
 public:
  // Both prefixes end in a slash so that a name can be appended directly. Harness calls need the
  // full path, while the inherited Tap() and Slot() are given names without the prefix.
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant2/";
  static inline const std::string kPanels = "Canvas/TutorialRes2/";
  explicit BurritoPlayer(std::unique_ptr<Harness>& h) : KitchenPlayer(h, kKitchen) {}

  // Level 31's burrito day: plate, tortilla, cheese, onto the plate, salad, serve.
  void PlayBurritoDay() {
    using T = TutorialRes2;
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/DishStack"));
    ASSERT_EQ(T::CurrentStep, 1);
    ASSERT_TRUE(h_->Tap(kPanels + "Step1/Tortilla"));
    ASSERT_EQ(T::CurrentStep, 2);
    // Steps 2 and 4 have no tap to end them; the grill moves them on, so game time must run here,
    // whereas the tapped steps change at once.
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 3; }, 15)) << "the tortilla grills";
    ASSERT_TRUE(h_->Tap(kPanels + "Step3/Cheese"));
    ASSERT_EQ(T::CurrentStep, 4);
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 5; }, 15)) << "the cheese melts";
    // Step 5 goes on showing panel 4, so the hand that lifts the burrito is looked up under Step4.
    ASSERT_TRUE(h_->Tap(kPanels + "Step4/hand"));
    ASSERT_EQ(T::CurrentStep, 6);
    ASSERT_TRUE(h_->Tap(kPanels + "Step6/Salad"));
    ASSERT_EQ(T::CurrentStep, 7);
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap(kPanels + "Step7/btnDish1"));
    ASSERT_TRUE(h_->RunUntil([] { return !T::isTutorial; }, 5)) << "the served order ends the day";
  }

  // One look at the counter: serve, else prepare. Returns what was tapped ("" for waiting).
  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    bool burrito = false, taco = false;
    // Serving returns at once, so preparation starts only when no order can be served on this
    // look. The flags gather what is still wanted: with orders 2 and 7 and neither ready, both are
    // set and the burrito is tried first.
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood) {
        if (item == 12)
          for (const char* g : {"SodaMachine/Glasses/Glass0", "SodaMachine/Glasses/Glass1", "SodaMachine/Glasses/Glass2"})
            if (ServingSlot* s = Slot(g); s && s->idFood == 12 && Tap(g)) return g;
        if (item == 2) {
          burrito = true;
          if (ServingSlot* s = Slot("BurritoPlate0"); s && s->idFood == 2 && Tap("BurritoPlate0"))
            return "BurritoPlate0";
        }
        if (item == 7) {
          taco = true;
          if (ServingSlot* s = Slot("TacoPlate0"); s && s->idFood == 7 && Tap("TacoPlate0"))
            return "TacoPlate0";
        }
      }
    // As used below, plate 0 calls for a dish, 1 is a dish waiting for its burrito and 2 is ready
    // for salad; grill 0 is free and 1 holds a tortilla.
    const int plate = State(gm.SetState_ListDish_Bugger, "Bugger0");
    const int grill = State(gm.SetState_Round_Pan, "Meat0");
    auto* st = h_->Find(kKitchen + "Grill0")->GetComponent<KitchenStation>();
    if (burrito) {
      if (plate == 0 && Tap("DishStack")) return "DishStack";
      if (grill == 0 && !st->burn && plate == 1 && Tap("Tortilla")) return "Tortilla";
      if (grill == 1 && st->BurritoComplete && Tap("Cheese")) return "Cheese";
      if (st->CheeseComplete && plate == 1 && Tap("Grill0")) return "Grill0";
      if (plate == 2 && Tap("Salad")) return "Salad";
    }
    if (taco) {
      const int tacoPlate = State(gm.SetState_ListDish_Hotdog, "Hotdog0");
      const int pan = State(gm.SetState_Square_Pan, "Sausage0");
      auto* meat = h_->Find(kKitchen + "MeatPan0")->GetComponent<KitchenStation>();
      // A dish is fetched for the taco only while the burrito plate is taken. With both at 0 and
      // both foods ordered, the first look fetches the burrito's dish and a later one the taco's.
      if (tacoPlate == 0 && plate != 0 && Tap("DishStack")) return "DishStack";
      if (tacoPlate == 1 && Tap("TacoShells")) return "TacoShells";
      if (pan == 0 && tacoPlate == 2 && Tap("RawMeat")) return "RawMeat";
      if (meat->MeatCompletel && tacoPlate == 2 && Tap("MeatPan0")) return "MeatPan0";
    }
    return "";
  }
};

}  // namespace ze::test
