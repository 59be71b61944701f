/*
 * Plays the two kitchens through taps alone. Each player has a scripted first day, which walks the
 * tutorial's steps in order and asserts them, and an Act() that makes at most one successful move
 * per call and returns the name of what it tapped, or an empty string when nothing could be done.
 * Act() serves before it cooks, and cooks only while a seated customer wants dish 1. No progress
 * is remembered between calls: every decision is read from the running game, so game time has to
 * pass between calls for cooking and rolling to move on.
 */
#pragma once
// Players of the sushi bar and the seafood grill by taps only: their first days' tutorial
// panels, then serving tuna sushi, tea, plain fish and soda as seated customers ask.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/KitchenStation.h"
#include "tests/game/kitchen/KitchenPlayer.h"

namespace ze::test {

class KitchenPlayerWithOrders : public KitchenPlayer {
 public:
  using KitchenPlayer::KitchenPlayer;

 protected:
  // A served order entry becomes 0, so asking for id 0 would match customers already served.
  // ServeAny therefore rules out empty slots before it calls this.
  bool Wanted(int id) const {
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood)
        if (item == id) return true;
    return false;
  }
  // Serves the first of `slots` holding a wanted dish.
  std::string ServeAny(std::initializer_list<const char*> slots) {
    // The checks run left to right and the tap comes last, so a slot that is missing, empty or
    // unwanted is never tapped. If the tap itself fails, the search goes on with the next slot.
    for (const char* g : slots)
      if (ServingSlot* s = Slot(g); s && s->idFood != 0 && Wanted(s->idFood) && Tap(g)) return g;
    return "";
  }
};

class SushiPlayer : public KitchenPlayerWithOrders {
 public:
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant4/";
  static inline const std::string kPanels = "Canvas/TutorialRes4/";
  explicit SushiPlayer(std::unique_ptr<Harness>& h) : KitchenPlayerWithOrders(h, kKitchen) {}

  // Level 111: a plate, rice, tuna, the roll, onto the plate, served from the panel.
  void PlaySushiDay() {
    using T = TutorialRes4;
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/PlateStack"));
    ASSERT_TRUE(h_->Tap(kPanels + "Step1/RiceCooker"));
    // Step 2 is the wait for the rice. The step moves to 3 by itself, so the script polls for it
    // instead of tapping.
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 3; }, 15)) << "the rice cooks";
    ASSERT_TRUE(h_->Tap(kPanels + "Step3/Portion0"));
    ASSERT_TRUE(h_->Tap(kPanels + "Step5/Tuna"));
    ASSERT_TRUE(h_->Tap(kPanels + "Step6/Mat"));
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 7; }, 3)) << "the sushi rolls";
    ASSERT_TRUE(h_->Tap(kPanels + "Step7/Mat"));
    ASSERT_EQ(T::CurrentStep, 8);
    // The dish is ready before anyone may have sat down, and serving it needs a customer.
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap(kPanels + "Step8/btnDish1"));
    ASSERT_TRUE(h_->RunUntil([] { return !T::isTutorial; }, 5)) << "the served order ends the day";
  }

  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    std::string served = ServeAny({"SushiPlate0", "SushiPlate1", "SushiPlate2", "SushiPlate3", "TeaMachine/Cup0",
                                   "TeaMachine/Cup1", "TeaMachine/Cup2"});
    if (!served.empty() || !Wanted(1)) return served;
    ItemFood& mat = *ItemFood::intance.get();
    // The plate is laid before any rice is cooked, so a finished sushi has somewhere to go.
    if (State(gm.SetState_ListDish_Bugger, "Bugger0") == 0 && Tap("PlateStack")) return "PlateStack";
    // The mat is tapped twice per sushi: at state 4 to roll it, and once done to move it to the
    // plate. The done case is asked first, and the busy check between them keeps a tap from
    // landing during the roll.
    if (mat.isDone) return Tap("Mat") ? "Mat" : "";
    if (mat.Busy()) return "";
    if (mat.state == 4) return Tap("Mat") ? "Mat" : "";
    if (mat.state == 2) return Tap("Tuna") ? "Tuna" : "";
    if (mat.state == 0) {
      // An empty mat takes the highest-numbered portion left. With portions 0 and 1 present,
      // portion 1 goes first, and the cooker is started only when no portion could be tapped and
      // its state is 0.
      for (const char* p : {"Rice/Portion2", "Rice/Portion1", "Rice/Portion0"})
        if (h_->Find(kKitchen + p) && Tap(p)) return p;
      if (State(gm.SetState_Round_Pan, "Meat0") == 0 && Tap("RiceCooker")) return "RiceCooker";
    }
    return "";
  }
};

class SeafoodPlayer : public KitchenPlayerWithOrders {
 public:
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant5/";
  static inline const std::string kPanels = "Canvas/TutorialRes5/";
  explicit SeafoodPlayer(std::unique_ptr<Harness>& h) : KitchenPlayerWithOrders(h, kKitchen) {}

  // Level 161: a fish fried, onto its dish and served from the panel.
  void PlaySeafoodDay() {
    using T = TutorialRestaurant1;
    ASSERT_TRUE(T::isTutorial);
    ASSERT_EQ(T::CurrentStep, 0);
    ASSERT_TRUE(h_->Tap(kPanels + "Step0/FishTray"));
    // The steps don't follow their numbers: the path is 0, then 27 once the fish is cooked, 4 for
    // serving and 9 for the closing panel.
    ASSERT_TRUE(h_->RunUntil([] { return T::CurrentStep == 27; }, 15)) << "the fish fries";
    ASSERT_TRUE(h_->Tap(kPanels + "Step27/hand"));
    ASSERT_EQ(T::CurrentStep, 4);
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap(kPanels + "Step4/btnDish1"));
    ASSERT_EQ(T::CurrentStep, 9);
    ASSERT_TRUE(h_->Tap(kPanels + "Step9/Ok"));
    ASSERT_FALSE(T::isTutorial) << "the served fish ends the day";
  }

  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    std::string served = ServeAny({"FishDish0", "FishDish1", "FishDish2", "SodaMachine/Glass0", "SodaMachine/Glass1",
                                   "SodaMachine/Glass2"});
    if (!served.empty() || !Wanted(1)) return served;
    auto* pan = h_->Find(kKitchen + "FishPan0")->GetComponent<KitchenStation>();
    // A cooked fish leaves the pan only when the first dish is free.
    if (pan->MeatCompletel && State(gm.SetState_ListDish_Bugger, "Bugger0") == 0) return Tap("FishPan0") ? "FishPan0" : "";
    // A new fish needs both the pan and the dish free. Starting one while the dish is taken could
    // leave a cooked fish with nowhere to go until it burns.
    if (State(gm.SetState_Round_Pan, "Meat0") == 0 && State(gm.SetState_ListDish_Bugger, "Bugger0") == 0)
      return Tap("FishTray") ? "FishTray" : "";
    return "";
  }
};

}  // namespace ze::test
