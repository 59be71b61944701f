// The Christmas guest's lesson: while it shows no further guest comes and the cooking clocks
// stand still; its OK ends it for good, with the guest's hand.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/TutorialHand.h"
#include "game/flow/TutorialNoel.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "tests/game/kitchen/KitchenFixture.h"

namespace ze {
namespace {

class ChristmasLesson : public KitchenTest {};

TEST_F(ChristmasLesson, HoldsGuestsAndClocksUntilItsOk) {
  Boot({.level = 14});
  ASSERT_TRUE(h->RunUntil([] { return TutorialNoel::isTutorial; }, 60)) << "the first guest is the Christmas one";
  ASSERT_TRUE(TutorialNoel::intance);
  EXPECT_TRUE(GameObject::Find("handNoel")) << "his hand points at him";
  Shot("christmas-lesson");
  EXPECT_FALSE(Tap("Bun1")) << "the lesson's dim covers the kitchen";
  // A patty put on the pan by the kitchen's own rules waits with its clock.
  Station("Bun1")->Tap();
  Station("MeatTray")->Tap();
  CookingClock* clock = Clock("RoundPan0");
  ASSERT_TRUE(clock && clock->gameObject()->activeInHierarchy());
  const float counted = clock->_timeCount;
  const int guests = gm().CountCus;
  h->RunSeconds(20);
  EXPECT_EQ(clock->_timeCount, counted);
  EXPECT_EQ(gm().CountCus, guests) << "no guest comes while the lesson shows";
  EXPECT_TRUE(gm().IsSpawnPaused());

  ASSERT_TRUE(h->Tap("Canvas/TutorialNoel(Clone)/Finish"));
  h->Step();
  EXPECT_FALSE(TutorialNoel::isTutorial);
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialNoel"));
  EXPECT_FALSE(TutorialNoel::intance);
  EXPECT_FALSE(GameObject::Find("handNoel"));
  h->RunSeconds(1);
  EXPECT_GT(clock->_timeCount, counted) << "the clock runs again";
  EXPECT_FALSE(gm().IsSpawnPaused()) << "and guests may come again";
}

// A tutorial hand taps the station it stands for: a named one, an entry of a named list,
// or a round or square pan by index; nothing for a list it does not know.
TEST_F(ChristmasLesson, ATutorialHandReachesAnyStation) {
  Boot({.level = 2});
  auto* hand = Obj("Shelf")->AddComponent<TutorialHand>();
  auto stationOf = [&](const char* name) { return Obj(name)->GetComponent<KitchenStation>(); };
  EXPECT_EQ(hand->Target(), stationOf("RoundPan0"));
  hand->squarePan = 1;
  EXPECT_EQ(hand->Target(), stationOf("SquarePan1"));
  hand->list = "Square_Pan";
  hand->index = 2;
  EXPECT_EQ(hand->Target(), stationOf("SquarePan2"));
  hand->list = "Shelf";
  EXPECT_EQ(hand->Target(), nullptr);
  hand->station = Obj("MeatTray");
  EXPECT_EQ(hand->Target(), stationOf("MeatTray"));
}

}  // namespace
}  // namespace ze
