/*
 * Plays purchase reward effects one after another over a dimmed screen. OnPlayEffect starts one,
 * or queues it while another runs; Begin dims the bottom overlay and SpawnEffect then creates the
 * effect. Update watches the Ref to that effect and starts the next queued pair once it has gone.
 * onSetAlphaPlay, onSetAlphaCompleted and DesestroyEffect handle the overlays, the music and the
 * removal around it.
 */
#include "game/core/SceneLoading.h"
#include "game/economy/UIIAPHandle.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/economy/IAPItem.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/play/GameManage.h"
#include "game/ui/UICameraHandle.h"
#include "game/ui/UIEffectCoinGem.h"
#include "game/upgrades/UpgradeManage.h"

namespace ze {

namespace {

void SetAlpha(Image* i, float a) {
  if (i) i->color.a = a;
}

void FadeTo(Image* i, float a, float time) {
  if (i) Tweens::Fade(i, a, time).SetUnscaled();
}

}  // namespace

UIIAPHandle* UIIAPHandle::EnsureInstance() {
  UIIAPHandle* h = Instance.get();
  if (!h) {
    const Vector3 one{1, 1, 1};
    GameObject* g = ShowUnderCanvas(kTemplate, {0, 0, 0}, &one);
    if (!g) return nullptr;
    h = g->GetComponent<UIIAPHandle>();
  }
  // Above whatever opened since, the shop included.
  if (h) h->transform()->SetAsLastSibling();
  return h;
}

void UIIAPHandle::Awake() {
  if (!Instance) Instance = this;
}

void UIIAPHandle::Start() {
  // An effect may be requested after creation but before Start runs; its overlay must then stay
  // on.
  if (!busy_)
    if (Image* b = overlayBottom.get()) b->gameObject()->SetActive(false);
}

void UIIAPHandle::OnPlayEffect(int coins, int gems) {
  if (busy_) {
    queue_.emplace_back(coins, gems);
    return;
  }
  Begin(coins, gems);
}

void UIIAPHandle::Begin(int coins, int gems) {
  // Set before the fade, so a request during that second is queued instead of starting a second
  // fade.
  busy_ = true;
  Image* bottom = overlayBottom.get();
  if (!bottom) return SpawnEffect(coins, gems);
  bottom->gameObject()->SetActive(true);
  SetAlpha(bottom, 0);
  Ref<UIIAPHandle> self(this);
  Tweens::Fade(bottom, kDimAlpha, 1).SetUnscaled().OnComplete([self, coins, gems] {
    if (UIIAPHandle* me = self.get()) me->SpawnEffect(coins, gems);
  });
}

// Gems alone, and also 0 and 0, use the gem effect; 500 coins and 0 gems use the coin one, 500 and
// 20 the combined one.
const Template* UIIAPHandle::EffectFor(int coins, int gems) const {
  if (coins == 0) return effectGem;
  if (gems != 0) return effectCoinGem;
  return effectCoin;
}

void UIIAPHandle::SpawnEffect(int coins, int gems) {
  const Template* tpl = EffectFor(coins, gems);
  GameObject* parent = parentEffect ? parentEffect.get() : gameObject();
  GameObject* fx = tpl ? GameObject::Instantiate(tpl, parent->transform()) : nullptr;
  if (!fx) {
    // With no effect object there is no end for Update to notice, so busy_ is released here.
    busy_ = spawned_ = false;
    return;
  }
  fx->transform()->set_localScale({1, 1, 1});
  fx->transform()->set_localPosition({0, 0, 0});
  spawnedEffect = fx;
  spawned_ = true;
  if (UIEffectCoinGem* e = fx->GetComponent<UIEffectCoinGem>()) e->onSetText(coins, gems);
}

void UIIAPHandle::onSetAlphaPlay() {
  FadeTo(overlayBottom.get(), 0, 0.5f);
  FadeTo(overlayTop.get(), 0, 0.5f);
}

void UIIAPHandle::onSetAlphaCompleted() {
  Ref<UIIAPHandle> self(this);
  Invoke("DimBack", 1, [self] {
    UIIAPHandle* me = self.get();
    if (!me) return;
    if (Image* top = me->overlayTop.get())
      Tweens::Fade(top, kDimAlpha, 0.5f).SetUnscaled().OnComplete([self] {
        if (UIIAPHandle* m = self.get()) m->AfterDimBack();
      });
    else
      me->AfterDimBack();
  }, true);
}

// Runs once the top overlay has dimmed, or straight after the wait when there is none.
void UIIAPHandle::AfterDimBack() {
  if (Image* b = overlayBottom.get()) b->gameObject()->SetActive(false);
}

// The effect removes itself; the next queued showing starts once it is gone.
void UIIAPHandle::Update() {
  // spawned_ tells an effect not created yet, during the fade, from one already gone;
  // spawnedEffect is empty in both cases.
  if (!busy_ || !spawned_ || spawnedEffect) return;
  busy_ = spawned_ = false;
  if (queue_.empty()) return;
  // Taken by copy, because pop_front destroys the queue's own pair.
  auto [c, g] = queue_.front();
  queue_.pop_front();
  Begin(c, g);
}

void UIIAPHandle::DesestroyEffect() {
  GameObject* parent = parentEffect ? parentEffect.get() : nullptr;
  // No child under parentEffect means there is nothing to remove, so none of the follow-up below
  // runs.
  if (!parent || parent->transform()->childCount() == 0) return;
  if (MapController* map = MapController::instance.get()) {
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
    if (map->audioMap && !map->audioMap->isPlaying()) map->audioMap->UnPause();
  } else if (UpgradeManage* up = UpgradeManage::intance.get()) {
    up->OnPlayUpgradeBGSound();
    if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  }
  if (GameManage* gm = GameManage::instance.get()) gm->OnSetActiveTopbarMap(false);
  AfterDestroyEffect();
  GameObject::Destroy(parent->transform()->GetChild(0)->gameObject());
  if (Image* b = overlayBottom.get()) b->gameObject()->SetActive(false);
  IAPItem::CheckShowIapAfter();
}

void UIIAPHandle::AfterDestroyEffect() {
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(true);
}

}  // namespace ze
