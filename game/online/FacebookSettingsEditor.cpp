/*
 * Takes its network ids from build macros, with empty defaults, and starts the delayed reading of
 * the score board.
 */
#include "game/online/FacebookSettingsEditor.h"

#include "game/online/LocalScores.h"

#ifndef ZESTREL_FB_APP_ID
#define ZESTREL_FB_APP_ID ""
#endif
#ifndef ZESTREL_OG_SCORES_ID
#define ZESTREL_OG_SCORES_ID ""
#endif
#ifndef ZESTREL_OG_ALL_USERS_ID
#define ZESTREL_OG_ALL_USERS_ID ""
#endif
#ifndef ZESTREL_OG_OBJECT_IDS
#define ZESTREL_OG_OBJECT_IDS ""
#endif

namespace ze {

FacebookSettingsEditor::FacebookSettingsEditor()
    : fbAppID(ZESTREL_FB_APP_ID),
      OGscoresID(ZESTREL_OG_SCORES_ID),
      OGallUsersID(ZESTREL_OG_ALL_USERS_ID),
      OGobjectIDs(ZESTREL_OG_OBJECT_IDS) {}

void FacebookSettingsEditor::getMeInfo() { StartCoroutine(GetMeInfoLater()); }

Routine FacebookSettingsEditor::GetMeInfoLater() {
  co_await WaitForSecondsRealtime{0.7f};
  // The Ref is resolved after the wait, not before it, because the board may have gone in the
  // meantime.
  if (LocalScores* l = _localScore.get()) l->localScoresbuttonGet();
}

}  // namespace ze
