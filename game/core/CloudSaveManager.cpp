/*
 * Answers save and load requests with a status text from one shared manager; a save is refused
 * before the busy mark is set.
 */
#include "game/core/CloudSaveManager.h"

namespace ze {

CloudSaveManager& CloudSaveManager::Instance() {
  static CloudSaveManager manager;
  return manager;
}

std::string CloudSaveManager::SaveProgress() {
  if (!ServiceAvailable()) return kNoService;
  if (!IsAuthenticated()) return "Not authenticated!";
  busy_ = true;
  return std::string("Saving progress to the cloud... filename: ") + kSaveName;
}

std::string CloudSaveManager::LoadProgress() {
  // Cleared ahead of the service check, so a refused load also ends the busy state.
  busy_ = false;
  if (!ServiceAvailable()) return kNoService;
  return "Loading game progress from the cloud.";
}

}  // namespace ze
