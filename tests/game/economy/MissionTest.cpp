// The mission list over a database of the test's own rows.
#include <filesystem>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/ui/MissionInfo.h"
#include "tests/game/economy/GoalsFixture.h"

namespace ze::test {
namespace {

// Fixture that gives the mission list a database of the test's own. UseMissions must run before
// OpenMap, so the path is set when the game reads it. Rows then hands back the visible entries as
// MissionInfo, and results are checked in the list, the preferences and the database file.
class Missions : public GoalsTest {
 protected:
  // The packaged database with its MISSION rows replaced; the list and the writer both read
  // it through the "PATH_DATABASE" override.
  void UseMissions(const std::vector<std::string>& rows) {
    const std::string file = h->dataDir() + "/missions.db";
    std::filesystem::copy_file(Harness::PackagedDatabase(), file, std::filesystem::copy_options::overwrite_existing);
    DbConnection c;
    // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(c.Open(file));
    ASSERT_TRUE(c.Exec("DROP TABLE MISSION"));
    // No unique columns here, so two rows can share a description.
    ASSERT_TRUE(c.Exec("CREATE TABLE MISSION (NAME TEXT, CONTENT TEXT, COINS INTEGER, XP INTEGER, PROGRESS INTEGER, "
                       "TARGET INTEGER, IS_FINISH INTEGER)"));
    // Each string is a complete SQL value list in column order. ('C', 'Later', 70, 7, 0, 3, 0)
    // pays 70 coins and 7 XP, stands at 0 of 3 and is not finished.
    for (const std::string& r : rows) ASSERT_TRUE(c.Exec("INSERT INTO MISSION VALUES " + r));
    // Closed before the path is handed over, so the game does not share the file with this
    // connection.
    c.Close();
    PlayerPrefs::SetString("PATH_DATABASE", file);
    dbFile = file;
  }
  void OpenList() {
    ASSERT_TRUE(h->Tap("Canvas/Goals/Missions"));
    h->RunSeconds(0.5f);
  }
  void CloseList() {
    ASSERT_TRUE(h->Tap("Canvas/MissionPopup/Panel/Close"));
    h->RunSeconds(0.5f);
  }
  // Gives the active entries in grid order, and an empty list when the grid is missing. Fetch them
  // again after reopening the list, as the old pointers belong to the earlier showing.
  std::vector<MissionInfo*> Rows() const {
    std::vector<MissionInfo*> out;
    GameObject* grid = h->Find("Canvas/MissionPopup/Panel/Grid");
    for (int i = 0; grid && i < grid->childCount(); ++i)
      if (GameObject* g = grid->GetChild(i); g->activeSelf()) out.push_back(g->GetComponent<MissionInfo>());
    return out;
  }
  // All three controls must match, so a row showing two states at once fails.
  static bool Looks(const MissionInfo* m, bool claim, bool off, bool complete) {
    return m->btnClaim_On->gameObject()->activeSelf() == claim && m->btnClaim_Off->gameObject()->activeSelf() == off &&
           m->imgComplete->gameObject()->activeSelf() == complete;
  }
  std::string dbFile;
};

// A and B share a description and are both ready, B even past its target at 2 of 1. C is short of
// its target and D is already finished, so the ready count is 2.
TEST_F(Missions, ReadyRowsCountOnceAndOneClaimFinishesEveryRowOfItsDescription) {
  UseMissions({"('A', 'Same', 100, 10, 1, 1, 0)", "('B', 'Same', 50, 5, 2, 1, 0)", "('C', 'Later', 70, 7, 0, 3, 0)",
               "('D', 'Old', 90, 9, 1, 1, 1)"});
  OpenMap();
  OpenList();
  std::vector<MissionInfo*> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(Looks(rows[0], true, false, false));
  EXPECT_TRUE(Looks(rows[2], false, true, false)) << "below its target";
  EXPECT_TRUE(Looks(rows[3], false, false, true)) << "finished before";
  EXPECT_EQ(GameData::GetMissionsDone(), 2);
  EXPECT_TRUE(PlayerPrefs::HasKey("MissionReady_A"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Same")) << "no database text as a bare key";
  CloseList();
  OpenList();
  EXPECT_EQ(GameData::GetMissionsDone(), 2) << "reopening counts nothing again";

  const int coins = GameData::GetCoins();
  rows = Rows();
  ASSERT_TRUE(h->Tap("Canvas/MissionPopup/Panel/Grid/ItemMission(Clone)/ClaimOn"));
  // B is clicked directly after A was claimed. Its 50 coins must not be added, because the claim
  // covers the shared description.
  rows[1]->OnClick();
  EXPECT_EQ(GameData::GetCoins(), coins + 100) << "one claim for the description, with the row's own coins";
  EXPECT_TRUE(Looks(rows[0], false, false, true));
  // B is marked finished along with A although its own click paid nothing; D was finished from the
  // start, and C stays out.
  EXPECT_EQ(Harness::DbRows("select NAME from MISSION where IS_FINISH=1 order by NAME", {}, dbFile),
            (std::vector<std::vector<std::string>>{{"A"}, {"B"}, {"D"}}));
  EXPECT_TRUE(PlayerPrefs::HasKey("MissionClaimed_Same"));
  // One claim takes one off the count, from 2 to 1, though it finished two rows.
  EXPECT_EQ(GameData::GetMissionsDone(), 1);
  CloseList();
  OpenList();
  rows = Rows();
  EXPECT_TRUE(Looks(rows[0], false, false, true));
  EXPECT_TRUE(Looks(rows[1], false, false, true));
}

TEST_F(Missions, AnEmptyTableShowsAnEmptyList) {
  UseMissions({});
  OpenMap();
  OpenList();
  // Rows is also empty when there is no grid, so the title shows that the popup really opened.
  EXPECT_TRUE(h->Find("Canvas/MissionPopup/Panel/Title"));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(GameData::GetMissionsDone(), 0);
  CloseList();
  EXPECT_FALSE(h->Find("Canvas/MissionPopup"));
}

}  // namespace
}  // namespace ze::test
