/*
 * Shows one or two credited amounts, floats them upward and then removes the whole object.
 * onSetData fills the texts and picks the visible parts, Start runs the rise, and the end of the
 * rise leads into FadeOut.
 */
#include "game/economy/UIRewardIAP.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ze {

namespace {

void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void UIRewardIAP::onSetData(int coinAmount, int gemAmount) {
  coins = coinAmount;
  gems = gemAmount;
  // The gem part also covers the case without coins, so something is always meant to show: (1500,
  // 0) gives coins alone, (1500, 20) both, and (0, 0) a single "+0" gem.
  const bool coinPart = coins > 0, gemPart = coins <= 0 || gems > 0;
  Show(txtCoin.get(), coinPart);
  Show(imgCoin.get(), coinPart);
  Show(txtGem.get(), gemPart);
  Show(imgGem.get(), gemPart);
  if (Text* t = txtCoin.get()) t->text = "+" + std::to_string(coins);
  if (Text* t = txtGem.get()) t->text = "+" + std::to_string(gems);
  // A coin line alone moves over to where the gem part would be.
  if (coinPart && !gemPart)
    if (Text* t = txtCoin.get()) t->rectTransform()->set_anchoredPosition({100, 0});
}

void UIRewardIAP::Start() {
  Ref<UIRewardIAP> self(this);
  Tweens::LocalMoveY(transform(), yPosition, kRise).SetUnscaled().OnComplete([self] {
    if (UIRewardIAP* me = self.get()) me->FadeOut();
  });
}

void UIRewardIAP::FadeOut() {
  if (Text* t = txtCoin.get()) Tweens::Fade(t, 0, kFade).SetUnscaled();
  if (Image* i = imgCoin.get()) Tweens::Fade(i, 0, kFade).SetUnscaled();
  if (Text* t = txtGem.get()) Tweens::Fade(t, 0, kFade).SetUnscaled();
  Ref<UIRewardIAP> self(this);
  Ref<GameObject> obj(gameObject());
  // onDone runs while the object still exists. The separate object reference lets the removal go
  // ahead even if the component has gone.
  auto done = [self, obj] {
    if (UIRewardIAP* me = self.get())
      if (me->onDone) me->onDone();
    if (obj) GameObject::Destroy(obj.get());
  };
  if (Image* i = imgGem.get())
    Tweens::Fade(i, 0, kFade).SetUnscaled().OnComplete(done);
  else
    Invoke("Done", kFade, done, true);
}

}  // namespace ze
