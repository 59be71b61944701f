/*
 * Runs a coin or gem page from its opening check to its destruction on closing. Opening raises
 * GameSetting::is_IAP_Screen and ClosedPopup lowers it, so closing has to go through that method.
 * Who owns the starter pack is read from the player prefs each time, never cached, which lets a
 * purchase made elsewhere show up here.
 */
#include "game/core/SceneLoading.h"
#include "game/economy/BuyCoinGem.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

bool Owned() { return PlayerPrefs::GetInt(PrefKeys::IsBuyStarterPack, 0) == 1; }

}  // namespace

void BuyCoinGem::Start() { GameSetting::isIap = true; }

void BuyCoinGem::OnEnable() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Without a network the page gives way to the not-enough popup of its currency and leaves before
  // is_IAP_Screen is raised.
  if (!Reachability::IsReachable()) {
    isGemPopup ? GameSetting::PopupNotEnoughGem() : GameSetting::PopupNotEnoughCoin();
    transform()->set_localScale({0, 0, 0});
    gameObject()->SetActive(false);
    return;
  }
  GameSetting::is_IAP_Screen = true;
  Tweens::Scale(transform(), {1, 1, 1}, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
  if (Owned())
    if (GameObject* b = starterPackBtn.get()) b->SetActive(false);
}

void BuyCoinGem::Update() {
  // Polled because the pack can become owned while the page is open; once the button is hidden,
  // activeSelf ends the test before the prefs are read.
  if (GameObject* b = starterPackBtn.get(); b && b->activeSelf() && Owned()) b->SetActive(false);
}

void BuyCoinGem::ClosedPopup() {
  GameSetting::is_IAP_Screen = false;
  if (GameSetting::isIap) GameSetting::SPPopupShow();
  if (GameManage* gm = GameManage::instance.get()) {
    // The offer that was active comes back at full scale, with _CusBuyTime as the fallback when
    // _CusBuy is absent or inactive.
    GameObject* offer = gm->_CusBuy && gm->_CusBuy->activeInHierarchy() ? gm->_CusBuy.get() : gm->_CusBuyTime.get();
    if (offer) offer->transform()->set_localScale({1, 1, 1});
    GameObject::Destroy(gameObject());
  } else {
    Ref<GameObject> self(gameObject());
    Tweens::Scale(transform(), {0, 0, 0}, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
      if (self) GameObject::Destroy(self.get());
    });
  }
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (MapController* map = MapController::instance.get()) {
    map->isCountTime = true;
    map->isShowingHandAnimation = false;
  }
}

void BuyCoinGem::addMoreCoin() {
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
}

void BuyCoinGem::addMoreGem() {
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
}

void BuyCoinGem::activeStarterPack() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (GameObject* sp = starterPack.get()) sp->SetActive(true);
}

void BuyCoinGem::StartterPackShow() {
  if (Owned()) return;
  const Vector3 one{1, 1, 1};
  ShowUnderCanvas("Prefab/StarterPack", {0, 0, 0}, &one);
}

}  // namespace ze
