// Scene changes behind the loading overlay.
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoading.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/LoadingAnimation.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

class SceneChange : public FlowTest {
 protected:
  // A scene change needs a component to run its routine; the first one on the menu object will do.
  Component* Owner() { return h->Find("Menu")->GetComponents<Component>().front(); }
  // Looked up anew at each call, and null once the old scene and its canvas are gone, so
  // conditions that run across frames test it first.
  LoadingAnimation* Overlay() {
    GameObject* g = h->Find("Canvas/loading(Clone)");
    return g ? g->GetComponent<LoadingAnimation>() : nullptr;
  }
};

TEST_F(SceneChange, OverlayHoldsTheLoadAtNinetyAndActivatesHalfASecondLater) {
  Boot("MainMenu");
  h->Step();
  FlowScenes::Change(Owner(), 0, FlowScenes::kMap);
  ASSERT_TRUE(Overlay()) << "overlay shows in the frame of the request";
  EXPECT_FALSE(Overlay()->async) << "the load begins in the next frame";
  const std::string prefix = LanguageManager::GetText("623") + ": ";
  EXPECT_EQ(h->TextOf("Canvas/loading(Clone)/Tip").rfind(prefix, 0), 0u);
  const float bar = Overlay()->emptyProgressBar->fillAmount;
  EXPECT_GE(bar, 0.1f);
  EXPECT_LE(bar, 0.2f);
  ASSERT_TRUE(h->RunUntil([&] { return Overlay() && Overlay()->async && Overlay()->async->progress() >= 0.9f; }, 2));
  // 0.4 seconds after the load reaches 0.9 the old scene is still active; 0.2 later, at 0.6, the
  // half second has passed and the map is up.
  h->RunSeconds(0.4f);
  EXPECT_EQ(h->ActiveSceneName(), "MainMenu") << "held while the bar fills";
  EXPECT_FALSE(Overlay()->async->allowSceneActivation);
  h->RunSeconds(0.2f);
  EXPECT_EQ(h->ActiveSceneName(), "Map");
  EXPECT_FALSE(SceneChangeRunning());
}

// The overlay pointer is kept here, so it may be used only until the new scene is activated.
TEST_F(SceneChange, RegainedFocusActivatesAtOnceAndTipsNeverShowTheUnusedKey) {
  Boot("MainMenu");
  h->Step();
  FlowScenes::Change(Owner(), 0, FlowScenes::kMap);
  LoadingAnimation* o = Overlay();
  ASSERT_TRUE(h->RunUntil([&] { return o->async && o->async->progress() >= 0.9f; }, 2));
  // The tip is drawn at random, so one draw would prove little; forty make a wrong key likely to
  // show.
  for (int i = 0; i < 40; ++i) {
    o->ShowRandomTip();
    EXPECT_EQ(h->TextOf("Canvas/loading(Clone)/Tip").find(LanguageManager::GetText("697")), std::string::npos);
  }
  // False means that the application has resumed. Two frames are then enough, instead of the half
  // second.
  o->OnApplicationPause(false);
  h->Step(2);
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

TEST_F(SceneChange, ASecondRequestWhileOneRunsIsIgnored) {
  Boot("MainMenu");
  h->Step();
  FlowScenes::Change(Owner(), 0, FlowScenes::kMap);
  FlowScenes::Change(Owner(), 0, FlowScenes::Gameplay(1));
  EXPECT_EQ(h->Find("Canvas")->transform()->Find("loading(Clone)") ? 1 : 0, 1);
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 3));
  // If the second request had been queued instead of dropped, it would replace the map during this
  // second.
  h->RunSeconds(1);
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

TEST_F(SceneChange, ASceneWithoutCanvasGetsTheOverlayAsARoot) {
  Boot("");
  GameObject* owner = GameObject::Create("Owner");
  auto* c = owner->AddComponent<LoadingAnimation>();  // any component owns the routine
  FlowScenes::Change(c, 0, FlowScenes::kMap);
  EXPECT_TRUE(h->Find("loading(Clone)"));
  EXPECT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 3));
}

TEST(SceneBands, LevelsSelectTheirRestaurantsScenes) {
  struct Case {
    int level, gameplay, upgrade;
  };
  // The rows sit on both sides of the band edges: level 30 still uses scenes 3 and 4, level 31
  // already 5 and 6. The upgrade scene follows its gameplay scene by one.
  for (Case c : {Case{0, 3, 4}, Case{30, 3, 4}, Case{31, 5, 6}, Case{110, 7, 8}, Case{111, 9, 10}, Case{280, 13, 14},
                 Case{281, 15, 16}}) {
    EXPECT_EQ(FlowScenes::Gameplay(c.level), c.gameplay) << c.level;
    EXPECT_EQ(FlowScenes::Upgrade(c.level), c.upgrade) << c.level;
  }
}

}  // namespace
}  // namespace ze::test
