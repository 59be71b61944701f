// The screens a player sees first, drawn at both window sizes: the menu, the map, the
// first level with its kitchen busy and a burnt patty, and the settings screen. No shown
// picture may fall back to a labelled placeholder.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/kitchen/KitchenStation.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

// Shown pictures without a file: they would draw as placeholder tiles.
std::vector<std::string> PlaceholdersShown() {
  std::vector<std::string> out;
  auto check = [&](GameObject* g, const Component* c, const Sprite& sprite, float alpha) {
    if (c && c->enabled() && sprite && alpha > 0 && Resources::SpriteFile(sprite.path).empty())
      out.push_back(g->name() + ": " + sprite.path);
  };
  World::Get().ForEachObject([&](GameObject* g) {
    if (auto* i = g->GetComponent<Image>()) check(g, i, i->sprite, i->color.a);
    if (auto* s = g->GetComponent<SpriteRenderer>()) check(g, s, s->sprite, s->color.a);
    return true;
  });
  return out;
}

class ArtFrames : public FlowTest {
 protected:
  // Both window sizes, written when ZESTREL_SHOTS names a folder.
  void Frames(const std::string& name) {
    EXPECT_EQ(PlaceholdersShown(), std::vector<std::string>{}) << name;
    Shot(name);
    if (const char* dir = std::getenv("ZESTREL_SHOTS")) h->Screenshot(std::string(dir) + "/" + name + "-720.png", 1280, 720);
  }
  BurgerPlayer bot{h};
};

TEST_F(ArtFrames, MenuMapBusyLevelAndSettingsShowDrawnPictures) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  Frames("art-menu");
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  Frames("art-map");

  // The first visit's lesson leads to level 1 and its Play.
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  bot.PlayFirstDay();
  ASSERT_FALSE(HasFatalFailure());
  // The second day: a patty left on the pan until it burns while the counter fills, a
  // bun on the plate, a drink pouring.
  ASSERT_TRUE(h->Tap(BurgerPlayer::kKitchen + "Bun1"));
  ASSERT_TRUE(h->Tap(BurgerPlayer::kKitchen + "MeatTray"));
  auto* pan = h->Find(BurgerPlayer::kKitchen + "RoundPan0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(pan);
  EXPECT_TRUE(h->RunUntil([&] { return pan->burn; }, 40)) << "the patty burns";
  Frames("art-level1-busy");

  Boot("Map");
  h->RunSeconds(0.5f);
  ASSERT_TRUE(TapToAFreeMap(*h));
  ASSERT_TRUE(h->Tap("Canvas/BtnSetting"));
  h->RunSeconds(1);
  Frames("art-settings");
}

}  // namespace
}  // namespace ze::test
