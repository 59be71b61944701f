/*
 * Runs one tile of the boost shop: its count, its lock or full state, its purchase and its
 * description. BoosterNumber turns the tile's kind into a booster number, with 0 for none, and
 * that booster's spec gives the count, the unlock key and the add function. Buying makes its
 * checks first, then adds the goods, takes the gems and refreshes the displays. The description
 * and the unlock message share one popup, opened through OpenInfo.
 */
#include "game/economy/ItemBoostShop.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/BoostSlot.h"
#include "game/economy/InfoBoost.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UICameraHandle.h"

namespace ze {

namespace {
using S = GameSetting;

constexpr const char* kEnabled = "BoostShop/buy-button-able";
constexpr const char* kLocked = "BoostShop/btn_disactive";

void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// Sprite and interactable flag are set apart: a full heart tile is switched off but keeps
// kEnabled.
void SetButton(GameObject* b, bool on, const char* sprite) {
  if (!b) return;
  if (Button* btn = b->GetComponent<Button>()) btn->interactable = on;
  if (Image* img = b->GetComponent<Image>()) img->sprite = {sprite};
}

const char* BoughtEvent(int number) {
  switch (number) {
    case 1: return "Click_to_buy_boost_1";
    case 2: return "Click_to_buy_boost_2";
    default: return "Click_to_buy_boost_3";
  }
}

// The text ids do not follow the booster order: Boost2 has 584 and Boost3 has 583. Hearts get null
// here because ShowInfo picks their text itself.
const char* DescriptionId(BoostKind k) {
  switch (k) {
    case BoostKind::BoostTimer: return "613";
    case BoostKind::BoostCustomer: return "614";
    case BoostKind::Boost1: return "582";
    case BoostKind::Boost2: return "584";
    case BoostKind::Boost3: return "583";
    default: return nullptr;
  }
}

// Booster 1 gives level 6, 2 gives 10, anything else 15; ShowLevelUnlock turns 0 away first. The
// level only feeds the message, while Unlocked goes by a saved key.
int UnlockLevel(int number) { return number == 1 ? 6 : number == 2 ? 10 : 15; }
}  // namespace

int ItemBoostShop::Count() const {
  // Hearts are kept in GameData, not in a booster spec, so they are answered before the lookup.
  if (kind_Boost == BoostKind::BoostHeart) return GameData::GetHearts();
  const BoostSlotSpec* spec = BoostSlot::SpecOf(BoosterNumber(kind_Boost));
  return spec ? spec->count() : 0;
}

bool ItemBoostShop::Unlocked() const {
  const BoostSlotSpec* spec = BoostSlot::SpecOf(BoosterNumber(kind_Boost));
  return spec && PlayerPrefs::HasKey(spec->unlockKey);
}

void ItemBoostShop::Start() { ShowState(); }

void ItemBoostShop::ShowState() {
  switch (kind_Boost) {
    case BoostKind::Boost1:
    case BoostKind::Boost2:
    case BoostKind::Boost3: {
      // The real count, also while the booster's introduction is pending.
      updateState();
      const bool open = Unlocked();
      if (GameObject* l = iConLock.get()) l->SetActive(!open);
      SetButton(buttonBuy.get(), open, open ? kEnabled : kLocked);
      break;
    }
    case BoostKind::BoostHeart: {
      updateState();
      const bool full = GameData::GetHearts() >= GameData::heartCap;
      GameObject* b = buttonBuy.get();
      SetButton(b, !full, kEnabled);
      if (b) {
        // Child 0 is the normal face and child 1 the full label, so the order of the button's
        // children matters.
        if (GameObject* normal = b->GetChild(0)) normal->SetActive(!full);
        if (GameObject* fullLabel = b->GetChild(1)) fullLabel->SetActive(full);
      }
      break;
    }
    default: break;
  }
}

void ItemBoostShop::updateState() {
  if (kind_Boost == BoostKind::BoostTimer || kind_Boost == BoostKind::BoostCustomer) return;
  if (Text* t = numberCurrent.get()) t->text = std::to_string(Count());
}

void ItemBoostShop::ShowPopUpBuy() {
  ClickSound();
  // Gems are tested before the lock: a player short of gems gets that message even on a locked
  // booster.
  if (GameData::GetGems() < kPriceGems) return S::NotEnoughGem();
  const int number = BoosterNumber(kind_Boost);
  const BoostSlotSpec* spec = BoostSlot::SpecOf(number);
  if (!spec) return;
  if (!Unlocked()) return ShowLevelUnlock();
  // Nothing is given or taken before this point, so the returns above leave stock and wallet
  // unchanged. One purchase is 3 boosters for kPriceGems.
  spec->add(3);
  GameData::AddGems(-kPriceGems);
  updateState();
  // The booster's slot, if one exists now, has to be redrawn for the new stock.
  if (BoostSlot* slot = BoostSlot::Of(number)) slot->Refresh();
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  EffectBuyBoost(number == 1 ? parent1.get() : number == 2 ? parent2.get() : parent3.get());
  S::LogEvent(BoughtEvent(number), 1);
  S::LogEvent("Gem_spending", kPriceGems);
}

void ItemBoostShop::BuyHeart() {
  if (GameData::GetHearts() >= GameData::heartCap) return;
  // For whole gems this is the same test as in ShowPopUpBuy: exactly kPriceGems is enough.
  if (GameData::GetGems() <= kPriceGems - 1) return S::NotEnoughGem();
  GameData::AddHearts(GameData::heartCap);
  GameData::AddGems(-kPriceGems);
  // The wallet rolls the top bar's gems; the hearts are refreshed here.
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
  // Comes after the hearts are added, so that a bar now full disables the button and swaps its
  // labels.
  ShowState();
  S::LogEvent("Click_to_buy_heart", 1);
  S::LogEvent("Gem_spending", kPriceGems);
}

void ItemBoostShop::EffectBuyBoost(GameObject* parent) {
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(true);
  if (parent && effectFly)
    if (GameObject* fx = GameObject::Instantiate(effectFly, parent->transform())) {
      fx->transform()->set_localPosition({0, 0, 0});
      fx->transform()->set_localScale({1, 1, 1});
      fx->SetActive(true);
    }
  Text* t = numberCurrent.get();
  // One pulse takes 0.2 s up to 1.3 and 0.2 s back. Quick repeated buys skip it while a tween
  // runs, so pulses do not pile up.
  if (!t || Tweens::IsTweening(t->gameObject())) return;
  Ref<GameObject> ref(t->gameObject());
  Tweens::Scale(t->transform(), Vector3{1.3f, 1.3f, 1}, 0.2f).SetUnscaled().OnComplete([ref] {
    if (GameObject* g = ref.get()) Tweens::Scale(g->transform(), Vector3{1, 1, 1}, 0.2f).SetUnscaled();
  });
}

InfoBoost* ItemBoostShop::OpenInfo() {
  ClickSound();
  GameObject* popup = infoBoost.get();
  if (!popup) return nullptr;
  popup->SetActive(true);
  InfoBoost* info = popup->GetComponent<InfoBoost>();
  if (!info) return nullptr;
  // The tile's own title and icon are the starting content; the callers then overwrite what
  // differs.
  if (Text* t = info->title.get(); t && title) t->text = title->text;
  if (Image* i = info->icon.get(); i && icon) i->sprite = icon->sprite;
  return info;
}

void ItemBoostShop::ShowInfo() {
  InfoBoost* info = OpenInfo();
  if (!info) return;
  if (kind_Boost == BoostKind::BoostHeart) {
    if (Text* t = info->title.get()) t->text = LanguageManager::GetText("573");
    // Only a full bar says so; otherwise the text stays as it was.
    if (GameData::GetHearts() >= GameData::heartCap)
      if (Text* t = info->textContent.get()) t->text = LanguageManager::GetText("684");
    return;
  }
  if (const char* id = DescriptionId(kind_Boost))
    if (Text* t = info->textContent.get()) t->text = LanguageManager::GetText(id);
  if (BoosterNumber(kind_Boost) != 0)
    if (Image* i = info->icon.get()) i->sprite = {iconType};
}

void ItemBoostShop::ShowLevelUnlock() {
  const int number = BoosterNumber(kind_Boost);
  if (number == 0) return;
  InfoBoost* info = OpenInfo();
  if (!info) return;
  // For booster 2 the message is text 808 followed by " 10".
  if (Text* t = info->textContent.get())
    t->text = LanguageManager::GetText("808") + " " + std::to_string(UnlockLevel(number));
  if (Image* i = info->icon.get()) i->sprite = {iconType};
}

void ItemBoostShop::ClickBoostBtn() {
  // A press on an unlocked booster, or on a tile without a booster, does nothing.
  if (BoosterNumber(kind_Boost) != 0 && !Unlocked()) ShowLevelUnlock();
}

}  // namespace ze
