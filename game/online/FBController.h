#pragma once
// The board panel's controller. When it opens it seeds the engine with the player's social
// identity. The social network here is the local scores service: signed in, its profile
// fills the player's id, name and score-object id, and a panel with a board grid reads the
// board as a completed sign-in would; signed out, the grid stays hidden. Login, picture and
// posting calls of the panel are empty in this build.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class FacebookSettingsEditor;
class LocalScores;
class OGScores;
class PlenxFile;
class PlenxFunc;
class Text;

class FBController : public Component {
 public:
  static inline Ref<FBController> intance;

  Ref<GameObject> btnLogin, textHighScore, bubble5Gem, gridLeader;
  Ref<Text> txtScoreMe;
  Ref<OGScores> ogscores;
  Ref<PlenxFile> plenxfile;
  Ref<PlenxFunc> plenxfunc;
  Ref<LocalScores> _localScore;
  Ref<FacebookSettingsEditor> fbset;

  const std::string readPermissions[2] = {"public_profile", "user_friends"};
  const std::string publishPermissions = "publish_actions";
  const std::string scoresPath = "app/scores";
  const std::string invitableFriendsPath = "me/invitable_friends?limit=150";
  const std::string picturePath = "me?fields=picture.height(256)";
  const std::string userPath = "me";
  const std::string ownScoresPath = "me/scores?fields=application,score";
  const std::string friendsPath = "me/friends";
  const std::string pictureFileName = "userpic.jpg";

  void OnEnable() override;
  void CallRefesh() { OnEnable(); }
  void LogoutFB();
  void LoadLeaderbroad() {}
  void LoadPlayerPic(bool) {}
  void PostScore() {}
  void LoginFB() {}
  void GetPublishPermission() {}
};

}  // namespace ze
