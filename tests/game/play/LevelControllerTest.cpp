/*
 * Loads the level scenes and the play templates and runs the content check on them, then plays a
 * level with a fixed number of customers to its closing sign. The content test needs no running
 * level, while the other one steps a fixture through 40 seconds and counts who came.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "game/core/GameSetting.h"
#include "game/play/GameManage.h"
#include "game/play/ListOrder.h"
#include "game/play/PlayerController.h"

using namespace ze;

TEST(LevelContent, ScenesAndTemplatesLoad) {
  Harness h;
  for (int r = 1; r <= 7; ++r) {
    std::string name = "Restaurant" + std::to_string(r);
    auto file = Template::LoadFile(Resources::SceneFile(name), name);
    ASSERT_TRUE(file) << name;
    std::string err;
    // Scenes are checked with the flag true and the templates below with false; err carries the
    // reason into the failure message.
    EXPECT_TRUE(ContentLoader::Check(*file, true, err)) << err;
  }
  // Only the level-play content; other folders are checked by their owners.
  static const char* const mine[] = {"order", "prefab/gameplay/customer", "prefab/gameplay/needbuy",
                                     "prefab/gameplay/textcoin", "prefab/combo", "prefab/expressions",
                                     "prefab/bonus", "starpartical"};
  for (auto& [path, file] : Resources::ListFiles(".json")) {
    std::string lower = ToLower(path);
    bool ours = false;
    // A match at position 0 makes this a prefix test. The prefixes are lower case, so the path is
    // lowered first.
    for (const char* m : mine) ours = ours || lower.rfind(m, 0) == 0;
    if (!ours) continue;
    SCOPED_TRACE(path);
    const Template* t = Resources::LoadTemplate(path);
    ASSERT_TRUE(t) << path;
    std::string err;
    EXPECT_TRUE(ContentLoader::Check(*t, false, err)) << path << ": " << err;
  }
}

TEST(LevelController, CustomerGoalBringsExactlyNAndShowsClosed) {
  // With a patience of 200 nobody leaves within the 40 s, so the number who came and the number
  // still present must both be 3.
  PlayFixture f({.goal = 1, .customers = 3, .patience = 200});
  EXPECT_EQ(f.gm().SetState_Round_Pan.count("Meat1"), 1u);
  f.h().RunSeconds(40);
  EXPECT_EQ(f.gm().CountCus, 3);
  EXPECT_EQ(int(f.Customers().size()), 3);
  EXPECT_TRUE(f.h().Find("Canvas/Closed"));
  EXPECT_EQ(f.h().TextOf("Canvas/TopBar/IconCus/Count"), "0");
}
