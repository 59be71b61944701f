#pragma once
// Plays the burger kitchen as a player would, by taps only: the first day's tutorial
// through its copies, then serving whatever ready dish a seated customer waits for and
// preparing the next burger.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/TutorialController.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "support/Harness.h"
#include "tests/game/kitchen/KitchenPlayer.h"

namespace ze::test {

class BurgerPlayer : public KitchenPlayer {
 public:
  static inline const std::string kKitchen = "Canvas/Kitchen/Restaurant1/";
  explicit BurgerPlayer(std::unique_ptr<Harness>& h) : KitchenPlayer(h, kKitchen) {}

  // The first day, step by step: a burger, the tip, a drink, until the tutorial ends.
  void PlayFirstDay() {
    using TC = TutorialController;
    GameManage* gm = GameManage::instance.get();
    ASSERT_TRUE(TC::isTutorial);
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step0/Bun1"));
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step1/MeatTray"));
    ASSERT_TRUE(h_->RunUntil([&] { return TC::CurrentStep == 3; }, 10));
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step2/hand"));
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step4/btnDish1"));
    ASSERT_TRUE(h_->RunUntil([&] { return gm->coins[0]->activeSelf(); }, 10)) << "the tip is left";
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step5/hand"));
    ASSERT_TRUE(h_->RunUntil([&] { return TC::CurrentStep == 7; }, 20)) << "the second customer orders a drink";
    ASSERT_TRUE(h_->RunUntil([&] { return Seated().size() == 1; }, 20));
    ASSERT_TRUE(h_->Tap("Canvas/Tutorial/Step7/Coke"));
    ASSERT_TRUE(h_->RunUntil([&] { return !TC::isTutorial; }, 30)) << "the third customer ends the first day";
  }

  // One look at the counter: serve a ready dish somebody waits for, else prepare the next
  // burger. Returns what was tapped ("" for waiting).
  std::string Act() override {
    GameManage& gm = *GameManage::instance.get();
    bool wantsBurger = false;
    for (PlayerController* c : Seated())
      for (int item : c->_orderFood) {
        if (item == 8)
          for (const char* g : {"CokeMachine/Coke1/Glass0", "CokeMachine/Coke2/Glass0", "CokeMachine/Coke2/Glass1"})
            if (ServingSlot* s = Slot(g); s && s->idFood == 8 && h_->Tap(kKitchen + g)) return g;
        if (item == 1) {
          wantsBurger = true;
          if (ServingSlot* s = Slot("Plate0"); s && s->idFood == 1 && h_->Tap(kKitchen + "Plate0")) return "Plate0";
        }
      }
    if (!wantsBurger) return "";
    const int plate = State(gm.SetState_ListDish_Bugger, "Bugger0");
    const int pan = State(gm.SetState_Round_Pan, "Meat0");
    auto* station = h_->Find(kKitchen + "RoundPan0")->GetComponent<KitchenStation>();
    if (plate == 0 && h_->Tap(kKitchen + "Bun1")) return "Bun1";
    if (pan == 0 && plate == 1 && h_->Tap(kKitchen + "MeatTray")) return "MeatTray";
    if (station->MeatCompletel && plate == 1 && h_->Tap(kKitchen + "RoundPan0")) return "RoundPan0";
    return "";
  }
};

}  // namespace ze::test
