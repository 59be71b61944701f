/*
 * Shows the first pack that has no key yet and marks it when the popup closes. closeIapPack leaves
 * an open won or lost screen for the map, then shrinks the popup; MarkShownPack runs at the end of
 * that tween, writes the key, restarts the series when due and destroys the object.
 */
#include "game/economy/PackIapController.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/flow/GameLost.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

std::string Key(size_t i) { return "purchase" + std::to_string(i); }

}  // namespace

void PackIapController::Start() {
  for (size_t i = 0; i < PackIap.size(); ++i) {
    GameObject* p = PackIap[i].get();
    if (!p) continue;
    if (PlayerPrefs::HasKey(Key(i))) {
      p->SetActive(false);
      continue;
    }
    p->SetActive(true);
    // With keys 0 and 1 set, packs 0 and 1 are hidden and pack 2 is shown; packs after it keep
    // their layout state.
    break;
  }
}

void PackIapController::closeIapPack() {
  if (closing_) return;
  closing_ = true;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (GameManage* gm = GameManage::instance.get()) {
    if (gm->_gameWin && gm->_gameWin->activeInHierarchy())
      gm->backToMap();
    else if (gm->_gameLose && gm->_gameLose->activeInHierarchy())
      if (GameLost* lost = gm->_gameLose->GetComponent<GameLost>()) lost->BackMap();
  }
  Ref<PackIapController> self(this);
  Tweens::Scale(transform(), {0, 0, 0}, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (PackIapController* me = self.get()) me->MarkShownPack();
  });
}

void PackIapController::MarkShownPack() {
  // The shown pack is not stored, so it is found again as the first active one.
  for (size_t i = 0; i < PackIap.size(); ++i)
    if (GameObject* p = PackIap[i].get(); p && p->activeSelf()) {
      PlayerPrefs::SetInt(Key(i), 1);
      Log::Info("i= " + std::to_string(i));
      break;
    }
  // Every pack marked: the series starts again.
  bool all = !PackIap.empty();
  for (size_t i = 0; i < PackIap.size(); ++i) all = all && PlayerPrefs::HasKey(Key(i));
  // An empty list never counts as complete; key 6 ends the series whatever the list's length.
  if (all || PlayerPrefs::HasKey("purchase6")) ResetPackKeys();
  GameObject::Destroy(gameObject());
}

void PackIapController::ResetPackKeys() {
  // Clears at least keys 0 to 6, so a shorter list can't leave behind the key 6 that forces a
  // restart.
  for (size_t i = 0; i < PackIap.size() || i < 7; ++i) PlayerPrefs::DeleteKey(Key(i));
}

}  // namespace ze
