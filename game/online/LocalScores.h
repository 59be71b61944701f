#pragma once
// The player's per-level results for the friends' board: records the result of a won level
// (its coins), starts the board reads and posts, and draws one level's rows. Every action
// needs a social id of at least 7 characters; without one (nobody signed in) they do nothing.
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"
#include "game/online/PlenxFunc.h"

namespace ze {

class FacebookSettingsEditor;
class OGScores;
class OGScoresPost;
class PlenxFile;

class LocalScores : public Component {
 public:
  static inline Ref<LocalScores> instance;
  static inline int playscore = 0, playlevel = 0, playbonus = 0;

  FlatTable localScoresList;  // rows of 4: level name, score, bonus, time (ticks)
  std::string leaderbAction = "get";
  bool keephighest = false, timestamp = true;
  Ref<GameObject> LstItems;  // rows container
  Ref<GameObject> userInfo;  // row template
  Ref<OGScores> ogscores;
  Ref<OGScoresPost> ogscorespost;
  Ref<FacebookSettingsEditor> fbset;
  Ref<PlenxFunc> plenxfunc;
  Ref<PlenxFile> plenxfile;

  void Awake() override;

  void localScoresbutton();
  void localScoresbuttonGet();
  void ScoresbuttonGet(int level);
  void localScPost(const std::string& levelName, int score, int bonus);
  void LoadScore(int level);
  void ClearRows();
  void AskHeart() {}

  // The recording rule on a table: a row of the level takes the result when it is not
  // older (or timestamps are off) and not lower; a level is appended once.
  static void Record(FlatTable& t, const std::string& levelName, int32_t score, int32_t bonus, int64_t now,
                     bool timestamp);
  // The local clock in ticks: 100 ns steps since 0001-01-01 local time.
  static int64_t NowTicks();
  // The last word of a name (cut at spaces).
  static std::string LastWord(const std::string& name);

 private:
  bool HasSocialId() const;
  // Sets the board's level range and reads it, posting first what waits to be posted.
  void ReadBoard(int levels);
  void AddRow(int rank, const std::string& name, const std::string& score, const Sprite& picture);
};

}  // namespace ze
