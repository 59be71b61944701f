/*
 * Spends one use of the serve-fast booster, completes the orders of the customers found under the
 * level's background, then refreshes the top bar. Start loads the stock from the preference into a
 * static counter, which ServeFast lowers and writes back.
 */
#include "game/economy/BoostFastFood.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"
#include "game/play/TopBar.h"

namespace ze {

void BoostFastFood::Start() {
  numberFastFood = PrefsReader::GetInt(kKey, 5);
  if (Text* t = textNumber.get()) t->text = std::to_string(numberFastFood);
  present_.reserve(8);  // room for a full counter and more, made before the first use
}

void BoostFastFood::ServeFast() {
  if (numberFastFood < 1) return;
  --numberFastFood;
  if (Text* t = textNumber.get()) t->text = std::to_string(numberFastFood);
  // Stored at once, so the spent use stays spent if the game closes during the level.
  PlayerPrefs::SetInt(kKey, numberFastFood);
  PlayerPrefs::Save();
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  if (gm->Background) {
    gm->Background->GetComponentsInChildren<PlayerController>(present_);
    for (PlayerController* p : present_) p->CompleteOder();
  }
  TopBar* bar = gm->topBar.get();
  if (!bar) return;
  // isFinish selects which progress display is refreshed: coins, hearts or gems. This happens
  // once, after the loop over the customers, and a value not listed leaves the bar alone.
  switch (GameSetting::isFinish) {
    case 1: case 2: case 5: case 6: case 7: case 8: case 9: case 11: bar->updateProgressCoin(); break;
    case 3: case 10: case 13: case 15: bar->updateProgressHeart(); break;
    case 4: case 12: case 14: bar->updateProgressGem(); break;
    default: break;
  }
}

}  // namespace ze
