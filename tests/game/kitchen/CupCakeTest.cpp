// The cupcake button by taps: the longest-waiting customer gets it, the stock counts down
// and never below 0, heart goals give the heart back.
#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/CupCake.h"
#include "game/play/PlayerController.h"

namespace ze {
namespace {

class CupCakes : public KitchenTest {
 protected:
  std::vector<PlayerController*> Seated() {
    std::vector<PlayerController*> out;
    for (auto* c : gm().gameObject()->GetComponentsInChildren<PlayerController>())
      if (c->_isSeated) out.push_back(c);
    return out;
  }
};

TEST_F(CupCakes, TheLongestWaitingCustomerGetsOneWhileAnyAreLeft) {
  Boot({.goal = 3});
  EXPECT_EQ(h->TextOf("Canvas/CupCake/Count"), "5");
  ASSERT_TRUE(h->Tap("Canvas/CupCake"));
  EXPECT_EQ(CupCake::numberCupCake, 5) << "nobody waits yet";
  ASSERT_TRUE(h->RunUntil([&] { return Seated().size() == 2; }, 30));
  h->RunSeconds(2);
  PlayerController* first = Seated()[0];
  PlayerController* second = Seated()[1];
  PlayerController* longest = first->_timePatience >= second->_timePatience ? first : second;
  PlayerController* other = longest == first ? second : first;
  const float otherWait = other->_timePatience;
  longest->_isHeart = false;  // lost its heart by waiting
  ASSERT_TRUE(h->Tap("Canvas/CupCake"));
  EXPECT_LT(longest->_timePatience, 0.1f);
  EXPECT_GE(other->_timePatience, otherWait);
  EXPECT_TRUE(longest->_isHeart) << "a heart goal gives the heart back";
  EXPECT_TRUE(h->Find("Canvas/CupCake/Parent/FoodCupCake(Clone)")) << "the cupcake flies";
  EXPECT_EQ(CupCake::numberCupCake, 4);
  EXPECT_EQ(PlayerPrefs::GetInt("numberCupCake"), 4);
  EXPECT_EQ(h->TextOf("Canvas/CupCake/Count"), "4");

  // The last one goes; then the button gives nothing and the stock stays at 0.
  Boot({.goal = 1, .keys = {"numberCupCake"}});  // a stock of 1
  EXPECT_EQ(CupCake::numberCupCake, 1);
  ASSERT_TRUE(h->RunUntil([&] { return !Seated().empty(); }, 30));
  h->RunSeconds(2);
  ASSERT_TRUE(h->Tap("Canvas/CupCake"));
  EXPECT_EQ(CupCake::numberCupCake, 0);
  h->RunSeconds(2);
  const float waited = Seated()[0]->_timePatience;
  ASSERT_TRUE(h->Tap("Canvas/CupCake"));
  EXPECT_GE(Seated()[0]->_timePatience, waited);
  EXPECT_EQ(CupCake::numberCupCake, 0);
  EXPECT_EQ(h->TextOf("Canvas/CupCake/Count"), "0");
}

}  // namespace
}  // namespace ze
