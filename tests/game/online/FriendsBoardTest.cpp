// The friends' board on the level screen, played from the main menu by taps: signed in with
// two friends who scored level 1, then again after winning level 1; and signed out.
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "tests/game/online/ScoresFixture.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

using S = GameSetting;

// Plays the real scenes through taps and reads the board back from its objects, so the tests see
// what a player would see. The score state is reset after the base class has run, both before and
// after a test.
class FriendsBoard : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ResetScoresState();
  }
  void TearDown() override {
    FlowTest::TearDown();
    ResetScoresState();
  }
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  // The board's rows as "rank name score", top to bottom.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    // A missing list and an empty one both give an empty result. A test that has to tell them
    // apart must look for the frame itself.
    GameObject* box = h->Find("Canvas/LevelScreen/Board/Frame/LstItems");
    if (!box) return out;
    for (int i = 0; i < box->childCount(); ++i) {
      GameObject* r = box->GetChild(i);
      // Rows that are destroyed or switched off can still be children of the list, so they are
      // left out here.
      if (!r->IsAlive() || !r->activeSelf()) continue;
      auto text = [&](const char* path) {
        Transform* t = r->transform()->Find(path);
        // A missing node or text component yields "?", which makes the comparison fail with a
        // readable row instead of stopping on a null pointer.
        Text* tx = t ? t->gameObject()->GetComponent<Text>() : nullptr;
        return tx ? tx->text : std::string("?");
      };
      out.push_back(text("Image/rank") + " " + text("name") + " " + text("coin"));
    }
    return out;
  }
  void OpenLevel1() {
    // A first visit reaches it through the map's lesson.
    if (ShownLessonPanel()) {
      ASSERT_TRUE(TapThroughFirstMapVisit(*h));
      return;
    }
    ASSERT_TRUE(h->Tap("Canvas/MapArea/grid/Res1/Level (1)"));
    h->RunSeconds(1.5f);
    ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  }
  BurgerPlayer bot{h};
};

TEST_F(FriendsBoard, RanksTheFriendsAndThePlayersCoinsAfterAWin) {
  Boot("Loading");
  // The names are chosen to be awkward: one has quotes, the other contains "level1:999", which
  // looks like a score entry. Neither may disturb the scores read from the "score" field.
  WriteService({{"version", 1},
                {"profile", {{"id", "2000001"}, {"name", "Sam Cook"}}},
                {"friends",
                 {{{"id", "2000002"}, {"name", "Ann \"Ace\" Lee"}, {"score", ":" + ScoreText({{1, 20}, {2, 55}})}},
                  {{"id", "2000003"}, {"name", "Bo level1:999"}, {"score", ":" + ScoreText({{1, 9000}})}}}}});
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  OpenLevel1();
  // Only the last word of a name is shown, hence "Lee" and "level1:999". The player has not played
  // the level yet and is still listed, last, with 0.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 level1:999 9000", "2 Lee 20", "3 You 0"}));
  EXPECT_EQ(h->TextOf("Canvas/LevelScreen/Board/Frame/Header/Title"), "Friends");
  Shot("friends-board");

  ASSERT_TRUE(TapPlayThroughMapLesson(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm);
  h->Step();
  bot.PlayFirstDay();
  // A failed ASSERT inside a helper leaves only that helper, so the test has to ask for it here
  // before it goes on.
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  ASSERT_TRUE(gm->_gameWin->activeSelf());
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  // Kept now because the same number is needed after the scene has changed. The two bounds below
  // make sure it falls between the friends' 20 and 9000; outside them, the later expectation of
  // second place would not hold.
  const int earned = S::Current_Coins;
  ASSERT_GT(earned, 20);
  ASSERT_LT(earned, 9000);
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  // The file name carries the id of the signed-in profile, so its presence shows the win was
  // recorded for that player.
  EXPECT_TRUE(std::filesystem::exists(Paths::Join(Paths::DataDir(), "localMeScores-2000001.dat")));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(2);
  // The map's lesson opened level 2; its board has Ann's 55 and the player's "0".
  ASSERT_TRUE(TapThroughMapLesson(*h));
  ASSERT_TRUE(h->Find("Canvas/LevelScreen"));
  // The result is ignored on purpose: this only gives the board up to three seconds to fill, and
  // the comparison below decides.
  h->RunUntil([&] { return !Rows().empty(); }, 3);
  // A friend without a result for the level gets no row, so the one who only has level 1 is absent
  // here.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Lee 55", "2 You 0"}));
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Close"));
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));

  OpenLevel1();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 level1:999 9000", "2 You " + std::to_string(earned), "3 Lee 20"}));
  const std::string stored = ReadService()["profile"]["scoreObject"]["text"];
  // Searching backwards from position 0 tests whether the text starts with this piece. The part
  // after the bonus is left open, because it holds the time of the win.
  EXPECT_EQ(stored.rfind(":level1:" + std::to_string(earned) + ":0:", 0), 0u) << stored;
  Shot("friends-board-after-win");
  Input::PressKey(Key::Escape);
  h->RunSeconds(1);
  EXPECT_FALSE(h->Find("Canvas/LevelScreen"));
  // Escape must close the popup alone and not leave the map as well.
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

// Takes the same route as the signed-in test, up to the reopened level 1 board, where a signed-in
// player would now have a row of their own.
TEST_F(FriendsBoard, SignedOutTheBoardStaysHiddenAndNoScoreFileIsWritten) {
  Boot("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  OpenLevel1();
  // Checked apart from the rows, because an empty row list alone could also mean a frame that is
  // shown but has nothing in it.
  EXPECT_FALSE(h->Find("Canvas/LevelScreen/Board/Frame"));
  EXPECT_TRUE(Rows().empty());
  ASSERT_TRUE(TapPlayThroughMapLesson(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  h->Step();
  bot.PlayFirstDay();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  GameWin* win = GameManage::instance->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(2);
  ASSERT_TRUE(TapThroughMapLesson(*h));  // the second level's lesson opens its popup
  ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Close"));
  h->RunSeconds(1);
  OpenLevel1();
  EXPECT_TRUE(Rows().empty());
  // Looks at each name in the data directory, so it catches a score file under any id, and also
  // the service's own file.
  for (const auto& e : std::filesystem::directory_iterator(Paths::DataDir())) {
    const std::string n = e.path().filename().string();
    EXPECT_TRUE(n.find(".dat") == std::string::npos && n != LocalScoresService::kFileName) << n;
  }
  EXPECT_TRUE(S::userID.empty());
}

}  // namespace
}  // namespace ze::test
