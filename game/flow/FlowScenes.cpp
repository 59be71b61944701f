/*
 * Turns a level number into a scene build index and loads it, either at once or in a coroutine on
 * the caller's component.
 */
#include "game/flow/FlowScenes.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"

namespace ze {

// Restaurant 1 gives scene 3 and restaurant 7 gives 15.
int FlowScenes::Gameplay(int level) { return 1 + 2 * GameSetting::RestaurantOfLevel(level); }
int FlowScenes::Upgrade(int level) { return GameSetting::UpgradeSceneOfLevel(level); }

int FlowScenes::MapOrUpgrade(int level) {
  return PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade) ? Upgrade(level) : kMap;
}

// With a null owner nothing loads and onStay is dropped.
void FlowScenes::Change(Component* owner, int delay, int buildIndex, std::function<void()> onStay) {
  if (owner) owner->StartCoroutine(LoadSceneWithOverlay(delay, buildIndex, std::move(onStay)));
}

void FlowScenes::ChangeNow(int buildIndex) { SceneManager::LoadScene(buildIndex); }

}  // namespace ze
