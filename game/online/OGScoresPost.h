#pragma once
// Writes the player's per-level scores to the social network as the text of a score
// object: creates the object the first time, later merges the local table into the scores
// read from the network and writes the merged text back; every write ends with a new read.
// Score texts never carry an e-mail.
#include <functional>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "game/online/PlenxFunc.h"

namespace ze {

class FacebookSettingsEditor;
class LocalScores;
class OGScores;
class PlenxFile;

class OGScoresPost : public Component {
 public:
  Ref<FacebookSettingsEditor> fbset;
  Ref<OGScores> ogscores;
  Ref<LocalScores> localsScpt;
  Ref<PlenxFunc> plenxfunc;
  Ref<PlenxFile> plenxfile;

  std::string scoreText;
  FlatTable panelScores;
  bool postSecondary = false, failedToPost = false;
  std::string lastAnswer;
  int loopCount = 0;

  void Start() override;

  // The score prefix and ":", then "name:score:bonus:time:" for every row (rows of 4 read
  // with the given width).
  std::string listToString(const FlatTable& t, int width) const;
  // The score object: app id, object type and the score text as its title.
  std::string ScoreObject(const std::string& title) const;
  void openPanel(const FlatTable& t);
  void createScores();
  void postScores();
  // The merge of postScores: each local row replaces the network row of its level when the
  // rules pass, or is appended when the network has none.
  static void MergeInto(FlatTable& network, const FlatTable& local, bool timestamp, bool keephighest);

  void OnCreated(std::optional<std::string> answer);
  void OnPosted(std::optional<std::string> answer, const TextMap& params);
  void OnSecondPosted(std::optional<std::string> answer);

 private:
  void WaitThenCallback(std::string target, TextMap params, std::function<void(std::optional<std::string>)> handler);
  void Finish(bool answered);
};

}  // namespace ze
