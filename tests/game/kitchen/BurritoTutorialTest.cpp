// The burrito restaurant's tutorial: start rows by level and menu, the in-panel steps
// and their station flags, the level plan's ingredient panels, and panels that always
// lead on.
#include <set>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/TutorialHand.h"
#include "game/flow/TutorialRes2.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/ServingSlot.h"
#include "engine/ui/Button.h"

namespace ze {
namespace {

using S = GameSetting;
using T = TutorialRes2;

class BurritoTutorial : public KitchenTest {
 protected:
  void BootAt(int level, int f1, int f2, int f3, std::vector<std::string> keys) {
    keys.push_back("TutorialDay1");
    Boot({.restaurant = 2, .level = level, .food1 = f1, .food2 = f2, .food3 = f3, .tutorialsDone = false,
          .keys = keys});
  }
  GameObject* Panel(int n) {
    Transform* t = GameObject::Find("Canvas")->transform()->Find("TutorialRes2/Step" + std::to_string(n));
    return t ? t->gameObject() : nullptr;
  }
  int ShownPanel() {
    for (int i = 0; i < 20; ++i)
      if (GameObject* p = Panel(i); p && p->activeInHierarchy()) return i;
    return -1;
  }
};

TEST_F(BurritoTutorial, StartRowsByLevelAndMenu) {
  struct Case {
    int level, f1, f2, f3;
    std::vector<std::string> keys;
    bool runs;
    int step, panel;  // panel shown at start (-1: pending until the goal popup closes)
  };
  const std::vector<Case> cases{
      {31, 1, 0, 0, {}, true, 0, 0},
      {32, 1, 1, 0, {}, true, 8, 8},  // the taco day starts on its own step
      {32, 1, 1, 0, {"TutorialRes2Day2"}, false, 0, -1},
      {55, 3, 2, 1, {"TutorialRes2Day1", "TutorialRes2Day2"}, true, 15, -1},  // nacho first
      {55, 3, 2, 1, {"TutorialNacho"}, false, 0, -1},                          // no panel at all then
      {40, 2, 1, 0, {}, true, 16, -1},
      {51, 3, 2, 0, {"TutorialChilli"}, true, 17, -1},
      {44, 3, 1, 0, {}, true, 18, -1},
      {44, 3, 1, 0, {"TutorialChilli"}, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.keys.size()));
    BootAt(c.level, c.f1, c.f2, c.f3, c.keys);
    EXPECT_EQ(T::isTutorial, c.runs);
    if (c.runs) {
      EXPECT_EQ(T::CurrentStep, c.step);
    }
    EXPECT_EQ(ShownPanel(), c.panel);
  }
}

TEST_F(BurritoTutorial, InPanelStepsAndTheirFlags) {
  BootAt(31, 1, 1, 0, {});
  KitchenStation* grill = Station("Grill0");
  grill->BurritoComplete = grill->CheeseComplete = true;
  T::SetStep(4);
  EXPECT_FALSE(Panel(4)->FindChild("hand")->activeSelf());
  T::SetStep(5);
  EXPECT_EQ(ShownPanel(), 4) << "the in-panel step keeps panel 4";
  EXPECT_FALSE(Panel(4)->FindChild("ImgChar/bubble/Text")->activeSelf());
  EXPECT_TRUE(Panel(4)->FindChild("ImgChar/bubble/Text1")->activeSelf());
  EXPECT_TRUE(Panel(4)->FindChild("hand/ImgArrow")->activeSelf());
  EXPECT_TRUE(Panel(4)->FindChild("hand")->GetComponent<TutorialHand>()->forwarding);
  T::SetStep(7);
  EXPECT_EQ(ShownPanel(), 7);
  EXPECT_EQ(Panel(7)->FindChild("btnDish1")->GetComponent<ServingSlot>()->idFood, 2);
  EXPECT_FALSE(grill->BurritoComplete || grill->CheeseComplete);

  KitchenStation* pan = Station("MeatPan0");
  pan->MeatCompletel = true;
  T::SetStep(11);
  T::SetStep(12);
  EXPECT_EQ(ShownPanel(), 11);
  EXPECT_TRUE(Panel(11)->FindChild("ImgChar/bubble/Text2")->activeSelf());
  EXPECT_EQ(Panel(11)->FindChild("hand")->GetComponent<TutorialHand>()->squarePan, 0);
  T::SetStep(13);
  EXPECT_EQ(Panel(13)->FindChild("btnDish2")->GetComponent<ServingSlot>()->idFood, 7);
  EXPECT_FALSE(pan->MeatCompletel);
}

TEST_F(BurritoTutorial, TheTacoDayByTapsOnItsPanels) {
  BootAt(32, 1, 1, 0, {"TutorialRes2Day1"});
  ASSERT_EQ(T::CurrentStep, 8);
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes2/Step8/DishStack"));
  EXPECT_EQ(T::CurrentStep, 9);
  EXPECT_EQ(State(gm().SetState_ListDish_Hotdog, "Hotdog0"), 1) << "a taco plate though a burrito plate is free";
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 0);
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes2/Step9/TacoShells"));
  EXPECT_EQ(T::CurrentStep, 10);
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes2/Step10/RawMeat"));
  EXPECT_EQ(T::CurrentStep, 11);
  ASSERT_TRUE(h->RunUntil([] { return T::CurrentStep == 12; }, 10)) << "the meat fries";
  h->RunSeconds(13);
  EXPECT_FALSE(Station("MeatPan0")->burn) << "no burning in the tutorial";
  ASSERT_TRUE(h->Tap("Canvas/TutorialRes2/Step11/hand"));
  EXPECT_EQ(T::CurrentStep, 13);
  EXPECT_EQ(State(gm().SetState_ListDish_Hotdog, "Hotdog0"), 3);
  // The copy serves the taco; the order ends the day and the real plate is emptied.
  PlayNeighbours::Finish("TutorialRes2", "TutorialRes2Day2");
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialRes2Day2"));
  EXPECT_FALSE(Obj("TacoPlate0/Taco")->activeSelf());
  EXPECT_EQ(Slot("TacoPlate0")->idFood, 0);
}

TEST_F(BurritoTutorial, EveryIngredientPanelOfTheLevelPlanShowsAndLeadsOn) {
  // A player walking the plan from level 33 sees each ingredient's panel at the first
  // level whose menu brings it, and its OK button writes the panel's key.
  struct Menu {
    int f1, f2, f3;
  };
  std::vector<Menu> menus(71);
  BootAt(33, 1, 1, 0, {});
  for (int level = 33; level <= 70; ++level) {
    LoadData::LoadFood(level);
    menus[size_t(level)] = {S::FoodID1, S::FoodID2, S::FoodID3};
  }
  std::set<std::string> keys = {"TutorialDay1", "TutorialRes2Day1", "TutorialRes2Day2"};
  std::set<int> shown;
  for (int level = 33; level <= 70; ++level) {
    SCOPED_TRACE(level);
    const Menu m = menus[size_t(level)];
    std::vector<std::string> k(keys.begin(), keys.end());
    BootAt(level, m.f1, m.f2, m.f3, k);
    if (!T::isTutorial) continue;
    const int step = T::CurrentStep;
    shown.insert(step);
    T::SetStep(step);  // as the goal popup does when it closes
    ASSERT_EQ(ShownPanel(), step);
    ASSERT_TRUE(h->Tap("Canvas/TutorialRes2/Step" + std::to_string(step) + "/Ok"));
    EXPECT_FALSE(T::isTutorial);
    EXPECT_EQ(ShownPanel(), -1);
    for (const char* key : {"TutorialNacho", "TutorialGuacaole", "TutorialSaladTaco", "TutorialChilli"})
      if (PlayerPrefs::HasKey(key)) keys.insert(key);
  }
  EXPECT_EQ(shown, (std::set<int>{15, 16, 17, 18}));
}

TEST_F(BurritoTutorial, AFlagLeftFromAnotherLevelIsClearedAsALevelStarts) {
  // As if a burrito level had been left mid-panel: the donut shop must not wait for it.
  Boot({.restaurant = 3, .level = 80});
  T::isTutorial = true;
  T::CurrentStep = 16;
  S::PriceBurrito = 99;
  Boot({.restaurant = 3, .level = 80});
  EXPECT_FALSE(T::isTutorial);
  EXPECT_EQ(S::PriceBurrito, 0);
  EXPECT_TRUE(h->RunUntil([&] { return gm().CountCus >= 2; }, 30)) << "customers keep coming";
  ASSERT_TRUE(Tap("DonutSource"));
  h->RunSeconds(7.1f);
  EXPECT_TRUE(Station("Fryer0")->MeatCompletel) << "clocks run";
}

}  // namespace
}  // namespace ze
