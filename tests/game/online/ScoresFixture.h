/*
 * Prepares a known starting state for score tests and gives them short helpers to feed the engine
 * and read it back. SetUp clears the static settings, puts the components on one object and then
 * links them to each other. A test can call SignIn next, which writes the service's file and sets
 * the player's id, and afterwards inspect the outcome through Ranked, ReadService or File. The
 * static settings outlive the object, so the same reset runs before and after a test.
 */
#pragma once
// The friends' score engine wired on one object in an empty scene, the way the level
// screen's board holds it, with a prepared local scores service in the data folder.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/sys/Paths.h"
#include "game/core/GameSetting.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LoadAllFriendsInfo.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScores.h"
#include "game/online/OGScoresPost.h"
#include "game/online/PlenxFile.h"
#include "platform/LocalScoresService.h"
#include "support/Harness.h"

namespace ze::test {

// A signed-in id, a cached leaderboard or a pending requestOp left here would carry over into the
// next test of the process.
inline void ResetScoresState() {
  using S = GameSetting;
  S::userID.clear();
  S::userName.clear();
  S::ogscoresId.clear();
  S::LstLeaderboadItems.clear();
  S::LstLeaderboadDetail.clear();
  S::isLoadComplete = S::isGetAllLevels = S::isLoginFBLoad = false;
  S::AvataMe = {};
  OGScores::requestOp = nullptr;
}

// A score text of (level, score) pairs as the game writes it, after the prefix.
inline std::string ScoreText(std::initializer_list<std::pair<int, int>> levels, int64_t time = 638000000000000000) {
  std::string t;
  // The pair {3, 1200} with the default time gives "level3:1200:0:638000000000000000:". The
  // closing colon lets pairs follow one another directly, and an empty list gives an empty text.
  for (auto [l, s] : levels) t += "level" + std::to_string(l) + ":" + std::to_string(s) + ":0:" + std::to_string(time) + ":";
  return t;
}

inline void WriteService(const nlohmann::json& j) {
  // The stream is a temporary that closes at the end of this statement, so a read that follows
  // finds the whole text; the old contents are replaced.
  std::ofstream(LocalScoresService::FilePath()) << j.dump();
}

inline nlohmann::json ReadService() {
  std::ifstream in(LocalScoresService::FilePath());
  // With exceptions switched off, a missing or malformed file gives a discarded JSON value instead
  // of a throw.
  return nlohmann::json::parse(in, nullptr, false);
}

class ScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScoresState();
    g = GameObject::Create("Scores");
    fbset = g->AddComponent<FacebookSettingsEditor>();
    fbset->OGscoresID = "ZS";
    fbset->totalNoLevels = 30;
    file = g->AddComponent<PlenxFile>();
    og = g->AddComponent<OGScores>();
    post = g->AddComponent<OGScoresPost>();
    local = g->AddComponent<LocalScores>();
    board = g->AddComponent<LoadAllFriendsInfo>();
    // The links come after the last AddComponent because they run in circles, for example og to
    // file and file back to og.
    fbset->_localScore = local;
    file->ogscores = og;
    file->localsScpt = local;
    file->fbset = fbset;
    og->fbset = fbset;
    og->plenxfile = file;
    og->localsScpt = local;
    og->ogscorespost = post;
    og->_loadAllFriendsInfo = board;
    post->fbset = fbset;
    post->ogscores = og;
    post->localsScpt = local;
    post->plenxfile = file;
    local->ogscores = og;
    local->ogscorespost = post;
    local->fbset = fbset;
    local->plenxfile = file;
    board->fbset = fbset;
    board->ogscores = og;
  }
  void TearDown() override { ResetScoresState(); }

  // Signs in as `id` with these friends (id, name, score text after the prefix).
  void SignIn(const std::string& id, std::vector<std::array<std::string, 3>> friends) {
    nlohmann::json f = nlohmann::json::array();
    for (auto& [fid, name, text] : friends) f.push_back({{"id", fid}, {"name", name}, {"score", "ZS:" + text}});
    WriteService({{"version", 1}, {"profile", {{"id", id}, {"name", "Sam Cook"}}}, {"friends", f}});
    // The id is kept in two places, the static setting and the component, and both must agree with
    // the profile just written.
    GameSetting::userID = og->fbuserid = id;
  }
  // Rows of the ranked table as "id=score@level".
  std::vector<std::string> Ranked() const {
    std::vector<std::string> out;
    // A row takes eight entries, of which 0, 2 and 5 are shown. The bound skips an incomplete last
    // row: 20 entries give two rows.
    for (size_t r = 0; r + 8 <= og->listOrderLevel.size(); r += 8)
      out.push_back(PlenxFunc::Text(og->listOrderLevel[r]) + "=" + PlenxFunc::Text(og->listOrderLevel[r + 2]) + "@" +
                    PlenxFunc::Text(og->listOrderLevel[r + 5]));
    return out;
  }
  std::string File(const std::string& name) const { return Paths::Join(Paths::DataDir(), name); }

  Harness h;
  GameObject* g = nullptr;
  FacebookSettingsEditor* fbset = nullptr;
  PlenxFile* file = nullptr;
  OGScores* og = nullptr;
  OGScoresPost* post = nullptr;
  LocalScores* local = nullptr;
  LoadAllFriendsInfo* board = nullptr;
};

}  // namespace ze::test
