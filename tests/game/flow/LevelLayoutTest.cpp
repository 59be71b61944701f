// What a level shows at its start and its end lies where a player can read it: the goal
// card's counts beside their icons and clear of the coin row, with or without a
// requirement icon; the closed sign clear of every order bubble at a full counter.
#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/LevelScreen.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"

namespace ze::test {
namespace {

using S = GameSetting;

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The object's rectangle in world space (the canvas is unrotated here).
Box WorldBox(const GameObject* g) {
  const RectTransform* rt = g->rectTransform();
  const Rect r = rt->rect();
  const Vector3 a = rt->TransformPoint({r.x, r.y, 0});
  const Vector3 b = rt->TransformPoint({r.x + r.width, r.y + r.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class LevelLayout : public FlowTest {
 protected:
  // A returning player's level, entered as the map enters it.
  void Enter(int level) {
    Boot("Loading");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    h->Step();
    PlayerPrefs::SetInt("Levels", level);
    for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2"}) PlayerPrefs::SetInt(k, 1);
    S::Num_Levels = level;
    LoadData::LoadInfoGameplay(level);
    LoadData::LoadTimeCharacterRandom(level);
    LoadData::LoadFood(level);
    LevelScreen::LoadStationCounts(level);
    Load("Restaurant1");
  }
  BurgerPlayer bot{h};
};

// Level 2 has no requirement icon (the goal moves down towards the coin row), level 10
// forbids angry customers (its icon stands beside the goal).
class GoalCard : public LevelLayout, public ::testing::WithParamInterface<int> {};

TEST_P(GoalCard, CountsStandClearOfTheCoinRow) {
  Enter(GetParam());
  h->RunSeconds(1.2f);  // the card has flown in
  Shot("goal-card-" + std::to_string(GetParam()));
  GameObject* card = h->Find("Canvas/GoalPopup");
  ASSERT_TRUE(card && card->activeInHierarchy());
  const Box count = WorldBox(h->Find("Canvas/GoalPopup/Goal/Text"));
  const Box icon = WorldBox(h->Find("Canvas/GoalPopup/Goal/Finish"));
  for (const char* other : {"Canvas/GoalPopup/Coin", "Canvas/GoalPopup/Gold", "Canvas/GoalPopup/Required"}) {
    GameObject* g = h->Find(other);
    if (!g || !g->activeInHierarchy()) continue;
    EXPECT_FALSE(count.Overlaps(WorldBox(g))) << "the goal's count under " << other;
    EXPECT_FALSE(icon.Overlaps(WorldBox(g))) << "the goal's icon under " << other;
  }
  EXPECT_FALSE(WorldBox(h->Find("Canvas/GoalPopup/Gold")).Overlaps(WorldBox(h->Find("Canvas/GoalPopup/Coin"))));
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalCard, ::testing::Values(2, 10));

TEST_F(LevelLayout, TheClosedSignCoversNoOrder) {
  Enter(2);
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(h->RunUntil([&] { return gm->closed && gm->closed->activeSelf(); }, 120));
  ASSERT_TRUE(h->RunUntil([&] { return bot.Seated().size() == 4; }, 60));
  h->RunSeconds(1);
  Shot("closed-full-counter");
  const Box sign = WorldBox(gm->closed.get());
  int bubbles = 0;
  for (PlayerController* c : bot.Seated())
    for (Image* i : c->gameObject()->FindChild("Bubble")->GetComponentsInChildren<Image>()) {
      ++bubbles;
      EXPECT_FALSE(sign.Overlaps(WorldBox(i->gameObject()))) << "covers " << i->gameObject()->name();
    }
  EXPECT_GT(bubbles, 3);
}

}  // namespace
}  // namespace ze::test
