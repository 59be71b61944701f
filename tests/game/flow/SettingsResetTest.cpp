// The settings screen's reset asks first; its yes wipes the saved game in one place: level
// stars and unlocks, claimed missions and the preferences.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/DatabaseWriter.h"
#include "game/core/GameDatabase.h"
#include "tests/game/flow/ScreenWalker.h"

namespace ze::test {
namespace {

// Returns the first column of the first row as text, or "" when the query finds nothing. A missing
// row therefore differs from the "0" the checks below expect and fails them, instead of reading
// past the end of an empty result.
std::string Cell(const std::string& sql) {
  auto rows = Harness::DbRows(sql, {}, GameDatabase::ConnectPath());
  return rows.empty() || rows[0].empty() ? "" : rows[0][0];
}

TEST(SettingsReset, AsksFirstThenClearsProgressAndClaimedMissions) {
  ScreenWalker w;
  ASSERT_TRUE(w.Replay({{WalkStep::Tap, "Canvas/PlayButton"},
                        {WalkStep::Play, "first visit"},
                        {WalkStep::Play, "start"},
                        {WalkStep::Play, "win"},
                        {WalkStep::Play, "claim"},
                        {WalkStep::Tap, "Canvas/GameWin/Panel/btnGreat"},
                        {WalkStep::Play, "lesson"},
                        {WalkStep::Back, ""},
                        {WalkStep::Tap, "Canvas/BtnSetting"}}));
  Harness& h = w.harness();
  const std::string mission = Cell("SELECT CONTENT FROM MISSION LIMIT 1");
  // The route wins a level but does not count on a finished mission, so one is marked by hand;
  // without it the final IS_FINISH check would not show that the reset cleared anything.
  ASSERT_TRUE(DatabaseWriter::MarkMissionFinished(mission));
  ASSERT_EQ(PlayerPrefs::GetInt("Levels"), 2);

  // The question comes first, and no keeps everything.
  ASSERT_TRUE(h.Tap("Canvas/Setting/Panel/BtnReset"));
  h.RunSeconds(1);
  ASSERT_TRUE(h.Find("Canvas/Setting/Panel/ResetConfirm"));
  EXPECT_FALSE(h.Tap("Canvas/Setting/Panel/BtnClose")) << "the question takes every tap";
  ASSERT_TRUE(h.Tap("Canvas/Setting/Panel/ResetConfirm/BtnNo"));
  h.RunSeconds(1);
  EXPECT_FALSE(h.Find("Canvas/Setting/Panel/ResetConfirm"));
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 2);

  ASSERT_TRUE(h.Tap("Canvas/Setting/Panel/BtnReset"));
  h.RunSeconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Setting/Panel/ResetConfirm/BtnYes"));
  // The settings panel opens over the map, so the scene name alone would already match. The
  // panel's absence is what tells that the reset has gone through; 10 is the longest wait.
  ASSERT_TRUE(h.RunUntil([&] { return h.ActiveSceneName() == "Map" && !h.Find("Canvas/Setting/Panel"); }, 10));
  h.RunSeconds(2);
  // The default of 1 lets a deleted key and a stored 1 both pass, as either means that just the
  // first level is open.
  EXPECT_EQ(PlayerPrefs::GetInt("Levels", 1), 1);
  EXPECT_EQ(h.SpriteOf("Canvas/MapArea/grid/Res1/Level (1)/Star"), "MapScreen/0star");
  EXPECT_EQ(Cell("SELECT STAR FROM GamePlay WHERE LEVELS=1"), "0");
  EXPECT_EQ(Cell("SELECT UNLOCK FROM GamePlay WHERE LEVELS=2"), "0");
  EXPECT_EQ(Cell("SELECT IS_FINISH FROM MISSION WHERE CONTENT='" + mission + "'"), "0");
  for (const std::string& f : w.failures()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace ze::test
