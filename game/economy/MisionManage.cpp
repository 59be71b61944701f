/*
 * Rebuilds the mission list from the database on every enable. LoadInfoMission empties the grid,
 * then creates and fills one row object per table row, pointing currentRow at it so that
 * showClaimBtn and showCompleteImage act on that row. The same pass counts missions that are newly
 * ready to claim.
 */
#include "game/economy/MisionManage.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/ui/MissionInfo.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

constexpr float kRowHeight = 130;
constexpr float kTopRow = 250;

}  // namespace

void MisionManage::OnEnable() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  Tweens::Scale(transform(), Vector3{1, 1, 1}, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
  LoadInfoMission();
}

void MisionManage::showClaimBtn() {
  if (currentRow) currentRow->ShowClaimLook();
}

void MisionManage::showCompleteImage() {
  if (currentRow) currentRow->ShowCompleteLook();
}

void MisionManage::LoadInfoMission() {
  GameObject* grid = _Grid.get();
  if (!grid || !_misson) return;
  // Goes from the last child down, so a removal can't shift the indexes still to visit. It
  // precedes the connection, so a failed open leaves an empty list.
  for (int i = grid->childCount() - 1; i >= 0; --i) GameObject::Destroy(grid->GetChild(i));
  DbConnection conn;
  if (!GameDatabase::Connect(conn)) {
    Log::Error("missions: the game database cannot be opened");
    return;
  }
  int index = 0;
  conn.Query("select * from MISSION", {}, [&](const DbRow& row) {
    GameObject* g = GameObject::Instantiate(_misson, grid->transform());
    MissionInfo* info = g ? g->GetComponent<MissionInfo>() : nullptr;
    if (!info) return;
    g->transform()->set_localScale({1, 1, 1});
    // Rows sit at 250, 120, -10 and so on; index advances only for rows that were built, which
    // leaves no gaps.
    g->transform()->set_localPosition({0, kTopRow - kRowHeight * float(index++), 0});
    const std::string name = row.Text(0);
    info->content = row.Text(1);
    info->coins = row.Int(2);
    if (info->txtMissionName) info->txtMissionName->text = name;
    if (info->txtMissionContent) info->txtMissionContent->text = info->content;
    if (info->txtCoins) info->txtCoins->text = std::to_string(row.Int(2));
    if (info->txtXP) info->txtXP->text = std::to_string(row.Int(3));
    currentRow = info;
    // A mission is reached once column 4 is at least column 5; column 6 equal to 1 then selects
    // the complete look over the claim look.
    if (row.Int(4) >= row.Int(5)) {
      if (row.Int(6) == 1) {
        showCompleteImage();
      } else {
        showClaimBtn();
        // The key per mission name makes each one count once, however often the list is opened
        // before claiming.
        if (!PlayerPrefs::HasKey(ReadyKey(name))) {
          GameData::MarkKey(ReadyKey(name));
          GameData::AddMissionsDone(1);
        }
      }
    }
    g->SetActive(true);
  });
  // The row objects can be destroyed by the next load, so the pointer is not kept.
  currentRow = nullptr;
}

}  // namespace ze
