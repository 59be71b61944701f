// The local score table's recording rules, the score files per social id, the picture
// file, and the cached ranking list.
#include <filesystem>
#include <fstream>

#include "engine/gfx/PngFile.h"
#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "game/online/FacebookManager.h"
#include "tests/game/online/ScoresFixture.h"

namespace ze::test {
namespace {

// A new result replaces the stored one when it is at least as good and not older. So 90 after 100
// changes nothing, a second 100 moves the time from 10 to 30, and 200 stamped 35 loses to the 150
// stamped 40.
TEST(LocalScoreTable, RecordingKeepsTheBestAndTheLevelOnce) {
  struct Step {
    const char* what;
    int32_t score;
    int64_t now;
    int32_t wantScore;
    int64_t wantTime;
  } steps[] = {
      {"first", 100, 10, 100, 10},
      {"lower", 90, 20, 100, 10},
      {"equal refreshes the time", 100, 30, 100, 30},
      {"higher", 150, 40, 150, 40},
      {"higher but older than the row", 200, 35, 150, 40},
  };
  // A row is four cells in a flat list: level, score, bonus, time. The second row therefore starts
  // at index 4, with its score at 5 and its time at 7. The steps share one table, so their order
  // matters.
  FlatTable t{std::string("level2"), 7, 0, int64_t(1)};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    LocalScores::Record(t, "level5", s.score, 3, s.now, true);
    // Two rows after each step: recording a known level updates its row and does not append
    // another.
    ASSERT_EQ(PlenxFunc::noItemsTable(t, 4), 2);
    EXPECT_EQ(PlenxFunc::Text(t[4]), "level5");
    EXPECT_EQ(PlenxFunc::Number(t[5]), s.wantScore);
    EXPECT_EQ(PlenxFunc::Number(t[7]), s.wantTime);
  }
  // The last argument turns the time check off. The stamp 1 is far older than the stored 40, yet
  // 300 replaces 150.
  LocalScores::Record(t, "level5", 300, 0, 1, false);
  EXPECT_EQ(PlenxFunc::Number(t[5]), 300) << "without timestamps an older result may replace";
  EXPECT_EQ(PlenxFunc::Number(t[1]), 7);
}

// Trailing blanks do not count as a word, so "Cy " gives "Cy", and a name of blanks only gives an
// empty text.
TEST(LocalScoreTable, ShownNamesAreTheLastWord) {
  for (auto [name, want] : std::vector<std::pair<std::string, std::string>>{
           {"Ann Marie Lee", "Lee"}, {"Bo", "Bo"}, {"Cy ", "Cy"}, {"", ""}, {"  ", ""}})
    EXPECT_EQ(LocalScores::LastWord(name), want) << name;
}

TEST_F(ScoresTest, AFileOfOneIdIsNeverReadForAnother) {
  og->fbuserid = "1000001";
  local->localScoresList = {std::string("level1"), 10, 0, int64_t(5)};
  file->SaveLocalMeScores();
  og->scoresToPost = true;
  file->SavePostBool();

  og->fbuserid = "1000002";
  // Set by hand because a load that finds no usable flag leaves the value alone. With true still
  // in memory, the check below could not tell whether the first id's file had been read.
  og->scoresToPost = false;
  file->LoadLocalMeScores();
  file->LoadPostBool();
  // The list still held the first id's row in memory, so it is the load that emptied it.
  EXPECT_TRUE(local->localScoresList.empty());
  EXPECT_FALSE(og->scoresToPost);

  og->fbuserid = "1000001";
  file->LoadLocalMeScores();
  file->LoadPostBool();
  EXPECT_EQ(local->localScoresList, (FlatTable{std::string("level1"), 10, 0, int64_t(5)}));
  EXPECT_TRUE(og->scoresToPost);
}

TEST_F(ScoresTest, ADamagedFileReadsAsEmpty) {
  og->fbuserid = "1000001";
  const std::string path = *PlenxFile::FileOf("localMeScores", "1000001");
  // Each text breaks one rule: not JSON, another record name, another version, a score that is
  // text, a row of three cells, a score of 4294967296, which is 2 to the 32nd and too large for 32
  // bits, and a file with nothing in it.
  for (const char* text : {"not json", R"({"record":"PlayerData","version":1,"localScoresList":[]})",
                           R"({"record":"PlayerData1","version":99,"localScoresList":[]})",
                           R"({"record":"PlayerData1","version":1,"localScoresList":[["level1","ten",0,5]]})",
                           R"({"record":"PlayerData1","version":1,"localScoresList":[["level1",10,0]]})",
                           R"({"record":"PlayerData1","version":1,"localScoresList":[["level1",4294967296,0,5]]})", ""}) {
    std::ofstream(path) << text;
    // A leftover row is put in first, so that an empty list afterwards proves the load cleared it.
    local->localScoresList = {std::string("stale"), 1, 1, int64_t(1)};
    file->LoadLocalMeScores();
    EXPECT_TRUE(local->localScoresList.empty()) << text;
  }
  // A damaged flag file leaves the flag as it was.
  std::ofstream(*PlenxFile::FileOf("postbool", "1000001")) << R"({"record":"PlayerData4","version":1,"scoresToPost":"yes"})";
  // True is the telling start value here: a reader that fell back to false on the text "yes" would
  // be caught.
  og->scoresToPost = true;
  file->LoadPostBool();
  EXPECT_TRUE(og->scoresToPost);
}

TEST_F(ScoresTest, PicturesSurviveTheirFile) {
  og->fbuserid = "1000001";
  og->RequestPicture("1000002");
  og->RequestPicture("1000003");
  og->RequestPicture("1000002");  // asked once
  ASSERT_EQ(og->pictures.size(), 2u);
  // A copy, because the list it comes from is cleared before the loaded pictures are compared with
  // it.
  const Bitmap first = og->pictures[0].pixels;
  EXPECT_EQ(first.w, 128);
  file->SaveFBImages();
  og->pictures.clear();
  file->LoadFBImages();
  ASSERT_EQ(og->pictures.size(), 2u);
  EXPECT_EQ(og->pictures[0].id, "1000002");
  EXPECT_EQ(og->pictures[0].pixels.pixels, first.pixels);
  EXPECT_NE(og->pictures[1].pixels.pixels, first.pixels) << "each id has its own picture";
  // The length is passed explicitly since the data begins with a zero byte, at which a plain
  // literal would end. The padding sign in the middle of the next text makes decoding give no
  // value.
  EXPECT_EQ(PlenxFile::Base64Decode(PlenxFile::Base64Encode(std::string("\0\xff\x10z", 4))), std::string("\0\xff\x10z", 4));
  EXPECT_FALSE(PlenxFile::Base64Decode("a=bc"));
}

TEST_F(ScoresTest, TheCachedRankingShowsFiveCharactersAndClampedAvatars) {
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  GameObject* view = GameObject::Create("Scroll", canvas->transform(), true);
  GameObject::Create("Content", view->transform(), true);
  FacebookManager* fm = canvas->AddComponent<FacebookManager>();
  fm->scrollView = view;
  // One score is a number and the other a text, and both must be read. Names are cut to five
  // characters, so "Alexandra" becomes "Alexa", while "Zoë" has to come through with its two-byte
  // letter whole.
  std::ofstream(fm->CachePath()) << R"([{"score":1200,"user":{"name":"Alexandra"}},{"score":"900","user":{"name":"Zoë"}}])";
  Bitmap small(64, 40, PixRGBA(1, 2, 3, 255));
  // Row 0 is the top, so y = 39 is the last of 40 rows. The marked pixel shows later that the crop
  // kept this corner in place.
  small.At(0, 39) = PixRGBA(9, 9, 9, 255);  // the lower-left corner
  ASSERT_TRUE(PngFile::Write(FacebookManager::AvatarPath(0), small));
  ASSERT_TRUE(PngFile::Write(FacebookManager::AvatarPath(1), Bitmap(300, 300)));
  fm->loadCacheFB();
  ASSERT_EQ(fm->avatarTextures.size(), 2u);
  fm->ShowRanking();
  EXPECT_EQ(h.TextOf("Canvas/Scroll/Content/Friends(Clone)/name"), "Alexa");
  EXPECT_EQ(h.TextOf("Canvas/Scroll/Content/Friends(Clone)/coin"), "1200");
  // Both rows carry the same object name, so the path used above reaches the first one; the second
  // is taken by its index.
  GameObject* second = view->GetChild(0)->GetChild(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->transform()->Find("name")->gameObject()->GetComponent<Text>()->text, "Zoë");
  EXPECT_EQ(second->transform()->Find("Image/rank")->gameObject()->GetComponent<Text>()->text, "2");
  ASSERT_EQ(fm->avatarCrops.size(), 2u);
  // A crop is at most 128 wide and never larger than its picture: 64 by 40 stays as it is, and 300
  // is cut to 128.
  EXPECT_EQ(fm->avatarCrops[0].w, 64);
  EXPECT_EQ(fm->avatarCrops[0].h, 40);
  EXPECT_EQ(fm->avatarCrops[0].At(0, 39), PixRGBA(9, 9, 9, 255));
  EXPECT_EQ(fm->avatarCrops[1].w, 128);
}

}  // namespace
}  // namespace ze::test
