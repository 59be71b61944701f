/*
 * Drives one mission row from unclaimed to paid. A click resolves the row's key, asks the MISSION
 * table whether it is still open, records the finish, and only then pays out and switches the
 * look. The database decides, not the buttons: a second click finds the mission finished and ends
 * in the completed look without coins.
 */
#include "game/ui/MissionInfo.h"

#include "engine/object/GameObject.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DatabaseWriter.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"

namespace ze {

// The shown text changes with the language; the stored content does not.
std::string MissionInfo::MissionKey() const {
  // The stored content wins because a translated label would no longer match CONTENT in the table.
  if (!content.empty()) return content;
  return txtMissionContent ? txtMissionContent->text : std::string();
}

void MissionInfo::ShowClaimLook() {
  if (btnClaim_Off) btnClaim_Off->gameObject()->SetActive(false);
  if (btnClaim_On) btnClaim_On->gameObject()->SetActive(true);
}

void MissionInfo::ShowCompleteLook() {
  if (btnClaim_Off) btnClaim_Off->gameObject()->SetActive(false);
  if (btnClaim_On) btnClaim_On->gameObject()->SetActive(false);
  if (imgComplete) imgComplete->gameObject()->SetActive(true);
}

void MissionInfo::OnClick() {
  std::string key = MissionKey();
  if (key.empty()) return;
  // A mission the database already has as finished pays nothing again.
  bool open = false;
  // Any matching row whose IS_FINISH is not 1 opens the claim. A failed connection or query
  // (negative count) leaves the row untouched, while zero matches count as already finished.
  DbConnection conn;
  if (!GameDatabase::Connect(conn)) return;
  const int rows = conn.Query("select IS_FINISH from MISSION where CONTENT=?", {key}, [&](const DbRow& row) {
    if (row.Int(0) != 1) open = true;
  });
  conn.Close();
  if (rows < 0) return;
  if (!open) return ShowCompleteLook();
  // The finish is written before any reward, so a failed write pays nothing and the claim can be
  // tried again.
  if (!DatabaseWriter::MarkMissionFinished(key)) return;
  Log::Info("mission claimed: " + key);
  if (SoundManager* s = SoundManager::instance()) s->Sound_ClickCoin();
  GameData::MarkKey(ClaimedKey(key));
  GameData::AddMissionsDone(-1);
  // A row with coins at 0 is still marked claimed, only without a payment.
  if (coins > 0) GameData::AddCoins(coins);
  GameManage::_isClaim = true;
  ShowCompleteLook();
}

}  // namespace ze
