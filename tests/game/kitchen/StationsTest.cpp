// The burger stations, tap by tap: slot states, dish ids, pictures and sounds.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;

// One player action and what the kitchen shows after it. "" picture or sound: not checked;
// "-" sound: no sound at all.
struct Act {
  // The time in a "cook" action passes for the whole kitchen, so it moves on all pans in use.
  const char* tap;       // station under the kitchen, or "cook" (the pans' cook time passes)
  // The prefix before the digit also picks the slot table to read, so a key must begin with
  // Bugger, Hotdog, Meat or Sausage.
  const char* key;       // slot key read after the action
  // For pans, 1 means occupied whether the food is raw or cooked, and 0 means free. For burgers, 1
  // is a bun, 2 adds the patty, 3 lettuce, 4 cheese and 5 both.
  int state;
  const char* plate;     // plate whose dish id and picture are read
  // Stays 0 while there is only a bun. From the patty on, a burger's id is its state less one, so
  // cheese is state 4 and dish 3; a hot dog's is its state plus four, so ketchup is state 3 and
  // dish 7.
  int dishId;
  const char* picture;
  const char* sound;
};

// The actions share one kitchen and build on each other, so moving or dropping one changes what
// the later ones must expect.
struct Sequence {
  const char* name;
  std::vector<Act> acts;
};

// The table is built at the first call and handed out by reference, so the loop in the test can
// hold references into it.
const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> all{
      {"cheese then lettuce",
       {{"Bun1", "Bugger0", 1, "Plate0", 0, "restaurant0/up1/burger0", "Sound/tap_break.wav"},
        {"MeatTray", "Meat0", 1, "Plate0", 0, "", "Sound/meat.wav"},
        {"RoundPan0", "Meat0", 1, "Plate0", 0, "", "-"},  // still cooking: nothing
        {"cook", "Meat0", 1, "Plate0", 0, "", ""},
        {"RoundPan0", "Bugger0", 2, "Plate0", 1, "restaurant0/up1/burger1", "Sound/material_other.wav"},
        {"Cheese", "Bugger0", 4, "Plate0", 3, "restaurant0/up1/burger3", "Sound/cheese.wav"},
        {"Lettuce", "Bugger0", 5, "Plate0", 4, "restaurant0/up1/burger4", "Sound/material_other.wav"},
        {"Lettuce", "Bugger0", 5, "Plate0", 4, "", "-"}}},  // no plate in 2 or 4: nothing
      {"lettuce then cheese",
       {{"Bun1", "Bugger0", 1, "Plate0", 0, "", ""},
        {"MeatTray", "Meat0", 1, "Plate0", 0, "", ""},
        {"cook", "Meat0", 1, "Plate0", 0, "", ""},
        {"RoundPan0", "Meat0", 0, "Plate0", 1, "", ""},
        {"Lettuce", "Bugger0", 3, "Plate0", 2, "restaurant0/up1/burger2", ""},
        {"Cheese", "Bugger0", 5, "Plate0", 4, "restaurant0/up1/burger4", "Sound/cheese.wav"},
        {"Cheese", "Bugger0", 5, "Plate0", 4, "", "-"}}},
      {"hot dog with ketchup",
       {{"Ketchup", "Hotdog0", 0, "HotdogPlate0", 0, "", "-"},  // nothing to put it on
        {"Bun2", "Hotdog0", 1, "HotdogPlate0", 0, "restaurant0/up1/hd1", "Sound/material_other.wav"},
        {"SausageTray", "Sausage0", 1, "HotdogPlate0", 0, "", "Sound/material_other.wav"},
        {"Ketchup", "Hotdog0", 1, "HotdogPlate0", 0, "", "-"},
        {"cook", "Sausage0", 1, "HotdogPlate0", 0, "", ""},
        {"SquarePan0", "Hotdog0", 2, "HotdogPlate0", 6, "restaurant0/up1/hd6", "Sound/material_other.wav"},
        {"Ketchup", "Hotdog0", 3, "HotdogPlate0", 7, "restaurant0/up1/hd7", "Sound/material_other.wav"}}},
      {"cooked patty with no bun waits on the pan",
       {{"MeatTray", "Meat0", 1, "Plate0", 0, "", ""},
        {"cook", "Meat0", 1, "Plate0", 0, "", ""},
        {"RoundPan0", "Meat0", 1, "Plate0", 0, "", "-"},
        {"Bun1", "Bugger0", 1, "Plate0", 0, "", ""},
        {"RoundPan0", "Meat0", 0, "Plate0", 1, "restaurant0/up1/burger1", ""}}},
      {"buns fill the lower plate first, then nothing",
       {{"Bun1", "Bugger0", 1, "Plate0", 0, "", ""},
        {"Bun1", "Bugger1", 1, "Plate1", 0, "restaurant0/up1/burger0", "Sound/tap_break.wav"},
        {"Bun1", "Bugger1", 1, "Plate1", 0, "", "-"}}},
      {"patties fill free pans, then nothing",
       {{"MeatTray", "Meat0", 1, "Plate0", 0, "", ""},
        {"MeatTray", "Meat1", 1, "Plate0", 0, "", "Sound/meat.wav"},
        {"MeatTray", "Meat1", 1, "Plate0", 0, "", "-"}}},
      {"tomato, never shown by the set-up",
       {{"Bun1", "Bugger0", 1, "Plate0", 0, "", ""},
        {"MeatTray", "Meat0", 1, "Plate0", 0, "", ""},
        {"cook", "Meat0", 1, "Plate0", 0, "", ""},
        {"RoundPan0", "Meat0", 0, "Plate0", 1, "", ""},
        {"Tomato", "Bugger0", 3, "Plate0", 2, "restaurant0/up1/burger3", "Sound/tomato.wav"}}},
  };
  return all;
}

class Stations : public KitchenTest {};

TEST_F(Stations, TapSequences) {
  for (const Sequence& seq : Sequences()) {
    SCOPED_TRACE(seq.name);
    Boot();
    // Set-up leaves the tomato hidden, so it is switched on by hand for the sequence that taps it.
    // It gives the same state 3 and dish 2 as lettuce, but with picture burger3 where lettuce
    // shows burger2.
    if (GameObject* t = Obj("Tomato")) t->SetActive(true);
    for (size_t i = 0; i < seq.acts.size(); ++i) {
      const Act& a = seq.acts[i];
      SCOPED_TRACE(std::to_string(i) + " " + a.tap);
      if (std::string(a.tap) == "cook") {
        // The hot dog sequence waits on the patty's time as well, so the sausage must not take
        // longer than TimeMeat.
        h->RunSeconds(S::TimeMeat + 0.1f);
        NewSound();
      } else {
        ASSERT_TRUE(Tap(a.tap));
        h->Step();
      }
      const std::string key = a.key;
      // Whatever matches none of the three prefixes falls through to the square pans. A new kind
      // of key needs its own branch, or it is looked up among the sausages.
      auto& table = key.rfind("Bugger", 0) == 0   ? gm().SetState_ListDish_Bugger
                    : key.rfind("Hotdog", 0) == 0 ? gm().SetState_ListDish_Hotdog
                    : key.rfind("Meat", 0) == 0   ? gm().SetState_Round_Pan
                                                  : gm().SetState_Square_Pan;
      EXPECT_EQ(State(table, key), a.state);
      ServingSlot* plate = Slot(a.plate);
      ASSERT_TRUE(plate);
      EXPECT_EQ(plate->idFood, a.dishId);
      // The picture sits on a child of the plate whose name depends on the line, chosen here from
      // the plate's own name.
      const std::string child = std::string(a.plate).rfind("Hotdog", 0) == 0 ? "/Hotdog" : "/Burger";
      if (*a.picture) {
        EXPECT_EQ(h->SpriteOf(K(a.plate + child)), a.picture);
      }
      // Reading the sound uses it up, so it is read on each row, checked or not. Otherwise a sound
      // from an unchecked row would turn up in a later "-" row that expects silence.
      const std::string sound = NewSound();
      if (std::string(a.sound) == "-") {
        EXPECT_EQ(sound, "");
      } else if (*a.sound) {
        EXPECT_EQ(sound, a.sound);
      }
    }
  }
}

TEST_F(Stations, FinishingTouchesCountTasksAndAchievements) {
  Boot({.plates = 3});
  PlayerPrefs::SetString("TaskEasyType2", "Active");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Tap("Bun1"));
    ASSERT_TRUE(Tap("MeatTray"));
  }
  // Both patties were put on before this wait, so a single run cooks the two.
  h->RunSeconds(S::TimeMeat + 0.1f);
  ASSERT_TRUE(Tap("RoundPan0"));
  ASSERT_TRUE(Tap("RoundPan1"));
  // Each topping is tapped twice for two burgers. Both can end as dish 4 only if the second tap
  // passes over the burger that already has that topping and goes to the other one.
  ASSERT_TRUE(Tap("Cheese"));
  ASSERT_TRUE(Tap("Cheese"));
  // Two quick lettuce taps finish both cheeseburgers, pop or not.
  ASSERT_TRUE(Tap("Lettuce"));
  ASSERT_TRUE(Tap("Lettuce"));
  EXPECT_EQ(Slot("Plate0")->idFood, 4);
  EXPECT_EQ(Slot("Plate1")->idFood, 4);
  // Two cheese and two lettuce taps leave 2 under one key and 4 under the other, so the two
  // counters do not advance on the same events.
  EXPECT_EQ(PlayerPrefs::GetInt("ScoreType4"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyScoreType2"), 4);
}

TEST_F(Stations, SetUpShowsTheMenusStations) {
  struct Case {
    int f1, f2, f3;
    std::vector<const char*> shown, hidden;
  };
  // One burger dish brings lettuce and the second brings cheese. One hot dog dish brings bun and
  // sausage, and the second brings ketchup. Potato and fryer depend on f3 alone. The tomato is
  // listed as hidden with and without burgers on the menu.
  const Case cases[] = {
      {2, 0, 0, {"Lettuce", "Cheese"}, {"Bun2", "SausageTray", "Ketchup", "Potato", "Fryer", "Tomato"}},
      {1, 1, 0, {"Lettuce", "Bun2", "SausageTray"}, {"Cheese", "Ketchup", "Fryer"}},
      {0, 2, 1, {"Bun2", "SausageTray", "Ketchup", "Potato", "Fryer"}, {"Lettuce", "Cheese", "Tomato"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f1) + std::to_string(c.f2) + std::to_string(c.f3));
    Boot({.food1 = c.f1, .food2 = c.f2, .food3 = c.f3});
    for (const char* n : c.shown) EXPECT_TRUE(Obj(n)->activeSelf()) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(Obj(n)->activeSelf()) << n;
    // Without a second line the square pans have no slots: a sausage tap inserts nothing.
    if (c.f2 == 0) {
      // The tray is hidden in this case, so Tap is called on the station itself. An empty table
      // proves more than a 0 state would, as no key has been added either.
      Station("SausageTray")->Tap();
      EXPECT_TRUE(gm().SetState_Square_Pan.empty());
    }
  }
}

TEST_F(Stations, StoredCountsBeyondTheSceneAreClamped) {
  Boot({.pans = 9, .plates = 9});
  // Five taps on each tray are two more than the three places in the scene, so the clamp is really
  // reached.
  for (int i = 0; i < 5; ++i) {
    Station("Bun1")->Tap();
    Station("MeatTray")->Tap();
  }
  // The scene has three of each; the controller created keys up to 8, the kitchen uses 3.
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger2"), 1);
  // Index 3 is the fourth place, where the fourth bun would land if the stored 9 were used as it
  // is.
  EXPECT_EQ(State(gm().SetState_ListDish_Bugger, "Bugger3"), 0);
  EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat3"), 0);
}

TEST_F(Stations, PricesPerRankFromTheDatabase) {
  struct Row {
    int rank, meat, bun, lettuce;
  };
  for (Row r : {Row{1, 3, 2, 1}, Row{2, 4, 3, 2}, Row{3, 5, 4, 3}}) {
    SCOPED_TRACE(r.rank);
    // No rank in the table has a price of 99, so a value that Boot failed to replace would show at
    // once.
    S::PriceMeat = S::PriceBurger = S::PriceLettuce = 99;  // another level's values
    Boot({.up = r.rank});
    EXPECT_EQ(S::PriceMeat, r.meat);
    EXPECT_EQ(S::PriceBurger, r.bun);
    EXPECT_EQ(S::PriceLettuce, r.lettuce);
  }
  // A rank without rows: the level starts from 0, not from the last level's price.
  S::PriceMeat = 99;
  // Rank 7 stands for a rank without price rows. The 99 set just before must become 0.
  Boot({.up = 7});
  EXPECT_EQ(S::PriceMeat, 0);
}

}  // namespace
}  // namespace ze
