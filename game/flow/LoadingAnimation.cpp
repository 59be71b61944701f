/*
 * Covers a scene change with rotating tips and delays the new scene until a short bar fill has
 * played. The fill and a return to the app can both release the scene, and released_ keeps the
 * first from undoing the second.
 */
#include "game/flow/LoadingAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/sys/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"

namespace ze {

const std::array<const char*, 16>& LoadingAnimation::TipKeys() {
  static const std::array<const char*, 16> keys = {"687", "688", "689", "690", "691", "692", "693", "694",
                                                   "695", "696", "698", "699", "700", "701", "702", "703"};
  return keys;
}

void LoadingAnimation::OnEnable() {
  // Must come before the first ShowRandomTip, which picks from the strings filled here.
  FillLoadingTips();
  StartCoroutine(ActivateWhenLoaded());
  // The overlay runs while the game may be paused: tips rotate on real time.
  ShowRandomTip();
  InvokeRepeating("ShowRandomTip", 2, 2, [this] { ShowRandomTip(); }, true);
}

void LoadingAnimation::FillLoadingTips() {
  for (size_t i = 0; i < loadingTips.size(); ++i) loadingTips[i] = LanguageManager::GetText(TipKeys()[i]);
}

void LoadingAnimation::ShowRandomTip() {
  int i = Random::RangeExclusive(0, int(loadingTips.size()));
  if (Text* t = loadingTxt.get()) t->text = LanguageManager::GetText("623") + ": " + loadingTips[size_t(i)];
}

Routine LoadingAnimation::ActivateWhenLoaded() {
  if (Image* bar = emptyProgressBar.get()) bar->fillAmount = Random::Range(0.1f, 0.2f);
  co_await WaitUntil{[this] { return Ready(); }};
  // If the app regained focus once the load was ready, activation is already allowed; going on
  // would switch it off again.
  if (released_) co_return;
  async->allowSceneActivation = false;
  // The copied shared pointer keeps the load alive for the callback, independent of this overlay.
  auto op = async;
  if (Image* bar = emptyProgressBar.get()) {
    Tweens::Fill(bar, 1, 0.5f).SetUnscaled().OnComplete([op] { op->allowSceneActivation = true; });
  } else {
    co_await WaitForSecondsRealtime{0.5f};
    op->allowSceneActivation = true;
  }
}

void LoadingAnimation::OnApplicationPause(bool paused) {
  if (paused || !Ready()) return;
  released_ = true;
  async->allowSceneActivation = true;
}

}  // namespace ze
