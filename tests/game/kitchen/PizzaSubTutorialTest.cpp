// The pizza and sandwich restaurants' tutorials: start rows by level and menu, the catch-up
// keys (the soup's at 287 too), the pizza tutorial's oven reset, the sandwich hands' board
// target, and every panel of the level plan showing once and leading on.
#include <set>
#include <string>
#include <vector>

#include "Kitchen67Fixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/kitchen/DragButton7.h"
#include "game/play/ImageSW.h"

namespace ze {
namespace {

using S = GameSetting;

// Boots a kitchen at a chosen level, menu and set of saved keys, then reads the tutorial's static
// state and the panels under the Canvas. Most tests here boot several times, so each case passes
// its own keys.
class PizzaSubTutorial : public Kitchen67Test {
 protected:
  // The key list is taken by value because one key is added to it. TutorialDay1 marks the burger
  // kitchen's first day as done, so a boot here looks like a player who is past it.
  void BootAt(int restaurant, int level, int f1, int f2, int f3, std::vector<std::string> keys) {
    keys.push_back("TutorialDay1");
    Boot67(restaurant, {.level = level, .food1 = f1, .food2 = f2, .food3 = f3, .keys = keys});
  }
  // Needs a Canvas, but the panel itself may be missing, which gives null. A panel that exists may
  // still be hidden, so callers check that themselves.
  GameObject* Panel(int r, int n) {
    Transform* t =
        GameObject::Find("Canvas")->transform()->Find("TutorialRes" + std::to_string(r) + "/Step" + std::to_string(n));
    return t ? t->gameObject() : nullptr;
  }
  // Returns the lowest numbered panel that is visible, from 0 to 11, or -1 when none is. With two
  // up at once it would report just the lower one.
  int ShownPanel(int r) {
    for (int i = 0; i < 12; ++i)
      if (GameObject* p = Panel(r, i); p && p->activeInHierarchy()) return i;
    return -1;
  }
  std::string P(int r, const std::string& path) { return "Canvas/TutorialRes" + std::to_string(r) + "/" + path; }
};

TEST_F(PizzaSubTutorial, StartRowsByLevelAndMenu) {
  // The step is compared only where a tutorial is expected to run; the 0 in the other rows is a
  // filler.
  struct Case {
    int r, level, f1, f2, f3;
    std::vector<std::string> keys;
    bool runs;
    int step;
  };
  const std::vector<std::string> day6 = {"TutorialPizzaDay1", "TutorialChicken"};
  const std::vector<std::string> day7 = {"TutorialSubwayDay1", "TutorialSalad7"};
  // Rows 223 and 224 share menu and keys and differ by level alone: the panel belongs to the level
  // that brings the ingredient, so 224 starts nothing. The sandwich rows 287 and 288 show the same
  // edge for step 9.
  for (const Case& c : {Case{6, 221, 1, 1, 0, {}, true, 0}, Case{6, 223, 2, 1, 0, day6, true, 8},
                        Case{6, 224, 2, 1, 0, day6, false, 0}, Case{6, 226, 3, 1, 0, day6, true, 9},
                        Case{6, 230, 5, 1, 0, day6, true, 11}, Case{7, 281, 2, 0, 0, {}, true, 0},
                        Case{7, 283, 2, 1, 0, day7, true, 5}, Case{7, 287, 4, 1, 1, day7, true, 9},
                        Case{7, 288, 4, 1, 1, day7, false, 0}}) {
    SCOPED_TRACE(c.level);
    BootAt(c.r, c.level, c.f1, c.f2, c.f3, c.keys);
    const bool runs = c.r == 6 ? TutorialRes6::isTutorial : TutorialRes7::isTutorial;
    EXPECT_EQ(runs, c.runs);
    if (c.runs) {
      EXPECT_EQ(c.r == 6 ? TutorialRes6::CurrentStep : TutorialRes7::CurrentStep, c.step);
    }
  }
}

TEST_F(PizzaSubTutorial, CatchUpKeysByLevel) {
  struct Case {
    int r, level;
    std::vector<const char*> set, unset;
  };
  // All rows boot with no tutorial keys but TutorialDay1, so the keys found were written by the
  // boot itself. An ingredient counts as learnt once its level is passed: at 287 the soup's key is
  // still unset because its panel is due there, and at 288 it is set.
  for (const Case& c : {Case{6, 224, {"TutorialPizzaDay1", "TutorialChicken", "TutorialMozarella"}, {"TutorialPeppers"}},
                        Case{6, 231, {"TutorialPeppers", "TutorialMushroom", "TutorialPepperoni"}, {}},
                        Case{7, 287, {"TutorialSubwayDay1", "TutorialSalad7", "TutorialTomato7"}, {"TutorialSoup7"}},
                        Case{7, 288, {"TutorialDonut7", "TutorialCheese7", "TutorialSoup7"}, {}}}) {
    SCOPED_TRACE(c.level);
    BootAt(c.r, c.level, 4, 1, 1, {});
    for (const char* k : c.set) EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
    for (const char* k : c.unset) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
  }
  // Past the soup's level the sandwich kitchen places no tutorial at all.
  EXPECT_FALSE(GameObject::Find("TutorialRes7"));
}

TEST_F(PizzaSubTutorial, StepSevenEmptiesTheFirstOven) {
  BootAt(6, 221, 1, 0, 0, {});
  ASSERT_TRUE(TutorialRes6::isTutorial);
  // The state entry, the done flag and the picture are set by hand to imitate a baked pizza. They
  // are separate pieces of state, so step 7 has to clear all three for the oven to be usable
  // again.
  gm().SetState_Square_Pan["Sausage0"] = 1;
  Obj("Oven0")->GetComponent<KitchenStation>()->SucsageComplete = true;
  Obj("Oven0/PizzaCook")->SetActive(true);
  TutorialRes6::SetStep(7);
  EXPECT_EQ(ShownPanel(6), 7);
  EXPECT_EQ(State(gm().SetState_Square_Pan, "Sausage0"), 0);
  EXPECT_FALSE(Obj("Oven0")->GetComponent<KitchenStation>()->SucsageComplete);
  EXPECT_FALSE(Shown("Oven0/PizzaCook"));
  // The one Ok writes both the pizza day's key and the chicken's.
  ASSERT_TRUE(h->Tap(P(6, "Step7/Ok")));
  EXPECT_FALSE(TutorialRes6::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialPizzaDay1"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialChicken"));
}

TEST_F(PizzaSubTutorial, TheSandwichHandsAimAtTheFirstBoard) {
  BootAt(7, 281, 2, 0, 0, {});
  ASSERT_TRUE(TutorialRes7::isTutorial);
  ImageSW* first = Obj("Board0/Subway")->GetComponent<ImageSW>();
  // Both hands, for the meat step and the salad step, must carry exactly one target, the first
  // board's picture set. The size check rules out a hand that also aims at other boards.
  for (int step : {3, 10}) {
    TutorialRes7::SetStep(step);
    EXPECT_EQ(ShownPanel(7), step);
    auto* hand = h->Find(P(7, "Step" + std::to_string(step) + "/hand"))->GetComponent<DragButton7>();
    ASSERT_EQ(hand->sw.size(), 1u);
    EXPECT_EQ(hand->sw[0].get(), first) << step;
  }
}

TEST_F(PizzaSubTutorial, EveryPanelOfTheLevelPlanShowsAndLeadsOn) {
  // One row per restaurant: the level range to sweep, the keys its panels may write and the panels
  // expected over the whole range.
  struct Plan {
    int r, first, last;
    std::vector<const char*> keys;
    std::set<int> panels;
  };
  for (const Plan& plan :
       {Plan{6, 222, 280, {"TutorialMozarella", "TutorialPeppers", "TutorialMushroom", "TutorialPepperoni"}, {8, 9, 10, 11}},
        Plan{7, 282, 300, {"TutorialDonut7", "TutorialCheese7", "TutorialTomato7", "TutorialSoup7"}, {5, 6, 7, 9}}}) {
    // The first-day keys are there from the start, so the sweep meets the ingredient panels and
    // not the first-day script.
    std::vector<std::string> keys = plan.r == 6 ? std::vector<std::string>{"TutorialPizzaDay1", "TutorialChicken"}
                                                : std::vector<std::string>{"TutorialSubwayDay1", "TutorialSalad7"};
    std::set<int> shown;
    for (int level = plan.first; level <= plan.last; ++level) {
      SCOPED_TRACE(level);
      // Fills the FoodID values for this level, which the boot on the next line passes on as the
      // menu; without it the menu would be the previous level's.
      LoadData::LoadFood(level);
      BootAt(plan.r, level, S::FoodID1, S::FoodID2, S::FoodID3, keys);
      const bool runs = plan.r == 6 ? TutorialRes6::isTutorial : TutorialRes7::isTutorial;
      if (!runs) continue;
      const int step = plan.r == 6 ? TutorialRes6::CurrentStep : TutorialRes7::CurrentStep;
      shown.insert(step);
      // Setting the step it is already on brings the panel up at once, so the check on the next
      // line needs no game time to pass.
      plan.r == 6 ? TutorialRes6::SetStep(step) : TutorialRes7::SetStep(step);
      ASSERT_EQ(ShownPanel(plan.r), step);
      ASSERT_TRUE(h->Tap(P(plan.r, "Step" + std::to_string(step) + "/Ok")));
      EXPECT_FALSE(plan.r == 6 ? TutorialRes6::isTutorial : TutorialRes7::isTutorial);
      // Keys written by this level's panel go into the following boots, as they would in one
      // player's save going up the levels.
      for (const char* key : plan.keys)
        if (PlayerPrefs::HasKey(key)) keys.push_back(key);
    }
    // Comparing whole sets catches a panel that never came as well as one nobody planned.
    EXPECT_EQ(shown, plan.panels) << "restaurant " << plan.r;
  }
}

}  // namespace
}  // namespace ze
