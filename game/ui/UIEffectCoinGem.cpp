/*
 * Plays the purchase reward as a chain in which each stage starts the next: Start, Burst, Flight,
 * ShowRewardLine, Finish, CleanUp. The amounts stored by onSetText wait in numberCoin and
 * numberGem until the reward line reads them, and paused_ carries what Start silenced through to
 * CleanUp. Tweens and timers run unscaled, and a break in the chain would leave the camera
 * enlarged and the music paused. Subclasses can change the landing place and the amounts without
 * touching the sequence.
 */
#include "game/ui/UIEffectCoinGem.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/economy/IAPItem.h"
#include "game/economy/UIIAPHandle.h"
#include "game/economy/UIRewardIAP.h"
#include "game/economy/UIStarterPack.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/play/GameManage.h"
#include "game/upgrades/UpgradeManage.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UICameraHandle.h"
#include "game/ui/UiNeighbours.h"

namespace ze {

namespace {

// The overlay the effect plays on; the registered ones when it sits elsewhere.
UIIAPHandle* OverlayOf(const Component* fx) {
  if (UIIAPHandle* h = fx->GetComponentInParent<UIIAPHandle>()) return h;
  // The starter pack is asked only when no UIIAPHandle is registered. The result can still be
  // null, which Flight and Finish check.
  if (UIIAPHandle* h = UIIAPHandle::Instance.get()) return h;
  return UIStarterPack::Instance.get();
}

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void ShowText(const Ref<Text>& t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

}  // namespace

// Has to be called before the gems land: the reward line reads the stored numbers, not the texts,
// and would otherwise show 0 and 0.
void UIEffectCoinGem::onSetText(int coins, int gems) {
  numberCoin = coins;
  numberGem = gems;
  if (Text* t = txtGemQuantity.get()) t->text = std::to_string(gems);
  if (Text* t = txtCoinQuantity.get()) t->text = std::to_string(coins);
}

void UIEffectCoinGem::Start() {
  isComplete = false;
  transform()->set_localScale(Vector3::Zero());
  // The callback holds a Ref instead of a bare pointer, so it does nothing if the effect is
  // destroyed during the scale-in.
  Ref<UIEffectCoinGem> self(this);
  Tweens::Scale(transform(), Vector3::One(), kScaleIn).SetUnscaled().OnComplete([self] {
    if (UIEffectCoinGem* me = self.get()) me->Invoke("Burst", me->beforeBurst, [me] { me->Burst(); }, true);
  });
  PauseMusicBehind();
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(true);
}

void UIEffectCoinGem::PauseMusicBehind() {
  // The first screen found decides. If a map exists but its music is silent, paused_ stays None
  // and neither the shop nor the level music is looked at, so nothing is started later that was
  // not playing on the map.
  if (MapController* map = MapController::instance.get()) {
    if (map->audioMap && map->audioMap->isPlaying()) {
      map->audioMap->Pause();
      paused_ = Paused::Map;
    }
  } else if (UpgradeManage* shop = UpgradeManage::intance.get()) {
    shop->OnPauseUpgradeBGSound();
    paused_ = Paused::Upgrade;
  } else if (BackgroudMusic* bg = BackgroudMusic::Intance.get()) {
    bg->PauseMusic();
    paused_ = Paused::Level;
  }
}

// Whatever was paused at the start plays again, the level's music included.
void UIEffectCoinGem::ResumeMusicBehind() {
  // Each screen is looked up again, since it may have gone while the effect played; in that case
  // there is nothing to resume.
  switch (paused_) {
    case Paused::Map:
      if (MapController* map = MapController::instance.get())
        if (map->audioMap && !map->audioMap->isPlaying()) map->audioMap->UnPause();
      break;
    case Paused::Upgrade:
      if (UpgradeManage* shop = UpgradeManage::intance.get()) shop->OnPlayUpgradeBGSound();
      break;
    case Paused::Level:
      if (BackgroudMusic* bg = BackgroudMusic::Intance.get()) bg->PlayMusic();
      break;
    case Paused::None:
      break;
  }
  // Cleared so that a second call does not start the music again.
  paused_ = Paused::None;
}

void UIEffectCoinGem::Burst() {
  SoundManager::instance()->Sound_OpenBoxIAP();
  Show(volcanoParticle, true);
  Invoke("Flight", kBeforeFlight, [this] { Flight(); }, true);
}

// Swaps the first particles and the two quantity texts for the flight particles, then sends both
// groups off. The gem group alone drives the chain; the coin group is only moved.
void UIEffectCoinGem::Flight() {
  if (GameManage* level = GameManage::instance.get()) level->OnSetActiveTopbarMap(false);
  Show(volcanoParticle, false);
  ShowText(txtGemQuantity, false);
  ShowText(txtCoinQuantity, false);
  Show(volcanoParticle2, true);
  Show(volcanoParticle3, true);
  Ref<UIEffectCoinGem> self(this);
  GameObject* gemIcon = FlightTarget();
  GameObject* coinIcon = UiNeighbours::TopBarCoinIcon();
  // Without a gem group or a top bar icon, a timer of the same 1.5 s takes the place of the
  // landing, so the later stages keep their times.
  if (gemEffectParent && gemIcon) {
    Tweens::Move(gemEffectParent->transform(), gemIcon->transform()->position(), kFlight).SetUnscaled().OnComplete([self] {
      if (UIEffectCoinGem* me = self.get()) me->ShowRewardLine();
    });
  } else {
    Invoke("ShowRewardLine", kFlight, [this] { ShowRewardLine(); }, true);
  }
  if (coinEffectParent && coinIcon)
    Tweens::Move(coinEffectParent->transform(), coinIcon->transform()->position(), kFlight).SetUnscaled();
  // Pairs with onSetAlphaCompleted in Finish.
  if (UIIAPHandle* overlay = OverlayOf(this)) overlay->onSetAlphaPlay();
}

GameObject* UIEffectCoinGem::FlightTarget() const { return UiNeighbours::TopBarGemIcon(); }

// The default passes on both stored amounts; an override can report something else to the reward
// line.
void UIEffectCoinGem::LineAmounts(int& coins, int& gems) const {
  coins = numberCoin;
  gems = numberGem;
}

void UIEffectCoinGem::ShowRewardLine() {
  // The line becomes a child of the gem group, which has just landed, so local position zero puts
  // it at the landing point.
  if (uiRewardIAP && gemEffectParent) {
    if (GameObject* line = GameObject::Instantiate(uiRewardIAP, gemEffectParent->transform())) {
      line->transform()->set_localPosition(Vector3::Zero());
      line->transform()->set_localScale(Vector3::One());
      // The search includes inactive children; a template without the component gets one added to
      // its root.
      UIRewardIAP* reward = line->GetComponentInChildren<UIRewardIAP>(true);
      if (!reward) reward = line->AddComponent<UIRewardIAP>();
      reward->yPosition = 10;
      int coins = 0, gems = 0;
      LineAmounts(coins, gems);
      reward->onSetData(coins, gems);
    }
  }
  // Runs even when no line could be created, because Finish and CleanUp must still restore the
  // camera, backdrop and music.
  Invoke("Finish", kBeforeFinish, [this] { Finish(); }, true);
}

void UIEffectCoinGem::Finish() {
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(false);
  if (UIIAPHandle* overlay = OverlayOf(this)) overlay->onSetAlphaCompleted();
  SoundManager::instance()->Sound_Complete_IAP();
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  Invoke("CleanUp", kBeforeCleanUp, [this] { CleanUp(); }, true);
  // The object is hidden, not destroyed, because CleanUp still needs paused_ 2 s later to know
  // which music to resume.
  gameObject()->SetActive(false);
}

void UIEffectCoinGem::CleanUp() {
  // Repeats the call made in Flight, so the bar is off at the end even if it was switched on in
  // between.
  if (GameManage* level = GameManage::instance.get()) level->OnSetActiveTopbarMap(false);
  ResumeMusicBehind();
  TopBarMap::isUpdateTopBar = true;
  IAPItem::CheckShowIapAfter();
  isComplete = true;
  GameObject::Destroy(gameObject());
}

}  // namespace ze
