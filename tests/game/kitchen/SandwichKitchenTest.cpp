// The sandwich, donut and soup kitchen, tap by tap: the bread oven's slots (mirrored pops,
// taps only while done), boards with meat then fillings and the id their picture set tells,
// donuts to dishes, soup batches, lock marks, the pictures its loader is asked for.
#include <string>

#include "Kitchen67Fixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes7.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ImageSW.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// Cooking time in seconds for both buns and donuts in these tests; waits add a little to land just
// past it.
constexpr int kCook = 7;

// Reads the kitchen from three sides: the state tables in GameManage, the serving slots' food ids,
// and the pictures shown. A tap should keep them in step, so tests often check more than one.
class Sandwich : public Kitchen67Test {
 protected:
  // The station counts are shared statics and must be set before the boot that reads them. Level,
  // food1 and food2 still at their KitchenSpec defaults are replaced by 295, 4 and 1, so passing a
  // default value explicitly has no effect; food3 and the goal go through as given.
  void BootSub(KitchenSpec s = {}, int boards = 1, int ovens = 1, int up = 1) {
    Counts67::boards = boards, Counts67::ovens = ovens, Counts67::up = up, Counts67::fryers = Counts67::dishes = 2;
    if (s.level == KitchenSpec{}.level) s.level = 295;
    if (s.food1 == KitchenSpec{}.food1) s.food1 = 4;
    if (s.food2 == KitchenSpec{}.food2) s.food2 = 1;
    Boot67(7, s);
  }
  // 0 is an empty board, 1 a bun, 2 a bun with meat. A key missing from the table reads as -1,
  // which is how the tests tell a station that doesn't exist from an empty one.
  int Board(int i = 0) { return State(gm().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)); }
  int OvenSlot(int i = 0) { return State(gm().SetState_Round_Pan, "Meat" + std::to_string(i)); }
  // Taps oven slot 0, so that slot must be empty beforehand. Called twice in a row, it puts the
  // second bun on the second board, as the first is taken.
  void BunOnBoard() {
    ASSERT_TRUE(Tap("BunBox"));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Tap("OvenSlot0"));
  }
};

TEST(SandwichIds, EveryFillingSetOfAPictureSet) {
  // meat1, salad, cheese, tomato -> id; meat2 and the bread are not looked at.
  Harness h{Harness::Options{}};
  GameObject* root = GameObject::Create("Board");
  auto* sw = root->AddComponent<ImageSW>();
  GameObject* layers[4];
  const char* names[4] = {"meat1", "salad", "cheese", "tomato"};
  for (int i = 0; i < 4; ++i) layers[i] = GameObject::Create(names[i], root->transform());
  sw->meat1 = layers[0], sw->salad = layers[1], sw->cheese = layers[2], sw->tomato = layers[3];
  // By fillings salad | cheese << 1 | tomato << 2: tomato without cheese needs salad.
  const int ids[8] = {1, 2, 3, 4, -1, 6, 5, 7};
  // Bit 3 of the set is the meat and the low three bits are the fillings. Set 13 is meat with
  // salad and tomato, fillings 5, id 6. Set 12 is meat with tomato alone, fillings 4, which is no
  // recipe and gives -1. Sets 0 to 7 have no meat, so all give -1.
  for (int set = 0; set < 16; ++set) {
    const bool meat = set & 8;
    const int fillings = set & 7;
    layers[0]->SetActive(meat);
    for (int f = 0; f < 3; ++f) layers[f + 1]->SetActive(fillings & (1 << f));
    EXPECT_EQ(sw->SetIdSubway(), meat ? ids[fillings] : -1) << "set " << set;
  }
}

TEST_F(Sandwich, ABunBakesOnAMirroredSlotAndGoesToABoard) {
  BootSub();
  EXPECT_FALSE(Tap("OvenSlot0")) << "an empty slot takes no taps";
  ASSERT_TRUE(Tap("BunBox"));
  EXPECT_EQ(OvenSlot(), 1);
  EXPECT_TRUE(Shown("OvenSlot0/Bun"));
  EXPECT_TRUE(Shown("BreadOven/BreadSpine"));
  // Half a second lets the pop animation settle before the scale is read; the wait of kCook
  // further down then ends half a second after the bun is done.
  h->RunSeconds(0.5f);
  const Vector3 sc = Obj("OvenSlot0/Bun")->transform()->localScale();
  EXPECT_FLOAT_EQ(sc.x, -1) << "slot 0 stays mirrored";
  EXPECT_FLOAT_EQ(sc.y, 1);
  EXPECT_FALSE(Tap("OvenSlot0")) << "a baking bun takes no taps";
  h->RunSeconds(kCook);
  EXPECT_TRUE(Station("OvenSlot0")->MeatCompletel);
  EXPECT_EQ(h->SpriteOf(K("OvenSlot0/Bun")), "Restaurant7/bunDone1");
  ASSERT_TRUE(Tap("OvenSlot0")) << "a done bun does";
  EXPECT_EQ(Board(), 1);
  EXPECT_EQ(h->SpriteOf(K("Board0/Subway")), "Restaurant7/bun1");
  EXPECT_EQ(OvenSlot(), 0);
  EXPECT_FALSE(Shown("BreadOven/BreadSpine")) << "no bread-oven clock runs";
  EXPECT_FALSE(Tap("OvenSlot0"));
}

TEST_F(Sandwich, OneOvenCountMeansTwoSlots) {
  BootSub({}, 1, 1);
  ASSERT_TRUE(Tap("BunBox"));
  ASSERT_TRUE(Tap("BunBox"));
  // The third tap is accepted but finds no free slot; the two states below stay at 1 and slot 2
  // has no entry at all.
  ASSERT_TRUE(Tap("BunBox"));
  EXPECT_EQ(OvenSlot(0), 1);
  EXPECT_EQ(OvenSlot(1), 1);
  EXPECT_EQ(OvenSlot(2), -1) << "no third slot key";
  h->RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Obj("OvenSlot1/Bun")->transform()->localScale().x, 1);
}

TEST_F(Sandwich, MeatFirstThenEachFillingOnceWithTheIdFollowing) {
  BootSub({}, 1, 1);
  ASSERT_TRUE(Tap("Salad"));
  EXPECT_EQ(NewSound(), "");
  BunOnBoard();
  ASSERT_TRUE(Tap("Tomato"));
  EXPECT_EQ(Slot("Board0")->idFood, 0) << "fillings wait for meat";
  ASSERT_TRUE(Tap("Meat"));
  EXPECT_EQ(Board(), 2);
  EXPECT_EQ(Slot("Board0")->idFood, 1);
  ASSERT_TRUE(Tap("Tomato"));
  // The id is worked out afresh from the layers after each filling, so -1 is a passing state: meat
  // gives 1, tomato -1, cheese 5 and salad 7. The fillings may go on in an order that is no recipe
  // halfway.
  EXPECT_EQ(Slot("Board0")->idFood, -1) << "meat and tomato are no recipe";
  ASSERT_TRUE(Tap("Cheese"));
  EXPECT_EQ(Slot("Board0")->idFood, 5);
  ASSERT_TRUE(Tap("Salad"));
  EXPECT_EQ(Slot("Board0")->idFood, 7);
  // Read and thrown away to clear the sounds of the taps above, so the next check hears the second
  // salad alone.
  NewSound();
  ASSERT_TRUE(Tap("Salad"));
  EXPECT_EQ(NewSound(), "") << "the second board has no bun";
  EXPECT_EQ(Board(1), 0);
}

TEST_F(Sandwich, ASecondSaladGoesToTheSecondBoard) {
  BootSub({}, 1, 1);
  BunOnBoard();
  // The first board is still taken, so this bun lands on the second one, and the meats and salads
  // below spread over the two boards in turn.
  BunOnBoard();
  ASSERT_TRUE(Tap("Meat"));
  ASSERT_TRUE(Tap("Meat"));
  ASSERT_TRUE(Tap("Salad"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(Tap("Salad"));
  EXPECT_EQ(Slot("Board0")->idFood, 2);
  EXPECT_EQ(Slot("Board1")->idFood, 2);
}

TEST_F(Sandwich, DonutsGoToDishesAndBurntOnesAreBinned) {
  BootSub({.goal = 7});
  ASSERT_TRUE(Tap("DonutBox"));
  EXPECT_EQ(h->SpriteOf(K("Fryer0/DonutCook")), "Restaurant7/donutCooking1");
  h->RunSeconds(kCook + 0.1f);
  ASSERT_TRUE(Tap("Fryer0"));
  EXPECT_EQ(Slot("DonutDish0")->idFood, 8);
  EXPECT_EQ(h->SpriteOf(K("DonutDish0/Donut")), "Restaurant7/donutDone1");
  // The first donut has left for its dish, so the same fryer takes this one. It is left through
  // cooking and the whole burn countdown without a tap.
  ASSERT_TRUE(Tap("DonutBox"));
  h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.2f);
  EXPECT_TRUE(Station("Fryer0")->burn);
  EXPECT_EQ(h->SpriteOf(K("Fryer0/DonutCook")), "Restaurant7/donutBurn1");
  ASSERT_TRUE(Tap("Fryer0"));
  EXPECT_FALSE(S::hasBurn);
  EXPECT_TRUE(gm().lostForGood()) << "goal 7 forbids the bin";
}

TEST_F(Sandwich, InTheTutorialBunsStayBakedAndDonutsBurn) {
  BootSub({.goal = 1});
  // Switched on by hand after the boot to get the tutorial's cooking rules without its script. The
  // flag is static and outlives this kitchen, so it is put back at the end.
  TutorialRes7::isTutorial = true;
  ASSERT_TRUE(Tap("BunBox"));
  ASSERT_TRUE(Tap("DonutBox"));
  h->RunSeconds(kCook + CookingClock::kBurnSeconds + 0.3f);
  EXPECT_TRUE(Station("OvenSlot0")->MeatCompletel);
  EXPECT_FALSE(Station("OvenSlot0")->burn);
  EXPECT_FALSE(Shown("OvenSlot0/Clock"));
  EXPECT_TRUE(Station("Fryer0")->burn);
  TutorialRes7::isTutorial = false;
}

TEST_F(Sandwich, SoupBatchesFillFreeBowlsAndTheMachineIgnoresTaps) {
  BootSub({}, 1, 1, 2);
  ASSERT_TRUE(Shown("SoupCorner"));
  // The first bowl is marked full by hand. The batch must leave it alone and fill the second,
  // without moving the spare portion on to the third.
  gm().List_Fried["Fried0"] = 1;
  ASSERT_TRUE(Tap("SoupCorner/SoupBox"));
  EXPECT_TRUE(Shown("SoupCorner/SoupMachine/SoupSpine"));
  // The machine's button takes the tap, yet its state must stay 1: a running batch can be neither
  // stopped nor restarted.
  ASSERT_TRUE(Tap("SoupCorner/SoupMachine"));
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1);
  h->RunSeconds(5.1f);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 0);
  EXPECT_EQ(State(gm().List_Fried, "Fried1"), 1);
  EXPECT_EQ(State(gm().List_Fried, "Fried2"), 0) << "a level-2 machine fills two bowls at most";
  EXPECT_EQ(Slot("SoupCorner/Fried1")->idFood, 10);
  Shot("sub-soup");
  EXPECT_FALSE(Shown("SoupCorner/SoupMachine/SoupSpine"));
  EXPECT_EQ(Obj("SoupCorner/SoupMachine/SoupSpine")->GetComponent<SkeletonAnimation>()->skin, "2");
}

TEST_F(Sandwich, LockMarksAndStationsByCountsAndMenu) {
  // Three boards open both board locks, while two ovens open the second oven lock and leave the
  // third. Menu value food1 = 3 brings cheese but not yet tomato, and food3 = 0 leaves out the
  // soup corner.
  BootSub({.food1 = 3, .food3 = 0}, 3, 2);
  EXPECT_FALSE(Shown("BoardLock2"));
  EXPECT_FALSE(Shown("BoardLock3"));
  EXPECT_FALSE(Shown("OvenLock2"));
  EXPECT_TRUE(Shown("OvenLock3"));
  EXPECT_TRUE(Shown("Meat"));
  EXPECT_TRUE(Shown("Cheese"));
  EXPECT_FALSE(Shown("Tomato"));
  EXPECT_FALSE(Shown("SoupCorner"));
}

TEST_F(Sandwich, EveryPictureTheSetUpAsksForHasAFile) {
  for (int up = 1; up <= 3; ++up)
    for (int ovens = 1; ovens <= 3; ++ovens) {
      // Picture names depend on the upgrade level and the oven count, so all nine pairs are
      // booted. The meat button's sprite also proves that the upgrade level reached the loader.
      BootSub({.food3 = 1}, 1, ovens, up);
      EXPECT_EQ(FoodManager7::MissingPictures(), 0) << "level " << up << " ovens " << ovens;
      EXPECT_EQ(h->SpriteOf(K("Meat")), "Restaurant7/btnMeat" + std::to_string(up));
    }
}

}  // namespace
}  // namespace ze

namespace ze {
namespace {

// Served drinks, soups and donuts fly with their kitchen's own picture of the dish.
TEST_F(Sandwich, FlightsTakeTheKitchensPictures) {
  // Each row names a dish by restaurant and food id and gives the picture expected at upgrade
  // level 2, which is why the paths contain a 2.
  struct Case {
    int restaurant, id;
    const char* picture;
  };
  for (Case c : {Case{7, 8, "Restaurant7/donutDone2"}, Case{7, 9, "Restaurant7/soda2"}, Case{7, 10, "Restaurant7/soup2"},
                 Case{6, 13, "Restaurant6/Up2/soda"}, Case{6, 14, "Restaurant6/Up2/chicken"}}) {
    SCOPED_TRACE(c.id);
    Counts67::up = 2;
    Boot67(c.restaurant, {.level = c.restaurant == 7 ? 295 : 260, .food1 = 4, .food2 = 1, .food3 = 1});
    const Template* tpl =
        Resources::LoadTemplate("OrderEffect" + std::to_string(c.restaurant) + "/Food" + std::to_string(c.id));
    ASSERT_TRUE(tpl);
    // The sprite is checked with no game step in between, so the flight must pick its picture
    // while being instantiated. The kitchen has to be booted first, as its upgrade level decides
    // the picture.
    GameObject* flight = GameObject::Instantiate(tpl, GameObject::Find("Canvas")->transform());
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->GetComponent<Image>()->sprite.path, c.picture);
  }
}

}  // namespace
}  // namespace ze
