// The donut restaurant's tutorial: start rows, the in-panel steps of the two days, the
// ice-cream day by taps on its panels, and every topping panel of the level plan.
#include <set>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/TutorialHand.h"
#include "game/flow/TutorialRes3.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
using T = TutorialRes3;

class DonutTutorial : public KitchenTest {
 protected:
  void BootAt(int level, int f1, int f2, std::vector<std::string> keys) {
    // Added to each boot, so a test lists only the donut restaurant's own keys. The list is taken
    // by value and the caller's copy stays as it was.
    keys.push_back("TutorialDay1");
    Boot({.restaurant = 3, .level = level, .food1 = f1, .food2 = f2, .food3 = 0, .tutorialsDone = false,
          .keys = keys});
  }
  // Gives null for a panel that doesn't exist, which ShownPanel passes over.
  GameObject* Panel(int n) {
    Transform* t = GameObject::Find("Canvas")->transform()->Find("TutorialRes3/Step" + std::to_string(n));
    return t ? t->gameObject() : nullptr;
  }
  int ShownPanel() {
    // Finds the lowest panel that is really visible, parents included, or -1. The range covers the
    // steps up to 17, the last topping panel.
    for (int i = 0; i < 18; ++i)
      if (GameObject* p = Panel(i); p && p->activeInHierarchy()) return i;
    return -1;
  }
  std::string P(const std::string& path) { return "Canvas/TutorialRes3/" + path; }
};

TEST_F(DonutTutorial, StartRowsByLevelAndMenu) {
  struct Case {
    int level, f1, f2;
    std::vector<std::string> keys;
    bool runs;
    int step, panel;
  };
  // The latest key decides: DonutTopping2 alone leads to step 13, although neither the day keys
  // nor DonutTopping1 are there. The topping rows run with no panel visible yet (-1), while the
  // two days show theirs at once.
  const std::vector<Case> cases{
      {71, 1, 1, {}, true, 0, 0},
      {72, 1, 1, {"TutorialDay1Res3"}, true, 5, 5},
      {72, 1, 1, {"TutorialDay1Res3", "TutorialDay2Res3"}, false, 0, -1},
      {84, 3, 2, {"TutorialDay1Res3", "TutorialDay2Res3", "DonutTopping1"}, true, 12, -1},
      {84, 3, 2, {"DonutTopping2"}, true, 13, -1},
      {103, 4, 5, {}, true, 14, -1},
      {103, 4, 5, {"Topping3"}, false, 0, -1},  // no panel at all once the last one was seen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.keys.size()));
    BootAt(c.level, c.f1, c.f2, c.keys);
    EXPECT_EQ(T::isTutorial, c.runs);
    // A row that doesn't run has no expected step; its 0 is not compared.
    if (c.runs) {
      EXPECT_EQ(T::CurrentStep, c.step);
    }
    EXPECT_EQ(ShownPanel(), c.panel);
  }
}

TEST_F(DonutTutorial, TheDonutDaysInPanelStep) {
  BootAt(71, 1, 1, {});
  ASSERT_TRUE(h->Tap(P("Step0/DonutSource")));
  EXPECT_EQ(T::CurrentStep, 1);
  EXPECT_FALSE(Panel(1)->FindChild("hand")->activeSelf());
  ASSERT_TRUE(h->RunUntil([] { return T::CurrentStep == 2; }, 10)) << "the donut fries";
  // One panel serves steps 1 and 2: its hand hides while the donut fries and returns with new text
  // when it is done.
  EXPECT_EQ(ShownPanel(), 1);
  EXPECT_EQ(h->TextOf(P("Step1/ImgChar/bubble/Text")), "Great! Now tap the donut to put it on a plate.");
  EXPECT_TRUE(Panel(1)->FindChild("hand/ImgArrow")->activeSelf());
  // Longer than the 12 s of a normal burn countdown.
  h->RunSeconds(13);
  EXPECT_FALSE(Station("Fryer0")->burn) << "no burning in the tutorial";
  ASSERT_TRUE(h->Tap(P("Step1/hand")));
  EXPECT_EQ(T::CurrentStep, 4);
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 1);
  // The real plate holds the donut, and the panel's own dish button has the same dish id, so
  // serving from the panel matches the order.
  EXPECT_EQ(Panel(4)->FindChild("btnDish1")->GetComponent<ServingSlot>()->idFood, 1);
}

TEST_F(DonutTutorial, TheIceCreamDayByTapsOnItsPanels) {
  BootAt(72, 1, 1, {"TutorialDay1Res3"});
  ASSERT_EQ(T::CurrentStep, 5);
  ASSERT_TRUE(h->Tap(P("Step5/hand")));  // the cooker
  EXPECT_EQ(T::CurrentStep, 6);
  // Panel 5 stays up for steps 5 to 7 and only swaps its texts and arrow.
  EXPECT_TRUE(Panel(5)->FindChild("ImgChar/bubble/Text2")->activeSelf());
  EXPECT_FALSE(Panel(5)->FindChild("hand/ImgArrow")->activeSelf());
  ASSERT_TRUE(h->RunUntil([] { return T::CurrentStep == 7; }, 10)) << "the cones bake";
  EXPECT_TRUE(Panel(5)->FindChild("ImgChar/bubble/Text3")->activeSelf());
  EXPECT_FALSE(Panel(5)->FindChild("ImgChar/bubble/Text2")->activeSelf());
  // The panel's hand is a station of its own and has to be marked as finished too, because the
  // next tap goes to it and not to the real cooker.
  EXPECT_TRUE(Panel(5)->FindChild("hand")->GetComponent<KitchenStation>()->SucsageComplete);
  ASSERT_TRUE(h->Tap(P("Step5/hand")));
  EXPECT_EQ(T::CurrentStep, 8);
  EXPECT_TRUE(Obj("Portion0")->activeSelf());
  EXPECT_FALSE(Station("ConeCooker")->SucsageComplete);
  ASSERT_TRUE(h->Tap(P("Step8/Portion0")));
  EXPECT_EQ(T::CurrentStep, 9);
  EXPECT_FALSE(Obj("Portion0")->activeSelf()) << "the real portion goes with the copy";
  EXPECT_EQ(State(gm().SetState_ListDish_Hotdog, "Hotdog0"), 1);
  ASSERT_TRUE(h->Tap(P("Step9/Vanilla")));
  EXPECT_EQ(T::CurrentStep, 10);
  EXPECT_EQ(Slot("IceTray0")->idFood, 6);
  // The copy serves the ice cream: the day ends with its own key, the real tray empties.
  PlayNeighbours::Finish("TutorialRes3", "TutorialDay1Res3");
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay2Res3"));
  EXPECT_FALSE(Obj("IceTray0/Cream")->activeSelf());
  EXPECT_EQ(Slot("IceTray0")->idFood, 0);
}

TEST_F(DonutTutorial, EveryToppingPanelOfTheLevelPlanShowsAndLeadsOn) {
  struct Menu {
    int f1, f2;
  };
  // Indexed by the level itself, hence 111 places for levels up to 110; those below 73 stay
  // unused.
  std::vector<Menu> menus(111);
  BootAt(73, 1, 1, {});
  for (int level = 73; level <= 110; ++level) {
    // LoadFood leaves its result in the shared FoodID fields, so each menu is copied out before
    // the boots below begin.
    LoadData::LoadFood(level);
    menus[size_t(level)] = {S::FoodID1, S::FoodID2};
  }
  // Grows from level to level like one player's saved progress, starting with both tutorial days
  // done.
  std::set<std::string> keys = {"TutorialDay1", "TutorialDay1Res3", "TutorialDay2Res3"};
  std::set<int> shown;
  for (int level = 73; level <= 110; ++level) {
    SCOPED_TRACE(level);
    BootAt(level, menus[size_t(level)].f1, menus[size_t(level)].f2, {keys.begin(), keys.end()});
    // Levels that bring nothing new have no panel to check.
    if (!T::isTutorial) continue;
    const int step = T::CurrentStep;
    shown.insert(step);
    // Boot picks the step but leaves its panel hidden, so the test shows it here.
    T::SetStep(step);
    ASSERT_EQ(ShownPanel(), step);
    ASSERT_TRUE(h->Tap(P("Step" + std::to_string(step) + "/Ok")));
    EXPECT_FALSE(T::isTutorial);
    // Collects the key that Ok has just written and hands it to the later boots; without it, a
    // topping already explained would still count as new on the next level.
    for (const char* key : {"DonutTopping1", "DonutTopping2", "Topping1", "DonutTopping3", "Strawberry", "Topping2",
                            "Topping3"})
      if (PlayerPrefs::HasKey(key)) keys.insert(key);
  }
  // Seven keys and seven panels: each topping or flavour in the plan has to come up at least once.
  EXPECT_EQ(shown, (std::set<int>{11, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
}  // namespace ze
