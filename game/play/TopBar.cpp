/*
 * Turns the level's static counters into the strip's bar, stars, text and combo lights, and routes
 * a failed level to its ending. Start lays the strip out for the goal number in
 * GameSetting::isFinish. After that the progress methods read their counter from GameSetting and
 * pass it through Refresh, which asks Fill for the bar and StarsReached for the stars. The combo
 * is polled instead: UpdateCombo runs every frame and both reads and rewrites
 * GameManage::coutCombo. CallGameLost ends in _gameLose or _gameWin, or hands an endless run back
 * to GameManage.
 */
#include "game/play/TopBar.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/economy/NeedBuyCus.h"
#include "game/flow/GameLost.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/PlayObjects.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;

// A limit of zero or less counts as met, which also keeps zero out of the division.
float Ratio(float a, float b) { return b <= 0 ? 1.f : a / b; }
void StarSprite(const Ref<Image>& star, bool full) {
  if (star) star->sprite = {full ? "StarFull" : "StarOff"};
}
}  // namespace

// The first star sits at 0.65 of the bar, the second at 0.82, and the third band stops just short
// of 0.95 before the bar jumps to full. With thresholds 100, 200 and 300, a value of 50 gives
// 0.325 and 150 gives 0.65 + 0.17 * 0.5 = 0.735. At 450 the result is 1, or 1.5 when counted.
float TopBar::Fill(int v, int s1, int s2, int s3, bool counted) {
  if (v < s1) return 0.65f * Ratio(float(v), float(s1));
  if (v < s2) return 0.65f + 0.17f * Ratio(float(v - s1), float(s2 - s1));
  if (v < s3) return 0.82f + 0.13f * Ratio(float(v - s2), float(s3 - s2));
  return counted ? Ratio(float(v), float(s3)) : 1.f;
}

// Tests the highest threshold first, and reaching a threshold exactly earns its star: with 100,
// 200 and 300, a value of 200 gives two.
int TopBar::StarsReached(int v, int s1, int s2, int s3) { return v >= s3 ? 3 : v >= s2 ? 2 : v >= s1 ? 1 : 0; }

void TopBar::Start() {
  if (goldPopup) {
    SetShown(pasueButton, false);
    // The pause button shows once the gold popup has come in; it answers from then on.
    if (Button* b = pasueButton ? pasueButton->GetComponent<Button>() : nullptr)
      b->onClick.AddListener([] {
        if (GameManage* gm = GameManage::instance.get()) gm->PauseGame();
      });
    // The tween may finish after this component is gone, so the callback holds a Ref and checks
    // it.
    Tweens::Scale(goldPopup->transform(), 1.f, 4.5f).OnComplete([self = Ref<TopBar>(this)] {
      if (TopBar* t = self.get()) t->EnablePauseButton();
    });
  }
  instance = this;
  for (Image* bar : {imgCoin.get(), imgTimeCombo.get()})
    if (bar) bar->type = ImageType::Filled;
  if (S::Num_Levels == 0) {
    if (txtCoins) {
      txtCoins->transform()->set_localPosition({35, 3, 0});
      txtCoins->text = "0";
    }
    if (txtCUS_NUM) txtCUS_NUM->text = "0";
  } else {
    if (txtCoins) txtCoins->text = "0/" + std::to_string(S::STAR1);
    SetCustomersLeft(S::CUS_NUM);
  }
  SetShown(IconCus, true);
  SetShown(IconTimer, false);
  SetShown(bg_iconFinish, false);
  const int g = S::isFinish;
  // Goal 0 keeps the plain customer layout set just above; only goals 1 to 15 change icons.
  if (g >= 1 && g <= 15) {
    if (LevelRules::IsTimedGoal(g)) {
      SetShown(IconCus, false);
      SetShown(IconTimer, true);
    }
    if (g == 15) SetShown(IconTimer, true);
    if (iconCoins) {
      if (LevelRules::CountsHearts(g)) iconCoins->sprite.Set("Icon/heart");
      if (LevelRules::CountsOrders(g)) iconCoins->sprite.Set("Icon/dish-spoon");
    }
    const char* req = LevelRules::RequirementIcon(g);
    if (req) {
      SetShown(bg_iconFinish, true);
      if (iconFinish) iconFinish->sprite = {req};
    }
  }
  if (S::isBonusLevel)
    for (auto* s : {&imgStar1, &imgStar2, &imgStar3})
      if (*s) (*s)->gameObject()->SetActive(false);
}

void TopBar::EnablePauseButton() { SetShown(pasueButton, true); }

void TopBar::SetCustomersLeft(int n) {
  numberCus = n;
  if (txtCUS_NUM) txtCUS_NUM->text = std::to_string(n);
  updateProcess();
}

void TopBar::ShakeStar(const Ref<Image>& star) {
  if (!star) return;
  // A shake still running ends first, back where the star rests; otherwise the new shake
  // would take its tilted moment as the rest, and quick gains would leave the star turned.
  TweenHandle& shake = starShakes_[star.get() == imgStar1.get() ? 0 : star.get() == imgStar2.get() ? 1 : 2];
  shake.Complete();
  shake = Tweens::ShakeRotation(star->transform(), 0.75f, Vector3{0, 0, 25});
  if (const Template* tpl = Resources::LoadTemplate("StarPartical"))
    if (GameObject* p = GameObject::Instantiate(tpl, star->transform())) {
      p->transform()->set_localPosition({0, 0, 0});
      p->transform()->set_localScale({1, 1, 1});
      GameObject::Destroy(p, 1.f);  // one burst; the stars must not pile up bursts
    }
}

void TopBar::Refresh(int v, bool coinStyle) {
  if (imgCoin) {
    imgCoin->fillAmount = S::isBonusLevel ? Ratio(float(v), float(S::STAR1))
                                          : Fill(v, S::STAR1, S::STAR2, S::STAR3, !coinStyle);
  }
  if (!S::isBonusLevel) {
    int stars = StarsReached(v, S::STAR1, S::STAR2, S::STAR3);
    // Coins can fall again, so their stars are redrawn even at zero to switch the first one off.
    // The other counts leave the sprites alone until a star is reached.
    if (stars > 0 || coinStyle) {
      StarSprite(imgStar1, stars >= 1);
      StarSprite(imgStar2, stars >= 2);
      StarSprite(imgStar3, stars >= 3);
    }
    // Every coin update at one star or more shakes the highest star reached, not only the update
    // that earned it.
    if (coinStyle && stars > 0) ShakeStar(stars == 1 ? imgStar1 : stars == 2 ? imgStar2 : imgStar3);
  }
}

void TopBar::updateProgressCoin() {
  const int g = S::isFinish;
  if (g == 0) {
    if (txtCoins) txtCoins->text = std::to_string(S::Current_Coins);
    return;
  }
  // The bar and txtCoins are shared with the other counts, so a coin change must not overwrite
  // them when the goal counts hearts or orders.
  if (LevelRules::CountsHearts(g) || LevelRules::CountsOrders(g) || g < 0 || g > 15) return;
  Refresh(S::Current_Coins, true);
  if (S::Current_Coins < 0) S::Current_Coins = 0;
  if (txtCoins) txtCoins->text = std::to_string(S::Current_Coins) + "/" + std::to_string(S::STAR1);
}

void TopBar::updateProgressHeart() {
  Refresh(S::Current_Heart, false);
  if (txtCoins) txtCoins->text = std::to_string(S::Current_Heart) + "/" + std::to_string(S::STAR1);
}

void TopBar::updateProgressGem() {
  // Clamped before both the bar and the text read it, so neither shows a negative count.
  if (S::Current_Gems < 0) S::Current_Gems = 0;
  Refresh(S::Current_Gems, false);
  if (txtCoins) txtCoins->text = std::to_string(S::Current_Gems) + "/" + std::to_string(S::STAR1);
}

void TopBar::updateProcessTimer() { S::TIME_LEVEL = 30; }

void TopBar::UpdateCombo() {
  // A reference, so the assignments below change the shared combo count itself.
  int& c = GameManage::coutCombo;
  const Ref<GameObject>* lights[5] = {&combo1, &combo2, &combo3, &combo4, &combo5};
  if (c == 6) {
    // A sixth step starts a new round at 1. The lights are left as they are for this frame and
    // drop to the first one on the next.
    c = 1;
  } else {
    for (int i = 0; i < 5; ++i) SetShown(*lights[i], c >= 1 && c <= 5 && i < c);
  }
  // coutTimeCombo counts up towards timeCoutCombo and the bar shows what remains: 3 out of 4
  // leaves 0.25. Once the time has run out the combo falls to 0, and the lights follow on the next
  // frame.
  if (GameManage::coutTimeCombo <= S::timeCoutCombo && c > 0) {
    if (imgTimeCombo) imgTimeCombo->fillAmount = 1 - Ratio(GameManage::coutTimeCombo, S::timeCoutCombo);
  } else {
    if (imgTimeCombo) imgTimeCombo->fillAmount = 0;
    c = 0;
  }
}

void TopBar::ResetCombo() {
  // The lambda captures nothing, which matters because the coroutine goes on after this temporary
  // closure is destroyed.
  StartCoroutine([]() -> Routine {
    co_await WaitForSeconds{0.3f};
    // Checked again after the wait, so a combo that has moved past 5 in those 0.3 s is kept.
    if (GameManage::coutCombo == 5) GameManage::coutCombo = 0;
  }());
}

void TopBar::CallGameLost() {
  GameManage* gm = GameManage::instance.get();
  // An endless run ends as often as the player pays to go on.
  if (GameManage::IsEndlessRun()) {
    if (gm) gm->EndEndlessRun();
    return;
  }
  // Kept below the endless branch, which must stay repeatable. A level whose win panel already
  // shows can no longer be lost.
  if (lostCalled_ || (gm && gm->_gameWin && gm->_gameWin->activeSelf())) return;
  lostCalled_ = true;
  // Without NeedBuyCus::isLost the level still closes, but through _gameWin and with the customers
  // removed.
  if (!NeedBuyCus::isLost) {
    if (gm) {
      gm->RemoveCustomer();
      if (gm->_gameWin) gm->_gameWin->SetActive(true);
    }
    return;
  }
  if (gm) gm->StopForLoss();
  if (bg_iconFinish) {
    SoundManager::PlaySound(bg_iconFinish.get(), "Sound/playError");
    Tweens::ShakeRotation(bg_iconFinish->transform(), 1.f, Vector3{0, 0, 15});
  }
  // Waits out the 1 s shake, then grows the icon, switches on its second child and shrinks it
  // back, so _gameLose shows about 1.7 s after the call. If the icon is missing or destroyed on
  // the way, the panel shows at once, so the level cannot hang without an ending.
  Invoke("GrowFinishIcon", 1.f, [this] {
    auto show = [] {
      GameLost::errorPlay = true;
      if (GameManage* g = GameManage::instance.get())
        if (g->_gameLose) g->_gameLose->SetActive(true);
    };
    GameObject* icon = bg_iconFinish.get();
    if (!icon) return show();
    Ref<GameObject> ref(icon);
    Tweens::Scale(icon->transform(), Vector3{1.3f, 1.3f, 1}, 0.35f).OnComplete([ref, show] {
      GameObject* i = ref.get();
      if (!i) return show();
      if (GameObject* broken = i->GetChild(1)) broken->SetActive(true);
      Tweens::Scale(i->transform(), 1.f, 0.35f).OnComplete(show);
    });
  });
}

}  // namespace ze
