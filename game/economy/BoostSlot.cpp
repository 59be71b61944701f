/*
 * Drives the three booster slots with one shared body: each class supplies a BoostSlotSpec row and
 * its own statics, which the virtual accessors hand to the common code. OnEnable registers the
 * slot and picks one of three states: in effect in a running level, still locked, or open for use.
 * In the open state ClickUsed flips the on flag and the charge request together, and a sale made
 * in BuyBoost reaches the slot through Of and Refresh. The number shown comes from count_, a copy
 * that must be re-read when the stock changes.
 */
#include "game/economy/BoostSlot.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/TutorialMap.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/GameManage.h"
#include "game/ui/SoundManager.h"

namespace ze {

using S = GameSetting;

// The rows are filled by position, so their order must follow the fields of BoostSlotSpec; two
// neighbouring strings swapped would still compile.
const BoostSlotSpec NotFireBoost::kSpec = {
    1, &GameData::GetNotFireCount, &GameData::AddNotFire, &GameData::notFireActive, &S::useBoost1,
    "startBoost1", "TutorialBoost1", "AddNumberNotFire4", "Click_use_booster1_lvlscreen",
    "Click_buy_booster1_lvlscreen", "Click_buy_booster1_lvlscreen_done", 5, "582", true};
const BoostSlotSpec BoostDoubleCoin::kSpec = {
    2, &GameData::GetDoubleCoinCount, &GameData::AddDoubleCoin, &GameData::doubleCoinActive, &S::useBoost2,
    "startBoost2", "TutorialBoost2", "AddNumberDoubleCoin4", "Click_use_booster2_lvlscreen",
    "Click_buy_booster2_lvlscreen", "Click_buy_booster2_lvlscreen_done", 6, "584", false};
const BoostSlotSpec BoostFastCook::kSpec = {
    3, &GameData::GetFastCookCount, &GameData::AddFastCook, &GameData::fastCookActive, &S::useBoost3,
    "startBoost3", "TutorialBoost3", "AddNumberFastCook4", "Click_use_booster3_lvlscreen",
    "Click_buy_booster3_lvlscreen", "Click_buy_booster3_lvlscreen_done", 7, "583", false};

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void Sound(void (SoundManager::*effect)()) {
  if (SoundManager* s = SoundManager::instance()) (s->*effect)();
}
}  // namespace

BoostSlot* BoostSlot::Of(int number) {
  switch (number) {
    case 1: return NotFireBoost::instance.get();
    case 2: return BoostDoubleCoin::instance.get();
    case 3: return BoostFastCook::instance.get();
    default: return nullptr;
  }
}

const BoostSlotSpec* BoostSlot::SpecOf(int number) {
  switch (number) {
    case 1: return &NotFireBoost::kSpec;
    case 2: return &BoostDoubleCoin::kSpec;
    case 3: return &BoostFastCook::kSpec;
    default: return nullptr;
  }
}

// Returns a reference, so a caller can clear the flag as well as read it. An unknown number gets a
// shared dummy that is reset to false on each call, so a value written to it does not carry over.
bool& BoostSlot::TutorialOf(int number) {
  static bool none = false;
  switch (number) {
    case 1: return NotFireBoost::isTutorial;
    case 2: return BoostDoubleCoin::isTutorial;
    case 3: return BoostFastCook::isTutorial;
    default: return none = false;
  }
}

void BoostSlot::SetOnLook(bool on) {
  if (Image* b = bg.get()) b->sprite = {on ? bgTouch : bgNormal};
  Show(objIcon, on);
  Show(iconBoostNormal, !on);
}

void BoostSlot::ShowCount(int shown) {
  if (Text* t = numberText.get()) t->text = std::to_string(shown);
}

void BoostSlot::OnEnable() {
  const BoostSlotSpec& s = spec();
  Register();
  usedFromPauseFlag() = false;
  Show(Check, false);
  if (GameManage::instance && *s.onFlag) {
    // Already in effect in the running level: ticked and not switchable.
    Show(blueBG, false);
    SetOnLook(true);
    Show(Check, true);
    if (Image* tile = itemBoost.get()) {
      if (Button* b = tile->gameObject()->GetComponent<Button>()) b->interactable = false;
      if (s.showsTileInEffect) tile->gameObject()->SetActive(true);
    }
    if (s.showsTileInEffect) Show(imageLock, false);
    count_ = s.count();
    Show(btnBuyBoost, false);
    Show(UsedBoost, true);
    ShowCount(count_);
    return;
  }
  // Outside the state above, a showing starts with the booster off, whatever was toggled before.
  isUsedFlag() = false;
  *s.onFlag = false;
  SetOnLook(false);
  if (Image* tile = itemBoost.get())
    if (Button* b = tile->gameObject()->GetComponent<Button>()) b->interactable = true;
  if (!PlayerPrefs::HasKey(s.unlockKey)) {
    Show(imageLock, true);
    if (Image* tile = itemBoost.get()) tile->gameObject()->SetActive(false);
    Show(btnBuyBoost, false);
    Show(UsedBoost, false);
    return;
  }
  Show(imageLock, false);
  if (Image* tile = itemBoost.get()) tile->gameObject()->SetActive(true);
  Show(blueBG, true);
  Show(iconUsed, false);
  // Both keys must be missing for the gift. The grant key is written at the end of this block, so
  // later showings skip it and the three uses are given once.
  if (!PlayerPrefs::HasKey(s.tutorialKey) && !PlayerPrefs::HasKey(s.grantKey)) {
    s.add(3);
    isTutorialFlag() = true;
    Show(blueBG, false);
    // Only a map tutorial in the scene ever ends the step; without one nothing is held.
    if (TutorialMap::instance) TutorialMap::isTutorialMap = true;
    Highlight();
    PlayerPrefs::SetInt(s.grantKey, 1);
  }
  // Comes after the gift, so the count it reads includes the new uses.
  Refresh();
}

void BoostSlot::Refresh() {
  count_ = spec().count();
  Show(btnBuyBoost, count_ == 0);
  Show(UsedBoost, count_ != 0);
  if (count_ != 0) ShowCount(count_);
}

// Toggles the booster without touching the stock. A player who owns 3 sees 2 after switching on
// and 3 again after switching off; during the introduction the number stays at 3.
void BoostSlot::ClickUsed() {
  const BoostSlotSpec& s = spec();
  Sound(&SoundManager::SoundBoostClick);
  if (count_ == 0) return;
  bool& used = isUsedFlag();
  used = !used;
  const bool running = bool(GameManage::instance);
  if (used) {
    Show(blueBG, false);
    *s.onFlag = true;
    *s.chargeRequest = true;
    Show(Check, true);
    Squash();
    SetOnLook(true);
    S::LogEvent(s.useEvent, 1);
    // Marks a switch made while a level exists; switching off takes the mark back.
    if (running) usedFromPauseFlag() = true;
    // The introduction's use is free, so its count stays.
    ShowCount(isTutorialFlag() ? count_ : count_ - 1);
  } else {
    Show(blueBG, true);
    *s.onFlag = false;
    *s.chargeRequest = false;
    Squash();
    Show(Check, false);
    SetOnLook(false);
    if (running) {
      usedFromPauseFlag() = false;
      Show(iconUsed, false);
    }
    ShowCount(count_);
  }
}

void BoostSlot::ClickBuy() {
  Sound(&SoundManager::SoundButtonClick);
  // Recorded before the popup is shown, so code that runs on its activation already sees this
  // slot's number.
  S::chooseBoost = spec().number;
  S::LogEvent(spec().buyEvent, 1);
  Show(popupBuy, true);
}

void BoostSlot::CallBoostShop() {
  S::callBoostShop = true;
  S::ShowBoostShop();
}

void BoostSlot::Squash() {
  // A running tween is left to finish, since a second one would fight it over the same scale. The
  // chain takes 0.1 + 0.15 + 0.2 s, ends at scale 1, and uses unscaled time so it also plays while
  // the game is paused.
  if (Tweens::IsTweening(gameObject())) return;
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), Vector3{1.03f, 0.97f, 1}, 0.1f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (GameObject* g = self.get())
      Tweens::Scale(g->transform(), Vector3{0.97f, 1.03f, 1}, 0.15f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([self] {
        if (GameObject* h = self.get())
          Tweens::Scale(h->transform(), Vector3{1, 1, 1}, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
      });
  });
}

void BoostSlot::Highlight() {
  Ref<GameObject> self(gameObject());
  // Copied now because the callbacks run later, when the slot may already be gone. After the 0.8 s
  // delay and two moves of 0.3 s, the tutorial step is set about 1.4 s from here.
  const int step = spec().mapStep;
  Tweens::Scale(transform(), Vector3{1.2f, 1.1f, 1}, 0.3f)
      .SetEase(Ease::InBack)
      .SetDelay(0.8f)
      .OnComplete([self, step] {
        GameObject* g = self.get();
        if (!g) return;
        Tweens::Scale(g->transform(), Vector3{1, 1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([self, step] {
          GameObject* s = self.get();
          if (!s) return;
          if (GameObject* burst = kitchen::SpawnEffect("Prefab/starUpgrade", s)) burst->SetActive(true);
          // The step moves on only if the map tutorial is still flagged as running when the
          // animation ends.
          if (TutorialMap::isTutorialMap) TutorialMap::SetStep(step);
        });
      });
}

}  // namespace ze
