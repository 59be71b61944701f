/*
 * Chooses one tap at a time from what seated customers want and how far the cooking has got. Act
 * looks through the orders first and serves a finished dish at once; failing that, it takes the
 * next cooking step for a dish somebody asked for. It keeps no plan between calls but reads the
 * station states afresh, so the caller repeats it while the game runs on. PlayDonutDay is separate
 * and follows the tutorial's panels in their fixed order.
 */
#pragma once
// Plays the donut and ice-cream kitchen by taps only: the donut day's tutorial panels,
// then serving plain donuts, vanilla ice creams and coffee as seated customers ask.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/TutorialRes3.h"
#include "game/kitchen/KitchenStation.h"
#include "tests/game/kitchen/KitchenPlayer.h"

namespace ze::test {

class DonutPlayer : public KitchenPlayer {
 public:
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant3/";
  static inline const std::string kPanels = "Canvas/TutorialRes3/";
  explicit DonutPlayer(std::unique_ptr<Harness>& h) : KitchenPlayer(h, kKitchen) {}

  // Level 71's donut day: fry, onto the plate, serve.
  void PlayDonutDay() {
    using T = TutorialRes3;
    // The caller must have started the donut day already and left it at step 0.
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/DonutSource"));
    ASSERT_EQ(T::CurrentStep, 1);
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 2; }, 15)) << "the donut fries";
    // Step 2 comes from the clock, not from a tap, and is still shown on the panel of step 1. This
    // tap then leads straight to step 4.
    ASSERT_TRUE(h_->Tap(kPanels + "Step1/hand"));
    ASSERT_EQ(T::CurrentStep, 4);
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap(kPanels + "Step4/btnDish1"));
    ASSERT_TRUE(h_->RunUntil([] { return !T::isTutorial; }, 5)) << "the served order ends the day";
  }

  // Returns the name of the station tapped, or an empty string when there is nothing to do yet.
  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    bool donut = false, ice = false;
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood) {
        if (item == 18)
          for (const char* g : {"CoffeeMachine/Cup0", "CoffeeMachine/Cup1", "CoffeeMachine/Cup2"})
            if (ServingSlot* s = Slot(g); s && s->idFood == 18 && Tap(g)) return g;
        if (item == 1) {
          donut = true;
          if (ServingSlot* s = Slot("DonutPlate0"); s && s->idFood == 1 && Tap("DonutPlate0")) return "DonutPlate0";
        }
        if (item == 6) {
          ice = true;
          if (ServingSlot* s = Slot("IceTray0"); s && s->idFood == 6 && Tap("IceTray0")) return "IceTray0";
        }
      }
    if (donut) {
      auto* fryer = h_->Find(kKitchen + "Fryer0")->GetComponent<KitchenStation>();
      const int plate = State(gm.SetState_ListDish_Bugger, "Bugger0");
      // A new donut waits for both an empty plate and an empty fryer, so just one is under way.
      if (plate == 0 && State(gm.SetState_Round_Pan, "Meat0") == 0 && Tap("DonutSource")) return "DonutSource";
      if (plate == 0 && fryer->MeatCompletel && Tap("Fryer0")) return "Fryer0";
    }
    if (ice) {
      auto* cooker = h_->Find(kKitchen + "ConeCooker")->GetComponent<KitchenStation>();
      const int tray = State(gm.SetState_ListDish_Hotdog, "Hotdog0");
      const int batch = State(gm.SetState_Square_Pan, "Sausage0");
      if (tray == 0 && h_->Find(kKitchen + "Portion0") && Tap("Portion0")) return "Portion0";
      // Leftover portions are used up before a new batch is baked.
      if (tray == 0 && batch == 0 && !h_->Find(kKitchen + "Portion0") && Tap("ConeCooker")) return "ConeCooker";
      if (cooker->SucsageComplete && Tap("ConeCooker")) return "ConeCooker";
      if (tray == 1 && Tap("Vanilla")) return "Vanilla";
    }
    return "";
  }
};

}  // namespace ze::test
