// The friends' score engine: score texts, ranking, reads and posts through the local
// scores service, the board lists built from the ranking, and requests that never end.
#include <array>
#include <filesystem>

#include "engine/sys/Log.h"
#include "tests/game/online/ScoresFixture.h"

namespace ze::test {
namespace {

TEST(ScoreText, ReadsItsOwnFieldsOnly) {
  // An entry is level, score, bonus and time, separated by colons. One bad field drops its own
  // entry and reading goes on with the next, so "level1:ten:0:5:level2:20:0:6:" still gives level
  // 2.
  struct Case {
    const char* text;
    std::vector<std::array<int64_t, 4>> want;  // level, score, bonus, time
  } cases[] = {
      {"level1:10:0:5:level2:20:1:6:", {{1, 10, 0, 5}, {2, 20, 1, 6}}},
      {"level1:10:0:5", {{1, 10, 0, 5}}},                                   // no closing ":"
      {"me@x.org:123:Ann level9:level1:10:0:5:", {{1, 10, 0, 5}}},          // an older client's e-mail, id and name
      {"level1:ten:0:5:level2:20:0:6:", {{2, 20, 0, 6}}},                   // a score that is no number
      {"level1:10:0:soon:level2:20:x:6:level3:30:0:7:", {{3, 30, 0, 7}}},   // nor a time or a bonus
      {"level1:99999999999:0:5:", {}},                                      // beyond 32 bits
      {"levelX:10:0:5:lvl2:20:0:6:", {}},
      {"level1:10:0:5:level1:30:0:9:", {{1, 10, 0, 5}}},                    // the first of a level counts
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OGScores::ParsedScores p = OGScores::ParseScoreText(c.text);
    // The size is compared as well, so an entry that should have been dropped cannot slip through
    // unnoticed.
    EXPECT_EQ(p.size(), c.want.size());
    for (auto [level, score, bonus, time] : c.want) {
      // Has to stop the test when the level is missing, because the square brackets below would
      // quietly insert an empty entry.
      ASSERT_TRUE(p.count(int(level)));
      EXPECT_EQ(p[int(level)].score, score);
      EXPECT_EQ(p[int(level)].bonus, bonus);
      EXPECT_EQ(p[int(level)].time, time);
    }
  }
}

class Ranking : public ScoresTest {
 protected:
  // Fills the friends' list with four cells per friend: id, name, score text and one more. The
  // preparation step reads that list, so it must run after the filling and before any level is
  // ranked.
  void Friends(std::vector<std::array<std::string, 3>> rows) {
    og->listfriendsSc.clear();
    for (auto& [id, name, text] : rows) og->listfriendsSc.insert(og->listfriendsSc.end(), {id, name, text, std::string("m")});
    og->listOrderLevel.clear();
    og->PrepareRanking();
  }
};

// Ann and Cy both have 50 on level 1, and Cy, who comes later in the list, is placed first. Di's
// only entry has no valid score, so she appears nowhere.
TEST_F(Ranking, DescendingWithTiesToTheLaterFriendAndEmptyLevelsSkipped) {
  Friends({{"1", "Ann", ScoreText({{1, 50}, {2, 5}})},
           {"2", "Bo \"level2:999\" : level1", ScoreText({{1, 70}})},  // a name never reads as scores
           {"3", "Cy", ScoreText({{1, 50}, {2, 5}})},
           {"4", "Di", "level1:oops:0:1:"}});
  og->RankLevel("level1");
  og->RankLevel("level2");
  og->RankLevel("level3");  // nobody played it: no rows, no harm
  og->RankLevel("NULL");
  EXPECT_EQ(Ranked(), (std::vector<std::string>{"2=70@level1", "3=50@level1", "1=50@level1", "3=5@level2", "1=5@level2"}));
  // The name is kept whole in the ranking, quotes and colons included, and the "level2:999" in it
  // gave Bo no row on level 2.
  EXPECT_EQ(PlenxFunc::Text(og->listOrderLevel[1]), "Bo \"level2:999\" : level1");
  EXPECT_EQ(PlenxFunc::Number(og->listOrderLevel[6]), 0);
}

TEST_F(Ranking, BoardListsTakeTenPerLevelOrAllOfTheCurrentOne) {
  std::vector<std::array<std::string, 3>> rows;
  // Friend i scores ten times i on level 2, from 10 to 120. The ten best therefore run from 120
  // down to 30, and the scores 20 and 10 fall off the board.
  for (int i = 1; i <= 12; ++i) rows.push_back({std::to_string(1000000 + i), "F" + std::to_string(i), ScoreText({{2, i * 10}, {9, 1}})});
  Friends(rows);
  for (int l : {2, 9}) og->RankLevel("level" + std::to_string(l));
  // Starting at 1 with three levels covers levels 1 to 3. Level 9 was ranked above and must still
  // get no list.
  fbset->designFromLevel = 1;
  fbset->designNoLevels = 3;  // level 9 lies beyond the range
  GameSetting::isGetAllLevels = true;
  // This is the id of the twelfth friend, the one with 120, so the top row is shown as "You".
  GameSetting::userID = "1000012";
  board->Init();
  ASSERT_EQ(GameSetting::LstLeaderboadItems[2].size(), 10u);
  EXPECT_EQ(GameSetting::LstLeaderboadItems[2][0]->Score(), 120);
  EXPECT_EQ(GameSetting::LstLeaderboadItems[2][0]->Name(), "You") << "the player's own entry";
  EXPECT_EQ(GameSetting::LstLeaderboadItems[2][9]->Score(), 30);
  EXPECT_TRUE(GameSetting::LstLeaderboadItems[1].empty());
  EXPECT_TRUE(GameSetting::LstLeaderboadItems[3].empty());
  // Uses count() because reading through the square brackets would create the very entry whose
  // absence is checked.
  EXPECT_FALSE(GameSetting::LstLeaderboadItems.count(9));
  EXPECT_TRUE(GameSetting::isLoadComplete);
  EXPECT_FALSE(GameSetting::isGetAllLevels);

  GameSetting::Num_Levels = 2;
  // The single-level list has no limit of ten and replaces the shorter one: 12 rows, not 22.
  board->InitSingleLevel();
  EXPECT_EQ(GameSetting::LstLeaderboadItems[2].size(), 12u);
}

TEST_F(Ranking, WithoutTheAllLevelsFlagOnlyTheCurrentLevelIsRanked) {
  Friends({{"1", "Ann", ScoreText({{1, 5}, {2, 6}, {3, 7}})}});
  GameSetting::Num_Levels = 2;
  og->BuildLevelOrder();
  EXPECT_EQ(Ranked(), (std::vector<std::string>{"1=6@level2"}));
  // The second build gives three rows and not four, so it starts from an empty ranking instead of
  // adding to the first result.
  GameSetting::isGetAllLevels = true;
  fbset->totalNoLevels = 3;
  og->BuildLevelOrder();
  EXPECT_EQ(Ranked().size(), 3u);
}

TEST_F(ScoresTest, AReadRanksTheFriendsOnceEachAndLeavesThePlayerOut) {
  // The third entry repeats the first one's id and the fourth is the player's own. Both carry 999,
  // so either would top level 1 if it were let in.
  SignIn("1000001", {{"1000002", "Ann Lee", ScoreText({{1, 300}, {2, 40}})},
                     {"1000003", "Bo", ScoreText({{1, 500}})},
                     {"1000002", "Ann again", ScoreText({{1, 999}})},
                     {"1000001", "Sam (an old copy)", ScoreText({{1, 999}})}});
  local->localScoresbuttonGet();
  ASSERT_TRUE(GameSetting::isGetAllLevels);
  // The read is answered over several frames, so the test waits for the flag that is raised once
  // the board lists are built.
  ASSERT_TRUE(h.RunUntil([] { return GameSetting::isLoadComplete; }, 2));
  EXPECT_EQ(Ranked(), (std::vector<std::string>{"1000003=500@level1", "1000002=300@level1", "1000002=40@level2"}));
  const auto& l1 = GameSetting::LstLeaderboadItems[1];
  ASSERT_EQ(l1.size(), 2u);
  EXPECT_EQ(l1[1]->Name(), "Ann Lee");
  // The signed-in profile has no score object of its own, so the player takes no place in this
  // ranking.
  EXPECT_FALSE(og->hasOwnScores);
  // The friends are kept in the player's own file.
  EXPECT_TRUE(std::ifstream(File("allscores-1000001.dat")).good());
}

TEST_F(ScoresTest, AWonLevelIsPostedAtTheNextReadAndRankedAmongTheFriends) {
  SignIn("1000001", {{"1000002", "Ann", ScoreText({{1, 300}})}, {"1000003", "Bo", ScoreText({{1, 100}})}});
  GameSetting::Num_Levels = 1;
  GameSetting::Current_Coins = 250;
  // Recording writes the local row and only marks it for posting. The next call to
  // localScoresbuttonGet() posts it before ranking, which is why the player is already on the
  // board when that read completes.
  local->localScoresbutton();
  EXPECT_TRUE(og->scoresToPost);
  EXPECT_EQ(local->leaderbAction, "post");
  EXPECT_FALSE(ReadService()["profile"].contains("scoreObject")) << "recording alone sends nothing";

  local->localScoresbuttonGet();
  ASSERT_TRUE(h.RunUntil([] { return GameSetting::isLoadComplete; }, 2));
  EXPECT_EQ(Ranked(), (std::vector<std::string>{"1000002=300@level1", "1000001=250@level1", "1000003=100@level1"}));
  EXPECT_FALSE(og->scoresToPost);
  EXPECT_FALSE(post->failedToPost);
  const std::string stored = ReadService()["profile"]["scoreObject"]["text"];
  // Tests that the text starts with the level, the score 250 and the bonus 0; the time that
  // follows differs on each run.
  EXPECT_EQ(stored.rfind("ZS:level1:250:0:", 0), 0u) << stored;
  EXPECT_EQ(stored.find('@'), std::string::npos) << "no e-mail in a score object";
  EXPECT_EQ(og->ogscoresId, "1000001001");

  // A better result later: the newer local row replaces the network's.
  GameSetting::isLoadComplete = false;
  GameSetting::Current_Coins = 400;
  // Lets some time pass so the second result gets a later stamp. On equal stamps the merge keeps
  // the network's row, as the merge test shows.
  h.RunSeconds(0.1f);
  local->localScoresbutton();
  local->localScoresbuttonGet();
  ASSERT_TRUE(h.RunUntil([] { return GameSetting::isLoadComplete; }, 2));
  EXPECT_EQ(Ranked().front(), "1000001=400@level1");
  // The better result updated the existing row, so the table still has just one.
  EXPECT_EQ(PlenxFunc::noItemsTable(local->localScoresList, 4), 1);
}

TEST(ScoreMerge, NewerLocalRowsReplaceAndNewLevelsAreAppended) {
  // The outcome depends on the stamps and not on the scores. Level 1 has equal times and keeps 10
  // despite the local 99. Level 2 is newer locally and drops from 20 to 5. Level 3 is unknown to
  // the network and is appended, although its stamp is the oldest.
  FlatTable net{std::string("level1"), 10, 0, int64_t(100), std::string("level2"), 20, 0, int64_t(100)};
  FlatTable local{std::string("level2"), 5, 1, int64_t(200), std::string("level1"), 99, 0, int64_t(100),
                  std::string("level3"), 30, 0, int64_t(50)};
  OGScoresPost::MergeInto(net, local, true, false);
  FlatTable want{std::string("level1"), 10, 0, int64_t(100), std::string("level2"), 5, 1, int64_t(200),
                 std::string("level3"), 30, 0, int64_t(50)};
  EXPECT_EQ(net, want);
  FlatTable keep{std::string("level1"), 10, 0, int64_t(100)};
  // The last argument turns keep-highest on: the local row is newer, 300 against 100, but its 5
  // does not replace the 10.
  OGScoresPost::MergeInto(keep, {std::string("level1"), 5, 0, int64_t(300)}, true, true);
  EXPECT_EQ(PlenxFunc::Number(keep[1]), 10) << "keep-highest leaves a better network score";
}

TEST_F(ScoresTest, NoSecondWriteAfterAFailedFirstAndNoFriendsReadForAllUsers) {
  SignIn("1000001", {{"1000002", "Ann", ScoreText({{1, 300}})}});
  std::vector<std::string> sent;
  // Takes the place of the service: it notes each request in order and refuses it at once, so the
  // list shows exactly which requests were made.
  OGScores::requestOp = [&](const std::string& path, const TextMap&, bool write, OGScores::Deliver d) {
    sent.push_back((write ? "write " : "read ") + path);
    d(OGScores::Answer{std::nullopt, "refused"});
  };
  post->postSecondary = true;
  og->ogscoresId = "1000001001";
  og->ogscoresIdSecondary = "1000001002";
  local->localScoresList = {std::string("level1"), 10, 0, int64_t(5)};
  post->postScores();
  h.RunSeconds(0.5f);
  // The second object is set up for posting too, but after the refused first write only a read
  // follows. That way the board can still be shown when posting fails.
  EXPECT_EQ(sent, (std::vector<std::string>{"write 1000001001", "read /me"}));
  EXPECT_TRUE(post->failedToPost);
  EXPECT_EQ(local->leaderbAction, "get");

  sent.clear();
  fbset->allGameUsers = true;
  og->OGFriendsScore();
  og->createDataIds();
  h.RunSeconds(0.5f);
  // With all game users selected, neither the friends' read nor the creation of ids may send a
  // request.
  EXPECT_TRUE(sent.empty());
}

TEST_F(ScoresTest, TheServiceRefusesObjectsThePlayerDoesNotOwn) {
  SignIn("1000001", {{"1000002", "Ann", ScoreText({{1, 300}})}});
  // The target is neither the player's own scores path nor the player's own object, so the post
  // gives no result. The two below it address the player's own and are accepted.
  EXPECT_FALSE(LocalScoresService::Post("10000021", {{"source_token", "ZS:level1:1:0:1:"}}).result);
  EXPECT_TRUE(LocalScoresService::Post("/me/scores", {{"source_token", "ZS:"}}).result);
  EXPECT_TRUE(LocalScoresService::Post("1000001001", {{"source_token", "ZS:level1:1:0:1:"}}).result);
  // The friend's text is still exactly what the sign-in helper stored, so the refused post changed
  // nothing.
  EXPECT_EQ(ReadService()["friends"][0]["score"], "ZS:" + ScoreText({{1, 300}}));
}

TEST_F(ScoresTest, SignedOutNothingIsReadOrWritten) {
  GameSetting::Num_Levels = 1;
  GameSetting::Current_Coins = 250;
  local->localScoresbutton();
  local->localScoresbuttonGet();
  h.RunSeconds(1);
  EXPECT_FALSE(og->scoresToPost);
  EXPECT_FALSE(GameSetting::isGetAllLevels);
  EXPECT_FALSE(og->readInFlight());
  EXPECT_FALSE(LocalScoresService::SignedIn());
  // Signed out, the service answers with no result, so a caller has to check before using it.
  EXPECT_FALSE(LocalScoresService::Get("/me", {}).result);
  // An id that is too short, or not digits, names no file either.
  for (const char* id : {"123456", "12345678x", "../../x9"}) {
    og->fbuserid = id;
    local->localScoresbutton();
    if (std::string(id) != "123456") local->localScPost("level1", 5, 0);
  }
  // The file name is built from the id, so an id that is not made of digits gives no path at all
  // and nothing can be opened with it.
  EXPECT_FALSE(PlenxFile::FileOf("localMeScores", "12345678x"));
  EXPECT_FALSE(PlenxFile::FileOf("localMeScores", "../../x9"));
  for (const auto& e : std::filesystem::directory_iterator(Paths::DataDir()))
    EXPECT_EQ(e.path().filename().string().find(".dat"), std::string::npos) << e.path();
  // The scan above sees only the data directory itself, so a file one level up has to be looked
  // for separately.
  EXPECT_FALSE(std::filesystem::exists(Paths::Join(Paths::DataDir(), "../x9.dat")));
}

TEST_F(ScoresTest, ARequestWithoutAnswerEndsAfterTenSecondsAndBlocksNoLaterRead) {
  SignIn("1000001", {{"1000002", "Ann", ScoreText({{1, 300}})}});
  int sent = 0;
  // Counts the request and drops the callback, so an answer can never come.
  OGScores::requestOp = [&](const std::string&, const TextMap&, bool, OGScores::Deliver) { ++sent; };
  const int warnings = Log::WarningCount();
  og->OGScoresRead();
  og->OGScoresRead();  // one read at a time
  EXPECT_EQ(sent, 1);
  // 9.5 seconds is still inside the limit of ten and the read counts as running. One more second
  // passes it, which ends the read and logs a single warning.
  h.RunSeconds(9.5f);
  EXPECT_TRUE(og->readInFlight());
  h.RunSeconds(1);
  EXPECT_FALSE(og->readInFlight());
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_FALSE(GameSetting::isLoadComplete);
  // The next read goes out and, answered, builds the board.
  OGScores::requestOp = nullptr;
  // Requests go to the local scores service again. Had the ended read left its in-flight mark set,
  // this one would be held back and the board never built.
  local->localScoresbuttonGet();
  EXPECT_TRUE(h.RunUntil([] { return GameSetting::isLoadComplete; }, 2));
}

TEST_F(ScoresTest, HidingTheBoardEndsItsRequest) {
  SignIn("1000001", {});
  OGScores::Deliver late;
  // Keeps the callback, so that the test can deliver the answer after the request has ended.
  OGScores::requestOp = [&](const std::string&, const TextMap&, bool, OGScores::Deliver d) { late = std::move(d); };
  og->OGScoresRead();
  g->SetActive(false);
  EXPECT_FALSE(og->readInFlight());
  late(OGScores::Answer{std::string(R"({"id":"1000001","name":"x"})"), {}});  // an answer after the end harms nothing
  h.RunSeconds(0.5f);
  // Being empty shows that the late answer was dropped, not merely that it did no damage.
  EXPECT_TRUE(og->lastAnswer.empty());
}

}  // namespace
}  // namespace ze::test
