#include "game/economy/BuyHeart.h"

#include "engine/object/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/ui/SoundManager.h"

namespace ze {

void BuyHeart::showLevel(int level) {
  GameSetting::Num_Levels = level;
  LoadData::LoadInfoGameplay(level);
  LoadData::LoadTimeCharacterRandom(level);
  LoadData::LoadFood(level);
  DragSelectLevel::SetCookTimeDefaults();
}

void BuyHeart::Closed() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  GameData::reopenLevelAfterHeart = false;
  gameObject()->SetActive(false);
}

}  // namespace ze
