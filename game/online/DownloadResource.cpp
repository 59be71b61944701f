/*
 * Start points five sound fields of GameSetting at clips under "Download/", then schedules the
 * destruction of its own object, which has no further work after that one pass.
 */
#include "game/online/DownloadResource.h"

#include "engine/object/GameObject.h"
#include "game/core/GameSetting.h"

namespace ze {

void DownloadResource::Start() {
  GameSetting::soundMenu = AudioClip{"Download/GameMenu"};
  GameSetting::soundPlayBurger = AudioClip{"Download/GamePlay1"};
  GameSetting::soundPlayMexican = AudioClip{"Download/GamePlay2"};
  GameSetting::soundPlaySushi = AudioClip{"Download/GamePlay4"};
  GameSetting::soundPlaySeafood = AudioClip{"Download/GamePlaySeafood"};
  GameObject::Destroy(gameObject(), kLifetime);
}

}  // namespace ze
