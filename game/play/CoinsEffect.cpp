/*
 * Collects a tip pile by press, by a call from other code or by timer; each way flies a coin, pays
 * the tip and frees the slot. OnEnable arms the timer, and the two manual ways cancel it so that
 * it cannot pay the same pile again. The timer's own way re-arms itself while a screen or offer
 * holds it back. The press and the timer also call the next customer, after the slot is free.
 */
#include "game/play/CoinsEffect.h"

#include "engine/media/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/TutorialController.h"
#include "game/play/BonusController.h"
#include "game/ui/StarEffect.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/ListOrder.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/TopBar.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

using S = GameSetting;

GameManage* CoinsEffect::Controller() {
  return GameManage::Find(gm_);
}

void CoinsEffect::OnEnable() {
  audio_ = gameObject()->GetComponentInChildren<AudioSource>(true);
  if (AudioSource* a = audio_.get()) a->set_volume(SettingSoundMusic::volumSound);
  // Through step 5 of the tutorial no timer is armed, so the pile stays until it is pressed or
  // ClickCoin collects it.
  if (!(TutorialController::isTutorial && TutorialController::CurrentStep <= 5))
    Invoke("DestroyCoins", 2, [this] { DestroyCoins(); });
}

void CoinsEffect::CoinFlight(Vector3 from) {
  GameManage* gm = Controller();
  if (!StarEffect || !gm) return;
  if (GameObject* g = GameObject::Instantiate(StarEffect, Vector3{from.x, from.y, 0}, gm->transform())) {
    g->transform()->set_position(transform()->position());
    g->transform()->set_localScale({1, 1, 1});
    // The coin on the first child flies to the top bar and makes it pulse.
    if (GameObject* coin = g->GetChild(0))
      if (auto* star = coin->GetComponent<ze::StarEffect>()) {
        // Its own field first; a scene without one names the bar "TopBar".
        GameObject* bar = Topbar.get();
        star->_target = bar ? bar : GameObject::Find("TopBar");
      }
  }
}

// Hides the pile and clears checkCus on the order slot with the same index. An id outside
// ListOrders, or an empty entry there, still hides the pile and touches no slot.
void CoinsEffect::FreeSlot() {
  gameObject()->SetActive(false);
  GameManage* gm = Controller();
  if (gm && id >= 0 && id < int(gm->ListOrders.size()) && gm->ListOrders[size_t(id)])
    if (auto* lo = gm->ListOrders[size_t(id)]->GetComponent<ListOrder>()) lo->checkCus = false;
}

void CoinsEffect::OnPointerDown(const PointerEvent&) {
  CoinFlight(transform()->position());
  FreeSlot();
  if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
  CancelInvoke("DestroyCoins");
  PayTip();
  if (GameManage* gm = Controller()) {
    // The flag is lowered before the call, so AddCustomer starts with it down and with this slot
    // already released.
    gm->isAddCustomer = false;
    gm->AddCustomer();
  }
}

void CoinsEffect::ClickCoin(Vector3 position) {
  CoinFlight(position);
  FreeSlot();
  if (SoundManager* s = SoundManager::instance()) s->Sound_cash();
  CancelInvoke("DestroyCoins");
  PayTip();
}

void CoinsEffect::DestroyCoins() {
  GameManage* gm = Controller();
  const bool held = GameLost::intance || GameWin::intance ||
                    (gm && gm->_CusBuyTime && gm->_CusBuyTime->activeSelf());
  // Nothing has been paid or hidden at this point, so a retry starts from the untouched pile.
  if (held) {
    // The pile stays for now; it pays once the screen or offer is gone.
    Invoke("DestroyCoins", 1, [this] { DestroyCoins(); });
    return;
  }
  CoinFlight(transform()->position());
  PayTip();
  FreeSlot();
  CancelInvoke();
  if (gm) {
    gm->isAddCustomer = false;
    gm->AddCustomer();
  }
}

void CoinsEffect::PayTip() {
  // A collected tip always pays, offers or not: the customer earned it.
  if (const Template* tpl = Resources::LoadTemplate("Prefab/Bonus")) {
    if (GameObject* label = GameObject::Instantiate(tpl, Vector3{1, 1, 1}, transform()->parent())) {
      label->transform()->set_localScale({1, 1, 1});
      // Label and pile share a parent, so the copied local position puts the label right on the
      // pile.
      label->transform()->set_localPosition(transform()->localPosition());
      if (auto* b = label->GetComponent<BonusController>())
        if (b->textCoin) b->textCoin->text = "+" + std::to_string(bonus);
      label->SetActive(true);
    }
  }
  // The tip total grows for any isFinish, the level's coins only for 0 to 15: with 16 and a bonus
  // of 5, numTip gains 5 and Current_Coins nothing.
  S::numTip += bonus;
  const int g = S::isFinish;
  if (g < 0 || g > 15) return;
  S::Current_Coins += bonus;
  if (!LevelRules::CountsHearts(g) && !LevelRules::CountsOrders(g))
    if (TopBar* bar = TopBar::instance.get()) bar->updateProgressCoin();
}

}  // namespace ze
