/*
 * Runs the shop popup from opening to closing. OnEnable scales it in, marks the shop screen as
 * open and picks the first page from two GameData flags; tab presses later go through the same
 * ShowTab. ClosedPopup clears the screen mark and removes the popup, at once inside a level and
 * after a shrink elsewhere.
 */
#include "game/core/SceneLoading.h"
#include "game/economy/ShopManager.h"

#include "engine/anim/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/IAPInfo.h"
#include "game/flow/MapController.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UICameraHandle.h"

namespace ze {

void ShopManager::Start() {
  GameSetting::isIap = true;
  // One shop at a time: the newest replaces an older one.
  if (ShopManager* old = intance.get(); old && old != this) GameObject::Destroy(old->gameObject());
  intance = this;
}

void ShopManager::OnEnable() {
  closing_ = false;
  Tweens::Scale(transform(), {0.95f, 0.95f, 1}, kOpenTime).SetEase(Ease::OutBack).SetUnscaled();
  GameSetting::is_IAP_Screen = true;
  Check_anable();
}

void ShopManager::Check_anable() {
  // The tab 3 flag is tested first, so a caller that wants the gem page must clear it, as
  // SpinWheel::Spin2gems does.
  if (GameData::shopOpensOnTab3) {
    ShowTab(3);
  } else if (GameData::shopOpensOnGems) {
    ShowTab(1);
  } else {
    ShowTab(0);
    GameData::shopOpensOnGems = false;
  }
}

void ShopManager::Tap_btn_click(int tab) {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  ShowTab(tab);
}

void ShopManager::ShowTab(int tab) {
  currentTab = tab;
  for (size_t i = 0; i < ScreenShop.size(); ++i) {
    // Page 2 and its highlight keep the state they had; asking for tab 2 just hides the others.
    if (i == 2) continue;
    if (GameObject* p = ScreenShop[i].get()) p->SetActive(int(i) == tab);
    if (i < Tap_btn_onable.size())
      if (GameObject* h = Tap_btn_onable[i].get()) h->SetActive(int(i) == tab);
  }
}

void ShopManager::ClosedPopup() {
  // A second press during the closing tween would otherwise repeat the side effects below;
  // OnEnable rearms the guard.
  if (closing_) return;
  closing_ = true;
  GameSetting::is_IAP_Screen = false;
  if (!IAPInfo::isBuyIAP && MapController::instance) GameSetting::SPPopupShow();
  if (GameManage* gm = GameManage::instance.get()) {
    // _CusBuy is taken only while it is visible in the scene; otherwise _CusBuyTime, if there is
    // one, gets its full scale back.
    GameObject* offer = gm->_CusBuy && gm->_CusBuy->activeInHierarchy() ? gm->_CusBuy.get() : gm->_CusBuyTime.get();
    if (offer) offer->transform()->set_localScale({1, 1, 1});
    GameObject::Destroy(gameObject());
    transform()->set_localScale({0, 0, 0});
  } else {
    Ref<GameObject> self(gameObject());
    Tweens::Scale(transform(), {0, 0, 0}, kCloseTime).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
      if (self) GameObject::Destroy(self.get());
    });
  }
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(false);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
}

void ShopManager::ShowPackAfter() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  const Vector3 one{1, 1, 1};
  ShowUnderCanvas("Prefab/gamePlay/IAPPackAfter", {0, 0, 0}, &one);
}

}  // namespace ze
