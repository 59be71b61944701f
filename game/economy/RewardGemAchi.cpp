/*
 * Floats the label to local y 150 over 0.7 seconds, then deactivates it; numReward must be set
 * before Start, which reads it once.
 */
#include "game/economy/RewardGemAchi.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace ze {

void RewardGemAchi::Start() {
  if (Text* t = txtReward.get()) t->text = "x" + std::to_string(numReward);
  Ref<GameObject> self(gameObject());
  Tweens::LocalMoveY(transform(), 150, 0.7f).SetEase(Ease::OutQuad).OnComplete([self] {
    if (GameObject* o = self.get()) o->SetActive(false);
  });
}

}  // namespace ze
