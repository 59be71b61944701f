// The step-tutorial framework and the burger restaurant's tutorial: start rules by level
// and keys, step effects, pending steps, done keys, catch-up and the per-scene statics.
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/kitchen/Fried.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/GlassControl.h"
#include "game/kitchen/Soda.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
using TC = TutorialController;

// Looks at the burger restaurant's overlay from outside, through the panels in the scene and the
// controller's static step and flag. The later tests also cover the controllers and the manager of
// restaurants 6 and 7.
class Tutorials : public KitchenTest {
 protected:
  GameObject* Panel(int n) {
    GameObject* canvas = GameObject::Find("Canvas");
    Transform* t = canvas->transform()->Find("Tutorial/Step" + std::to_string(n));
    return t ? t->gameObject() : nullptr;
  }
  // The panel shown, -1 for none.
  int ShownPanel() {
    // This overlay's steps run from 0 to 25, and the lowest visible one is returned.
    for (int i = 0; i < 26; ++i)
      if (GameObject* p = Panel(i); p && p->activeInHierarchy()) return i;
    return -1;
  }
};

TEST_F(Tutorials, StartRulesByLevelAndKeys) {
  struct Case {
    int level;
    std::vector<std::string> keys;
    bool runs;
    int step, panel;  // panel shown at start, -1 none (pending or not running)
  };
  // Panel -1 on a running row means the step waits for the goal popup to close; only the first day
  // shows its panel at once. The level 5 rows differ by keys alone: with only the first day done
  // step 15 is due, and with the heart key added nothing is.
  const std::vector<Case> cases{
      {1, {}, true, 0, 0},
      {5, {"TutorialDay1"}, true, 15, -1},
      {5, {"TutorialDay1", "TutorialHeart"}, false, 0, -1},
      {5, {}, false, 0, -1},  // the goal popup stays away, so a pending panel would hold the level
      {7, {"TutorialDay1"}, true, 24, -1},
      {8, {"TutorialDay1"}, true, 23, -1},
      {9, {"TutorialDay1"}, true, 25, -1},
      {15, {"TutorialDay1"}, true, 19, -1},
      {2, {"TutorialDay1"}, false, 0, -1},
      {1, {"TutorialDay1"}, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Boot({.level = c.level, .tutorialsDone = false, .keys = c.keys});
    EXPECT_EQ(TC::isTutorial, c.runs);
    EXPECT_EQ(TC::CurrentStep, c.step);
    EXPECT_EQ(ShownPanel(), c.panel);
    // The game-wide check has to agree with the controller's own flag on every row, running or
    // not.
    EXPECT_EQ(S::isTutorial(), c.runs);
  }
  // Once level 9's panel was seen the kitchen makes no tutorial at all.
  Boot({.level = 9, .tutorialsDone = false, .keys = {"TutorialDay1", "TutorialCheese"}});
  // This is stronger than a tutorial that doesn't run: neither the overlay object nor the
  // controller exists.
  EXPECT_FALSE(GameObject::Find("Canvas/Tutorial"));
  EXPECT_FALSE(TC::instance);
}

TEST_F(Tutorials, APendingStepShowsWhenTheGoalPopupCloses) {
  Boot({.level = 5, .tutorialsDone = false, .keys = {"TutorialDay1"}});
  ASSERT_EQ(ShownPanel(), -1);
  PlayNeighbours::SetStep("", -1);  // what the goal popup does as it leaves
  EXPECT_EQ(ShownPanel(), 15);
  // Its control ends it with its key.
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step15/Ok"));
  EXPECT_FALSE(TC::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialHeart"));
  EXPECT_FALSE(GameObject::Find("Canvas/Tutorial"));
  PlayNeighbours::SetStep("", -1);  // no tutorial running: nothing
  EXPECT_EQ(ShownPanel(), -1);
}

TEST_F(Tutorials, StepEffectsOnTheLevel) {
  Boot({.level = 1, .tutorialsDone = false});
  ASSERT_TRUE(TC::isTutorial);
  KitchenStation* pan = Station("RoundPan0");
  // Set by hand so that step 4 has something to clear; otherwise the check below would pass
  // without any effect.
  pan->MeatCompletel = true;
  TC::SetStep(4);
  EXPECT_EQ(ShownPanel(), 4);
  EXPECT_EQ(Panel(4)->FindChild("btnDish1")->GetComponent<ServingSlot>()->idFood, 1);
  EXPECT_FALSE(pan->MeatCompletel);

  // Shown first for the same reason: step 5 has to be seen hiding it.
  Obj("Plate0/Burger")->SetActive(true);
  TC::SetStep(5);
  EXPECT_FALSE(Obj("Plate0/Burger")->activeSelf());

  // The real drink is followed across two steps: step 7 hides it while the panel shows its own
  // glass, and step 9 brings it back.
  GameObject* drink = gm().Coke1.get();
  ASSERT_TRUE(drink && drink->activeSelf());
  TC::SetStep(7);
  EXPECT_EQ(Panel(7)->FindChild("Coke")->GetComponent<ServingSlot>()->idFood, 8);
  EXPECT_EQ(h->SpriteOf("Canvas/Tutorial/Step7/Coke/Glass"), "restaurant0/up1/Soda");
  EXPECT_FALSE(drink->activeSelf());
  TC::SetStep(9);
  EXPECT_TRUE(drink->activeSelf());

  TC::SetStep(11);
  // The panel's own pan is already burnt when step 11 opens, with no cooking time needed.
  EXPECT_TRUE(Panel(11)->FindChild("btnPanT1")->GetComponent<KitchenStation>()->burn);
  TC::SetStep(12);
  EXPECT_EQ(Panel(12)->FindChild("btnDish1")->GetComponent<ServingSlot>()->idFood, 1);

  // Outside the range: recorded, nothing shown.
  for (int n : {26, 40, -3}) {
    TC::SetStep(n);
    EXPECT_EQ(TC::CurrentStep, n);
    // Panel 12 from the step before stays up: a number outside the range neither shows a panel nor
    // hides the current one.
    EXPECT_EQ(ShownPanel(), 12);
  }
}

TEST_F(Tutorials, Step3LetsTheHandMoveTheCookedPatty) {
  Boot({.level = 1, .tutorialsDone = false});
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step0/Bun1"));
  EXPECT_EQ(TC::CurrentStep, 1);
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step1/MeatTray"));
  EXPECT_EQ(TC::CurrentStep, 2);
  // The hand is hidden while the patty cooks, so it can't be used to move raw meat.
  EXPECT_FALSE(Panel(2)->FindChild("hand")->activeSelf());
  // The step advances by itself when the cooking time is over; the extra 0.1 second carries the
  // clock past it.
  h->RunSeconds(S::TimeMeat + 0.1f);
  EXPECT_EQ(TC::CurrentStep, 3);
  // Step 3 reuses panel 2, so the step number and the panel shown differ here, and the hand tapped
  // next is the one on panel 2.
  EXPECT_EQ(ShownPanel(), 2);
  ASSERT_TRUE(h->Tap("Canvas/Tutorial/Step2/hand"));
  EXPECT_EQ(TC::CurrentStep, 4);
  // The hand acts on the real kitchen: plate state 2 and food id 1 show that the patty has reached
  // the bun laid in step 0.
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger0"), 2);
  EXPECT_EQ(Slot("Plate0")->idFood, 1);
}

TEST_F(Tutorials, DoneKeysCatchUpAndStaticsPerScene) {
  Boot({.level = 1, .tutorialsDone = false});
  ASSERT_TRUE(TC::isTutorial);
  // With an empty key the running tutorial picks the key itself, which on the first day is
  // TutorialDay1.
  PlayNeighbours::Finish("TutorialController", "");
  EXPECT_FALSE(TC::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDay1"));
  // Ended without a live component too, by key.
  TC::isTutorial = true;
  GameObject::Destroy(TC::instance->gameObject());
  // The destroyed component is gone only after a frame has run.
  h->Step();
  EXPECT_FALSE(TC::instance) << "the handle reads empty once the component is gone";
  TC::SetStep(3);  // recorded, nothing to show
  EXPECT_EQ(TC::CurrentStep, 3);
  PlayNeighbours::Finish("TutorialController", "TutorialGem");
  EXPECT_FALSE(TC::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialGem"));

  // A new gameplay scene starts the statics afresh.
  TC::isTutorial = true;
  TC::CurrentStep = 9;
  SceneManager::LoadImmediately("Restaurant1");
  h->Step();
  EXPECT_FALSE(TC::isTutorial);
  EXPECT_EQ(TC::CurrentStep, 0);

  // Catch-up keys of the pizza and sandwich tutorials: written when the level is above.
  struct Case {
    int level;
    std::vector<const char*> written, absent;
  };
  // At level 229 five lessons are already behind the player and the pepperoni one is not, so its
  // key stays absent. At 221 the first day itself is due and nothing is caught up.
  const Case cases[] = {
      {229, {"TutorialPizzaDay1", "TutorialChicken", "TutorialMozarella", "TutorialPeppers", "TutorialMushroom"},
       {"TutorialPepperoni"}},
      {221, {}, {"TutorialPizzaDay1", "TutorialChicken"}},
  };
  for (const Case& c : cases) {
    // Clears the keys written for the case before, which would otherwise satisfy or break this
    // one's checks.
    PlayerPrefs::DeleteAll();
    // The level must be set before the component is added, because the component reads it and
    // writes its keys as it is added; they are checked right after.
    S::Num_Levels = c.level;
    GameObject* g = GameObject::Create("Res6", nullptr, true);
    g->AddComponent<TutorialRes6>();
    for (const char* k : c.written) EXPECT_TRUE(PlayerPrefs::HasKey(k)) << c.level << k;
    for (const char* k : c.absent) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << c.level << k;
    EXPECT_EQ(TutorialRes6::isTutorial, c.level == 221) << "only the first day is due";
    GameObject::Destroy(g);
  }
  PlayerPrefs::DeleteAll();
  // Level 300 lies beyond all six lessons listed, so a single start has to write every one of
  // their keys.
  S::Num_Levels = 300;
  GameObject* g7 = GameObject::Create("Res7", nullptr, true);
  g7->AddComponent<TutorialRes7>();
  for (const char* k :
       {"TutorialSubwayDay1", "TutorialSalad7", "TutorialDonut7", "TutorialCheese7", "TutorialTomato7", "TutorialSoup7"})
    EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
}

// The seventh restaurant's manager may be missing or hold no picture: nothing is taken.
TEST_F(Tutorials, PicturesOfTheSeventhManagerAreSkippedWhenAbsent) {
  Boot();
  S::Num_Levels = 290;
  // The object is switched off before its components are added, so their picture code runs when
  // the test activates it and not earlier. The name "keep" marks a picture that nothing has
  // replaced.
  auto make = [](const char* name) {
    GameObject* g = GameObject::Create(name, nullptr, true);
    g->SetActive(false);
    auto* img = g->AddComponent<Image>();
    img->sprite = {"keep"};
    return g;
  };
  GameObject* glass = make("Glass");
  glass->AddComponent<GlassControl>()->imageGlass = glass->GetComponent<Image>();
  GameObject* soda = make("Soda");
  soda->AddComponent<Soda>();
  GameObject* fried = make("Fried");
  fried->AddComponent<Fried>();
  // Makes sure no manager from elsewhere is found in the first round. Each object is switched off
  // again afterwards so that the second round can activate it anew.
  FoodManager7::intance = nullptr;
  for (GameObject* g : {glass, soda, fried}) {
    g->SetActive(true);
    EXPECT_EQ(g->GetComponent<Image>()->sprite.path, "keep") << g->name();
    g->SetActive(false);
  }
  GameObject* m = GameObject::Create("Manager7", nullptr, true);
  // Adding the component is enough to make it the manager that the others find, as the soda's new
  // picture shows.
  auto* k = m->AddComponent<FoodManager7>();
  k->soda1 = {"Restaurant7/soda1"};  // soda0 and soup stay empty
  for (GameObject* g : {glass, soda, fried}) g->SetActive(true);
  EXPECT_EQ(soda->GetComponent<Image>()->sprite.path, "Restaurant7/soda1");
  // The manager exists now but has no picture for this one, and an empty picture must not replace
  // the one already there.
  EXPECT_EQ(fried->GetComponent<Image>()->sprite.path, "keep");
}

}  // namespace
}  // namespace ze
