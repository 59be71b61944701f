// The world map: start-up keys and parameters, level nodes, the level start popup.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/FlowDates.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/MapController.h"
#include "game/flow/TimerHeart.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "tests/game/flow/FlowFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Fixture for the map tests. SetUp boots the game but leaves the map closed, so a test can first
// write the saved keys that the map's start reads and then call Open or Load. Node and Screen need
// a loaded scene, because they look into LoadData::instance and the harness.
class MapFlow : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
  }
  // "Levels" goes in before the load because the map builds itself from the saved value while
  // starting. Any other key the start must see has to be set before this call too.
  void Open(int levels) {
    PlayerPrefs::SetInt("Levels", levels);
    Load("Map");
  }
  // Levels count from 1 and Drag_Level from 0, so Node(10) reads index 9. n must be at least 1:
  // size_t(n - 1) turns 0 into a huge index.
  DragSelectLevel* Node(int n) { return LoadData::instance->Drag_Level[size_t(n - 1)].get(); }
  GameObject* Screen() { return h->Find("Canvas/LevelScreen"); }
};

TEST_F(MapFlow, StartBringsOldPlayersKeysUpToTheReachedLevel) {
  struct Case {
    int levels;
    std::vector<const char*> set, unset;
  };
  // "Levels" is the level reached, not the last one won, so a key tied to a level appears one
  // later: 31 still lacks TutorialRes2Day1 and 32 has it. The congratulation keys do not simply
  // pile up, as 300 leaves is_show_congrastRes1 unset.
  const Case cases[] = {
      {2, {"TutorialDay1", "TutorialMap1"}, {"TutorialDay2", "TutorialMap2", "TutorialUpgrade"}},
      {6, {"TutorialDay2", "TutorialUpgrade"}, {"startBoost1", "TutorialBoost1"}},
      {7, {"startBoost1", "TutorialBoost1", "AddNumberNotFire4"}, {"startBoost2"}},
      {31, {"startBoost3", "is_show_congrastRes1"}, {"TutorialRes2Day1", "is_show_congrastRes2"}},
      {32, {"TutorialRes2Day1", "is_show_congrastRes1"}, {"TutorialRes2Day2"}},
      {280, {"TutorialPizzaDay1", "is_show_congrastRes5"}, {}},
      {300, {"TutorialPizzaDay1"}, {"is_show_congrastRes1"}},
  };
  for (const Case& c : cases) {
    // Each row needs an empty save. The is_show_congrastRes1 written for level 31 would otherwise
    // still be there and fail the row for 300.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Levels", c.levels);
    MapController::CatchUpTutorialKeys();
    for (const char* k : c.set) EXPECT_TRUE(PlayerPrefs::HasKey(k)) << c.levels << " " << k;
    for (const char* k : c.unset) EXPECT_FALSE(PlayerPrefs::HasKey(k)) << c.levels << " " << k;
  }
}

TEST_F(MapFlow, StartReadsTheParametersFromTheDatabase) {
  Open(1);
  auto row = Harness::DbRows("select * from SingleParams where Level=1")[0];
  // The column is in minutes and the clock in seconds, so a 30 in the table would give 1800.
  EXPECT_FLOAT_EQ(TimerHeart::timeCoutHeart, std::stof(row[3]) * 60);
  EXPECT_FLOAT_EQ(S::timeCoutCombo, std::stof(row[2]));
  EXPECT_EQ(S::NumberWatchAds, std::stoi(row[5]));
  EXPECT_EQ(S::rewardCombo5, std::stoi(row[8]));
  EXPECT_EQ(S::gemSkipGame, std::stoi(row[10]));
  EXPECT_FALSE(S::isBoostHeart);
  auto iap = Harness::DbRows("select * from IAP where Level=1")[0];
  EXPECT_EQ(S::iapCoin1, std::stoi(iap[1]));
  EXPECT_EQ(S::iapGemPackGem3, std::stoi(iap[20]));
  auto box = Harness::DbRows("select * from LuckyBox where Level=1")[0];
  // Column 0 is not a reward, so reward i sits in column i + 1. Checking index 11 against column
  // 12 would show a shift by one.
  EXPECT_EQ(S::rewardLuckyBox[11], std::stoi(box[12]));
  EXPECT_TRUE(PlayerPrefs::HasKey("BoostShopHeart"));
  EXPECT_EQ(GameData::GetHearts(), 5);
}

TEST_F(MapFlow, DailyStateComparesTheWholeDate) {
  // The same day of the month one month ago is another day.
  DateTime monthAgo = DateTime::Now();
  // Only the month changes, with January wrapping to December, so a check on the day number alone
  // would take this stamp for today.
  monthAgo.month = monthAgo.month == 1 ? 12 : monthAgo.month - 1;
  PlayerPrefs::SetInt("day_spine_open", FlowDates::StampOf(monthAgo));
  PlayerPrefs::SetInt("SpineWhell_Open", 1);
  Open(3);
  EXPECT_FALSE(PlayerPrefs::HasKey("SpineWhell_Open"));
  PlayerPrefs::SetInt("day_spine_open", FlowDates::Today());
  // The first load removed this key, so it is written again. With today's stamp beside it, it must
  // now survive the load.
  PlayerPrefs::SetInt("SpineWhell_Open", 1);
  Load("Map");
  EXPECT_TRUE(PlayerPrefs::HasKey("SpineWhell_Open"));
}

TEST_F(MapFlow, StarterPackRunsOnFlaggedDaysUntilTheLastFlaggedDayOfTheWeek) {
  // Two numberings meet here: the flags start at Monday, while the day passed in counts from
  // Sunday as 0. Day 2 is therefore Tuesday, flags[1].
  const int flags[7] = {0, 1, 1, 1, 0, 1, 1};  // Monday..Sunday
  // The count covers flagged days after the given one and stops at the first gap: Wednesday and
  // Thursday are 1, Friday is 0, so 2. Without the stop, Saturday and Sunday would make it 4.
  EXPECT_EQ(TimerHeart::ExtraOfferDays(2, flags), 2);  // Tuesday: Wednesday, Thursday
  EXPECT_EQ(TimerHeart::ExtraOfferDays(6, flags), 1);  // Saturday: Sunday
  EXPECT_EQ(TimerHeart::ExtraOfferDays(0, flags), 0);  // Sunday ends the week
  // The packaged schedule runs the offer at weekends; the harness starts on a Monday.
  TimerHeart::CheckOfferStarterPack();
  EXPECT_EQ(PlayerPrefs::GetString("HasOffer"), "false");
  MoveClock(4 * 86400.0);  // Friday
  TimerHeart::CheckOfferStarterPack();
  EXPECT_EQ(PlayerPrefs::GetString("HasOffer"), "true");
  // To the close of Sunday, the last flagged day.
  const DateTime end = FlowDates::GetMoment("TimePack");
  const DateTime now = DateTime::Now();
  // Friday 23:59 plus the two further offer days, Saturday and Sunday, gives Sunday 23:59.
  EXPECT_EQ(end, (DateTime{now.year, now.month, now.day, 23, 59, 0, 0}.AddSeconds(2 * 86400.0)));
  MoveClock(86400.0);  // Saturday keeps the running offer's end
  TimerHeart::CheckOfferStarterPack();
  EXPECT_EQ(FlowDates::GetMoment("TimePack"), end);
}

TEST_F(MapFlow, TappingANodeSelectsTheLevelAndOpensItsStartPopup) {
  // With 10 reached, node 10 can be opened and node 11 is still locked; the test needs both.
  Open(10);
  ASSERT_TRUE(Node(10));
  EXPECT_TRUE(Node(10)->isBonuLv);
  EXPECT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (10)"));
  EXPECT_EQ(S::Num_Levels, 10);
  EXPECT_TRUE(S::isBonusLevel);
  EXPECT_EQ(PlayerPrefs::GetInt("startBoost2"), 1);
  auto bonus = Harness::DbRows("select * from BonusPlay where LEVELS=10")[0];
  EXPECT_EQ(S::STAR1, std::stoi(bonus[7])) << "a bonus node reads its bonus row";
  ASSERT_TRUE(Screen());
  h->RunSeconds(1);
  EXPECT_EQ(h->TextOf("Canvas/LevelScreen/Panel/Header/Number"), "10");
  EXPECT_EQ(h->TextOf("Canvas/LevelScreen/Panel/Goal/Amount"), "x" + bonus[7]);
  Shot("levelscreen");
  h->RunSeconds(1);
  ASSERT_TRUE(TapThroughMapLesson(*h)) << "the double-coin gift's lesson";
  PlayerPrefs::SetInt("TutorialMap1", 1);
  h->Tap("Canvas/LevelScreen/Panel/Close");
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Screen());
  // This fails only if the tap lands and a popup is up, so a refused tap and a tap without effect
  // both pass.
  EXPECT_FALSE(h->Tap("Canvas/MapArea/grid/Res1/Level (11)") && Screen()) << "a locked node stays shut";
  EXPECT_EQ(S::Num_Levels, 10);
}

TEST_F(MapFlow, WithoutHeartsATapRemembersTheLevelAndTheAutomaticOpeningDoesNot) {
  Open(4);
  PlayerPrefs::SetInt("PlayerHeart", 0);
  h->Tap("Canvas/MapArea/grid/Res1/Level (3)");
  EXPECT_TRUE(h->Find("Canvas/BuyHeart"));
  EXPECT_TRUE(GameData::reopenLevelAfterHeart);
  // The level remembered is the tapped node, 3, not the reached level, 4.
  EXPECT_EQ(GameData::levelAwaitingHeart, 3);
  // Both fields are static and still hold the tap's result, so they are cleared before the
  // automatic opening is checked.
  GameData::reopenLevelAfterHeart = false;
  GameData::levelAwaitingHeart = 0;
  Node(4)->AutoClickLevel();
  EXPECT_FALSE(GameData::reopenLevelAfterHeart);
  EXPECT_FALSE(Screen());
}

TEST_F(MapFlow, TheAutomaticOpeningSetsTheCookTimeDefaultsToo) {
  Open(4);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  Node(4)->AutoClickLevel();
  EXPECT_TRUE(Screen());
  // TimerCook's first argument picks the dish: 1 matches TimeBurger and 2 TimeHotdog.
  EXPECT_EQ(PlayerPrefs::GetInt("TimeBurger"), LoadData::TimerCook(1, 1));
  EXPECT_EQ(PlayerPrefs::GetInt("TimeHotdog"), LoadData::TimerCook(2, 1));
}

TEST_F(MapFlow, LevelFiveBeforeTheUpgradeTutorialLeadsToTheUpgrade) {
  Open(5);
  PlayerPrefs::SetInt("TutorialMap1", 1);
  h->Tap("Canvas/MapArea/grid/Res1/Level (5)");
  ASSERT_TRUE(Screen());
  EXPECT_TRUE(TutorialUpgrade::isTutorial);
  EXPECT_TRUE(h->Find("Canvas/LevelScreen/Panel/Upgrade"));
  h->RunSeconds(1);
  // Closed and Play are called directly rather than tapped, so the test shows that the methods
  // themselves refuse, not that the lesson's panel covers their buttons.
  auto* screen = Screen()->GetComponent<LevelScreen>();
  screen->Closed();
  h->RunSeconds(0.5f);
  EXPECT_TRUE(Screen()) << "Close does nothing during the upgrade tutorial";
  screen->Play();
  // The wait gives a scene change time to happen; checked at once, the name could still be "Map"
  // with a change on its way.
  h->RunSeconds(1);
  EXPECT_EQ(h->ActiveSceneName(), "Map") << "Play does not start the level";
}

TEST_F(MapFlow, TheGoalIconsAndStationCountsFollowTheLevel) {
  const LevelScreen::GoalLook* l15 = LevelScreen::LookOf(15);
  EXPECT_STREQ(l15->goalIcon, "Icon/heart-on");
  EXPECT_STREQ(l15->restrictionIcon, "Icon/icontr");
  EXPECT_STREQ(l15->infoKey, "889");
  // A level without an entry gives null, so a caller must test the pointer before reading the
  // icons.
  EXPECT_EQ(LevelScreen::LookOf(0), nullptr);
  PlayerPrefs::SetInt("DishDonutUp", 2);
  PlayerPrefs::SetInt("DishSushiUp", 3);
  // The level number decides which upgrade key is read: 110 is the last donut level and 111 the
  // first sushi level. For sushi a stored 2 gives 2 plates, while 3 and 4 both give 4.
  LevelScreen::LoadStationCounts(110);
  EXPECT_EQ(S::Dish_Bugger_Num, 2);
  LevelScreen::LoadStationCounts(111);
  EXPECT_EQ(S::Dish_Bugger_Num, 4) << "the last sushi plate level holds four plates";
  PlayerPrefs::SetInt("DishSushiUp", 4);
  LevelScreen::LoadStationCounts(111);
  EXPECT_EQ(S::Dish_Bugger_Num, 4) << "an older stored 4 is the last level too";
  PlayerPrefs::SetInt("DishSushiUp", 2);
  LevelScreen::LoadStationCounts(111);
  EXPECT_EQ(S::Dish_Bugger_Num, 2);
  EXPECT_EQ(S::Square_Pan_Num, 0);
  // Set to true on purpose: the flag is static, and loading a pizza level must clear what an
  // earlier level left.
  S::ActiveSauce = true;
  LevelScreen::LoadStationCounts(221);
  EXPECT_FALSE(S::ActiveSauce);
  EXPECT_EQ(S::Round_Pan_Num, 0);
}

TEST_F(MapFlow, TheAvatarRunsOnceToANewlyReachedLevel) {
  Open(12);
  GameObject* avatar = h->Find("Canvas/MapArea/grid/Res1/Level (12)/Avatar");
  ASSERT_TRUE(avatar) << "attached to the reached node";
  h->RunSeconds(2);
  EXPECT_TRUE(PlayerPrefs::HasKey("Level Run Avatar12"));
  EXPECT_NEAR(avatar->transform()->localPosition().y, 70, 0.5f);
  // The load builds a new scene, so the avatar is looked up again instead of using the old
  // pointer. Its height is read without the two-second wait, so a repeated run would show as a y
  // away from 70.
  Load("Map");
  EXPECT_NEAR(h->Find("Canvas/MapArea/grid/Res1/Level (12)/Avatar")->transform()->localPosition().y, 70, 0.5f)
      << "no second run";
}

TEST_F(MapFlow, UpgradeButtonsOpenOnlyWhatThePlayerEarned) {
  PlayerPrefs::SetInt("TutorialUpgrade", 1);
  // Level 222 is in the sixth restaurant's band, which starts at 221. The seventh starts at 281,
  // so its button stays off.
  Open(222);
  MapController* map = MapController::instance.get();
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->_upgrade1->interactable);
  EXPECT_TRUE(map->upgrade6->interactable);
  EXPECT_FALSE(map->upgrade7->interactable);
  S::Num_Levels = 12;
  // Progress at 45 is past the first restaurant, whose last level is 30, so its upgrade button
  // selects 30 in place of the 12 chosen before.
  PlayerPrefs::SetInt("Levels", 45);
  map->UpgradeSceneRest1();
  EXPECT_EQ(S::Num_Levels, 30);
}

}  // namespace
}  // namespace ze::test
