/*
 * Counts and starts a cloud save, either at once when the player is already authenticated or on a
 * successful authentication result, which skips the service and connection checks.
 */
#include "game/core/PlayerGameData.h"

#include "game/core/CloudSaveManager.h"
#include "platform/Reachability.h"

namespace ze {

void PlayerGameData::SaveToCloud() {
  CloudSaveManager& cloud = CloudSaveManager::Instance();
  if (!cloud.ServiceAvailable()) return;
  if (!Reachability::IsReachable()) return;
  if (cloud.IsAuthenticated()) {
    ++savesStarted;
    cloud.SaveProgress();
  }
}

void PlayerGameData::OnCloudAuthenticated(bool success) {
  if (!success) return;
  ++savesStarted;
  CloudSaveManager::Instance().SaveProgress();
}

}  // namespace ze
