/*
 * Counts quick serves in GameManage's static counters and turns the third, fourth and fifth of a
 * chain into popups. Step picks the case, ShowCombo builds the popup with its bonus, and Start
 * animates it and launches Reward, which pays whatever numberCoins holds after the wait. The
 * shared comboChain keeps the popups that a later step may still cancel by zeroing that field.
 */
#include "game/play/ComboController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/TopBar.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

using S = GameSetting;

void ComboController::Step(GameObject* anchor) {
  auto& chain = GameManage::comboChain;
  // A gap exactly equal to timeCoutCombo still continues the chain; only a longer one starts over
  // at 1.
  if (GameManage::coutTimeCombo > S::timeCoutCombo || GameManage::coutCombo <= 0) {
    GameManage::coutCombo = 1;
    chain.clear();  // a new chain: earlier popups keep their bonus
  } else {
    ++GameManage::coutCombo;
  }
  const int c = GameManage::coutCombo;
  if (c == 5) {
    if (TopBar* bar = TopBar::instance.get()) bar->ResetCombo();
    // A popup that already paid has destroyed itself, so its entry is null and is skipped; that
    // bonus stays paid.
    for (auto& p : chain)
      if (p) p->numberCoins = 0;
    chain.clear();
    // This popup is not put into the chain, so no later step can zero its bonus.
    ShowCombo(anchor, 5);
  } else if (c == 4) {
    for (auto& p : chain)
      if (p) p->numberCoins = 0;
    chain.clear();
    if (ComboController* p = ShowCombo(anchor, 4)) chain.emplace_back(p);
  } else if (c == 3) {
    if (ComboController* p = ShowCombo(anchor, 3)) chain.emplace_back(p);
  }
  // Cleared on every step, so the gap is measured from the latest serve and not from the start of
  // the chain.
  GameManage::coutTimeCombo = 0;
}

ComboController* ComboController::ShowCombo(GameObject* anchor, int number) {
  const Template* tpl = Resources::LoadTemplate("Prefab/Combo");
  if (!tpl || !anchor) return nullptr;
  GameObject* g = GameObject::Instantiate(tpl, Vector3{1, 1, 1}, nullptr);
  if (!g) return nullptr;
  g->transform()->SetParent(anchor->transform()->parent(), true);
  // Scale and position are relative to the parent, so they are written after it is set.
  g->transform()->set_localScale({1, 1, 1});
  g->transform()->set_localPosition(anchor->transform()->localPosition());
  ComboController* c = g->GetComponent<ComboController>();
  if (c) {
    c->numberCombo = number;
    // Set before Start so that a later step can cancel it in the same frame.
    c->numberCoins = number == 5 ? S::rewardCombo5 : number == 4 ? S::rewardCombo4 : number == 3 ? S::rewardCombo3 : 0;
  }
  g->SetActive(true);
  return c;
}

void ComboController::Start() {
  if (textCombo) textCombo->text = "+" + std::to_string(numberCombo);
  const std::string* anim = numberCombo == 5 ? &anim5 : numberCombo == 4 ? &anim4 : numberCombo == 3 ? &anim3 : nullptr;
  // A number outside 3 to 5 has no animation and must not pay either.
  if (!anim) numberCoins = 0;
  if (anim && animCombo) animCombo->SetAnimation(0, *anim, false);
  if (GameObject* body = conbo.get()) {
    Ref<ComboController> self(this);
    Tweens::Scale(body->transform(), Vector3{1.3f, 1.3f, 1}, 0.25f).SetEase(Ease::Linear).OnComplete([self] {
      ComboController* c = self.get();
      if (!c || !c->conbo) return;
      Transform* bt = c->conbo->transform();
      // Scaling to the size it already has just holds the body for 2 s. The shrink starts at about
      // 2.25 s and Reward destroys the popup at 2.5 s, so only the first quarter second of its 5 s
      // is seen.
      Tweens::Scale(bt, Vector3{1.3f, 1.3f, 1}, 2.f).SetEase(Ease::Linear).OnComplete([self] {
        if (ComboController* c2 = self.get(); c2 && c2->conbo)
          Tweens::Scale(c2->conbo->transform(), 0.f, 5.f).SetEase(Ease::Linear);
      });
      if (c->textCoin) Tweens::LocalMoveY(c->textCoin->transform(), 400, 0.5f).SetEase(Ease::OutBack);
    });
  }
  StartCoroutine(Reward());
  if (AudioSource* a = audio.get()) {
    a->clip = comboX3;
    a->set_volume(SettingSoundMusic::volumSound);
    a->Play();
  }
}

Routine ComboController::Reward() {
  co_await WaitForSeconds{2.5f};
  GameManage* gm = GameManage::instance.get();
  // Checked once, after the wait: a result screen or offer showing at this moment forfeits the
  // bonus, since the popup is destroyed below in any case.
  const bool offer = (gm && gm->_CusBuyTime && gm->_CusBuyTime->activeSelf()) || GameObject::Find("Canvas/NeedBuyTime1");
  if (!GameLost::intance && !GameWin::intance && !offer && numberCoins != 0) {
    S::Current_Coins += numberCoins;
    S::numCombo += numberCoins;
    if (TopBar* bar = TopBar::instance.get()) bar->updateProgressCoin();
  }
  GameObject::Destroy(gameObject());
}

}  // namespace ze
