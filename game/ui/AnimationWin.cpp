/*
 * Clears the level's _checkGameOver flag at once, then activates gameWin after kDelay.
 */
#include "game/ui/AnimationWin.h"

#include "game/play/GameManage.h"

namespace ze {

void AnimationWin::Start() {
  if (GameManage* level = GameManage::instance.get()) level->_checkGameOver = false;
  Invoke("ShowWin", kDelay, [this] {
    if (gameWin) gameWin->SetActive(true);
  });
}

}  // namespace ze
