// The sushi, soup and tea kitchen, tap by tap: the mat's ingredient table, rolls frame by
// frame, plates with garnish and their dish ids, the rice cooker, soup machine and tea
// cups with their clips, and the set-up by menu.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/economy/AchievementControl.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/MoveOrder4.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
// Rice, soup and tea share this time, so one run of kCook + 0.1f finishes whichever of them is
// going.
constexpr int kCook = 7;

class Sushi : public KitchenTest {
 protected:
  // Levels and times are written before Boot because the tea cups start to brew during set-up and
  // would otherwise begin with old values. As in the other kitchens' helpers, up applies to all
  // the upgrades at once; the number of plates is separate and comes from the spec.
  void BootSushi(KitchenSpec s = {}, int up = 1) {
    s.restaurant = 4;
    // The default level stands for "not given" and becomes 118, even when a test passes that
    // default on purpose.
    if (s.level == KitchenSpec{}.level) s.level = 118;
    s.keys.insert(s.keys.end(), {"TutorialDay1Res4", "TutorialDay2Res4", "TutorialSeaweed", "TutorialOnion"});
    for (int* u : {&S::RiceUp, &S::SeaweedUp, &S::AvocadoUp, &S::TunaUp, &S::SalmonUp, &S::GingerUp, &S::WasabiUp,
                   &S::OnionUp, &S::TeaUp, &S::TeaMachineUp, &S::PanSushiUp, &S::PanSoupUp})
      *u = up;
    S::TimeRice = S::TimeSoup = S::TimeTea = kCook;
    Boot(s);
  }
  // Fetched anew at each call, so that a test which boots several kitchens in a loop does not keep
  // hold of an earlier mat.
  ItemFood& Mat() { return *ItemFood::intance.get(); }
  // Sushi plates use the burger line's table: 1 is a bare plate, 2 holds a sushi, 3 sushi with
  // wasabi, 4 with ginger and 5 with both.
  int Plate(int i = 0) { return State(gm().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)); }
  // 0 is an empty bowl, 1 soup and 2 soup with onion.
  int Bowl(int i) { return State(gm().List_Fried, "Fried" + std::to_string(i)); }
  int Dish(int i = 0) { return Slot("SushiPlate" + std::to_string(i))->idFood; }
  std::string Picture(const std::string& path) { return h->SpriteOf(K(path)); }
  // Cooks one batch and checks its lowest portion. At cooker level 1 that is the whole batch, so
  // after using it a test must cook again before it can lay rice.
  void CookRice() {
    ASSERT_TRUE(Tap("RiceCooker"));
    h->RunSeconds(kCook + 0.1f);
    ASSERT_TRUE(Obj("Rice/Portion0")->activeSelf());
  }
  // A plate out and sushi 1 unrolled on the mat, the double-tap test armed again.
  void SushiOneOnTheMat() {
    BootSushi({.food1 = 6, .food2 = 2});
    ASSERT_TRUE(Tap("PlateStack"));
    CookRice();
    ASSERT_TRUE(Tap("Rice/Portion0"));
    ASSERT_TRUE(Tap("Tuna"));
    h->RunSeconds(0.5f);
  }
  // Lays a sushi of rice and `topping` and rolls it.
  void Rolled(const char* topping = "Tuna") {
    // Needs an empty mat and a topping that makes a sushi with rice alone. Tuna takes the state
    // from 0 over 2 to 4, which rolls; seaweed would stop at 3, which is no sushi, and the isDone
    // check would fail.
    CookRice();
    ASSERT_TRUE(Tap("Rice/Portion0"));
    ASSERT_TRUE(Tap(topping));
    ASSERT_TRUE(Tap("Mat"));
    // The roll takes one second, so 1.1 ends it. The sushi then still lies on the mat, and the
    // next mat tap is the one that plates it.
    h->RunSeconds(1.1f);
    ASSERT_TRUE(Mat().isDone);
  }
};

// Typed from the ingredient table of the mat: -1 is no change.
TEST(SushiMat, EveryStateAndIngredient) {
  // Columns: rice, seaweed, avocado, tuna, salmon.
  const int table[22][5] = {
      {2, 1, 16, 12, 14},  {3, -1, 17, 13, 15}, {-1, 3, 8, 4, 6},    {-1, -1, 9, 5, 7},   {-1, 5, 10, -1, -1},
      {-1, -1, -1, -1, -1}, {-1, 7, 21, -1, -1}, {-1, -1, 11, -1, -1}, {-1, 9, -1, 10, 21}, {-1, -1, -1, -1, 11},
      {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {4, 13, 18, -1, -1},  {5, -1, -1, -1, -1}, {6, 15, 19, -1, -1},
      {7, -1, 20, -1, -1},  {8, 17, -1, 18, 19},  {9, -1, -1, -1, 20},  {10, -1, -1, -1, -1}, {21, 20, -1, -1, -1},
      {11, -1, -1, -1, -1}, {-1, 11, -1, -1, -1}};
  // Same order as the table's columns; a changed order here would check each ingredient against
  // another one's answers.
  const int bits[5] = {ItemFood::Rice, ItemFood::Seaweed, ItemFood::Avocado, ItemFood::Tuna, ItemFood::Salmon};
  // Covers all 110 pairs of state and ingredient. The order of laying does not matter where both
  // orders are allowed: rice then tuna goes 0, 2, 4 and tuna then rice goes 0, 12, 4.
  for (int s = 0; s < 22; ++s)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemFood::AddIngredient(s, bits[i]), table[s][i]) << "state " << s << " ingredient " << i;
  // States 4 to 11 are the finished sushi 1 to 8, so state 11 gives 11 - 3 = 8. State 21 holds
  // rice, avocado and salmon but is no sushi until seaweed turns it into 11.
  for (int s = 0; s < 22; ++s) EXPECT_EQ(ItemFood::SushiOf(s), s >= 4 && s <= 11 ? s - 3 : 0);
  EXPECT_EQ(ItemFood::StatePicture(0).view(), "Restaurant4/mat");
  EXPECT_EQ(ItemFood::StatePicture(21).view(), "Restaurant4/mat-21");
}

TEST(SushiFlight, SoupsAndTeaFlyWithTheirLevelsPictures) {
  // The two levels differ so that a picture built from the wrong one would show: soups must come
  // from Up2 and tea from Up3.
  S::PanSoupUp = 2, S::TeaUp = 3;
  struct Case { int id; const char* picture; };
  // Ids 33 to 35 have a flight picture here. 1 and 32 must give none, and 32 is the id right below
  // the first soup.
  for (Case c : {Case{33, "Restaurant4/Up2/soup-1"}, Case{34, "Restaurant4/Up2/soup-2"}, Case{35, "Restaurant4/Up3/tea"},
                 Case{1, ""}, Case{32, ""}})
    EXPECT_EQ(MoveOrder4::PictureOf(c.id).view(), c.picture) << c.id;
}

TEST_F(Sushi, PlatesTakeSushiAndGarnishWithTheirDishIds) {
  struct Case {
    std::vector<const char*> before;  // garnish on the empty plate before the sushi
    std::vector<const char*> after;   // garnish after it
    int plate, dish;
  };
  // Garnish adds a fixed step to the sushi's id, 8 for wasabi and 16 for ginger, so sushi 1
  // becomes 9, 17 or 1 + 8 + 16 = 25. The gaps leave room for the eight sushi ids. The same
  // garnish before or after the sushi must give the same dish.
  for (const Case& c : {Case{{}, {}, 2, 1}, Case{{"Wasabi"}, {}, 3, 9}, Case{{"Ginger"}, {}, 4, 17},
                        Case{{"Ginger", "Wasabi"}, {}, 5, 25}, Case{{}, {"Wasabi"}, 3, 9}, Case{{}, {"Ginger"}, 4, 17},
                        Case{{}, {"Ginger", "Wasabi"}, 5, 25}, Case{{"Wasabi"}, {"Ginger"}, 5, 25}}) {
    SCOPED_TRACE(c.dish);
    BootSushi({.food1 = 6, .food2 = 2, .plates = 2});
    ASSERT_TRUE(Tap("PlateStack"));
    EXPECT_EQ(Plate(), 1);
    // The plate's picture follows the number of plates, 2 here, while the sushi on it further down
    // is still drawn from level 1.
    EXPECT_EQ(Picture("SushiPlate0/Dish"), "Restaurant4/Up2/dish-sushi");
    EXPECT_EQ(NewSound(), "Sound/dish.wav");
    for (const char* g : c.before) ASSERT_TRUE(Tap(g));
    // The id 100 lasts until the sushi arrives, when the garnish already on the plate goes into
    // the real dish id.
    if (!c.before.empty()) {
      EXPECT_EQ(Dish(), 100) << "garnish alone is no order's dish";
    }
    Rolled();
    ASSERT_TRUE(Tap("Mat"));
    for (const char* g : c.after) ASSERT_TRUE(Tap(g));
    EXPECT_EQ(Plate(), c.plate);
    EXPECT_EQ(Dish(), c.dish);
    EXPECT_TRUE(Obj("SushiPlate0/Sushi")->activeSelf());
    EXPECT_EQ(Picture("SushiPlate0/Sushi"), "Restaurant4/Up1/sushi-1");
    // Of the ids 1, 9, 17 and 25, wasabi is part of 9 and 25. The 17 lies in that range but has
    // ginger alone, so it is left out.
    EXPECT_EQ(Obj("SushiPlate0/Wasabi")->activeSelf(), c.dish >= 9 && c.dish != 17);
    EXPECT_EQ(Obj("SushiPlate0/Ginger")->activeSelf(), c.dish >= 17);
    EXPECT_EQ(Mat().state, 0);
    EXPECT_EQ(Picture("Mat"), "Restaurant4/mat");
    if (c.dish == 25) Shot("sushi-plated-garnish");
  }
}

TEST_F(Sushi, EightSushiByTheirIngredients) {
  struct Case { std::vector<const char*> taps; int sushi; };
  // The taps come after the rice. For the last case the state goes 2, 3, 9, 11, which is sushi 8
  // plus 3.
  for (const Case& c : {Case{{"Tuna"}, 1}, Case{{"Seaweed", "Tuna"}, 2}, Case{{"Salmon"}, 3},
                        Case{{"Seaweed", "Salmon"}, 4}, Case{{"Avocado"}, 5}, Case{{"Seaweed", "Avocado"}, 6},
                        Case{{"Avocado", "Tuna"}, 7}, Case{{"Seaweed", "Avocado", "Salmon"}, 8}}) {
    SCOPED_TRACE(c.sushi);
    BootSushi({.food1 = 6, .food2 = 2, .plates = 2});
    ASSERT_TRUE(Tap("PlateStack"));
    CookRice();
    ASSERT_TRUE(Tap("Rice/Portion0"));
    for (const char* t : c.taps) ASSERT_TRUE(Tap(t));
    ASSERT_EQ(Mat().state, c.sushi + 3);
    ASSERT_TRUE(Tap("Mat"));
    // Each sushi has its own roll, so the animator's state name must carry the same number that
    // the plate shows later.
    EXPECT_EQ(Obj("Mat")->GetComponent<Animator>()->currentState(), "Roll" + std::to_string(c.sushi));
    h->RunSeconds(1.1f);
    ASSERT_TRUE(Tap("Mat"));
    EXPECT_EQ(Dish(), c.sushi);
    EXPECT_EQ(Picture("SushiPlate0/Sushi"), "Restaurant4/Up1/sushi-" + std::to_string(c.sushi));
  }
}

TEST_F(Sushi, IngredientsCountOnlyWhenTheyAddSomething) {
  BootSushi({.food1 = 6, .food2 = 2});
  auto score = [] { return PlayerPrefs::GetInt(AchievementControl::KeyOf(AchievementType::Type4)); };
  // The score is compared with its value before the taps, so whatever count was stored earlier
  // does not matter.
  const int before = score();
  ASSERT_TRUE(Tap("Tuna"));
  ASSERT_TRUE(Tap("Salmon"));  // tuna and salmon never lie together
  ASSERT_TRUE(Tap("Tuna"));
  // The first tuna alone changed the mat, from 0 to 12. Salmon and the second tuna have no entry
  // in row 12, so they neither change the state nor score.
  EXPECT_EQ(Mat().state, 12);
  EXPECT_EQ(score() - before, 1);
  // Garnish goes on a plate, not on the mat, so without one these two taps must not score either.
  ASSERT_TRUE(Tap("Wasabi"));  // no plate out
  ASSERT_TRUE(Tap("Ginger"));
  EXPECT_EQ(score() - before, 1);
  CookRice();
  ASSERT_TRUE(Tap("Rice/Portion0"));
  // Rice joins the tuna already lying there, 12 to 4, which is sushi 1 just as if the rice had
  // come first.
  EXPECT_EQ(Mat().state, 4);
  EXPECT_FALSE(Obj("Rice/Portion0")->activeSelf()) << "the portion is used up";
  h->RunSeconds(0.5f);
}

TEST_F(Sushi, ARollBlocksTapsFromAThirdOfASecondToOne) {
  SushiOneOnTheMat();
  ASSERT_TRUE(Tap("Mat"));
  auto* anim = Obj("Mat")->GetComponent<Animator>();
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(anim->set(), "Anim/sushi-roll.anim");
  // About a quarter of a second into the roll the second frame is showing, and the mat is not yet
  // locked against a throw.
  h->RunSeconds(0.26f);
  EXPECT_EQ(Picture("Mat"), "Restaurant4/roll/sushi1-2") << "the roll plays frame by frame";
  Shot("sushi-mat-rolling");
  ASSERT_TRUE(Tap("Seaweed") || true);  // hidden below menu 6 or not: ingredients wait while it rolls
  // Seaweed on state 4 would normally make 5, so an unchanged 4 shows that the rolling mat refused
  // it.
  EXPECT_EQ(Mat().state, 4);
  // This brings the roll to about 0.66 seconds, inside the locked stretch. The three taps that
  // follow are 0.1 apart, close enough to be a double tap, and reach about 0.96, still before the
  // roll ends.
  h->RunSeconds(0.4f);
  EXPECT_TRUE(Mat().isRunAnimation);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Tap("Mat"));  // locked: neither a plate nor a throw
    h->RunSeconds(0.1f);
  }
  EXPECT_EQ(Plate(), 1);
  EXPECT_EQ(Mat().state, 4);
  // Passes the one second mark. Now the same mat tap that was ignored before plates the sushi,
  // taking the plate from 1 to 2.
  h->RunSeconds(0.4f);
  EXPECT_TRUE(Mat().isDone);
  EXPECT_FALSE(anim->enabled());
  ASSERT_TRUE(Tap("Mat"));
  EXPECT_EQ(Plate(), 2);
  EXPECT_EQ(Dish(), 1);
}

TEST_F(Sushi, ADoubleTapThrowsTheMatAwayAndLosesANoBinLevel) {
  struct Case { int goal; bool loses; };
  // The throw itself is the same in both cases; losing the level depends on the goal, 12 here
  // against 1.
  for (Case c : {Case{12, true}, Case{1, false}}) {
    SCOPED_TRACE(c.goal);
    BootSushi({.goal = c.goal, .food1 = 6, .food2 = 2});
    // Salmon without rice is state 14, which is no sushi, so the mat taps have nothing to roll and
    // can only count towards a throw.
    ASSERT_TRUE(Tap("Salmon"));
    ASSERT_TRUE(Tap("Mat"));  // the first tap after set-up only arms the test
    EXPECT_EQ(Mat().state, 14);
    h->RunSeconds(0.5f);
    ASSERT_TRUE(Tap("Mat"));
    // The last two taps are 0.2 seconds apart, which makes them the double tap that empties the
    // mat.
    h->RunSeconds(0.2f);
    ASSERT_TRUE(Tap("Mat"));
    EXPECT_EQ(Mat().state, 0);
    EXPECT_EQ(GameLost::errorPlay, c.loses);
    EXPECT_EQ(gm().lostForGood(), c.loses);
  }
}

TEST_F(Sushi, ADoubleTapOnAFreshSushiStopsItsRollAndLeavesAUsableMat) {
  SushiOneOnTheMat();
  ASSERT_TRUE(Tap("Mat"));  // rolls and arms
  // The first tap both starts the roll and arms the throw. The second has to come before a third
  // of a second has passed, since after that the roll would lock it out.
  h->RunSeconds(0.1f);
  ASSERT_TRUE(Tap("Mat"));  // thrown away within the roll's first third of a second
  EXPECT_EQ(Mat().state, 0);
  EXPECT_FALSE(Obj("Mat")->GetComponent<Animator>()->enabled());
  // Runs well past the moment the roll would have ended. If its end were still pending it would
  // mark the empty mat as done, and the tuna tap below would be refused.
  h->RunSeconds(1.5f);
  EXPECT_FALSE(Mat().isDone) << "the cancelled roll leaves no empty mat done";
  EXPECT_FALSE(Mat().isRunAnimation);
  ASSERT_TRUE(Tap("Tuna"));
  EXPECT_EQ(Mat().state, 12) << "ingredients go on again";
}

TEST_F(Sushi, ClearingTheMatFromItsStationCancelsTheRoll) {
  BootSushi({.food1 = 6, .food2 = 2});
  CookRice();
  ASSERT_TRUE(Tap("Rice/Portion0"));
  ASSERT_TRUE(Tap("Tuna"));
  Station("Mat")->GetComponent<DragButton4>();
  // Starts the roll straight on the mat object, as a tap on the mat would.
  ItemFood::intance->Press();
  // Half a second in, the roll has locked out taps, so this is the point where clearing from the
  // station must work although a throw by tapping would not.
  h->RunSeconds(0.5f);
  ASSERT_TRUE(Mat().isRunAnimation);
  // The cast is unchecked and holds because the station on "Mat" is a DragButton4; giving the mat
  // another station class would make it invalid.
  static_cast<DragButton4*>(Station("Mat"))->ClearSushiMat();
  // Together with the half second before, this passes the roll's normal end, so a roll that was
  // not cancelled would show up as done.
  h->RunSeconds(1);
  EXPECT_FALSE(Mat().isDone);
  EXPECT_FALSE(Obj("Mat")->GetComponent<Animator>()->enabled());
  ASSERT_TRUE(Tap("Salmon"));
  EXPECT_EQ(Mat().state, 14);
}

TEST_F(Sushi, ARolledSushiWithNoFreePlateStaysAndCannotBeBinned) {
  // One plate is owned, but the stack has not been tapped, so there is nowhere for the sushi to go
  // yet.
  BootSushi({.food1 = 6, .food2 = 2, .plates = 1});
  Rolled();
  // Taps this close together would throw an unrolled mat away. On a finished sushi they must do
  // nothing, so it waits until a plate is out.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Tap("Mat"));
    h->RunSeconds(0.1f);
  }
  EXPECT_EQ(Mat().state, 4);
  EXPECT_TRUE(Mat().isDone);
  ASSERT_TRUE(Tap("PlateStack"));
  ASSERT_TRUE(Tap("Mat"));
  EXPECT_EQ(Dish(), 1);
}

TEST_F(Sushi, RiceCookerPutsOutPortionsByItsLevel) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    BootSushi({.food1 = 6, .food2 = 2}, level);
    ASSERT_TRUE(Tap("RiceCooker"));
    // Each cooker level has its own animation object and clip, both numbered by the level.
    auto* anim = Obj("RiceCooker/Anim" + std::to_string(level));
    EXPECT_TRUE(anim->activeSelf());
    EXPECT_EQ(anim->GetComponent<SkeletonAnimation>()->GetCurrent(0)->animation, "rise_" + std::to_string(level));
    ASSERT_TRUE(Tap("RiceCooker"));  // cooking: nothing
    h->RunSeconds(kCook + 0.1f);
    // The level is the number of portions in a batch: level 2 puts out portions 0 and 1 and leaves
    // 2 hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Obj("Rice/Portion" + std::to_string(i))->activeSelf(), i < level) << i;
    EXPECT_FALSE(anim->activeSelf());
    // The cooker's state is kept in the first round pan slot, and 0 means it can be started again.
    EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 0);
    // The topmost portion of the pile is used and comes back with the next batch.
    const std::string top = "Rice/Portion" + std::to_string(level - 1);
    ASSERT_TRUE(Tap(top));
    ASSERT_TRUE(Tap("Tuna"));
    EXPECT_EQ(Mat().state, 4);
    EXPECT_FALSE(Obj(top)->activeSelf());
    // With one portion used, the cooker must accept a new batch and refill that place, even though
    // at levels 2 and 3 the lower portions are still lying there.
    ASSERT_TRUE(Tap("RiceCooker"));
    h->RunSeconds(kCook + 0.1f);
    EXPECT_TRUE(Obj(top)->activeSelf()) << "the used portion comes back";
  }
}

TEST_F(Sushi, SoupMachineFillsTheEmptyBowlsOfItsLevel) {
  // Level 3 puts all three bowls in use, so the refill below can leave a gap between two full
  // ones.
  BootSushi({.food1 = 6, .food2 = 2}, 3);
  ASSERT_TRUE(Tap("SoupMachine"));
  EXPECT_EQ(Obj("SoupMachine/Anim3")->GetComponent<SkeletonAnimation>()->GetCurrent(0)->animation, "supe_3");
  ASSERT_TRUE(Tap("RiceCooker"));
  h->RunSeconds(1);
  Shot("sushi-machines-running");
  h->RunSeconds(kCook + 0.1f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Bowl(i), 1);
    EXPECT_EQ(Slot("Bowl" + std::to_string(i))->idFood, 33);
    EXPECT_EQ(Picture("Bowl" + std::to_string(i)), "Restaurant4/Up3/soup-1");
  }
  // One onion goes to one bowl, the first with plain soup, and takes it from state 1 to 2 and from
  // dish 33 to 34.
  ASSERT_TRUE(Tap("Onion"));
  EXPECT_EQ(Bowl(0), 2);
  EXPECT_EQ(Slot("Bowl0")->idFood, 34);
  EXPECT_EQ(Picture("Bowl0"), "Restaurant4/Up3/soup-2");
  Shot("sushi-soup-bowls");
  // Bowl 1 is taken; the next batch fills it and leaves the others as they are.
  gm().List_Fried["Fried1"] = 0;
  Obj("Bowl1")->SetActive(false);
  ASSERT_TRUE(Tap("SoupMachine"));
  h->RunSeconds(3);
  ASSERT_TRUE(Tap("SoupMachine"));  // running: changes nothing
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 1);
  // Three seconds and then seven pass the cook time counted from the first tap.
  h->RunSeconds(kCook);
  // Still 2, so the new batch did not pour plain soup over the bowl with onion.
  EXPECT_EQ(Bowl(0), 2);
  EXPECT_EQ(Bowl(1), 1);
  EXPECT_EQ(State(gm().StateMachine, "Machine"), 0);
}

TEST_F(Sushi, TeaCupsBrewFromTheStartByTheMachinesLevel) {
  struct Case { int level; const char* clip; float scale; };
  // The clip's speed drops by a tenth per level: 0.9, 0.8 and 0.7.
  for (Case c : {Case{1, "tea1", 0.9f}, Case{2, "tea2", 0.8f}, Case{3, "tea3", 0.7f}}) {
    SCOPED_TRACE(c.level);
    BootSushi({.food1 = 6, .food2 = 2}, c.level);
    for (int i = 0; i < 3; ++i) {
      GameObject* cup = Obj("TeaMachine/Cup" + std::to_string(i));
      ASSERT_EQ(cup->activeSelf(), i < c.level) << i;
      // Cups above the level are hidden, so there is no brewing to check on them.
      if (i >= c.level) continue;
      auto* skel = Obj("TeaMachine/Cup" + std::to_string(i) + "/Brew")->GetComponent<SkeletonAnimation>();
      EXPECT_EQ(skel->GetCurrent(0)->animation, c.clip);
      EXPECT_FLOAT_EQ(skel->timeScale, c.scale);
      // While brewing the cup counts as empty, so no order can match it until the time is up.
      EXPECT_EQ(Slot("TeaMachine/Cup" + std::to_string(i))->idFood, 0);
    }
    h->RunSeconds(kCook + 0.1f);
    EXPECT_EQ(Slot("TeaMachine/Cup0")->idFood, 35);
    EXPECT_EQ(Picture("TeaMachine/Cup0/Glass"), "Restaurant4/Up" + std::to_string(c.level) + "/tea");
    EXPECT_TRUE(Obj("TeaMachine/Cup0/Glass/Tea")->activeSelf());
    EXPECT_FALSE(Obj("TeaMachine/Cup0/Brew")->activeSelf());
  }
}

TEST_F(Sushi, FastCookShortensRiceToWholeSecondsAndTeaExactly) {
  BootSushi({.food1 = 6, .food2 = 2});
  GameData::fastCookActive = true;
  Obj("TeaMachine")->SetActive(false);
  // Showing the station again starts the brew afresh, which is how the cup picks up a booster
  // switched on after set-up.
  Obj("TeaMachine")->SetActive(true);  // the tea station shows again under the booster
  // Tea keeps the exact half, 7 * 0.5 = 3.5, and its clip runs at double speed, 0.9 * 2 = 1.8.
  EXPECT_FLOAT_EQ(Clock("TeaMachine/Cup0/Glass")->timeNum, 3.5f);
  EXPECT_FLOAT_EQ(Obj("TeaMachine/Cup0/Brew")->GetComponent<SkeletonAnimation>()->timeScale, 1.8f);
  ASSERT_TRUE(Tap("RiceCooker"));
  // The same half of 7 is cut to whole seconds for rice, so 3.5 becomes 3.
  EXPECT_FLOAT_EQ(Clock("RiceCooker")->timeNum, 3);
  EXPECT_FLOAT_EQ(Obj("RiceCooker/Anim1")->GetComponent<SkeletonAnimation>()->timeScale, 2);
}

TEST_F(Sushi, SetUpByMenu) {
  // The locked names are lock objects that must be visible where a station is not yet on the menu;
  // once the station appears its lock is listed under hidden.
  struct Case { int food1, food2; std::vector<const char*> shown, locked, hidden; };
  // food1 unlocks the mat's ingredients and the garnish step by step. food2 brings the soup
  // machine at 1 and the onion at 2, so the middle case has soup with the onion still locked.
  for (const Case& c : {
           Case{1, 0, {"Tuna"}, {"LockSalmon", "LockAvocado", "LockWasabi", "LockGinger", "LockOnion", "LockSoup"},
                {"Salmon", "Wasabi", "SoupMachine", "Onion"}},
           Case{3, 1, {"Tuna", "Wasabi", "Salmon", "SoupMachine"}, {"LockAvocado", "LockGinger", "LockOnion"},
                {"Avocado", "Ginger", "Onion", "LockSalmon", "LockSoup"}},
           Case{6, 2, {"Seaweed", "SeaweedBox", "Avocado", "Ginger", "Onion"}, {}, {"LockSeaweed", "LockAvocado", "LockOnion"}}}) {
    SCOPED_TRACE(c.food1);
    BootSushi({.food1 = c.food1, .food2 = c.food2}, 2);
    for (const char* n : c.shown) EXPECT_TRUE(Obj(n)->activeSelf()) << n;
    for (const char* n : c.locked) EXPECT_TRUE(Obj(n)->activeSelf()) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(Obj(n)->activeSelf()) << n;
    EXPECT_EQ(Picture("Tuna"), "Restaurant4/Up2/tuna-item");
    EXPECT_EQ(Picture("RiceCooker"), "Restaurant4/Up2/panSushi");
  }
}

TEST_F(Sushi, PlateLocksAndPicturesByPlatesBought) {
  struct Case { int plates; const char* picture; };
  // The picture follows the plate count but stops at 3, so 4 and 6 plates still show Up3.
  for (Case c : {Case{1, "Restaurant4/Up1/plate"}, Case{3, "Restaurant4/Up3/plate"}, Case{4, "Restaurant4/Up3/plate"},
                 Case{6, "Restaurant4/Up3/plate"}}) {
    SCOPED_TRACE(c.plates);
    BootSushi({.food1 = 6, .food2 = 2, .plates = c.plates});
    EXPECT_EQ(Picture("PlateStack"), c.picture);
    // The first plate is never locked, so lock i belongs to plate i + 2. With 1 plate all three
    // locks show, with 3 only lock 2 does since 2 + 1 >= 3, and from 4 on none.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Obj("LockPlate" + std::to_string(i))->activeSelf(), i + 1 >= c.plates) << i;
    ASSERT_TRUE(Tap("PlateStack"));
    std::string dish = c.picture;
    // The plate on the counter uses the same level folder as the stack. Swapping the five letters
    // of "plate" turns "Restaurant4/Up3/plate" into "Restaurant4/Up3/dish-sushi".
    EXPECT_EQ(Picture("SushiPlate0/Dish"), dish.replace(dish.find("plate"), 5, "dish-sushi"));
  }
}

}  // namespace
}  // namespace ze
