// The sushi and seafood restaurants' tutorials: their start rows, the sushi first day by
// taps on its panels, the bin and menu-board day, the seafood first day up to its served
// fish, the catch-up keys, and every ingredient panel of the level plan showing and
// leading on.
#include <set>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "engine/ui/Text.h"

namespace ze {
namespace {

using S = GameSetting;
using T4 = TutorialRes4;
using T5 = TutorialRestaurant1;

// Boots either restaurant with its lessons still to come. The two tutorials keep separate static
// state, so tests pick T4 for restaurant 4 and T5 for restaurant 5, while the panel helpers follow
// name_, which BootAt sets.
class SushiSeafoodTutorial : public KitchenTest {
 protected:
  // The keys are taken by value because the burger restaurant's first-day key is added to them.
  // name_ must be set here before any panel is looked up, since Panel and P build their paths from
  // it. Cooking times of 5 seconds keep the waits in the tests short.
  void BootAt(int restaurant, int level, int f1, int f2, int f3, std::vector<std::string> keys) {
    keys.push_back("TutorialDay1");
    for (int* u : {&S::RiceUp, &S::TunaUp, &S::PanSushiUp, &S::PanSoupUp, &S::TeaUp, &S::TeaMachineUp, &S::FishUp,
                   &S::ShrimpUp, &S::Soda3Up, &S::CokeMachineUp, &S::SoupMachineUp, &S::SoupUp2})
      *u = 1;
    S::TimeRice = S::TimeSoup = S::TimeTea = S::TimeFish = S::TimeShrimp = S::TimeMachinCoke = S::TimeSoup2 = 5;
    name_ = restaurant == 4 ? "TutorialRes4" : "TutorialRes5";
    Boot({.restaurant = restaurant, .level = level, .food1 = f1, .food2 = f2, .food3 = f3, .tutorialsDone = false,
          .keys = keys});
  }
  // Gives null when the overlay or the step is absent, so ShownPanel reports -1 both for a missing
  // tutorial and for one whose panel is still pending.
  GameObject* Panel(int n) {
    Transform* t = GameObject::Find("Canvas")->transform()->Find(name_ + "/Step" + std::to_string(n));
    return t ? t->gameObject() : nullptr;
  }
  int ShownPanel() {
    // Steps run from 0 to 27, the last being the seafood step with the hand. The lowest visible
    // one is returned.
    for (int i = 0; i < 28; ++i)
      if (GameObject* p = Panel(i); p && p->activeInHierarchy()) return i;
    return -1;
  }
  std::string P(const std::string& path) { return "Canvas/" + name_ + "/" + path; }
  // A customer counts only once its first order entry is filled, because the serving step needs
  // somebody who is asking for food.
  bool Seated() {
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Player"))
      if (auto* pc = g->GetComponent<PlayerController>(); pc && pc->_orderFood[0] != 0) return true;
    return false;
  }
  std::string name_;
};

TEST_F(SushiSeafoodTutorial, StartRowsByLevelAndMenu) {
  struct Case {
    int restaurant, level, f1, f2, f3;
    std::vector<std::string> keys;
    bool runs;
    int step, panel;
  };
  // A row with runs true and panel -1 is a pending lesson: the step is chosen but its panel is not
  // yet shown. The two level 130 rows share one menu and differ by keys: without the salmon key
  // step 12 is due, and with it the soup's step 16 is.
  const std::vector<Case> cases{
      {4, 111, 1, 0, 0, {}, true, 0, 0},
      {4, 112, 1, 0, 0, {"TutorialDay1Res4"}, true, 9, 9},
      {4, 130, 3, 1, 0, {"TutorialDay1Res4", "TutorialDay2Res4"}, true, 12, -1},  // salmon before soup
      {4, 130, 3, 1, 0, {"TutorialSalmon"}, true, 16, -1},
      {4, 150, 6, 2, 0, {"TutorialSeaweed"}, true, 17, -1},
      {4, 150, 6, 2, 0, {"TutorialSeaweed", "TutorialOnion"}, false, 0, -1},  // no overlay at all
      {5, 161, 0, 0, 0, {}, true, 0, 0},
      {5, 162, 0, 1, 0, {}, true, 20, -1},
      {5, 200, 3, 3, 1, {}, false, 0, -1},  // every key below 200 is written as it shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.keys.size()));
    BootAt(c.restaurant, c.level, c.f1, c.f2, c.f3, c.keys);
    const bool runs = c.restaurant == 4 ? T4::isTutorial : T5::isTutorial;
    EXPECT_EQ(runs, c.runs);
    // The step is compared only while a tutorial runs; a row with runs false just carries 0 as a
    // filler.
    if (c.runs) {
      EXPECT_EQ(c.restaurant == 4 ? T4::CurrentStep : T5::CurrentStep, c.step);
    }
    EXPECT_EQ(ShownPanel(), c.panel);
  }
  // None of the rows passes these keys in, so finding them after the level 200 row shows that the
  // game wrote them itself.
  for (const char* key : {"TutorialSeafoodDay1", "TutorialShrimp", "TutorialMazine", "TutorialSalad", "TutorialSoup",
                          "TutorialLemon", "TutorialLettuce"})
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(SushiSeafoodTutorial, TheSushiFirstDayByTapsOnItsPanels) {
  BootAt(4, 111, 1, 0, 0, {});
  ASSERT_EQ(ShownPanel(), 0);
  ASSERT_TRUE(h->Tap(P("Step0/PlateStack")));
  EXPECT_EQ(T4::CurrentStep, 1);
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 1);
  ASSERT_TRUE(h->Tap(P("Step1/RiceCooker")));
  EXPECT_EQ(T4::CurrentStep, 2);
  // Step 2 has no panel of its own on screen: panel 1 stays, with a new text and its hand hidden,
  // while the rice cooks.
  EXPECT_EQ(ShownPanel(), 1);
  EXPECT_EQ(h->TextOf(P("Step1/ImgChar/bubble/Text")), "Now tap the rice to start a sushi roll.");
  EXPECT_FALSE(Panel(1)->FindChild("hand")->activeSelf());
  ASSERT_TRUE(h->Tap(P("Step1/RiceCooker")));  // cooking: not started twice
  ASSERT_TRUE(h->RunUntil([] { return T4::CurrentStep == 3; }, 8)) << "the rice cooks";
  ASSERT_TRUE(h->Tap(P("Step3/Portion0")));
  // Step 4 is skipped: taking the portion leads from 3 straight to 5. The real mat and the real
  // portion change too, so the panel's buttons drive the kitchen behind them.
  EXPECT_EQ(T4::CurrentStep, 5);
  EXPECT_EQ(ItemFood::intance->state, 2);
  EXPECT_FALSE(Obj("Rice/Portion0")->activeSelf());
  ASSERT_TRUE(h->Tap(P("Step5/Tuna")));
  EXPECT_EQ(T4::CurrentStep, 6);
  ASSERT_TRUE(h->Tap(P("Step6/Mat")));
  ASSERT_TRUE(h->RunUntil([] { return T4::CurrentStep == 7; }, 2)) << "the sushi rolls";
  ASSERT_TRUE(h->Tap(P("Step7/Mat")));
  EXPECT_EQ(T4::CurrentStep, 8);
  EXPECT_EQ(Slot("SushiPlate0")->idFood, 1);
  ASSERT_TRUE(h->RunUntil([this] { return Seated(); }, 30)) << "a customer orders";
  Shot("sushi_day1_serve");
  ASSERT_TRUE(h->Tap(P("Step8/btnDish1")));
  h->Step(2);
  EXPECT_FALSE(T4::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay1Res4"));
  EXPECT_EQ(GameObject::Find("Canvas")->transform()->Find("TutorialRes4"), nullptr) << "the lesson is removed";
  EXPECT_EQ(Slot("SushiPlate0")->idFood, 0);
  EXPECT_FALSE(Obj("SushiPlate0/Dish")->activeSelf());
  EXPECT_FALSE(Obj("SushiPlate0/Sushi")->activeSelf());
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 0) << "the real plate is free again";
}

TEST_F(SushiSeafoodTutorial, TheSecondDaysBinAndMenuBoard) {
  BootAt(4, 112, 1, 0, 0, {"TutorialDay1Res4"});
  ASSERT_EQ(T4::CurrentStep, 9);
  // The tuna goes onto the mat without rice, which gives the double tap something it could throw
  // away.
  ASSERT_TRUE(Tap("Tuna"));
  ASSERT_TRUE(Tap("Mat"));
  h->RunSeconds(0.1f);
  ASSERT_TRUE(Tap("Mat"));
  EXPECT_EQ(T4::CurrentStep, 10) << "the double tap only moves the lesson on";
  // State 0 is an empty mat, so 12 shows that the ingredient was not binned during the lesson.
  EXPECT_EQ(ItemFood::intance->state, 12);
  ASSERT_TRUE(h->Tap(P("Step10/Ok")));
  EXPECT_EQ(T4::CurrentStep, 11);
  ASSERT_TRUE(h->Tap("Canvas/MenuBoard"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay2Res4"));
  EXPECT_FALSE(T4::isTutorial);
}

TEST_F(SushiSeafoodTutorial, TheSeafoodFirstDayServesItsFish) {
  BootAt(5, 161, 0, 0, 0, {});
  ASSERT_EQ(ShownPanel(), 0);
  ASSERT_TRUE(h->Tap(P("Step0/FishTray")));
  EXPECT_EQ(T5::CurrentStep, 2);
  EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 1);
  ASSERT_TRUE(h->RunUntil([] { return T5::CurrentStep == 27; }, 8)) << "the fish fries";
  ASSERT_TRUE(h->Tap(P("Step27/hand")));
  EXPECT_EQ(T5::CurrentStep, 4);
  // The dish is marked taken although its own fish stays hidden, so nothing else can be put there
  // while the panel shows the copy.
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 3);
  EXPECT_FALSE(Obj("FishDish0/Fish")->activeSelf()) << "the panel's copy stands for the dish";
  EXPECT_EQ(Panel(4)->FindChild("btnDish1")->GetComponent<ServingSlot>()->idFood, 1);
  ASSERT_TRUE(h->RunUntil([this] { return Seated(); }, 30)) << "a customer orders";
  ASSERT_TRUE(h->Tap(P("Step4/btnDish1")));
  EXPECT_EQ(T5::CurrentStep, 9);
  // Serving from the panel's copy must clear the real dish as well, both its food id and its
  // place.
  EXPECT_EQ(Slot("FishDish0")->idFood, 0);
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 0);
  // A fish left in the pan would burn in time. Waiting 14 seconds more shows that the panel's hand
  // really emptied the pan.
  h->RunSeconds(14);
  EXPECT_FALSE(Station("FishPan0")->burn);
}

// Walks every level of each band in order, carrying the keys forward as a player's save would, and
// collects the steps that come up.
TEST_F(SushiSeafoodTutorial, EveryIngredientPanelOfTheLevelPlanShowsAndLeadsOn) {
  struct Band { int restaurant, from, to; std::vector<std::string> start; std::vector<const char*> keys; std::set<int> panels; };
  const std::vector<Band> bands{
      {4, 113, 160, {"TutorialDay1Res4", "TutorialDay2Res4"},
       {"TutorialSalmon", "TutorialGinger", "TutorialAvocado", "TutorialSeaweed", "TutorialSoup", "TutorialOnion"},
       {12, 13, 14, 15, 16, 17}},
      {5, 162, 220, {"TutorialSeafoodDay1"},
       {"TutorialShrimp", "TutorialMazine", "TutorialLettuce", "TutorialSoup", "TutorialSalad", "TutorialLemon"},
       {20, 21, 22, 23, 24, 25}},
  };
  for (const Band& b : bands) {
    struct Menu { int f1, f2, f3; };
    // Indexed by the level number itself, hence one more than the last level: 161 entries for the
    // band that ends at 160. Those below the first level stay unread.
    std::vector<Menu> menus(size_t(b.to + 1));
    BootAt(b.restaurant, b.from, 1, 0, 0, {});
    // LoadFood leaves its menu in shared static fields that the next call overwrites, so each menu
    // is copied out before the levels are booted.
    for (int level = b.from; level <= b.to; ++level) {
      LoadData::LoadFood(level);
      menus[size_t(level)] = {S::FoodID1, S::FoodID2, S::FoodID3};
    }
    std::set<std::string> keys(b.start.begin(), b.start.end());
    std::set<int> shown;
    for (int level = b.from; level <= b.to; ++level) {
      SCOPED_TRACE(level);
      const Menu m = menus[size_t(level)];
      BootAt(b.restaurant, level, m.f1, m.f2, m.f3, {keys.begin(), keys.end()});
      const bool runs = b.restaurant == 4 ? T4::isTutorial : T5::isTutorial;
      // Keys can be written during the start itself, even when no lesson runs, so they are
      // gathered before the early continue.
      for (const char* key : b.keys)
        if (PlayerPrefs::HasKey(key)) keys.insert(key);
      if (!runs) continue;
      const int step = b.restaurant == 4 ? T4::CurrentStep : T5::CurrentStep;
      shown.insert(step);
      // Setting the step already chosen brings its pending panel up at once, without waiting for
      // the goal popup to leave.
      b.restaurant == 4 ? T4::SetStep(step) : T5::SetStep(step);
      ASSERT_EQ(ShownPanel(), step);
      ASSERT_TRUE(h->Tap(P("Step" + std::to_string(step) + "/Ok")));
      EXPECT_FALSE(b.restaurant == 4 ? T4::isTutorial : T5::isTutorial);
      // The tap on Ok writes the lesson's key. Without gathering it here, the next level would
      // offer the same lesson again.
      for (const char* key : b.keys)
        if (PlayerPrefs::HasKey(key)) keys.insert(key);
    }
    // Comparing whole sets catches both a planned panel that never came up and a step that should
    // not have.
    EXPECT_EQ(shown, b.panels) << "restaurant " << b.restaurant;
  }
}

}  // namespace
}  // namespace ze
