/*
 * Runs a tap by looking up the station's kind in its restaurant's tables: assembling a dish,
 * starting a pan, or emptying one. Each path changes the slot state in the level controller first,
 * then brings picture, clock, sound and counters in line with it. A pan goes from free to cooking
 * in StartPan, and TapPan frees it again by plating the cooked item or binning the burnt one. The
 * cooked and burnt flags live on the station, so they must be cleared together with the slot.
 */
#include "game/kitchen/KitchenStation.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialBurn.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/play/TopBar.h"

namespace ze {

namespace {
using S = GameSetting;
namespace k = kitchen;

void PopAfter(PopMode mode, bool tutorial, GameObject* g, Vector3 scale = kPopScale) {
  if (mode == PopMode::Always || (mode == PopMode::UnlessTutorial && !tutorial)) k::Pop(g, scale);
  else if (mode == PopMode::UnlessTweening) k::Pop(g, scale, true);
}
void ShowPicture(Image* img, std::string_view path) {
  if (!img) return;
  // Needed because TapPan hides a pan's picture when its item is taken; without this the next item
  // would cook unseen.
  img->gameObject()->SetActive(true);
  img->sprite.Set(path);
}
void LoseLevel() {
  if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
}
}  // namespace

GameManage* KitchenStation::GetGameManage() { return GameManage::Find(gameManage_); }

void KitchenStation::Start() { LoadPrice(); }

void KitchenStation::LoadPrice() {
  for (const PriceRow& p : table_.prices) {
    if (p.kind != FoodID) continue;
    // A null rank pointer reads rank 1. When the lookup fails, the old _price stays and is still
    // copied to the settings field below.
    if (std::optional<int> v = k::ReadPrice(table_.restaurant, p.idProduct, p.rank ? *p.rank : 1)) _price = *v;
    if (p.price) *p.price = _price;
    return;
  }
}

void KitchenStation::ReadPriceAhead() const {
  for (const PriceRow& p : table_.prices)
    if (p.kind == FoodID) {
      // The result is dropped on purpose: the call fills the price cache, which LoadPrice then
      // hits as long as the rank is unchanged.
      k::ReadPrice(table_.restaurant, p.idProduct, p.rank ? *p.rank : 1);
      return;
    }
}

// The first table with a row for this kind decides, and later tables are not tried even if that
// rule changes nothing. A failed step still advances the tutorial unless its row sets
// stepNeedsSlot.
void KitchenStation::Tap() {
  for (const AssemblyRule& r : table_.assembly)
    if (r.kind == FoodID) {
      if (Assemble(r) || !r.stepNeedsSlot) TutorialStep(r.tutorialStep);
      return;
    }
  for (const PanStartRule& r : table_.panStarts)
    if (r.kind == FoodID) {
      if (StartPan(r) || !r.stepNeedsSlot) TutorialStep(r.tutorialStep);
      return;
    }
  for (const PanTapRule& r : table_.panTaps)
    if (r.kind == FoodID) return TapPan(r);
  NamedRule(FoodID);
}

bool KitchenStation::Assemble(const AssemblyRule& r) {
  GameManage* gm = GetGameManage();
  if (!gm || (r.open && !r.open())) return false;
  const int n = k::SlotCount(*gm, r.line);
  // Slot order outranks step order. With steps 1 to 2 and 0 to 1, and slots holding 0 and 1, slot
  // 0 becomes 1 although the other step is listed first. One tap changes one slot.
  for (int i = 0; i < n; ++i) {
    std::optional<int> state = k::Read(*gm, r.line, i);
    if (!state) continue;
    ServingSlot* slot = k::SlotServing(*gm, r.line, i);
    for (const Transition& t : r.steps) {
      // A zero fromDish accepts whatever dish lies there; otherwise the slot's idFood has to
      // match, and a slot without a ServingSlot is refused.
      if (t.from != *state || (t.fromDish && (!slot || slot->idFood != t.fromDish))) continue;
      k::Write(*gm, r.line, i, t.to);
      Image* pic = k::SlotPicture(*gm, r.line, i);
      if (t.make)
        ShowPicture(pic, t.make());
      else
        ShowPicture(pic, k::Picture(r.folder ? r.folder : table_.folder, r.level, t.picture));
      if (t.dishId && slot) slot->idFood = t.dishId;
      k::Play(r.sound);
      GameObject* g = r.popTarget == PopTarget::Slot ? k::SlotObject(*gm, r.line, i) : pic ? pic->gameObject() : nullptr;
      PopAfter(r.pop, TutorialRuns(), g);
      if (t.achievement) k::CountAchievement();
      if (r.task) k::CountTask(*gm);
      return true;
    }
  }
  return false;
}

bool KitchenStation::StartPan(const PanStartRule& r) {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  // State 0 marks a free pan. Writing 1 below claims it, so the next tap takes another pan.
  const int i = k::FirstSlot(*gm, r.pan, {0});
  if (i < 0) return false;
  k::Write(*gm, r.pan, i, 1);
  Image* pic = k::SlotPicture(*gm, r.pan, i);
  ShowPicture(pic, k::Picture(r.folder ? r.folder : table_.folder, r.level, r.picture));
  if (pic && r.startAnimator)
    if (auto* anim = pic->gameObject()->GetComponent<Animator>()) anim->set_enabled(true);
  if (pic) {
    k::SpawnEffect("cookingSmoke", pic->gameObject());
    k::Pop(pic->gameObject(), r.popScale);
  }
  // wholeSeconds wins over seconds, and with neither the time is 0. It also selects the rounding:
  // under the booster 7 whole seconds become 3, while 7 from seconds becomes 3.5.
  const float seconds = r.wholeSeconds ? float(*r.wholeSeconds) : r.seconds ? *r.seconds : 0;
  k::StartClock(k::SlotClock(*gm, r.pan, i), seconds, true,
                r.clockFromCurrent || (r.clockFromCurrentInTutorial && TutorialRuns()),
                r.wholeSeconds ? Halving::Whole : Halving::Exact);
  k::Play(r.sound);
  return true;
}

void KitchenStation::TapPan(const PanTapRule& r) {
  GameManage* gm = GetGameManage();
  if (!gm) return;
  const int pan = PanIndex(r.pan);
  // Cooked is tested before burnt. The rule names the flag by member pointer, so the same code
  // serves round pans, square pans and grills.
  if (r.cooked && this->*r.cooked) {
    const int plate = k::FirstSlot(*gm, r.dish, {r.take.from, r.takeAlsoFrom});
    // Without a matching plate the item stays in the pan with its flag set, so a later tap can try
    // again; the tutorial step below still runs.
    if (plate >= 0) {
      k::Write(*gm, r.dish, plate, r.take.to);
      Image* dish = k::SlotPicture(*gm, r.dish, plate);
      if (r.take.make)
        ShowPicture(dish, r.take.make());
      else
        ShowPicture(dish, k::Picture(table_.folder, r.dishLevel, r.take.picture));
      if (ServingSlot* s = k::SlotServing(*gm, r.dish, plate)) s->idFood = r.take.dishId;
      // The item leaves the pan.
      this->*r.cooked = false;
      if (r.alsoClear) this->*r.alsoClear = false;
      if (GameObject* clock = k::SlotClock(*gm, r.pan, pan)) clock->SetActive(false);
      Image* item = k::SlotPicture(*gm, r.pan, pan);
      if (item) k::DestroyChild(item->gameObject(), "cookingSmoke(Clone)");
      k::Write(*gm, r.pan, pan, 0);
      if (item) item->gameObject()->SetActive(false);
      k::Play(Sfx::TapFood);
      PopAfter(r.pop, TutorialRuns(),
               r.popTarget == PopTarget::Slot ? k::SlotObject(*gm, r.dish, plate) : dish ? dish->gameObject() : nullptr);
      if (r.take.achievement) k::CountAchievement();
    }
    TutorialStep(r.tutorialTakeStep);
    return;
  }
  if (!burn) return;
  const bool burnTutorial = r.burnTutorial ? *r.burnTutorial : TutorialRuns();
  // During this tutorial the tap just plays the bin animation and advances the step. The burnt
  // item stays on the pan, and burn stays true.
  if (burnTutorial && r.tutorialBurnStep >= 0) {
    gm->RecycleBinAnim();
    k::Play(Sfx::TapFood);
    if (r.burnStep) r.burnStep(r.tutorialBurnStep);
    else TutorialStep(r.tutorialBurnStep);
    return;
  }
  ThrowBurnt(r);
}

// The level controller must exist, as TapPan has checked before calling.
void KitchenStation::ThrowBurnt(const PanTapRule& r) {
  GameManage* gm = GetGameManage();
  gm->RecycleBinAnim();
  k::Play(Sfx::TapFood);
  const int pan = PanIndex(r.pan);
  if (Image* item = k::SlotPicture(*gm, r.pan, pan)) k::DestroyChild(item->gameObject(), "burnSmoke(Clone)");
  if (r.refreshCoins) k::RefreshCoinText();
  if (GameObject* child = gameObject()->FindChild(r.child)) child->SetActive(false);
  k::Write(*gm, r.pan, pan, 0);
  // Must precede the scan below, which would otherwise find this very pan.
  burn = false;
  // Another pan may still hold a burnt item.
  S::hasBurn = k::AnyBurntPan(*gm);
  S::hasBin = true;
  if (TutorialBurn::isTutorial && TutorialBurn::intance) {
    TutorialBurn::isTutorial = false;
    PlayerPrefs::SetInt("TutorialBurn", 1);
    S::_gameState = S::GameState::isPlaying;
    // The object is reached through the static reference, so it is destroyed before the reference
    // is cleared.
    GameObject::Destroy(TutorialBurn::intance->gameObject());
    TutorialBurn::intance = nullptr;
    k::DestroyChild(gameObject(), "hand");
    // Goals 6 and 11 are tested here, while the burn tutorial is being closed; 7, 9, 12 and 15 are
    // tested after it on every throw. Returning keeps the level from being lost twice.
    if (k::BurnLoses(S::isFinish)) return LoseLevel();
  }
  if (k::BinLoses(S::isFinish)) LoseLevel();
}

}  // namespace ze
