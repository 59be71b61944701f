// The goals, the missions and the rating prompt as a player reaches them: from the main
// menu by taps, over a save whose scores stand near their goals.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "game/core/GameData.h"
#include "game/flow/FlowDates.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

class GoalsFlow : public FlowTest {
 protected:
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  // A save past the first tutorials: ten wins (the first goal of "Hard worker"), today's
  // easy task met, and a draw of the first task of each tier.
  void PrepareSave() {
    Boot("");
    for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2", "SpineWhell_Open"})
      PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt("ScoreType6", 10);
    PlayerPrefs::SetInt("ScoreType4", 99);
    PlayerPrefs::SetInt("DailyTask", 1);
    FlowDates::SetMoment("TimeDaily", DateTime::Now());
    PlayerPrefs::SetInt("rEasy", 0);
    PlayerPrefs::SetInt("rNormal", 6);
    PlayerPrefs::SetInt("rHard", 12);
    PlayerPrefs::SetString("TaskEasyType1", "Active");
    PlayerPrefs::SetInt("DailyScoreType1", 1);
    PlayerPrefs::Save();
  }
  bool Shown(const std::string& path) const { return h->Find(path) != nullptr; }
  float ScaleOf(const std::string& path) const {
    GameObject* g = h->Find(path);
    return g ? g->transform()->localScale().x : -1;
  }
};

const std::string kPopup = "Canvas/AchievementPopup/Panel/";

TEST_F(GoalsFlow, GoalsMissionsAndRatingByTaps) {
  PrepareSave();
  Load("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();

  // The menu's "Rate us": the prompt, closed by the back key.
  ASSERT_TRUE(h->Tap("Canvas/RateButton"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(Shown("Canvas/Rating(Clone)"));
  EXPECT_EQ(h->TextOf("Canvas/Rating(Clone)/Panel/Text"), PlayerPrefs::GetString("rateText"));
  EXPECT_FALSE(Shown("Canvas/Rating(Clone)/Panel/Stars")) << "the stars belong to the after-level prompt";
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Shown("Canvas/Rating(Clone)"));

  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1);
  EXPECT_TRUE(Shown("Canvas/Goals/Goals/Active")) << "marker before the first visit";
  EXPECT_EQ(ScaleOf("Canvas/AchievementPopup"), 0) << "built, closed";

  // The goals: the daily tab first, as a daily task can be claimed.
  const int gems = GameData::GetGems(), coins = GameData::GetCoins();
  ASSERT_TRUE(h->Tap("Canvas/Goals/Goals"));
  h->RunSeconds(1);
  EXPECT_EQ(ScaleOf("Canvas/AchievementPopup"), 1);
  ASSERT_TRUE(Shown(kPopup + "DailyPage"));
  EXPECT_FALSE(Shown(kPopup + "AchiPage"));
  Shot("goals-daily");
  GameObject* grid = h->Find(kPopup + "DailyPage/Grid");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->childCount(), 3);
  const std::string first = kPopup + "DailyPage/Grid/" + grid->GetChild(0)->name();
  EXPECT_EQ(h->TextOf(first + "/Name"), "Use 1 booster");
  EXPECT_EQ(h->TextOf(first + "/BgProgress/Process"), "1/1");
  ASSERT_TRUE(h->Tap(first + "/Claim"));
  EXPECT_FALSE(h->Tap(first + "/Claim")) << "the claim button goes at once";
  h->RunSeconds(1.5f);
  EXPECT_EQ(GameData::GetCoins(), coins + 150);
  EXPECT_EQ(PlayerPrefs::GetString("TaskEasyType1"), "Done");
  EXPECT_EQ(PlayerPrefs::GetString("TaskNormalType7"), "Active");
  // The completed easy row goes last; the normal row is open, the hard one still waits.
  EXPECT_EQ(h->TextOf(kPopup + "DailyPage/Grid/" + grid->GetChild(2)->name() + "/BgProgress/Process"), "Completed");
  int waiting = 0;
  for (int i = 0; i < 3; ++i) waiting += Shown(kPopup + "DailyPage/Grid/" + grid->GetChild(i)->name() + "/Waiting");
  EXPECT_EQ(waiting, 1);

  // The achievement tab: "Hard Worker" first, claimable once.
  ASSERT_TRUE(h->Tap(kPopup + "TabAchi"));
  h->Step();
  ASSERT_TRUE(Shown(kPopup + "AchiPage"));
  Shot("goals-achievements");
  GameObject* achi = h->Find(kPopup + "AchiPage/Grid");
  ASSERT_TRUE(achi);
  EXPECT_EQ(achi->childCount(), 33);
  const std::string top = kPopup + "AchiPage/Grid/" + achi->GetChild(0)->name();
  EXPECT_EQ(h->TextOf(top + "/Name"), "Hard Worker");
  EXPECT_EQ(h->TextOf(top + "/Bar/Process"), "10/10");
  EXPECT_TRUE(Shown(kPopup + "TabAchi/Note"));
  ASSERT_TRUE(h->Tap(top + "/Claim"));
  EXPECT_FALSE(h->Tap(top + "/Claim"));
  h->RunSeconds(1.5f);
  EXPECT_EQ(GameData::GetGems(), gems + 2);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelDoneType6"), 1);
  EXPECT_FALSE(Shown(kPopup + "TabAchi/Note"));
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_EQ(ScaleOf("Canvas/AchievementPopup"), 0);
  EXPECT_TRUE(h->Tap("Canvas/Goals/Goals"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Tap(kPopup + "Close"));
  h->RunSeconds(0.5f);
  EXPECT_EQ(ScaleOf("Canvas/AchievementPopup"), 0);
  EXPECT_FALSE(Shown("Canvas/Goals/Goals/Active")) << "nothing left to claim";

  // Missions: "Welcome chef" pays 200 coins once and shows as completed on reopening.
  const int beforeMission = GameData::GetCoins();
  ASSERT_TRUE(h->Tap("Canvas/Goals/Missions"));
  h->RunSeconds(0.5f);
  Shot("missions");
  const std::string row = "Canvas/MissionPopup/Panel/Grid/ItemMission(Clone)";
  ASSERT_TRUE(Shown(row));
  EXPECT_EQ(h->TextOf(row + "/Name"), "Welcome chef");
  EXPECT_EQ(GameData::GetMissionsDone(), 5);
  ASSERT_TRUE(h->Tap(row + "/ClaimOn"));
  EXPECT_FALSE(h->Tap(row + "/ClaimOn"));
  EXPECT_TRUE(Shown(row + "/Complete"));
  EXPECT_EQ(GameData::GetCoins(), beforeMission + 200);
  ASSERT_TRUE(h->Tap("Canvas/MissionPopup/Panel/Close"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Shown("Canvas/MissionPopup"));
  ASSERT_TRUE(h->Tap("Canvas/Goals/Missions"));
  h->RunSeconds(0.5f);
  EXPECT_TRUE(Shown(row + "/Complete"));
  EXPECT_EQ(GameData::GetMissionsDone(), 4) << "counted once, claimed once";
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Shown("Canvas/MissionPopup"));

  // The map's Rate: the prompt; no store page in this build, so "not available".
  ASSERT_TRUE(h->Tap("Canvas/Bottom/Rate"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(Shown("Canvas/Rating(Clone)"));
  Shot("rating-prompt");
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Rate"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(Shown("Canvas/NotAvailable"));
  EXPECT_EQ(h->TextOf("Canvas/NotAvailable/Panel/Text"), "The store page is not available in this version.");
  EXPECT_FALSE(PlayerPrefs::HasKey("isAlreadyRateGame"));
  ASSERT_TRUE(h->Tap("Canvas/NotAvailable/Panel/BtnOk"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Shown("Canvas/NotAvailable"));
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Close"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Shown("Canvas/Rating(Clone)"));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

}  // namespace
}  // namespace ze::test
