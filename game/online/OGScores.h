#pragma once
// The friends' score board's engine: reads the player's own scores and the friends' scores
// from the social network, merges them with the local table, ranks each level's entries
// (descending score, a tie to the later friend), has the players' pictures made and hands
// the ranked table to the board builder. Answers are JSON texts read with a JSON parser;
// a score text is read by its own ":" fields. Every request gives up after 10 s, dies with
// this object, and only one read is under way at a time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"
#include "game/online/PlenxFunc.h"

#include <nlohmann/json_fwd.hpp>

namespace ze {

class FacebookSettingsEditor;
class LoadAllFriendsInfo;
class LocalScores;
class OGScoresPost;
class PlenxFile;

class OGScores : public Component {
 public:
  // One answer of the network: the text, or nothing with the reason.
  struct Answer {
    std::optional<std::string> result;
    std::string error;
  };
  using Deliver = std::function<void(Answer)>;
  // The request operation: path, parameters, write or read, and where the answer goes.
  // Empty: the local scores service answers at once.
  using RequestOp = std::function<void(const std::string& path, const TextMap& params, bool write, Deliver)>;
  static inline RequestOp requestOp;
  static constexpr float kRequestTimeout = 10.0f;

  // The levels of one score text: level number -> (score, bonus, time).
  struct LevelScore {
    int32_t score = 0, bonus = 0;
    int64_t time = 0;
  };
  using ParsedScores = std::unordered_map<int, LevelScore>;
  // A text of "level<n>:score:bonus:time:" groups (after the score prefix, or after an
  // e-mail, id and name when an older client wrote them). Groups whose level name, score,
  // bonus or time do not read as numbers are left out; the first group of a level wins.
  static ParsedScores ParseScoreText(std::string_view text);
  // The same groups in the order of the text (a level may repeat).
  static std::vector<std::pair<int, LevelScore>> ParseScoreRows(std::string_view text);
  // Level number of "level<n>"; nullopt for any other text.
  static std::optional<int> LevelNumber(std::string_view levelName);

  Ref<FacebookSettingsEditor> fbset;
  Ref<PlenxFunc> plenxfunc;
  Ref<PlenxFile> plenxfile;
  Ref<LocalScores> localsScpt;
  Ref<OGScoresPost> ogscorespost;
  Ref<LoadAllFriendsInfo> _loadAllFriendsInfo;

  std::string fbuserid, fbusername, fbusermail, fblevel_score, ogscoresId, ogscoresIdSecondary;
  FlatTable OGlistMeScores;  // rows of 4: level name, score, bonus, time
  FlatTable listfriendsSc;   // rows of 4: id, name, score text, e-mail placeholder
  FlatTable listOrderLevel;  // rows of 8: id, name, score, bonus, time, level name, 0, e-mail placeholder
  bool gotScores = false, offlinegame = false, scoresToPost = false, regUseridOnRead = false, hasOwnScores = false;
  std::string allScoresKey, allScoresValue;
  std::string scoreMarker;
  std::string lastAnswer;
  int loopCount = 0;

  // The players' pictures, made by the picture loader: id, picture, and its pixels.
  struct Picture {
    std::string id;
    Sprite sprite;
    Bitmap pixels;
  };
  std::vector<Picture> pictures;
  // The picture of an id: the last one made for it; nullptr when none.
  const Picture* PictureOf(const std::string& id) const;

  static constexpr const char* kFriendMail = "friend@local";
  static constexpr const char* kPlayerMail = "player@local";

  void Awake() override;
  void OnDisable() override;

  void OGScoresRead();
  void OGFriendsScore();
  void regUserId(bool thenReadFriends);
  void getAllIds();
  void createDataIds();

  // Steps after each answer (public so that they can be driven with answers directly).
  void OnMeRead(std::optional<std::string> answer);
  void OnFriendsRead(std::optional<std::string> answer);
  void BuildLevelOrder();
  // Parses the friends table for RankLevel; BuildLevelOrder does it first.
  void PrepareRanking();
  void RankLevel(const std::string& levelName);
  void LoadPictures();
  void RequestPicture(const std::string& id);

  bool readInFlight() const { return readInFlight_; }

  // One request: sends it, waits for the answer (at most kRequestTimeout seconds of real
  // time), then a frame, then calls the handler once (nothing when it failed).
  static Routine Exchange(std::string path, TextMap params, bool write, std::string what,
                          std::function<void(std::optional<std::string>)> handler);
  static void Send(const std::string& path, const TextMap& params, bool write, Deliver deliver);

  // The score text of a score object's text: what follows the score prefix and ":";
  // nullopt when the text does not begin with them.
  std::optional<std::string> OwnText(const std::string& objectText) const;
  std::string Prefix() const;

 private:
  void StartRead(std::string path, TextMap params, void (OGScores::*handler)(std::optional<std::string>));
  void ParseMe(const nlohmann::json& me, const nlohmann::json& entry);
  void ParseFriends(const nlohmann::json& answer);
  Routine WaitForPictures();
  void OnPicturesLoaded(bool ok);

  bool readInFlight_ = false;
  struct Candidate {
    int row;
    LevelScore s;
  };
  // Levels beyond this are no board's: a friend's text cannot make the table huge.
  static constexpr int kMaxLevel = 100000;
  std::vector<std::vector<Candidate>> byLevel_;  // per level number, in friends-table order
  std::vector<Candidate> candidates_;
};

}  // namespace ze
