#pragma once
// Settings of the friends' score board. The network ids and prefixes are build settings
// (ZESTREL_FB_APP_ID, ZESTREL_OG_SCORES_ID, ZESTREL_OG_ALL_USERS_ID, ZESTREL_OG_OBJECT_IDS;
// empty unless the build defines them); the rest comes from the content.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class LocalScores;

class FacebookSettingsEditor : public Component {
 public:
  FacebookSettingsEditor();

  std::string fbAppID, OGactionType = "scores", OGobjectType = "game.scores", OGscoresID, OGallUsersID, OGobjectIDs;
  int totalNoLevels = 300;
  int designNoLevels = 0, designFromLevel = 1, lbRowfbusers = 4;
  bool allGameUsers = false, panelPermAllGameUsers = false, grantedPerm = false, incorpemail = false;
  Ref<LocalScores> _localScore;

  // After the sign-in answer: reads the board a moment later.
  void getMeInfo();

 private:
  Routine GetMeInfoLater();
};

}  // namespace ze
