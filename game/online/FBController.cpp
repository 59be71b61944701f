/*
 * Copies the signed-in profile into GameSetting, passes it on to the panel's OGScores, and starts
 * the board reading through FacebookSettingsEditor. All of it happens in OnEnable, which
 * CallRefesh runs again, so each step there must bear repeating.
 */
#include "game/online/FBController.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScores.h"
#include "platform/LocalScoresService.h"

namespace ze {

void FBController::OnEnable() {
  intance = this;
  if (PlayerPrefs::HasKey("isReward5GemFB"))
    if (GameObject* b = bubble5Gem.get()) b->SetActive(false);
  const std::optional<LocalScoresService::Profile> me = LocalScoresService::Me();
  if (me) {
    GameSetting::userID = me->id;
    GameSetting::userName = me->name;
    GameSetting::ogscoresId = me->scoreObjectId;
  }
  // Runs signed out as well; the score object then gets whatever identity GameSetting already
  // held.
  if (OGScores* og = ogscores.get()) {
    og->fbuserid = GameSetting::userID;
    og->fbusername = GameSetting::userName;
    og->ogscoresId = GameSetting::ogscoresId;
  }
  GameObject* grid = gridLeader.get();
  if (!grid) return;
  grid->SetActive(me.has_value());
  if (!me) return;
  // Rows of the level shown last must not stand under this one while the board is read.
  if (LocalScores* l = _localScore.get()) l->ClearRows();
  GameSetting::isLoginFBLoad = true;
  if (FacebookSettingsEditor* s = fbset.get()) s->getMeInfo();
}

void FBController::LogoutFB() { PlayerPrefs::DeleteKey("isLoginFB"); }

}  // namespace ze
