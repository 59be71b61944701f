// The map's restaurant selector, the new-restaurant badge and scrolling the map by drag and
// by wheel, from a prepared save (map lessons done) through the menu's Play.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/MapDrag.h"
#include "game/flow/Mapcontenner.h"
#include "game/flow/NewRestaurant.h"
#include "game/ui/WhatNew.h"
#include "support/RewardPopups.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

constexpr const char* kGrid = "Canvas/MapArea/grid";
constexpr const char* kToggle = "Canvas/Selector/BtnRestaurants";
constexpr const char* kRow = "Canvas/Selector/Row";
constexpr const char* kBadge = "Canvas/Selector/BtnRestaurants/NewRes";

class MapSelector : public FlowTest {
 protected:
  void TearDown() override {
    WhatNew::isCommingSoon = false;
    FlowTest::TearDown();
  }
  // A save at `level` whose map lessons are done, then the menu's Play to the map; the
  // day's wheel (and the offer after it) closed as a player would.
  void ToMap(int level) {
    Boot("");
    PlayerPrefs::SetInt("Levels", level);
    PlayerPrefs::SetInt("TutorialSubHeart", 1);
    ASSERT_NO_FATAL_FAILURE(StartToTheMap());
    CloseDailyWheel(*h);
    ASSERT_TRUE(h->Find(kToggle));
  }
  float MapX() { return h->Find(kGrid)->transform()->localPosition().x; }
  MapDrag* Drag() { return h->Find("Canvas/MapArea")->GetComponent<MapDrag>(); }
  Mapcontenner* Selector() { return h->Find("Canvas/Selector")->GetComponent<Mapcontenner>(); }
  // Where a level's node is drawn on the canvas (x).
  float ScreenX(int level) {
    return Input::CenterOf(LoadData::instance->Drag_Level[size_t(level - 1)]->gameObject()).x;
  }
  void OpenSelector() {
    ASSERT_TRUE(h->Tap(kToggle));
    h->RunSeconds(0.3f);
    ASSERT_TRUE(h->Find(kRow));
  }
};

TEST_F(MapSelector, TheRowOpensOnTheRestaurantOfTheCurrentLevel) {
  struct Case {
    int numLevels;
    const char* name;
  };
  const Case cases[] = {{1, "Buger"},     {30, "Buger"},   {31, "Taco"},  {70, "Taco"},  {110, "Donuts"},
                        {111, "Sushi"},   {160, "Sushi"},  {220, "Seafood"}, {221, "Pizza"}, {299, "Pizza"},
                        {300, "Comingsoon"}, {340, "Comingsoon"}};
  for (const Case& c : cases) EXPECT_EQ(Mapcontenner::RestaurantName(c.numLevels), c.name) << c.numLevels;
  EXPECT_EQ(Mapcontenner::RestaurantIndex("Comingsoon"), 6);
  EXPECT_EQ(Mapcontenner::RestaurantIndex(""), -1);
  EXPECT_EQ(Mapcontenner::RestaurantIndex("Subway"), -1);
  ToMap(120);
  EXPECT_EQ(Selector()->currentRestaurantName, "Sushi");
  Shot("map_selector_closed");
  // Our row fits the canvas: every icon shows wherever the player is.
  OpenSelector();
  Shot("map_selector_open");
  for (int i = 1; i <= 7; ++i) {
    const float x = Input::CenterOf(h->Find(std::string(kRow) + "/Icons/Res" + std::to_string(i))).x;
    EXPECT_LT(std::fabs(x), 960 - 100) << "icon " << i;
  }
  EXPECT_LT(std::fabs(Input::CenterOf(h->Find(std::string(kRow) + "/Icons/WhatNew")).x), 960 - 100);
}

TEST_F(MapSelector, EachIconScrollsTheMapToItsBandsFirstLevelWithinTheDragLimits) {
  ToMap(120);
  MapDrag* drag = Drag();
  ASSERT_TRUE(drag);
  // Icon -> map x: the band's first level where level 1 stands when the map starts; the far
  // end of the map for icons without a band.
  struct Case {
    int icon;
    float mapX;
    int level;  // 0: none
  };
  const Case cases[] = {{0, -700, 1},      {1, -4860, 31},    {2, -10320, 71},   {3, -15780, 111},
                        {4, -22540, 161},  {5, -30600, 221},  {6, -38570, 281},  {7, -40760, 0},
                        {8, -40760, 0},    {-1, -40760, 0},   {42, -40760, 0}};
  Mapcontenner* sel = Selector();
  for (const Case& c : cases) {
    auto x = sel->MapTargetX(c.icon);
    ASSERT_TRUE(x) << c.icon;
    EXPECT_FLOAT_EQ(*x, c.mapX) << "icon " << c.icon;
    EXPECT_GE(*x, drag->minX);
    EXPECT_LE(*x, drag->maxX);
  }
  EXPECT_FALSE(sel->MapTargetX(Mapcontenner::kWhatNew)) << "the what's-new icon leaves the map where it is";
  // By taps: each restaurant icon brings its first level onto the screen.
  float home = 0;  // level 1's canvas x when the map is at its start
  for (int i = 0; i < 7; ++i) {
    OpenSelector();
    ASSERT_TRUE(h->Tap(std::string(kRow) + "/Icons/Res" + std::to_string(i + 1)));
    h->RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(MapX(), cases[i].mapX) << "icon " << i;
    if (i == 0) home = ScreenX(1);
    if (i == 1) Shot("map_selector_taco_band");
    EXPECT_NEAR(ScreenX(cases[i].level), home, 1) << "icon " << i;
    EXPECT_LT(std::fabs(ScreenX(cases[i].level)), 960) << "icon " << i;
    EXPECT_FALSE(h->Find(kRow)) << "the row closes";
  }
}

TEST_F(MapSelector, WhatsNewShowsTheComingSoonNoticeAndEscClosesTheRow) {
  ToMap(120);
  const float before = MapX();
  OpenSelector();
  ASSERT_TRUE(h->Tap(std::string(kRow) + "/Icons/WhatNew"));
  h->RunSeconds(0.5f);
  EXPECT_TRUE(WhatNew::isCommingSoon);
  EXPECT_TRUE(h->Find("Canvas/CommingSoon(Clone)"));
  EXPECT_FLOAT_EQ(MapX(), before);
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/CommingSoon(Clone)"));
  // The open row is a popup for the back key: Esc closes it and leaves the map shown.
  OpenSelector();
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find(kRow));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

TEST_F(MapSelector, TheNewRestaurantBadgeLeadsToTheNewestRestaurantUntilItWasVisited) {
  ToMap(120);
  ASSERT_TRUE(h->Find(kBadge));
  ASSERT_TRUE(h->Tap(kBadge));
  EXPECT_TRUE(h->Find("Canvas/Selector/BgBlue"));
  EXPECT_FALSE(h->Find(kBadge));
  EXPECT_TRUE(PlayerPrefs::HasKey("NewRestaurant281"));
  h->RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(MapX(), -38570);
  h->RunSeconds(1.2f);
  EXPECT_FALSE(h->Find("Canvas/Selector/BgBlue"));
  EXPECT_TRUE(h->Find(kRow)) << "then the selector opens";
  // Visited: the next map keeps the badge away.
  Load("Map");
  EXPECT_FALSE(h->Find(kBadge));
  // The newest restaurant's icon counts as a visit too; a player past level 280 needs no badge.
  for (int levels : {120, 281}) {
    PlayerPrefs::DeleteKey("NewRestaurant281");
    PlayerPrefs::SetInt("Levels", levels);
    Load("Map");
    CloseDailyWheel(*h);
    EXPECT_EQ(h->Find(kBadge) != nullptr, levels <= 280) << levels;
  }
  PlayerPrefs::SetInt("Levels", 120);
  Load("Map");
  ASSERT_TRUE(h->Find(kBadge));
  OpenSelector();
  ASSERT_TRUE(h->Tap(std::string(kRow) + "/Icons/Res7"));
  EXPECT_FALSE(h->Find(kBadge));
  EXPECT_TRUE(PlayerPrefs::HasKey("NewRestaurant281"));
}

TEST_F(MapSelector, WheelAndDragScrollTheMapAndStopAtItsEnds) {
  ToMap(120);
  MapDrag* drag = Drag();
  const Vector2 onMap{0, 150};
  const float start = MapX();
  h->Wheel(onMap, -1);
  EXPECT_FLOAT_EQ(MapX(), start - drag->wheelStep) << "wheel towards the player: later levels";
  h->Wheel(onMap, 1);
  EXPECT_FLOAT_EQ(MapX(), start);
  for (int i = 0; i < 300; ++i) h->Wheel(onMap, -1);
  EXPECT_FLOAT_EQ(MapX(), drag->minX);
  EXPECT_TRUE(LoadData::instance->Drag_Level[299]->gameObject()->activeSelf()) << "the last nodes are drawn";
  for (int i = 0; i < 300; ++i) h->Wheel(onMap, 1);
  EXPECT_FLOAT_EQ(MapX(), drag->maxX);
  EXPECT_TRUE(LoadData::instance->Drag_Level[0]->gameObject()->activeSelf());
  // Over an open popup the wheel leaves the map alone.
  OpenSelector();
  h->Wheel(onMap, -3);
  EXPECT_FLOAT_EQ(MapX(), drag->maxX);
  ASSERT_TRUE(h->Tap(kToggle));
  h->RunSeconds(0.3f);

  // A drag past the start stops there and turns back at once.
  Input::SetPointer(onMap, true);
  h->Step();
  for (float x = 0; x <= 600; x += 100) {
    Input::SetPointer({onMap.x + x, onMap.y}, true);
    h->Step();
  }
  EXPECT_FLOAT_EQ(MapX(), drag->maxX);
  Input::SetPointer({onMap.x + 400, onMap.y}, true);
  h->Step();
  EXPECT_FLOAT_EQ(MapX(), drag->maxX - 200);
  Input::SetPointer({onMap.x + 400, onMap.y}, false);
  h->Step();
  EXPECT_TRUE(MapDrag::dragged) << "the release taps no node";
  h->Drag(onMap, {onMap.x + 300, onMap.y});
  EXPECT_FLOAT_EQ(MapX(), drag->maxX);
}

}  // namespace
}  // namespace ze::test
