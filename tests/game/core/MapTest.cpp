/*
 * Builds the level map in code and checks what LoadData does with it once frames run: showing
 * saved stars, opening the next restaurant, placing the new-level star, scrolling to a level and
 * reopening a level by itself. A test writes preferences and static flags first, then calls
 * BuildMap, then runs the harness, because the map acts on the saved state as it starts. Tests
 * that loop over cases call SetUp and TearDown themselves, so each case has its own harness and
 * data folder.
 */
#include "game/core/LoadData.h"

#include <filesystem>
#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/GameLost.h"
#include "tests/game/core/CoreFixture.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;

// A map of 15 segments of 20 nodes (every level), 100 units apart, and a star template to place.
class MapTest : public CoreTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    assets = fs::temp_directory_path() / ("zestrel-map-" + std::to_string(::getpid()));
    fs::create_directories(assets / "Prefab");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the harness boots with this folder as an asset root.
    std::ofstream(assets / "Prefab" / "starUpgrade.json") << R"({"name": "starUpgrade"})";
    Harness::Options o;
    o.extraAssetRoots = {assets.string()};
    Boot(o);
  }
  // Can run twice, once from a test's own loop and once from GoogleTest. That is harmless, since
  // resetting an empty pointer and removing a missing folder do nothing. The harness goes before
  // the folder it was given, and isGameLost is put back here because ResetStatics does not cover
  // it.
  void TearDown() override {
    h.reset();
    fs::remove_all(assets);
    GameLost::isGameLost = false;
  }

  LoadData* BuildMap() {
    // Pointers left from an earlier case belong to a harness that is gone.
    nodes.clear();
    GameObject* root = GameObject::Create("Map");
    // The root stays inactive until the tree is complete, so the map does not become active with
    // its grid and background still unset.
    root->SetActive(false);
    map = root->AddComponent<LoadData>();
    GameObject* grid = GameObject::Create("grid", root->transform());
    map->grid = grid;
    map->buleBg = GameObject::Create("buleBg", root->transform());
    map->buleBg->SetActive(false);
    for (int s = 0; s < LoadData::TOTAL_LEVEL / 20; ++s) {
      GameObject* seg = GameObject::Create("seg" + std::to_string(s), grid->transform());
      seg->transform()->set_localPosition({float(s * 2000), 0, 0});
      for (int j = 0; j < 20; ++j) {
        // Levels count from 1 and the vector from 0: segment 7 with place 9 gives 7 * 20 + 9 + 1 =
        // 150, kept in nodes[149].
        int level = s * 20 + j + 1;
        GameObject* n = GameObject::Create("node" + std::to_string(level), seg->transform());
        n->transform()->set_localPosition({float(j * 100), 0, 0});
        auto* node = n->AddComponent<DragSelectLevel>();
        node->idLevel = level;
        node->star = GameObject::Create("star", n->transform())->AddComponent<Image>();
        node->imageButton = n->AddComponent<Image>();
        node->textLock = GameObject::Create("lock", n->transform());
        node->textUnlock = GameObject::Create("open", n->transform());
        nodes.push_back(node);
      }
    }
    root->SetActive(true);
    for (auto* n : nodes) map->Drag_Level.emplace_back(n);
    return map;
  }

  fs::path assets;
  LoadData* map = nullptr;
  std::vector<DragSelectLevel*> nodes;
};

TEST_F(MapTest, NodesShowSavedStarsUpToTheReachedLevel) {
  PlayerPrefs::SetInt("Levels", 3);
  PlayerPrefs::SetInt("numberStar1", 3);
  PlayerPrefs::SetInt("numberStar2", 1);
  PlayerPrefs::SetInt("numberStar3", 7);  // outside 0..3: repaired to 3 as it is read
  BuildMap();
  // A marker that the saved stars have to replace, so a node that is skipped would show.
  nodes[2]->star->sprite = Sprite{"as-configured"};
  h->Step();
  EXPECT_TRUE(nodes[0]->unlock);
  EXPECT_EQ(nodes[0]->star->sprite.path, "MapScreen/3star");
  EXPECT_EQ(nodes[1]->star->sprite.path, "MapScreen/1star");
  EXPECT_EQ(nodes[2]->star->sprite.path, "MapScreen/3star");
  EXPECT_EQ(nodes[2]->numberStar, 3);
  // The stars of a reached level are also saved under its bare number. The locked level 4 gets no
  // such entry, as checked below.
  EXPECT_EQ(PlayerPrefs::GetInt("1"), 3);
  EXPECT_TRUE(nodes[2]->textUnlock->activeSelf());
  EXPECT_FALSE(nodes[3]->unlock);
  EXPECT_EQ(nodes[3]->imageButton->sprite.path, "MapScreen/level-lock");
  EXPECT_FALSE(nodes[3]->star->enabled());
  EXPECT_TRUE(nodes[3]->textLock->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey("4"));
  EXPECT_TRUE(LoadData::fromMapScene);
}

TEST_F(MapTest, LastLevelOfARestaurantOpensTheNextOnceStarred) {
  struct Case {
    int levels, stars, expect;
  };
  // 110, 160, 220 and 280 open the next level once they have at least one star; 110 with none
  // stays where it is. 30 and 70 do not advance even with three stars, and 300 has no level after
  // it.
  for (Case c : {Case{110, 0, 110}, Case{110, 1, 111}, Case{160, 2, 161}, Case{220, 1, 221}, Case{280, 3, 281},
                 Case{30, 3, 30}, Case{70, 3, 70}, Case{300, 3, 300}}) {
    SetUp();
    PlayerPrefs::SetInt("Levels", c.levels);
    PlayerPrefs::SetInt("numberStar" + std::to_string(c.levels), c.stars);
    BuildMap();
    h->Step();
    EXPECT_EQ(PlayerPrefs::GetInt("Levels"), c.expect) << c.levels;
    EXPECT_TRUE(nodes[size_t(c.expect - 1)]->unlock) << c.levels;
    if (c.levels == LoadData::TOTAL_LEVEL) {
      EXPECT_EQ(nodes.size(), size_t(LoadData::TOTAL_LEVEL));  // no node past the last, all open
      EXPECT_TRUE(nodes.back()->unlock);
    }
    TearDown();
  }
}

TEST_F(MapTest, NewLevelStarSkipsLevelTwo) {
  // 400 lies past the last level, so the target is limited to 300 and the star goes on the last
  // node.
  for (int levels : {2, 3, 400}) {
    SetUp();
    PlayerPrefs::SetInt("Levels", levels);
    PlayerPrefs::SetInt("openNewLevel", 1);
    BuildMap();
    h->Step();
    int target = std::min(levels, LoadData::TOTAL_LEVEL);
    bool placed = nodes[size_t(target - 1)]->gameObject()->FindChild("starUpgrade(Clone)") != nullptr;
    EXPECT_EQ(placed, levels != 2) << levels;
    // The request is used up in every case, also for level 2 where no star is placed.
    EXPECT_EQ(PlayerPrefs::GetInt("openNewLevel"), 0);
    TearDown();
  }
}

TEST_F(MapTest, PlaceMapAtLevelScrollsAndCulls) {
  PlayerPrefs::SetInt("Levels", 280);
  LoadData::levelScroll = 10;
  BuildMap();
  h->RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(map->grid->transform()->localPosition().x, 0);  // at most 16: stays

  LoadData::levelScroll = 150;  // node 150: segment 7 at 14000, node 9 at 900
  map->PlaceMapAtLevel();
  Vector3 p = map->grid->transform()->localPosition();
  // The grid moves left by the node's full offset, 14000 + 900.
  EXPECT_FLOAT_EQ(p.x, -14900);
  EXPECT_FLOAT_EQ(p.y, 384);
  // Only nodes within cameraWith + 400 of the view stay shown.
  const float reach = GameSetting::cameraWith + 400;
  // Nodes 146 and 154 are 400 units from node 150, node 1 is 14900 away. The expected state is
  // worked out from cameraWith, so the test does not fix a view width.
  for (int level : {146, 150, 154})
    EXPECT_EQ(nodes[size_t(level - 1)]->gameObject()->activeSelf(), std::fabs((level - 150) * 100.0f) <= reach) << level;
  EXPECT_FALSE(nodes[0]->gameObject()->activeSelf());
}

TEST_F(MapTest, AutoOpenLevelReopensTheCurrentLevelAfterTheUpgradeScene) {
  struct Case {
    bool fromUpgrade, lost, checkShow;
    int clicks;
  };
  // The first case meets all conditions for the automatic click; each of the others breaks exactly
  // one.
  for (Case c : {Case{true, false, true, 1}, Case{false, false, true, 0}, Case{true, true, true, 0},
                 Case{true, false, false, 0}}) {
    SetUp();
    PlayerPrefs::SetInt("Levels", 12);
    LoadData::fromUgrade = c.fromUpgrade;
    GameLost::isGameLost = c.lost;
    GameSetting::CheckShowLv = c.checkShow;
    BuildMap();
    h->Step();
    // The background does not depend on CheckShowLv: in the last case it is shown although no
    // click follows.
    EXPECT_EQ(map->buleBg->activeSelf(), c.fromUpgrade && !c.lost);
    // The click and the hiding of the background come after a delay, so neither can be checked
    // right after the first step.
    h->RunSeconds(1.6f);
    EXPECT_EQ(nodes[11]->autoClicks, c.clicks) << c.fromUpgrade << c.lost << c.checkShow;
    EXPECT_EQ(GameSetting::Num_Levels, 12);
    // Both flags are cleared whatever the outcome, so a later visit to the map does not act on
    // them again.
    EXPECT_FALSE(LoadData::fromUgrade);
    EXPECT_FALSE(GameLost::isGameLost);
    EXPECT_FALSE(map->buleBg->activeSelf());
    TearDown();
  }
}

}  // namespace
}  // namespace ze::test
